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

// One rendering of one block; the members live for that call.
class Rendering {
 public:
  Rendering(const TemplateRendererSettings& settings, vimo::plugin2::iface::IPrintDaten* printDaten,
            ObjectFactory& factory)
      : settings_(settings),
        printDaten_(printDaten),
        factory_(factory),
        paging_(settings.output == RenderOutput::pdf) {}

  int run(const TemplateElement& root) {
    root_ = &root;
    prepareState(root);
    if (!fixate(root)) return kRenderClassUnknown;
    if (!makeAttendants(root)) return kRenderClassUnknown;
    if (!evaluateConditions(root)) return kRenderClassUnknown;
    walkFields(root);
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
  void prepareState(const TemplateElement& root) {
    globals_ = makeIntrusive<FormatStateVariables>(kGlobalContextId);
    for (const auto& [name, value] : settings_.globals) globals_->setStringVariable(name, value);
    globals_->setIntVariable(getVIMOPRINT2_CONTEXT_PRINT_MODE(), settings_.printMode);
    if (const TemplateElement* variables = root.child("globalevariablen")) {
      for (const auto& [name, value] : variables->variables()) globals_->setStringVariable(name, value);
    }
    locals_ = makeIntrusive<FormatStateVariables>(kLocalContextId, globals_);
    state_.setVariables(kScopeGlobal, globals_);
    state_.setVariables(kScopeLocal, locals_);
    service_ = makeIntrusive<DataSetServiceViMoDataImpl>(printDaten_);
    state_.registerService(DataSetServiceViMoDataImpl::getDataSetServiceName(), service_);
  }

  bool fixate(const TemplateElement& root) {
    const TemplateElement* fixations = root.child("fixierungen");
    if (fixations == nullptr) return true;
    for (const TemplateElement* element : fixations->childrenNamed("fixierungsklasse")) {
      BaseIntrusivePtr<BaseObject> object = factory_.createInstance(element->attribute("klasse"));
      auto* fixation = dynamic_cast<FormatFixationExternalClass*>(object.get());
      if (fixation == nullptr) return false;
      SimplyTypedMap configuration(element->variables());
      fixation->fixate(&state_, BaseIntrusivePtr<BaseObject>(), &configuration, &exports_);
      PrintUtil_splitStringX(element->attribute("exportvariablen"), ",", headerExports_);
    }
    for (const auto& [name, value] : exports_.getEntries()) output_ += "export " + name + "=" + value + "\n";
    if (paging_) pages_.exports.assign(exports_.getEntries().begin(), exports_.getEntries().end());
    return true;
  }

  bool makeAttendants(const TemplateElement& root) {
    const TemplateElement* configurations = root.child("konfigurationen");
    const TemplateElement* configuration = configurations == nullptr ? nullptr : configurations->child("konfiguration");
    if (configuration == nullptr) return true;
    std::map<std::string, const TemplateElement*> components;
    std::string used;
    for (const TemplateElement* component : configuration->childrenNamed("komponente")) {
      components.emplace(component->attribute("name"), component);
      if (component->attribute("klasse") == "FormatTemplateRendererIndexed") {
        used = component->variables()["benutzeKomponenten"];
      }
    }
    std::vector<std::string> names;
    PrintUtil_splitStringX(used, ",", names);
    for (const std::string& name : names) {
      const auto found = components.find(name);
      if (found == components.end()) return false;
      auto attendant =
          dynamicPointerCast<IteratorAttendant>(factory_.createInstance(found->second->attribute("klasse")));
      if (!attendant) return false;
      attendant->setName(name);
      attendant->setId(name);
      attendant->setConfigVariables(makeIntrusive<SimplyTypedMap>(found->second->variables()));
      attendant->initialize();
      attendants_.push_back(std::move(attendant));
    }
    return true;
  }

  bool evaluateConditions(const TemplateElement& root) {
    const TemplateElement* layouts = root.child("formatvorlagen");
    if (layouts == nullptr) return true;
    for (const TemplateElement* layout : layouts->childrenNamed("bedingtevorlage")) {
      for (const TemplateElement* condition : layout->childrenNamed("bedingung")) {
        const std::string className = condition->attribute("auswerten");
        if (!factory_.isRegistered(className)) continue;
        auto predicate = dynamicPointerCast<FormatConditionalAssignmentPredicate>(factory_.createInstance(className));
        if (!predicate) return false;
        FormatConditionalAssignmentPredicate::Parameters parameters;
        for (const TemplateElement* parameter : condition->childrenNamed("parameter")) {
          parameters.emplace(parameter->attribute("name"), parameter->attribute("wert"));
        }
        predicate->setParameters(parameters);
        const bool holds = predicate->evaluate(&state_);
        output_ += "bedingung " + layout->attribute("name") + " " + className + "=" + (holds ? "ja" : "nein") + "\n";
      }
    }
    return true;
  }

  void walkFields(const TemplateElement& root) {
    const TemplateElement* run = root.child("laufdaten");
    if (run == nullptr) return;
    int number = 0;
    for (const TemplateElement* vordruck : run->childrenNamed("vordruck")) {
      if (!holdsAFieldOf(*vordruck)) continue;
      ++number;
      VordruckInstance instance(vordruck->attribute("name"));
      if (paging_) pages_.vordrucke.push_back({vordruck->attribute("name"), {}});
      for (auto& attendant : attendants_) attendant->beginVordruck(&state_, &instance, number);
      for (const TemplateElement* block : vordruck->childrenNamed("block")) walkBlock(*block);
      for (auto& attendant : attendants_) attendant->endVordruck(&state_, number);
    }
  }

  // True when the Vordruck names no field or the block holds a value of one
  // of its fields: a block of one section prints that section's Vordruck.
  bool holdsAFieldOf(const TemplateElement& vordruck) {
    bool namesAField = false;
    for (const TemplateElement* block : vordruck.childrenNamed("block")) {
      for (const TemplateElement* field : block->childrenNamed("feld")) {
        namesAField = true;
        if (occurrencesOf(field->attribute("pfad")) != 0) return true;
      }
    }
    return !namesAField || printDaten_ == nullptr;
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
    if (printDaten_ == nullptr || root_ == nullptr) return;
    if (const TemplateElement* run = root_->child("laufdaten")) {
      for (const TemplateElement* vordruck : run->childrenNamed("vordruck")) {
        for (const TemplateElement* block : vordruck->childrenNamed("block")) {
          for (const TemplateElement* field : block->childrenNamed("feld")) runs_.try_emplace(field->attribute("pfad"));
        }
      }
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

  void walkBlock(const TemplateElement& block) {
    for (auto& attendant : attendants_) attendant->beginBlock(&state_);
    if (paging_) pages_.vordrucke.back().blocks.emplace_back();
    int usb = -1;
    int mzi = -1;
    for (const TemplateElement& element : block.children) {
      if (element.name == "statischerinhalt") {
        for (auto& attendant : attendants_) attendant->handleStaticContent(&state_, element.text);
        output_ += "text " + element.text + "\n";
        if (paging_) printed().push_back({PrintedItem::Kind::staticText, element.text, 0, "", ""});
      } else if (element.name == "feld") {
        printField(element, usb, mzi);
      }
    }
    for (auto& attendant : attendants_) attendant->endBlock(&state_);
  }

  void printField(const TemplateElement& element, int& usb, int& mzi) {
    const std::string path = element.attribute("pfad");
    const int line = std::atoi(element.attribute("zeile").c_str());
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
        if (paging_) printed().push_back({PrintedItem::Kind::field, fieldLabel(element, path), line, kennzahl, value});
        globals_->setStringVariable(getContext_KEY_LETZTER_SB(), field->getSachbereich());
      }
    }
    service_->setCurrentDataField({});
    if (!found) {
      for (auto& attendant : attendants_) attendant->handleMissingField(&state_, path);
    }
  }

  std::vector<PrintedItem>& printed() { return pages_.vordrucke.back().blocks.back(); }

  static std::string fieldLabel(const TemplateElement& element, const std::string& path) {
    std::string label = element.attribute("bezeichnung");
    if (!label.empty()) return label;
    const auto step = path.find_last_of('/');
    return step == std::string::npos ? path : path.substr(step + 1);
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
  const TemplateElement* root_ = nullptr;
  bool counted_ = false;
  std::unordered_map<std::string, PathRun> runs_;
};

}  // namespace

int TemplateRenderer::render(vimo::plugin2::iface::IProcessingRequest& /*request*/,
                             vimo::plugin2::iface::IPrintDaten* printDaten, ObjectFactory& factory,
                             const ProcessingInfoList& /*processingInfo*/, const std::string& pageDescription,
                             bool /*sammeldaten*/, IRenderMonitor* /*monitor*/, bool appendToPrevious) {
  ++renderCount_;
  if (!parsedRoot_ || parsedText_ != pageDescription) {
    parsedRoot_.reset();
    auto root = std::make_shared<TemplateElement>();
    std::string error;
    ++parseCount_;
    if (!vimo::util::xml::parseXmlElementTree(pageDescription, *root, error, kMaxTemplateDepth)) {
      return kRenderPageDescriptionInvalid;
    }
    parsedText_ = pageDescription;
    parsedRoot_ = std::move(root);
  }

  Rendering rendering(settings_, printDaten, factory);
  const int code = rendering.run(*parsedRoot_);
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
      lastOutputError_ = path + ": " + error;
      return kRenderOutputFailed;
    }
  } else {
    bytes = rendering.output();
  }
  if (!writeOutputFile(path, bytes, appendToPrevious && settings_.output == RenderOutput::textTrace, error)) {
    lastOutputError_ = path + ": " + error;
    return kRenderOutputFailed;
  }
  writtenFiles_.push_back(path);
  return 0;
}

}  // namespace vimo::print2
