/*
 * Carries out what a rule asks for while it runs: it records findings under the rule that setRule
 * declared last, expands message parameters and evaluates application conditions. A finding goes
 * from report through expandMessage, which sends each parameter to stateParameter or
 * appendOccurrenceParameter, and then through reportExpanded into the result sink and the rule
 * trace. Rule name, severity and Usb flag are shared state, so setRule has to come before the
 * reports that belong to it. Formal findings take another path, through the check command, and end
 * with a rejection in the store.
 */
#include "rules-runtime/api/MainValidatorController.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "rules-runtime/api/detail/MessageParameter.hpp"
#include "rules-runtime/api/detail/MessageTemplate.hpp"
#include "rules-runtime/core/IApplikationsBed.hpp"
#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IErgebnis.hpp"
#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/Severity.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FieldSelection.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IFormalErrorReporter.hpp"
#include "rules-runtime/engine/IdentifierFromState.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/meta/MetaFeld.hpp"
#include "rules-runtime/meta/ValidierungQueries.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"
#include "rules-runtime/values/FieldPaths.hpp"
#include "rules-runtime/values/RuntimeConstants.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

const std::string MainValidatorController::EVALUATION_FAILURE_TEXT =
    "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

namespace {

using detail::IndexValueForm;
using detail::MessageParameter;
using detail::ParameterKind;

const std::string FUEGE_FEHLER_EIN = "Fuege Fehler ein";
const std::string FUEGE_HINWEIS_EIN = "Fuege Hinweis ein";
const std::string FUEGE_INFO_EIN = "Fuege Info ein";

// The state's full index at position; a parameter that names a position the
// state lacks is a fault of the message text.
int stateIndex(const IterationState& state, std::uint64_t position, const std::string& parameter) {
  if (position >= state.getIndices().size()) {
    throw std::runtime_error("Meldungsparameter '" + parameter +
                             "': der Iterationszustand hat keinen Index an Position " + std::to_string(position));
  }
  return state.getIndex(static_cast<std::size_t>(position));
}

std::string relativeIndexText(const IterationState& state, const MessageParameter& relative,
                              const std::string& parameter) {
  const std::size_t size = state.getIndices().size();
  // For a state without indices this asks for position 0, so the error from stateIndex names that
  // position; size - 1 would wrap around to a huge number.
  const std::int64_t last = stateIndex(state, size == 0 ? 0 : size - 1, parameter);
  const std::int64_t offset = static_cast<std::int64_t>(relative.number);
  const std::int64_t index = last + (relative.negative ? -offset : offset);
  // With a last index of 3, "-5" gives -2 and is written as 0, while "+2" gives 5.
  return std::to_string(index < 0 ? 0 : index);
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis* result, RuntimeDataStore* store, ValidationLogger* logger,
                                                 const Kontrolldaten& kontrolldaten, IMetaDataValidierung* model,
                                                 IFormalErrorReporter* formalErrors)
    : RuntimeController(result, store, logger, kontrolldaten, model),
      keepExternalUsb_(0),
      severity_(SEVERITY_FEHLER),
      formalErrors_(formalErrors) {}

// The values stay in force until the next call. Before the first one the rule name is empty and
// findings are errors, as the constructor sets SEVERITY_FEHLER.
int MainValidatorController::setRule(const std::string& rulePath, const int& severity, int keepExternalUsb) {
  ruleName_ = rulePath;
  keepExternalUsb_ = keepExternalUsb;
  severity_ = severity;
  return severity_;
}

void MainValidatorController::ruleNotEvaluated(const std::string& reason) const {
  getValidationLogger()->logRuleNotEvaluated(ruleName_, reason);
}

void MainValidatorController::traceRuleChecked(const std::string& text) const {
  getValidationLogger()->logRuleChecked(text);
}

// The text is expanded completely before reportExpanded starts, so a parameter that throws leaves
// neither a finding nor a trace entry behind.
void MainValidatorController::report(const std::string& field, const IterationState& state, const std::string& number,
                                     const std::string& text) {
  reportExpanded(field, state, number, expandMessage(text, state));
}

void MainValidatorController::reportException(const std::string& field, const IterationState& state,
                                              const std::string& number, const std::exception& error) noexcept {
  try {
    reportExpanded(field, state, number, EVALUATION_FAILURE_TEXT + error.what());
  } catch (const std::exception& failure) {
    // Building the log text and writing it can throw as well; an exception leaving this noexcept
    // method would end the process through std::terminate.
    try {
      if (getValidationLogger()->isErrorEnabled()) {
        getValidationLogger()->error("Der Fehler der Regel '" + ruleName_ +
                                     "' konnte nicht gemeldet werden: " + failure.what());
      }
    } catch (...) {
      // The log failing too leaves nothing to tell; the run goes on.
    }
  } catch (...) {
    // As above: a rule's failure must not end the run.
  }
}

void MainValidatorController::reportExpanded(const std::string& field, const IterationState& state,
                                             const std::string& number, const std::string& expandedText) {
  RtExternalIdentifier occurrence = getStore()->toExternalIdentifier(identifierFromState(field, state));
  // Done after the conversion, so the state's first index replaces the Usb that the external
  // identifier got from the store.
  if (keepExternalUsb_ == 0) occurrence.setUsb(state.getIndex(0));
  ValidationLogger& log = *getValidationLogger();
  if (severity_ == SEVERITY_FEHLER) {
    if (log.isInfoEnabled()) log.info(FUEGE_FEHLER_EIN);
    result()->addFehler(ruleName_, number, &occurrence, expandedText);
  } else if (severity_ == SEVERITY_HINWEIS) {
    if (log.isInfoEnabled()) log.info(FUEGE_HINWEIS_EIN);
    result()->addHinweis(ruleName_, number, &occurrence, expandedText);
  } else {
    if (log.isInfoEnabled()) log.info(FUEGE_INFO_EIN);
    result()->addInfo(ruleName_, number, &occurrence, expandedText);
  }
  // Comes after the sink call, so when the sink throws, the trace shows no hit.
  log.logRuleFires(ruleName_, &occurrence, getStore()->getDaten());
}

// Joins the pieces of the parsed template in their order. A piece without a parameter is literal
// text; one with a selector depends on an occurrence, and stateParameter answers the rest.
std::string MainValidatorController::expandMessage(const std::string& text, const IterationState& state) const {
  if (text.find('$') == std::string::npos) return text;
  std::string expanded;
  expanded.reserve(text.size());
  for (const detail::TemplatePiece& piece : detail::messageTemplate(text)) {
    if (!piece.parameter.has_value()) {
      expanded += piece.text;
    } else if (piece.selector.has_value()) {
      appendOccurrenceParameter(expanded, piece, state);
    } else {
      expanded += stateParameter(piece, state);
    }
  }
  return expanded;
}

// Position 0 of the full index is the Usb and position 1 the person; "#<n>" skips the Usb by
// reading position n + 1. With the indices 0, 2, 5, "#1" gives "5" and "#LfdNr.AnlageNBez" gives
// PERSON_TEXT_INDEX_2.
std::string MainValidatorController::stateParameter(const detail::TemplatePiece& piece,
                                                    const IterationState& state) const {
  const std::string& parameter = piece.text;
  const MessageParameter& resolved = *piece.parameter;
  switch (resolved.kind) {
    case ParameterKind::DOLLAR:
      return "$";
    case ParameterKind::PERSON_TEXT: {
      const int person = stateIndex(state, 1, parameter);
      if (person == 1) return PERSON_TEXT_INDEX_1;
      return person == 2 ? PERSON_TEXT_INDEX_2 : std::string();
    }
    case ParameterKind::USB_TEXT:
      return getStore()->getIndexNumbering().sheetNumberText(stateIndex(state, 0, parameter));
    case ParameterKind::RELATIVE_INDEX:
      return relativeIndexText(state, resolved, parameter);
    case ParameterKind::STATE_INDEX:
      return std::to_string(stateIndex(state, resolved.number + 1, parameter));
    default:
      return indexValue(resolved, state);
  }
}

void MainValidatorController::appendOccurrenceParameter(std::string& out, const detail::TemplatePiece& piece,
                                                        const IterationState& state) const {
  // The first combination of the selector's selection, found without
  // building its space where it can, and kept where it is the same in every
  // state.
  std::optional<RtInternalIdentifier> resolved;
  if (!piece.fixedOccurrence.has_value()) {
    resolved = piece.resolvesDirectly ? piece.selector->resolve(state)
                                      : FieldSelection(*piece.selector, state).firstIdentifier();
  }
  // May refer into resolved, which therefore has to be declared outside the if block.
  const RtInternalIdentifier& occurrence = resolved.has_value() ? *resolved : *piece.fixedOccurrence;
  switch (piece.parameter->kind) {
    case ParameterKind::RESOLVED_INDEX: {
      const RtInternalIdentifier found = getStore()->resolveIdentifier(occurrence);
      // An identifier without indices is treated like an unresolved one and prints "?"; otherwise
      // the last index is printed, "4" for the indices 1, 4.
      const int last = found.getIndices().empty() ? INDEX_UNRESOLVED : found.getIndices().back();
      out += last == INDEX_UNRESOLVED ? "?" : std::to_string(last);
      return;
    }
    case ParameterKind::FIELD_VALUE: {
      const std::string& delivered = getStore()->getDeliveredText(occurrence);
      // Only an empty delivered text falls back to the format's text for empty values; a field
      // without a format then adds nothing.
      if (!delivered.empty()) {
        out += delivered;
      } else if (const IFormatDefinition* format = model()->getFormatDefinition(occurrence.getName())) {
        out += format->getLeerwertText(*model(), &kontrolldaten().darstellungsInformation);
      }
      return;
    }
    case ParameterKind::FIELD_COLUMN:
      out += getStore()->getInternalText(occurrence);
      return;
    default: {
      RtExternalIdentifier reference = getStore()->toExternalIdentifier(occurrence);
      // Takes the Usb of the resolved occurrence, whereas reportExpanded takes that of the state.
      if (keepExternalUsb_ == 0) reference.setUsb(occurrence.getUsb());
      // The reference stays between '$' signs in the finished message.
      out += '$';
      getStore()->getDaten()->appendIdentifierText(out, &reference);
      out += '$';
    }
  }
}

// A semantic value carried by the state wins. Without one, the value is read from the store under
// an identifier built from the state's indices. Either way it is then brought into the form the
// parameter asks for.
std::string MainValidatorController::indexValue(const MessageParameter& parameter, const IterationState& state) const {
  const std::string& field = parameter.field;
  std::string value = state.getSemanticValue();
  if (value.empty()) {
    const std::size_t levels = model()->getMaxIndicesByUniqueName(field).size();
    // Positions the state lacks read as 0, which no repetition has.
    std::vector<int> indices;
    // Starts at 1 to leave out the Usb and takes one index per level of the field. For state
    // indices 0, 1, 3, 5 and two levels this gives 1, 3, and the next line turns the last one into
    // FIRST_REPETITION.
    copyRange(state.getIndices(), 1, levels + 1, indices);
    if (!indices.empty()) indices.back() = FIRST_REPETITION;
    value = getStore()->getInternalText(RtInternalIdentifier(std::string(field), std::move(indices), INDEX_NONE));
  }
  if (value.empty()) return value;
  switch (parameter.indexForm) {
    case IndexValueForm::DISPLAY:
      try {
        return model()->getMetaFeld(field)->convert(value, &kontrolldaten().darstellungsInformation, true,
                                                    kontrolldaten().defdatenSteuernummer);
      } catch (const FormalUngueltigException&) {
        // A value without a valid display form leaves a gap in the message; exceptions of other
        // types leave the method and fail the report.
        return std::string();
      }
    case IndexValueForm::COLUMN: {
      const IFormatDefinition* format = model()->getFormatDefinition(field);
      return format == nullptr ? std::string() : format->getTabellenText(value, parameter.column);
    }
    default:
      return value;
  }
}

// Asks the condition about the occurrence in its external form. A failure does not count as "does
// not hold": a missing or throwing condition ends in an exception.
ValidationResult MainValidatorController::applikationsBedingung(const std::string& name,
                                                                const RtInternalIdentifier& occurrence) const {
  const RtExternalIdentifier external = getStore()->toExternalIdentifier(occurrence);
  IApplikationsBed* condition = getStore()->getApplicationCondition(name);
  if (condition == nullptr) {
    throwValidatorException("Applikationsbedingung '" + name + "' für Regel '" + ruleName_ + "' fehlt", *model());
  }
  // Gathered anew on each call, so the condition works with the rejections known at this moment.
  // The touched set is required by evaluate and is not read afterwards.
  std::set<const IIdentifier*> rejected;
  getStore()->collectInvalidEntries(rejected);
  std::set<const IIdentifier*> touched;
  std::string message;
  try {
    const bool holds =
        condition->evaluate(getStore()->getDaten(), &external, touched, rejected, getValidationLogger()->getLogger());
    return holds ? VALIDATION_TRUE : VALIDATION_FALSE;
  } catch (const std::exception& error) {
    message =
        "Applikationsbedingung '" + name + "' in Regel '" + ruleName_ + "' wirft Exception: '" + error.what() + "'.";
  } catch (...) {
    message = "Applikationsbedingung '" + name + "' in Regel '" + ruleName_ + "' wirft unbekannte Exception";
  }
  // Both handlers only prepare the message, so logging and throwing are written once for both. The
  // final call must not return, since the method has no value to answer there.
  if (getValidationLogger()->isErrorEnabled()) getValidationLogger()->error(message);
  throwValidatorException(message, *model());
}

// Works on the same occurrence in two forms: the external one fills placeholders and names the
// finding, the internal one reads the delivered text and marks the entry in the store.
void MainValidatorController::reportFormalError(const std::string& field, const IterationState& state,
                                                const std::string& key, int runtimeErrorId) {
  const RtInternalIdentifier internal = identifierFromState(field, state);
  const RtExternalIdentifier external = getStore()->toExternalIdentifier(internal);
  std::string text = runtimeErrorId == feldFehler::PFLICHTFELD ? model()->getMandatoryText(field)
                                                               : getRuntimeFormalErrorText(runtimeErrorId);
  const std::string delivered = getStore()->getDeliveredText(internal);
  text = replaceAll(std::move(text), MESSAGE_MARKER_FIELD_VALUE, delivered);
  text = fillFeldPlaceholders(std::move(text), getStore()->getDaten(), &external, delivered);
  formalErrors_->addFormalError(result(), &external, key, text);
  // Runs last, so an exception from building the text or from addFormalError leaves the occurrence
  // unrejected.
  getStore()->markInvalid(internal);
}

}  // namespace kelbonrules_54_0
