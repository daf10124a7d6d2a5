#include "host/print/TemplateRenderer.hpp"

#include <charconv>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
#include "host/print/OccurrenceDataField.hpp"
#include "host/print/OutputFile.hpp"
#include "host/print/PdfDocumentWriter.hpp"
#include "host/print/PrintUtil_splitStringX.hpp"
#include "host/print/detail/HostConditions.hpp"
#include "host/print/detail/LayoutText.hpp"
#include "host/print/detail/VariableNameTable.hpp"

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

// The string variable's text, "" when it has none.
std::string_view localText(const FormatStateVariables& local, const PrintVariableName& name) {
  const std::string* text = local.findStringVariable(name);
  return text == nullptr ? std::string_view() : std::string_view(*text);
}

// The global variable of the Sachbereich printed last, set for every field.
const PrintVariableName& letzterSachbereich() {
  static const PrintVariableName name(getContext_KEY_LETZTER_SB());
  return name;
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

// Hashed as the variable stores hash names: eight bytes a step.
struct PathHash {
  std::size_t operator()(std::string_view path) const { return detail::variableNameHash(path); }
};
// The number of every field path of a page description, by the path.
using PathNumbers = std::unordered_map<std::string, std::size_t, PathHash>;

// What the walks take of a page description besides the description: the
// field paths' numbers and the global variables' names made once.
struct PreparedWalk {
  PathNumbers pathNumbers;
  std::vector<std::pair<PrintVariableName, std::string>> globals;
};

// One rendering of one block; the members live for that call.
class Rendering {
 public:
  Rendering(const TemplateRendererSettings& settings, vimo::plugin2::iface::IPrintDaten* printDaten,
            ObjectFactory& factory, const PreparedWalk& prepared)
      : settings_(settings),
        printDaten_(printDaten),
        factory_(factory),
        prepared_(prepared),
        paging_(settings.output == RenderOutput::pdf),
        tracing_(settings.output == RenderOutput::textTrace || settings.output == RenderOutput::walkOnly) {}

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
    for (const auto& [name, value] : prepared_.globals) globals_->setStringVariable(name, value);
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
    if (tracing_) {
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
        if (holds && tracing_) {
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

  // The lines of the outputs of the area, the trace's among them; nothing
  // when neither a page nor a trace takes them.
  void renderOutputs(Area area, std::vector<PrintedLine>* printed) {
    if (printed == nullptr && !tracing_) return;
    for (const PageDescription::Output& output : page_->outputs) {
      if (output.area != area || !verdicts_[output.layout]) continue;
      const Layout& layout = page_->layouts[output.layout];
      for (std::string& line : detail::renderLayout(
               layout, [this](const std::string&name, std::string&value) { return lookup(name, value); })) {
        if (tracing_) output_ += "ausgabe " + layout.name + "=" + line + "\n";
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
    for (const std::size_t number : vordruck.pathNumbers) {
      if (!valuesOf(number).empty()) return true;
    }
    return vordruck.paths.empty() || printDaten_ == nullptr;
  }

  // One value of the block and its occurrence.
  struct FoundValue {
    const vimo::plugin2::iface::IPrintIdentifier* occurrence;
    std::string value;
  };

  // The block's values of the field path of that number, in the block's
  // order; the block is walked once, on the first ask.
  std::span<const FoundValue> valuesOf(std::size_t pathNumber) {
    if (!collected_) {
      collected_ = true;
      collectValues();
    }
    if (pathNumber + 1 >= starts_.size()) return {};
    return std::span<const FoundValue>(values_).subspan(starts_[pathNumber],
                                                        starts_[pathNumber + 1] - starts_[pathNumber]);
  }

  // One walk over the block: the values of every path the page names,
  // grouped by path in the block's order.
  void collectValues() {
    if (printDaten_ == nullptr) return;
    std::vector<std::pair<std::size_t, FoundValue>> found;
    std::vector<std::size_t> counts(page_->fieldPaths.size(), 0);
    std::unique_ptr<vimo::plugin2::iface::IPrintDatenIterator> values(printDaten_->createIterator());
    for (; values->hasNext(); values->next()) {
      const vimo::plugin2::iface::IPrintIdentifier* occurrence = values->getIdentifier();
      const auto number = prepared_.pathNumbers.find(occurrence->getName());
      if (number == prepared_.pathNumbers.end()) continue;
      ++counts[number->second];
      found.push_back({number->second, {occurrence, values->getWert()}});
    }
    starts_.assign(counts.size() + 1, 0);
    for (std::size_t n = 0; n < counts.size(); ++n) starts_[n + 1] = starts_[n] + counts[n];
    values_.resize(found.size());
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (auto& [number, value] : found) values_[next[number]++] = std::move(value);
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
        if (tracing_) output_ += "text " + item.text + "\n";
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
    const std::span<const FoundValue> values = valuesOf(item.pathNumber);
    for (const FoundValue& value : values) {
      OccurrenceDataField& field = fieldOf(value);
      announceChanges(field, usb, mzi);
      service_->setCurrentDataField(field_);
      handleField(item, field);
      globals_->setStringVariable(letzterSachbereich(), field.getSachbereich());
    }
    const bool found = !values.empty();
    service_->setCurrentDataField({});
    if (!found) {
      for (auto& attendant : attendants_) attendant->handleMissingField(&state_, path);
    }
    return found;
  }

  // The field of the occurrence the values stand on: the last one's made
  // anew in its room when nobody else holds it.
  OccurrenceDataField& fieldOf(const FoundValue& found) {
    service_->setCurrentDataField({});
    if (field_ && field_->getRefCount() == 1) {
      field_->readOccurrence(*printDaten_, *found.occurrence, found.value);
    } else {
      field_ = makeIntrusive<OccurrenceDataField>(*printDaten_, *found.occurrence, found.value);
    }
    return *field_;
  }

  // The variables the previous field's handling set are gone before the
  // next field's, so that a field without Kennzahl never shows the one
  // before it.
  void handleField(const Item& item, DataField& field) {
    const PrintOutputFieldNames& names = getPrintOutputFieldNames();
    locals_->removeNoted();
    locals_->setNoting(true);
    char line[16];
    const std::string_view lineText = formLine(item, line);
    if (!lineText.empty()) locals_->setStringVariable(names.line, lineText);
    locals_->setStringVariable(names.label, fieldLabel(item));
    for (auto& attendant : attendants_) attendant->handleDataField(&state_, item.line, &field);
    locals_->setNoting(false);
    if (tracing_) {
      output_.append("feld ").append(field.getFeldkennung()).append("=");
      output_.append(localText(*locals_, names.value)).append("|");
      output_.append(localText(*locals_, names.sb)).append("|");
      output_.append(localText(*locals_, names.kz)).append("|");
      output_.append(localText(*locals_, names.kzValue)).append("\n");
      if (settings_.traceLocalStore) traceLocalStore();
    }
    if (!paging_) return;
    PrintedItem row{PrintedItem::Kind::field, std::string(fieldLabel(item)), std::string(lineText),
                    std::string(localText(*locals_, names.kz)), std::string(localText(*locals_, names.value))};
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

  static std::string_view fieldLabel(const Item& item) {
    if (!item.label.empty()) return item.label;
    const std::string_view path = item.path;
    const auto step = path.find_last_of('/');
    return step == std::string_view::npos ? path : path.substr(step + 1);
  }

  // The field's form line as text in `room`; empty for none.
  static std::string_view formLine(const Item& item, char (&room)[16]) {
    if (item.line <= 0) return {};
    const auto written = std::to_chars(room, room + sizeof room, item.line);
    return {room, static_cast<std::size_t>(written.ptr - room)};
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
  const PreparedWalk& prepared_;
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
  // The walk's lines, kept for a text trace or in memory only.
  std::string output_;
  // Only for a PDF: what goes on its pages.
  bool paging_;
  // For a text trace or the walk in memory: the walk's lines.
  bool tracing_;
  PrintedPages pages_;
  std::vector<std::string> headerExports_;
  const PageDescription* page_ = nullptr;
  bool collected_ = false;
  std::vector<FoundValue> values_;
  std::vector<std::size_t> starts_;
  BaseIntrusivePtr<OccurrenceDataField> field_;
};

}  // namespace

// The page description as the walks read it: with every field path's number
// by the path's text.
struct TemplateRenderer::PreparedPage {
  PageDescription page;
  PreparedWalk walk;
};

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
    auto page = std::make_shared<PreparedPage>();
    ++parseCount_;
    if (!readPageDescription(pageDescription, page->page, lastError_)) return kRenderPageDescriptionInvalid;
    for (std::size_t number = 0; number < page->page.fieldPaths.size(); ++number) {
      page->walk.pathNumbers.emplace(page->page.fieldPaths[number], number);
    }
    for (const auto& [name, value] : page->page.globals) page->walk.globals.emplace_back(name, value);
    parsedText_ = pageDescription;
    parsedPage_ = std::move(page);
  }

  Rendering rendering(settings_, printDaten, factory, parsedPage_->walk);
  const int code = rendering.run(parsedPage_->page);
  if (code != 0) return code;

  const std::string path = outputPath(settings_.outputDirectory, printDaten == nullptr ? "" : printDaten->getPdfName());
  if (settings_.output == RenderOutput::walkOnly) {
    records_.push_back({path, rendering.output()});
    return 0;
  }
  if (settings_.output == RenderOutput::none) return 0;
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
