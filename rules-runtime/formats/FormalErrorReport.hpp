// The formal error report of the format definitions: catalogue texts, the
// filling of their placeholders and the report of one finding into the run's
// result sink.
#pragma once

#include <cstdint>
#include <string>

namespace kelbonrules_54_0 {

class FormatCheckContext;
class IDaten;
class IErgebnis;
class IIdentifier;

// The placeholders the catalogue texts carry in their runtime form, and the
// two of the generated error texts. Every replacement replaces every
// occurrence, left to right; inserted text is not searched again.
namespace placeholder {
inline const std::string FIELD_NAME = "<fieldName>";
inline const std::string MIN_LENGTH = "<minLength>";
inline const std::string MAX_LENGTH = "<maxLength>";
inline const std::string MIN_VALUE = "<minValue>";
inline const std::string MAX_VALUE = "<maxValue>";
inline const std::string DECIMAL_SEPARATOR = "<decimalSeparator>";
inline const std::string DECIMAL_SEPARATOR_INVALID = "<decimalSeparatorInvalid>";
inline const std::string ZEROS = "<zeros>";
inline const std::string NUMBER_OF_DECIMAL_PLACES = "<numberOfDecimalPlaces>";
inline const std::string MAX_NUMBER_OF_DECIMAL_PLACES = "<maxNumberOfDecimalPlaces>";
inline const std::string NUMBER_OF_DIGITS_BEFORE_DECIMAL_POINT = "<numberOfDigitsBeforeDecimalPoint>";
inline const std::string TRUE_VALUE = "<trueValue>";
inline const std::string FALSE_VALUE = "<falseValue>";
inline const std::string DATE_FORMAT = "<dateFormat>";
inline const std::string DATE_STRING = "<dateString>";
inline const std::string DATE_STRING_DAY = "<dateStringDay>";
inline const std::string DATE_STRING_MONTH = "<dateStringMonth>";
inline const std::string DATE_STRING_YEAR = "<dateStringYear>";
inline const std::string TIME_INTERVAL_FORMAT = "<timeIntervalFormat>";
// Of the generated error texts ("Das Feld '$Feld$' darf nur Ziffern
// enthalten.") and of catalogue id 97.
inline const std::string FELD = "$Feld$";
inline const std::string FELD_WERT = "$Feld.Wert$";
}  // namespace placeholder

// Reports one formal finding of the context's field: the message with every
// "<fieldName>" replaced by the identifier text, through
// reportFormalErrorText with the context's sink, identifier and suppression
// flag. Answers formatCheckResult::TEST_ID_NUMBER for the key exactly
// "testIDNummer", else FORMAL_ERROR. Throws nothing of its own; what the sink
// or the data throw passes.
std::int32_t reportFormalError(const std::string& key, const std::string& message, const FormatCheckContext& context);

// Adds (formalePruefung, key, identifier, text) to the sink unless suppressed
// is set, and answers as reportFormalError. The text is taken as finished.
// The sink may be null only when suppressed is set.
std::int32_t reportFormalErrorText(IErgebnis* ergebnis, const std::string& key, const IIdentifier* identifier,
                                   const std::string& text, bool suppressed);

// text with every "<fieldName>" replaced by the data's identifier text of the
// occurrence. daten must not be null.
std::string fillFieldName(std::string text, const IDaten* daten, const IIdentifier* identifier);

// The template with every "$Feld.Wert$" replaced by the value text, and then
// every "$Feld$" by "$" + the identifier text + "$". The second step also
// rewrites a "$Feld$" that the value brought in. daten must not be null.
std::string fillFeldPlaceholders(std::string vorlage, const IDaten* daten, const IIdentifier* identifier,
                                 const std::string& wert);
// The same with the context's data, identifier and value.
std::string fillFeldPlaceholders(std::string vorlage, const FormatCheckContext& context);

// The catalogue text of a runtime formal error id (1 to 97) in its runtime
// form; "" for 0. Throws std::runtime_error for an id the catalogue lacks.
std::string getRuntimeFormalErrorText(std::int32_t runtimeFehlerId);

// The catalogue text of an error key and a predefined-type error id; "" for
// id 0. Throws std::runtime_error for a pair the catalogue lacks.
std::string getFeldtypFormalErrorText(const std::string& key, std::int32_t fehlerId);

// Decimal text in the classic locale, for the placeholders that stand for
// numbers: toString<int>(-1) is "-1". Only the int form exists.
template <typename T>
std::string toString(T value);
template <>
std::string toString<int>(int value);

}  // namespace kelbonrules_54_0
