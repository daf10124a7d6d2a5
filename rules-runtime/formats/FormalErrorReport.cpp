/*
 * Turns message templates into finished texts and passes findings to the result sink. A report
 * first fills in the field name, then adds the finding unless it is suppressed, and answers with a
 * result code. The texts themselves come from the shared defaultFehlerLookup.
 */
#include "rules-runtime/formats/FormalErrorReport.hpp"

#include <string>
#include <utility>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IErgebnis.hpp"
#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/values/DefaultFehlerLookup.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

std::int32_t reportFormalError(const std::string& key, const std::string& message, const FormatCheckContext& context) {
  // Filled even when the report is suppressed, so a message with the placeholder needs the
  // context's data in either case.
  const std::string text = fillFieldName(message, context.getDaten(), context.getIdentifier());
  return reportFormalErrorText(context.getErgebnis(), key, context.getIdentifier(), text,
                               context.isMeldungUnterdrueckt());
}

std::int32_t reportFormalErrorText(IErgebnis* ergebnis, const std::string& key, const IIdentifier* identifier,
                                   const std::string& text, bool suppressed) {
  // Suppression skips only the sink; the caller still gets the code of a failed check.
  if (!suppressed) {
    ergebnis->addFehler(errorkeys::formalePruefung, key, identifier, text);
  }
  return key == errorkeys::testIDNummer ? formatCheckResult::TEST_ID_NUMBER : formatCheckResult::FORMAL_ERROR;
}

std::string fillFieldName(std::string text, const IDaten* daten, const IIdentifier* identifier) {
  // Most texts of the number format arrive here already filled; skipping the
  // identifier text then saves the data lookup.
  if (text.find(placeholder::FIELD_NAME) == std::string::npos) {
    return text;
  }
  return replaceAll(std::move(text), placeholder::FIELD_NAME, daten->getIdentifierText(identifier));
}

std::string fillFeldPlaceholders(std::string vorlage, const IDaten* daten, const IIdentifier* identifier,
                                 const std::string& wert) {
  // The value goes in first: with value "12" and identifier text "Alter", "$Feld$: $Feld.Wert$"
  // becomes "$Feld$: 12" and then "$Alter$: 12".
  std::string text = replaceAll(std::move(vorlage), placeholder::FELD_WERT, wert);
  if (text.find(placeholder::FELD) == std::string::npos) {
    return text;
  }
  // The dollar signs are put back around the name, so the finished text still marks where the
  // field stands.
  std::string feld = "$";
  feld += daten->getIdentifierText(identifier);
  feld += '$';
  return replaceAll(std::move(text), placeholder::FELD, feld);
}

std::string fillFeldPlaceholders(std::string vorlage, const FormatCheckContext& context) {
  return fillFeldPlaceholders(std::move(vorlage), context.getDaten(), context.getIdentifier(), context.getValue());
}

std::string getRuntimeFormalErrorText(std::int32_t runtimeFehlerId) {
  return defaultFehlerLookup.getText(runtimeFehlerId);
}

std::string getFeldtypFormalErrorText(const std::string& key, std::int32_t fehlerId) {
  return defaultFehlerLookup.getText(key, fehlerId);
}

// The primary template is only declared, so a call with another type compiles but fails to link.
template <>
std::string toString<int>(int value) {
  // std::to_string does not consult the locale.
  return std::to_string(value);
}

}  // namespace kelbonrules_54_0
