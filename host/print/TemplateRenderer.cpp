#include "host/print/TemplateRenderer.hpp"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

#include "host/print/DataSetServiceViMoDataImpl.hpp"
#include "host/print/FormatConditionalAssignmentPredicate.hpp"
#include "host/print/FormatFixationExternalClass.hpp"
#include "host/print/FormatState.hpp"
#include "host/print/FormatTemplateInstanceAbstract.hpp"
#include "host/print/IteratorAttendant.hpp"
#include "host/print/OutputFile.hpp"
#include "host/print/PdfDocumentWriter.hpp"
#include "host/print/PrintUtil_splitStringX.hpp"
#include "host/print/detail/HostConditions.hpp"
#include "host/print/detail/LayoutText.hpp"

namespace vimo::print2 {

namespace {

using formatting::finder::FormatConditionalAssignmentPredicate;
using formatting::templates::indexed::FormatTemplate;
using formatting::templates::indexed::FormatTemplateInstanceAbstract;
using Area = PageDescription::Area;
using Column = PageDescription::Column;
using Item = PageDescription::Item;
using Layout = PageDescription::Layout;

constexpr unsigned kGlobalContextId = 1;
constexpr unsigned kLocalContextId = 2;
// This engine's version, which the settings' globals may replace.
const char* const kPrintVersionVariable = "vimo.print.vimoPrintVersion";
const char* const kPrintVersion = "43, 4, 4, 0";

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

PrintedLine::Style printedStyle(PageDescription::Style style) {
  switch (style) {
    case PageDescription::Style::title:
      return PrintedLine::Style::title;
    case PageDescription::Style::bold:
      return PrintedLine::Style::bold;
    case PageDescription::Style::small:
      return PrintedLine::Style::small;
    case PageDescription::Style::normal:
      break;
  }
  return PrintedLine::Style::normal;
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

  int run(const PageDescription& page) {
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

 private:
  void prepareState() {
    globals_ = makeIntrusive<FormatStateVariables>(kGlobalContextId);
    globals_->setStringVariable(kPrintVersionVariable, kPrintVersion);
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
    for (const PageDescription::Fixation& prepared : page_->fixations) {
      BaseIntrusivePtr<BaseObject> object = factory_.createInstance(prepared.klasse);
      auto* fixation = dynamic_cast<FormatFixationExternalClass*>(object.get());
      if (fixation == nullptr) return false;
      SimplyTypedMap configuration(prepared.variables);
      fixation->fixate(&state_, BaseIntrusivePtr<BaseObject>(), &configuration, &exports_);
      PrintUtil_splitStringX(prepared.exportNames, ",", headerExports_);
    }
    if (!paging_) {
      for (const auto& [name, value] : exports_.getEntries()) output_ += "export " + name + "=" + value + "\n";
    }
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

  // Variables of the layouts: the exports, then the walk's (local) store,
  // then the globals, which are the page's fixed texts and labels.
  detail::VariableSource lookup(const std::string& name, std::string& value) const {
    if (exports_.getStringVariable(name, value)) return detail::VariableSource::data;
    if (detail::ownText(*locals_, name, value)) return detail::VariableSource::data;
    if (detail::ownText(*globals_, name, value)) return detail::VariableSource::label;
    return detail::VariableSource::none;
  }

  detail::VariableLookup variables() const {
    return [this](const std::string& name, std::string& value) {
      return lookup(name, value) != detail::VariableSource::none;
    };
  }

  // Every conditional layout's conditions, once: a class the factory knows
  // is made and asked, the host's own the renderer answers, any other never
  // holds. False when a class the factory makes is no condition.
  bool evaluateConditions() {
    predicates_.resize(page_->layouts.size());
    verdicts_.assign(page_->layouts.size(), true);
    for (std::size_t index = 0; index < page_->layouts.size(); ++index) {
      const Layout& layout = page_->layouts[index];
      for (const PageDescription::Condition& condition : layout.conditions) {
        BaseIntrusivePtr<FormatConditionalAssignmentPredicate> predicate;
        if (factory_.isRegistered(condition.klasse)) {
          predicate =
              dynamicPointerCast<FormatConditionalAssignmentPredicate>(factory_.createInstance(condition.klasse));
          if (!predicate) return false;
          predicate->setParameters(condition.parameters);
        }
        predicates_[index].push_back(predicate);
        const std::optional<bool> holds = evaluate(condition, predicate);
        if (!holds || !*holds) verdicts_[index] = false;
        if (holds && !paging_) {
          output_ += "bedingung " + layout.name + " " + condition.klasse + "=" + (*holds ? "ja" : "nein") + "\n";
        }
      }
    }
    return true;
  }

  std::optional<bool> evaluate(const PageDescription::Condition& condition,
                               const BaseIntrusivePtr<FormatConditionalAssignmentPredicate>& predicate) {
    if (predicate) return predicate->evaluate(&state_);
    return detail::evaluateHostCondition(condition.klasse, condition.parameters, variables());
  }

  // A layout in a field's row is asked again for every field.
  bool holdsNow(std::size_t index) {
    const Layout& layout = page_->layouts[index];
    for (std::size_t c = 0; c < layout.conditions.size(); ++c) {
      const std::optional<bool> holds = evaluate(layout.conditions[c], predicates_[index][c]);
      if (!holds || !*holds) return false;
    }
    return true;
  }

  // The lines of the outputs of the area, the trace's among them.
  void renderOutputs(Area area, std::vector<PrintedLine>* printed) {
    for (const PageDescription::Output& output : page_->outputs) {
      if (output.area != area || !verdicts_[output.layout]) continue;
      const Layout& layout = page_->layouts[output.layout];
      for (std::string& line : detail::renderLayout(
               layout, [this](const std::string&name, std::string&value) { return lookup(name, value); })) {
        if (!paging_) output_ += "ausgabe " + layout.name + "=" + line + "\n";
        if (printed != nullptr) {
          printed->push_back({printedStyle(output.style), output.column == Column::right, std::move(line)});
        }
      }
    }
  }

  // Without head layouts the head is the Vordruck's title and the values of
  // the exports the fixations name; without foot layouts the foot numbers
  // the pages.
  void renderHeadAndFoot(const PageDescription::Vordruck& vordruck) {
    PrintedVordruck* printed = paging_ ? &pages_.vordrucke.back() : nullptr;
    renderOutputs(Area::head, printed != nullptr ? &printed->head : nullptr);
    renderOutputs(Area::foot, printed != nullptr ? &printed->foot : nullptr);
    if (printed == nullptr) return;
    if (!page_->hasOutputsIn(Area::head)) {
      printed->head.push_back(
          {PrintedLine::Style::title, false, vordruck.label.empty() ? vordruck.name : vordruck.label});
      for (const std::string& name : headerExports_) {
        std::string value;
        if (exports_.getStringVariable(name, value) && !value.empty()) printed->head.push_back({{}, false, value});
      }
    }
    if (!page_->hasOutputsIn(Area::foot)) {
      printed->foot.push_back({PrintedLine::Style::small, true,
                               "Seite ${" + getPrintOutput_VAR_PAGE() + "} von ${" + getPrintOutput_VAR_PAGES() + "}"});
    }
  }

  void walkFields() {
    int number = 0;
    for (const PageDescription::Vordruck& vordruck : page_->vordrucke) {
      if (!holdsAFieldOf(vordruck)) continue;
      ++number;
      VordruckInstance instance(vordruck.name);
      if (paging_) pages_.vordrucke.push_back({vordruck.name, {}, {}, {}});
      locals_->setStringVariable(getPrintOutput_VAR_VORDRUCK_LABEL(),
                                 vordruck.label.empty() ? vordruck.name : vordruck.label);
      for (auto& attendant : attendants_) attendant->beginVordruck(&state_, &instance, number);
      renderHeadAndFoot(vordruck);
      for (const PageDescription::Block& block : vordruck.blocks) walkBlock(block);
      for (auto& attendant : attendants_) attendant->endVordruck(&state_, number);
    }
  }

  // True when the Vordruck names no field or the block holds a value of one
  // of its fields: a block of one section prints that section's Vordruck.
  bool holdsAFieldOf(const PageDescription::Vordruck& vordruck) {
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
    for (const PageDescription::Vordruck& vordruck : page_->vordrucke) {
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

  void walkBlock(const PageDescription::Block& block) {
    for (auto& attendant : attendants_) attendant->beginBlock(&state_);
    if (paging_) pages_.vordrucke.back().blocks.emplace_back();
    int usb = -1;
    int mzi = -1;
    bool printedAField = false;
    for (const Item& item : block.items) {
      if (item.kind == Item::Kind::staticText) {
        for (auto& attendant : attendants_) attendant->handleStaticContent(&state_, item.text);
        if (!paging_) output_ += "text " + item.text + "\n";
        if (paging_) printed().push_back({PrintedItem::Kind::heading, item.text, "", "", ""});
      } else if (printField(item, usb, mzi)) {
        printedAField = true;
      }
    }
    if (block.hasFields && !printedAField) {
      std::vector<PrintedLine> lines;
      renderOutputs(Area::empty, paging_ ? &lines : nullptr);
      for (PrintedLine& line : lines) printed().push_back({PrintedItem::Kind::note, std::move(line.text), "", "", ""});
    }
    for (auto& attendant : attendants_) attendant->endBlock(&state_);
  }

  // True when the block holds a value of the field's path.
  bool printField(const Item& item, int& usb, int& mzi) {
    const std::string& path = item.path;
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
        handleField(item, *field);
        globals_->setStringVariable(getContext_KEY_LETZTER_SB(), field->getSachbereich());
      }
    }
    service_->setCurrentDataField({});
    if (!found) {
      for (auto& attendant : attendants_) attendant->handleMissingField(&state_, path);
    }
    return found;
  }

  // The variables the previous field's handling set are gone before the
  // next field's, so that a field without Kennzahl never shows the one
  // before it.
  void handleField(const Item& item, DataField& field) {
    for (const std::string& name : fieldVariables_) locals_->removeVariable(name);
    fieldVariables_.clear();
    locals_->keepJournal(&fieldVariables_);
    if (item.line > 0) locals_->setStringVariable(getPrintOutput_VAR_FIELD_LINE(), std::to_string(item.line));
    locals_->setStringVariable(getPrintOutput_VAR_FIELD_LABEL(), fieldLabel(item));
    for (auto& attendant : attendants_) attendant->handleDataField(&state_, item.line, &field);
    locals_->keepJournal(nullptr);
    const std::string value = localText(*locals_, getPrintOutput_VAR_FIELD_VALUE());
    const std::string kennzahl = localText(*locals_, getPrintOutput_VAR_FIELD_KZ());
    if (!paging_) {
      output_ += "feld " + field.getFeldkennung() + "=" + value + "|" +
                 localText(*locals_, getPrintOutput_VAR_FIELD_SB()) + "|" + kennzahl + "|" +
                 localText(*locals_, getPrintOutput_VAR_FIELD_KZVALUE()) + "\n";
      if (settings_.traceLocalStore) traceLocalStore();
      return;
    }
    PrintedItem row{PrintedItem::Kind::field, fieldLabel(item), item.line > 0 ? std::to_string(item.line) : "",
                    kennzahl, value};
    if (page_->hasOutputsIn(Area::field)) fillColumns(row);
    printed().push_back(std::move(row));
  }

  void traceLocalStore() {
    output_ += "lokal";
    char separator = ' ';
    for (const auto& [name, value] : locals_->getOwnVariables()) {
      output_ += separator + name + "=";
      output_ += std::visit(
          [](const auto& held) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
              return held;
            } else {
              return std::to_string(held);
            }
          },
          value);
      separator = ';';
    }
    output_ += "\n";
  }

  // The row's columns from the field layouts, each replacing its default.
  void fillColumns(PrintedItem& row) {
    row = {PrintedItem::Kind::field, "", "", "", ""};
    for (const PageDescription::Output& output : page_->outputs) {
      if (output.area != Area::field || !holdsNow(output.layout)) continue;
      std::string text;
      for (const std::string& line :
           detail::renderLayout(page_->layouts[output.layout],
                                [this](const std::string&name, std::string&value) { return lookup(name, value); })) {
        text += (text.empty() ? "" : " ") + line;
      }
      std::string& column = output.column == Column::line       ? row.line
                            : output.column == Column::label    ? row.text
                            : output.column == Column::kennzahl ? row.kennzahl
                                                                : row.value;
      column += text;
    }
  }

  std::vector<PrintedItem>& printed() { return pages_.vordrucke.back().blocks.back(); }

  static std::string fieldLabel(const Item& item) {
    if (!item.label.empty()) return item.label;
    const auto step = item.path.find_last_of('/');
    return step == std::string::npos ? item.path : item.path.substr(step + 1);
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
  // Per layout: its conditions' objects (null where the renderer answers)
  // and whether they all held at the start.
  std::vector<std::vector<BaseIntrusivePtr<FormatConditionalAssignmentPredicate>>> predicates_;
  std::vector<bool> verdicts_;
  std::vector<std::string> fieldVariables_;
  // The walk's lines, kept for a text trace or in memory only.
  std::string output_;
  // Only for a PDF: what goes on its pages.
  bool paging_;
  PrintedPages pages_;
  std::vector<std::string> headerExports_;
  const PageDescription* page_ = nullptr;
  bool counted_ = false;
  std::unordered_map<std::string, PathRun> runs_;
};

}  // namespace

TemplateRenderer::TemplateRenderer(TemplateRendererSettings settings) : settings_(std::move(settings)) {}
TemplateRenderer::~TemplateRenderer() = default;
TemplateRenderer::TemplateRenderer(TemplateRenderer&&) noexcept = default;
TemplateRenderer& TemplateRenderer::operator=(TemplateRenderer&&) noexcept = default;

int TemplateRenderer::render(vimo::plugin2::iface::IProcessingRequest& /*request*/,
                             vimo::plugin2::iface::IPrintDaten* printDaten, ObjectFactory& factory,
                             const ProcessingInfoList& /*processingInfo*/, const std::string& pageDescription,
                             bool /*sammeldaten*/, IRenderMonitor* /*monitor*/, bool appendToPrevious) {
  ++renderCount_;
  lastError_.clear();
  if (!parsedPage_ || parsedText_ != pageDescription) {
    parsedPage_.reset();
    auto page = std::make_shared<PageDescription>();
    ++parseCount_;
    if (!readPageDescription(pageDescription, *page, lastError_)) return kRenderPageDescriptionInvalid;
    parsedText_ = pageDescription;
    parsedPage_ = std::move(page);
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
    if (!engine_) engine_ = std::make_unique<PdfEngine>();
    if (!writePdfDocument(*engine_, rendering.pages(), bytes, error)) {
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
