/*
 * Turns a field's raw value into its printed text and, when the caller passes a second string, the
 * text beside its Kennzahl. Each format call takes the field from the context, gathers what else
 * its type needs (print variables, assessment year, print data) and either hands it to the rule
 * functions in detail or chooses a text itself. The formatters keep no state between calls. The
 * context is dereferenced unchecked and must not be null, whereas second may be.
 */
#include "comp/vimozym2/print/Formatters.hpp"

#include "comp/vimozym2/print/detail/FieldTextRules.hpp"
#include "comp/vimozym2/print/detail/StateLookups.hpp"

namespace vimo::print2::businesslogic::formatter {

namespace {

using print2::detail::variableText;

std::string globalText(const FieldContext& context, const char* name) {
  return variableText(context.getFormatState(), kScopeGlobal, name);
}

// True when the local scope exists and holds the name with any kind.
bool localDefines(const FieldContext& context, const char* name) {
  BaseIntrusivePtr<FormatStateVariables> local;
  // local is dereferenced only after findVariables has reported success; the order of the two
  // conditions matters.
  return context.getFormatState().findVariables(local, kScopeLocal) && local->hasVariable(name);
}

}  // namespace

std::string DefaultFormatter::format(const FieldContext* context, std::string* second) const {
  const std::string& value = context->getDataField().getWert();
  if (second != nullptr) {
    *second = value;
  }
  return value;
}

std::string ZahlFormatter::format(const FieldContext* context, std::string* second) const {
  const DataField& field = context->getDataField();
  return detail::formatZahl(field.getWert(), field.getFormat(), field.getAnzahlnachkommastellen(), second);
}

std::string JaFormatter::format(const FieldContext* context, std::string* second) const {
  const std::string& value = context->getDataField().getWert();
  // The Kennzahl variable is looked up only when its text is wanted.
  if (second != nullptr) {
    *second = detail::withWert(globalText(*context, kVarTrueKennzahltext), value);
  }
  // With the template text "Anzahl: ${wert}" and the value "3" this prints "Anzahl: 3".
  return detail::withWert(globalText(*context, kVarTrueDrucktext), value);
}

std::string JaNeinFormatter::format(const FieldContext* context, std::string* second) const {
  // The initialisers follow the member order of JaNeinTexte. All four are strings, so swapping two
  // would still compile and print the wrong text.
  detail::JaNeinTexte texte{globalText(*context, kVarTrueDrucktext), globalText(*context, kVarFalseDrucktext),
                            globalText(*context, kVarTrueKennzahltext), globalText(*context, kVarFalseKennzahltext)};
  // Without a local jaWert the rules receive an empty string.
  const std::string jaWert = localDefines(*context, kVarJaWert)
                                 ? variableText(context->getFormatState(), kScopeLocal, kVarJaWert)
                                 : std::string();
  return detail::formatJaNein(context->getDataField().getWert(), std::move(texte), jaWert, second);
}

std::string DatumFormatter::format(const FieldContext* context, std::string* second) const {
  const DataField& field = context->getDataField();
  return detail::formatDatum(field.getWert(), field.getDatumsformat(), context->getVeranlagungszeitraum(), second);
}

std::string DatumBereichFormatter::format(const FieldContext* context, std::string* second) const {
  const DataField& field = context->getDataField();
  // Only the Kennzahl text is derived from the range, so a range that is too short throws only for
  // callers that pass second; the printed text is the raw value either way.
  if (second != nullptr) {
    *second = detail::datumBereichKennzahl(field.getWert(), field.getFeldkennung(), context->getVeranlagungszeitraum());
  }
  return field.getWert();
}

std::string VordefiniertFormatter::format(const FieldContext* context, std::string* second) const {
  const DataField& field = context->getDataField();
  const auto* printDaten = context->getPrintDaten();
  // Print data may be absent; the rules then get a null service.
  return detail::formatVordefiniert(field.getWert(), field.getFeldtypVordefiniert(), field.getFeldkennung(),
                                    printDaten != nullptr ? printDaten->getDefdatenService() : nullptr, second);
}

std::string EnumerationFormatter::format(const FieldContext* context, std::string* second) const {
  const DataField& field = context->getDataField();
  if (second != nullptr) {
    *second = field.getWert();
  }
  const auto* printDaten = context->getPrintDaten();
  // Only the presence of the switch counts, not its value: a local oberflaechenwertDrucken set to
  // "nein" still selects the display text.
  if (printDaten != nullptr && localDefines(*context, kVarOberflaechenwertDrucken)) {
    return printDaten->getOberflaechenwert(field.getFeldkennung(), field.getWert());
  }
  return field.getWert();
}

}  // namespace vimo::print2::businesslogic::formatter
