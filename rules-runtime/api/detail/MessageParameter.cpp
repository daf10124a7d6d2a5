/*
 * Cuts a rule's message text at its '$' signs and sorts each parameter into the kind of value it
 * asks for. splitMessage only marks pieces as literal or parameter; classifyParameter then takes
 * the text of one parameter. Forms starting with '#' are told apart there, the others in
 * fieldParameter. The tests run from special to general, so their order decides where a text
 * fitting several forms ends up.
 */
#include "rules-runtime/api/detail/MessageParameter.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/RuntimeConstants.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0::detail {

namespace {

const std::string PERSON_TEXT_PARAMETER = "#LfdNr.AnlageNBez";
const std::string USB_PARAMETER = "#Usb";

bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Decimal digits as a number; more than 64 bits of them saturate, which no
// index position reaches either.
std::uint64_t saturatedNumber(const std::string& digits) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) return std::numeric_limits<std::uint64_t>::max();
  return value;
}

// Expects a text that matched the relative index pattern, so a sign is present. For "#3-7" the
// sign is at position 2, which gives number 7 and negative true; the 3 before it is not kept.
MessageParameter relativeIndex(const std::string& parameter) {
  const std::size_t sign = parameter.find_first_of("+-");
  const std::string offset = parameter.substr(sign + 1);
  const std::uint64_t value = saturatedNumber(offset);
  // 4294967295 is the largest offset accepted. Longer digit runs were saturated to the 64-bit
  // maximum and so are refused here too.
  if (value > std::numeric_limits<std::uint32_t>::max()) {
    throw std::out_of_range("Meldungsparameter '" + parameter + "': der Versatz " + offset + " ist zu gross");
  }
  MessageParameter result{ParameterKind::RELATIVE_INDEX, "", ""};
  result.number = value;
  result.negative = parameter[sign] == '-';
  return result;
}

MessageParameter indexValue(const std::string& parameter) {
  const std::size_t open = MESSAGE_MARKER_INDEX.size();
  const std::size_t close = parameter.find(')', open);
  // Without a closing bracket the field name runs to the end of the text.
  MessageParameter result{ParameterKind::INDEX_VALUE,
                          parameter.substr(open, close == std::string::npos ? close : close - open), ""};
  // The ending is tested before the arrow, so "index(f)->a.Wert" gets the DISPLAY form and an
  // empty column.
  if (endsWith(parameter, MESSAGE_MARKER_WERT)) {
    result.indexForm = IndexValueForm::DISPLAY;
  } else if (const std::size_t arrow = parameter.find(MESSAGE_MARKER_ARROW); arrow != std::string::npos) {
    result.indexForm = IndexValueForm::COLUMN;
    result.column = parameter.substr(arrow + MESSAGE_MARKER_ARROW.size());
  }
  return result;
}

MessageParameter fieldParameter(const std::string& parameter) {
  if (startsWith(parameter, MESSAGE_MARKER_INDEX)) return indexValue(parameter);
  // The ending wins over an arrow here as well: "a->b.Wert" is a FIELD_VALUE whose field is
  // "a->b".
  if (endsWith(parameter, MESSAGE_MARKER_WERT)) {
    return {ParameterKind::FIELD_VALUE, parameter.substr(0, parameter.size() - MESSAGE_MARKER_WERT.size()), ""};
  }
  if (parameter.find(MESSAGE_MARKER_ARROW) != std::string::npos) return {ParameterKind::FIELD_COLUMN, parameter, ""};
  return {ParameterKind::FIELD_REFERENCE, parameter, ""};
}

}  // namespace

std::vector<MessagePiece> splitMessage(const std::string& text) {
  std::vector<MessagePiece> pieces;
  std::size_t start = 0;
  bool parameter = false;
  for (std::size_t sign = text.find('$'); sign != std::string::npos; sign = text.find('$', start)) {
    // Empty pieces are kept: "$$" gives an empty literal, an empty parameter and an empty literal,
    // and that empty parameter is what classifyParameter turns into DOLLAR.
    pieces.push_back({text.substr(start, sign - start), parameter});
    parameter = !parameter;
    start = sign + 1;
  }
  pieces.push_back({text.substr(start), parameter});
  return pieces;
}

MessageParameter classifyParameter(const std::string& raw) {
  if (raw.empty()) return {ParameterKind::DOLLAR, "", ""};
  const std::string parameter = trim(raw, " ");
  // A parameter made only of blanks is empty by now and becomes a FIELD_REFERENCE with an empty
  // field, not DOLLAR.
  if (parameter.empty() || parameter[0] != '#') return fieldParameter(parameter);
  if (parameter == PERSON_TEXT_PARAMETER) return {ParameterKind::PERSON_TEXT, "", ""};
  if (parameter == USB_PARAMETER) return {ParameterKind::USB_TEXT, "", ""};
  // Must come before the final return, which would otherwise take "#3+1" for a selector.
  if (PatternMatcher(relativeIndexPlaceholderPattern(), parameter).matches()) return relativeIndex(parameter);
  const std::string rest = parameter.substr(1);
  // A lone "#" leaves an empty rest, which allDigits refuses, so it ends as a RESOLVED_INDEX with
  // an empty field.
  if (allDigits(rest)) {
    MessageParameter result{ParameterKind::STATE_INDEX, "", ""};
    result.number = saturatedNumber(rest);
    return result;
  }
  return {ParameterKind::RESOLVED_INDEX, rest, ""};
}

}  // namespace kelbonrules_54_0::detail
