#include "host/print/TemplateRenderer.hpp"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <unordered_map>
#include <sstream>
#include <utility>

#include "host/print/DataSetServiceViMoDataImpl.hpp"
#include "host/print/FormatConditionalAssignmentPredicate.hpp"
#include "host/print/FormatFixationExternalClass.hpp"
#include "host/print/FormatState.hpp"
#include "host/print/FormatTemplateInstanceAbstract.hpp"
#include "host/print/IteratorAttendant.hpp"
#include "host/print/OutputFile.hpp"
#include "host/print/PdfDocumentWriter.hpp"
#include "host/print/PrintUtil_splitStringX.hpp"
#include "util/xml/XmlElementTree.hpp"

namespace vimo::print2 {

namespace {

using TemplateElement = vimo::util::xml::XmlElement;
using formatting::finder::FormatConditionalAssignmentPredicate;
using formatting::templates::indexed::FormatTemplate;
using formatting::templates::indexed::FormatTemplateInstanceAbstract;

// Templates nest a few levels; deeper ones are refused before they cost.
constexpr std::size_t kMaxTemplateDepth = 200;
constexpr unsigned kGlobalContextId = 1;
constexpr unsigned kLocalContextId = 2;

class VordruckInstance : public FormatTemplateInstanceAbstract {
 public:
  explicit VordruckInstance(std::string name) : template_(std::move(name)) {}
  const FormatTemplate& getTemplate() const override { return template_; }

 private:
  FormatTemplate template_;
};

std::string outputPath(const std::string& directory, const std::string& pdfName) {
  if (directory.empty()) return pdfName;
  const auto separator = pdfName.find_last_of("/\\");
  const std::string file = separator == std::string::npos ? pdfName : pdfName.substr(separator + 1);
  return directory + "/" + (file.empty() ? std::string("ausgabe.pdf") : file);
}

std::string localText(const FormatStateVariables& local, const std::string& name) {
  std::string value;
  local.getStringVariable(name, value);
  return value;
}

}  // namespace

// What every render of one page description reads of it, read once when it
// is parsed: the texts and variables of its elements in their order.
struct TemplateRenderer::PreparedPage {
  struct Fixation {
    std::string klasse;
    SimplyTypedMap::Entries variables;
    std::string exportNames;
  };
  struct Component {
    std::string klasse;
    SimplyTypedMap::Entries variables;
  };
  struct Condition {
    std::string layout;
    std::string klasse;
    FormatConditionalAssignmentPredicate::Parameters parameters;
  };
  struct Item {
    bool isField = false;
    std::string text;  // a static text; a field's path
    int line = 0;
    std::string label;
  };
  struct Vordruck {
    std::string name;
    std::vector<std::vector<Item>> blocks;
    std::vector<std::string> paths;  // of its fields, in their order
  };

  explicit PreparedPage(const TemplateElement& root) {
    if (const TemplateElement* variables = root.child("globalevariablen")) globals = variables->variables();
    if (const TemplateElement* fixierungen = root.child("fixierungen")) {
      for (const TemplateElement* element : fixierungen->childrenNamed("fixierungsklasse")) {
        fixations.push_back(
            {element->attribute("klasse"), element->variables(), element->attribute("exportvariablen")});
      }
    }
    const TemplateElement* configurations = root.child("konfigurationen");
    const TemplateElement* configuration = configurations == nullptr ? nullptr : configurations->child("konfiguration");
    hasConfiguration = configuration != nullptr;
    if (configuration != nullptr) {
      for (const TemplateElement* component : configuration->childrenNamed("komponente")) {
        components.emplace(component->attribute("name"),
                           Component{component->attribute("klasse"), component->variables()});
        if (component->attribute("klasse") == "FormatTemplateRendererIndexed") {
          usedComponents = component->variables()["benutzeKomponenten"];
        }
      }
    }
    if (const TemplateElement* layouts = root.child("formatvorlagen")) {
      for (const TemplateElement* layout : layouts->childrenNamed("bedingtevorlage")) {
        for (const TemplateElement* condition : layout->childrenNamed("bedingung")) {
          Condition prepared{layout->attribute("name"), condition->attribute("auswerten"), {}};
          for (const TemplateElement* parameter : condition->childrenNamed("parameter")) {
            prepared.parameters.emplace(parameter->attribute("name"), parameter->attribute("wert"));
          }
          conditions.push_back(std::move(prepared));
        }
      }
    }
    if (const TemplateElement* run = root.child("laufdaten")) {
      for (const TemplateElement* element : run->childrenNamed("vordruck")) {
        Vordruck vordruck{element->attribute("name"), {}, {}};
        for (const TemplateElement* block : element->childrenNamed("block")) {
          std::vector<Item>& items = vordruck.blocks.emplace_back();
          for (const TemplateElement& child : block->children) {
            if (child.name == "statischerinhalt") {
              items.push_back({false, child.text, 0, ""});
            } else if (child.name == "feld") {
              items.push_back({true, child.attribute("pfad"), std::atoi(child.attribute("zeile").c_str()),
                               child.attribute("bezeichnung")});
            }
          }
          for (const TemplateElement* field : block->childrenNamed("feld"))
            vordruck.paths.push_back(field->attribute("pfad"));
        }
        vordrucke.push_back(std::move(vordruck));
      }
    }
  }

  std::map<std::string, std::string> globals;
  std::vector<Fixation> fixations;
  bool hasConfiguration = false;
  std::map<std::string, Component> components;  // the first of a name
  std::string usedComponents;
  std::vector<Condition> conditions;
  std::vector<Vordruck> vordrucke;
};

namespace {

using PreparedPage = TemplateRenderer::PreparedPage;

// One rendering of one block; the members live for that call.
class Rendering {
 public:
  Rendering(const TemplateRendererSettings& settings, vimo::plugin2::iface::IPrintDaten* printDaten,
            ObjectFactory& factory)
      : settings_(settings),
        printDaten_(printDaten),
        factory_(factory),
        paging_(settings.output == RenderOutput::pdf) {}

  int run(const PreparedPage& page) {
    page_ = &page;
    prepareState();
    if (!fixate()) return kRenderClassUnknown;
    if (!makeAttendants()) return kRenderClassUnknown;
    if (!evaluateConditions()) return kRenderClassUnknown;
    walkFields();
    return 0;
  }

  const std::string& output() const { return output_; }
  const PrintedPages& pages() const { return pages_; }

  // The values of the exports the fixation classes named for the header.
  std::vector<std::string> headerTexts() const {
    std::vector<std::string> texts;
    for (const std::string& name : headerExports_) {
      std::string value;
      exports_.getStringVariable(name, value);
      texts.push_back(value);
    }
    return texts;
  }

 private:
  void prepareState() {
    globals_ = makeIntrusive<FormatStateVariables>(kGlobalContextId);
    for (const auto& [name, value] : settings_.globals) globals_->setStringVariable(name, value);
    globals_->setIntVariable(getVIMOPRINT2_CONTEXT_PRINT_MODE(), settings_.printMode);
    for (const auto& [name, value] : page_->globals) globals_->setStringVariable(name, value);
    locals_ = makeIntrusive<FormatStateVariables>(kLocalContextId, globals_);
    state_.setVariables(kScopeGlobal, globals_);
    state_.setVariables(kScopeLocal, locals_);
    service_ = makeIntrusive<DataSetServiceViMoDataImpl>(printDaten_);
    state_.registerService(DataSetServiceViMoDataImpl::getDataSetServiceName(), service_);
  }

  bool fixate() {
    for (const PreparedPage::Fixation& prepared : page_->fixations) {
      BaseIntrusivePtr<BaseObject> object = factory_.createInstance(prepared.klasse);
      auto* fixation = dynamic_cast<FormatFixationExternalClass*>(object.get());
      if (fixation == nullptr) return false;
      SimplyTypedMap configuration(prepared.variables);
      fixation->fixate(&state_, BaseIntrusivePtr<BaseObject>(), &configuration, &exports_);
      PrintUtil_splitStringX(prepared.exportNames, ",", headerExports_);
    }
    for (const auto& [name, value] : exports_.getEntries()) output_ += "export " + name + "=" + value + "\n";
    if (paging_) pages_.exports.assign(exports_.getEntries().begin(), exports_.getEntries().end());
    return true;
  }

  bool makeAttendants() {
    if (!page_->hasConfiguration) return true;
    std::vector<std::string> names;
    PrintUtil_splitStringX(page_->usedComponents, ",", names);
    for (const std::string& name : names) {
      const auto found = page_->components.find(name);
      if (found == page_->components.end()) return false;
      auto attendant = dynamicPointerCast<IteratorAttendant>(factory_.createInstance(found->second.klasse));
      if (!attendant) return false;
      attendant->setName(name);
      attendant->setId(name);
      attendant->setConfigVariables(makeIntrusive<SimplyTypedMap>(found->second.variables));
      attendant->initialize();
      attendants_.push_back(std::move(attendant));
    }
    return true;
  }

  bool evaluateConditions() {
    for (const PreparedPage::Condition& condition : page_->conditions) {
      if (!factory_.isRegistered(condition.klasse)) continue;
      auto predicate =
          dynamicPointerCast<FormatConditionalAssignmentPredicate>(factory_.createInstance(condition.klasse));
      if (!predicate) return false;
      predicate->setParameters(condition.parameters);
      const bool holds = predicate->evaluate(&state_);
      output_ += "bedingung " + condition.layout + " " + condition.klasse + "=" + (holds ? "ja" : "nein") + "\n";
    }
    return true;
  }

  void walkFields() {
    int number = 0;
    for (const PreparedPage::Vordruck& vordruck : page_->vordrucke) {
      if (!holdsAFieldOf(vordruck)) continue;
      ++number;
      VordruckInstance instance(vordruck.name);
      if (paging_) pages_.vordrucke.push_back({vordruck.name, {}});
      for (auto& attendant : attendants_) attendant->beginVordruck(&state_, &instance, number);
      for (const std::vector<PreparedPage::Item>& block : vordruck.blocks) walkBlock(block);
      for (auto& attendant : attendants_) attendant->endVordruck(&state_, number);
    }
  }

  // True when the Vordruck names no field or the block holds a value of one
  // of its fields: a block of one section prints that section's Vordruck.
  bool holdsAFieldOf(const PreparedPage::Vordruck& vordruck) {
    for (const std::string& path : vordruck.paths) {
      if (occurrencesOf(path) != 0) return true;
    }
    return vordruck.paths.empty() || printDaten_ == nullptr;
  }

  // What one walk over the block tells of a path the page description names:
  // how many values it has, whether they follow each other without a value
  // of another path between them, and the first one's indices and Usb.
  struct PathRun {
    std::size_t count = 0;
    bool contiguous = true;
    std::vector<int> firstIndices;
    int firstUsb = 0;
  };

  // The walk of the block for every path the page description names, made on
  // the first ask; null for a path it does not name.
  const PathRun* runOf(const std::string& path) {
    if (!counted_) {
      counted_ = true;
      countOccurrences();
    }
    const auto found = runs_.find(path);
    return found == runs_.end() ? nullptr : &found->second;
  }

  std::size_t occurrencesOf(const std::string& path) {
    const PathRun* run = runOf(path);
    return run == nullptr ? 0 : run->count;
  }

  void countOccurrences() {
    if (printDaten_ == nullptr) return;
    for (const PreparedPage::Vordruck& vordruck : page_->vordrucke) {
      for (const std::string& path : vordruck.paths) runs_.try_emplace(path);
    }
    PathRun* previous = nullptr;
    std::unique_ptr<vimo::plugin2::iface::IPrintDatenIterator> values(printDaten_->createIterator());
    for (; values->hasNext(); values->next()) {
      const vimo::plugin2::iface::IPrintIdentifier* identifier = values->getIdentifier();
      const auto found = runs_.find(identifier->getName());
      PathRun* current = found == runs_.end() ? nullptr : &found->second;
      if (current != nullptr) {
        if (current->count == 0) {
          current->firstIndices = identifier->getIndices();
          current->firstUsb = identifier->getUsb();
        } else if (current != previous) {
          current->contiguous = false;
        }
        ++current->count;
      }
      previous = current;
    }
  }

  // The values of the path in the block's order: from its first occurrence
  // on when the walk found them one after the other from there (`onlyPath`
  // set: the caller stops at the first value of another path), else every
  // value of the block.
  std::shared_ptr<vimo::plugin2::iface::IPrintDatenIterator> valuesOf(const std::string& path, const PathRun& run,
                                                                      bool& onlyPath) {
    std::shared_ptr<vimo::plugin2::iface::IPrintDatenIterator> values;
    onlyPath = false;
    if (run.contiguous && printDaten_->findField(path, values) && values && values->hasNext()) {
      const vimo::plugin2::iface::IPrintIdentifier* first = values->getIdentifier();
      onlyPath = first->getName() == path && first->getIndices() == run.firstIndices && first->getUsb() == run.firstUsb;
    }
    if (!onlyPath) values.reset(printDaten_->createIterator());
    return values;
  }

  void walkBlock(const std::vector<PreparedPage::Item>& block) {
    for (auto& attendant : attendants_) attendant->beginBlock(&state_);
    if (paging_) pages_.vordrucke.back().blocks.emplace_back();
    int usb = -1;
    int mzi = -1;
    for (const PreparedPage::Item& item : block) {
      if (!item.isField) {
        for (auto& attendant : attendants_) attendant->handleStaticContent(&state_, item.text);
        output_ += "text " + item.text + "\n";
        if (paging_) printed().push_back({PrintedItem::Kind::staticText, item.text, 0, "", ""});
      } else {
        printField(item, usb, mzi);
      }
    }
    for (auto& attendant : attendants_) attendant->endBlock(&state_);
  }

  void printField(const PreparedPage::Item& item, int& usb, int& mzi) {
    const std::string& path = item.text;
    const int line = item.line;
    bool found = false;
    const PathRun* run = printDaten_ != nullptr ? runOf(path) : nullptr;
    if (run != nullptr && run->count != 0) {
      bool onlyPath = false;
      const auto values = valuesOf(path, *run, onlyPath);
      for (; values->hasNext(); values->next()) {
        if (values->getIdentifier()->getName() != path) {
          if (onlyPath) break;
          continue;
        }
        found = true;
        BaseIntrusivePtr<DataField> field = makeDataField(*printDaten_, *values->getIdentifier(), values->getWert());
        announceChanges(*field, usb, mzi);
        service_->setCurrentDataField(field);
        for (auto& attendant : attendants_) attendant->handleDataField(&state_, line, field.get());
        const std::string value = localText(*locals_, getPrintOutput_VAR_FIELD_VALUE());
        const std::string kennzahl = localText(*locals_, getPrintOutput_VAR_FIELD_KZ());
        output_ += "feld " + field->getFeldkennung() + "=" + value + "|" +
                   localText(*locals_, getPrintOutput_VAR_FIELD_SB()) + "|" + kennzahl + "|" +
                   localText(*locals_, getPrintOutput_VAR_FIELD_KZVALUE()) + "\n";
        if (paging_) printed().push_back({PrintedItem::Kind::field, fieldLabel(item), line, kennzahl, value});
        globals_->setStringVariable(getContext_KEY_LETZTER_SB(), field->getSachbereich());
      }
    }
    service_->setCurrentDataField({});
    if (!found) {
      for (auto& attendant : attendants_) attendant->handleMissingField(&state_, path);
    }
  }

  std::vector<PrintedItem>& printed() { return pages_.vordrucke.back().blocks.back(); }

  static std::string fieldLabel(const PreparedPage::Item& item) {
    if (!item.label.empty()) return item.label;
    const auto step = item.text.find_last_of('/');
    return step == std::string::npos ? item.text : item.text.substr(step + 1);
  }

  void announceChanges(const DataField& field, int& usb, int& mzi) {
    if (field.hasUntersachbereich() && field.getUntersachbereich() != usb) {
      usb = field.getUntersachbereich();
      for (auto& attendant : attendants_) attendant->beginUntersachbereich(&state_, field.getSachbereich(), usb);
    }
    if (field.hasMzi() && mzi >= 0 && field.getMzi() != mzi) {
      for (auto& attendant : attendants_) attendant->beginMzi(&state_, field.getSachbereich(), field.getMzi());
    }
    if (field.hasMzi()) mzi = field.getMzi();
  }

  const TemplateRendererSettings& settings_;
  vimo::plugin2::iface::IPrintDaten* printDaten_;
  ObjectFactory& factory_;
  FormatState state_;
  BaseIntrusivePtr<FormatStateVariables> globals_;
  BaseIntrusivePtr<FormatStateVariables> locals_;
  BaseIntrusivePtr<DataSetServiceViMoDataImpl> service_;
  SimplyTypedMap exports_;
  std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants_;
  std::string output_;
  // Only for a PDF: what goes on its pages.
  bool paging_;
  PrintedPages pages_;
  std::vector<std::string> headerExports_;
  const PreparedPage* page_ = nullptr;
  bool counted_ = false;
  std::unordered_map<std::string, PathRun> runs_;
};

}  // namespace

int TemplateRenderer::render(vimo::plugin2::iface::IProcessingRequest& /*request*/,
                             vimo::plugin2::iface::IPrintDaten* printDaten, ObjectFactory& factory,
                             const ProcessingInfoList& /*processingInfo*/, const std::string& pageDescription,
                             bool /*sammeldaten*/, IRenderMonitor* /*monitor*/, bool appendToPrevious) {
  ++renderCount_;
  lastError_.clear();
  if (!parsedPage_ || parsedText_ != pageDescription) {
    parsedPage_.reset();
    auto root = std::make_shared<TemplateElement>();
    std::string error;
    ++parseCount_;
    if (!vimo::util::xml::parseXmlElementTree(pageDescription, *root, error, kMaxTemplateDepth)) {
      lastError_ = "not a page description: " + error;
      return kRenderPageDescriptionInvalid;
    }
    parsedText_ = pageDescription;
    parsedPage_ = std::make_shared<const PreparedPage>(*root);
  }

  Rendering rendering(settings_, printDaten, factory);
  const int code = rendering.run(*parsedPage_);
  if (code != 0) return code;

  const std::string path = outputPath(settings_.outputDirectory, printDaten == nullptr ? "" : printDaten->getPdfName());
  if (settings_.output == RenderOutput::walkOnly) {
    records_.push_back({path, rendering.output()});
    return 0;
  }
  std::string bytes;
  std::string error;
  if (settings_.output == RenderOutput::pdf) {
    if (!writePdfDocument(rendering.pages(), rendering.headerTexts(), bytes, error)) {
      lastError_ = path + ": " + error;
      return kRenderOutputFailed;
    }
  } else {
    bytes = rendering.output();
  }
  if (!writeOutputFile(path, bytes, appendToPrevious && settings_.output == RenderOutput::textTrace, error)) {
    lastError_ = path + ": " + error;
    return kRenderOutputFailed;
  }
  writtenFiles_.push_back(path);
  return 0;
}

}  // namespace vimo::print2
