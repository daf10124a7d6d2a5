/*
 * Checks tax numbers in their 13-digit internal form and converts them to and from the form a
 * state displays. A check goes from the form to the tax office, the district, the negative
 * patterns and finally the check digit, and stops at the first failure. Conversion to the
 * displayed form runs that check first, whereas conversion to the internal form only takes the
 * text apart and rebuilds it, leaving the check digit untested. Widths, separators, patterns and
 * factors come from the definition data passed to each call; the expressions built from them are
 * kept in the object's cache.
 */
#include "rules-runtime/verifiers/SteuernummerVerifier.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/PatternCache.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/verifiers/CheckDigitArithmetic.hpp"
#include "rules-runtime/verifiers/detail/TaxOfficeNumber.hpp"
#include "rules-runtime/verifiers/detail/WeightedDigitSum.hpp"

namespace kelbonrules_54_0 {

namespace {

using detail::checkDigitValue;
using detail::weightedDigitSum;

const std::string invalidTaxNumber = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
const std::string onlyValidTaxNumbers = "Konvertiere nur gültige Steuernummmern.";

// The factors belong to the digits at indexes 0 to 11, and the check digit follows at index 12, so
// the two equal constants have different roles.
constexpr std::size_t factorCount = 12;
constexpr std::size_t checkDigitPosition = 12;

// Both conversions call this first, so missing definition data ends in an exception there, while
// check accepts null and tests the form alone.
void requireDefdatenForConvert(const IDefdatenSteuernummer* defdaten) {
  if (defdaten == nullptr) {
    throw std::runtime_error(
        "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige "
        "defdatenSteuernummer! (IMetafeld::convert)");
  }
}

// The whole text as a decimal int: an optional sign, then digits, nothing else.
std::optional<int> parseWholeInt(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // std::from_chars accepts a minus but no plus, so a plus is skipped by hand. Without the inner
  // test "+-5" would be read as -5.
  if (begin != end && *begin == '+') {
    ++begin;
    if (begin != end && *begin == '-') {
      return std::nullopt;
    }
  }
  int result = 0;
  const auto [rest, error] = std::from_chars(begin, end, result);
  // Empty text and overflow set the error; a leftover such as the x in "28x" shows in rest.
  if (error != std::errc() || rest != end) {
    return std::nullopt;
  }
  return result;
}

int readDistrictNumber(const std::string& value, const IFormatierung& format) {
  // The district starts at index 5, after four tax-office digits and the fixed "0". With a width
  // of three, 2812034567890 gives 345.
  return toInt(value.substr(5, static_cast<std::size_t>(format.getStellenBezirk())));
}

// Products of 10 and more count as their last digit plus one.
bool matchesModified11erCheckDigit(const std::string& value, int expected, const std::vector<int>& factors) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < factorCount; ++i) {
    const std::int64_t product = checkDigitValue(value, i) * factors[i];
    // A product of 14 counts as 4 + 1 = 5.
    sum += product >= 10 ? product % 10 + 1 : product;
  }
  const std::int64_t remainder = sum % 10;
  // The check digit fills the sum up to the next multiple of ten: 43 needs 7, 40 needs 0.
  return (remainder == 0 ? 0 : 10 - remainder) == expected;
}

// The remainder itself is the check digit; a remainder of 10 matches nothing.
bool matches11erNrwCheckDigit(const std::string& value, int expected, const std::vector<int>& factors) {
  return weightedDigitSum(value, factors) % 11 == expected;
}

bool matchesProcedure(const std::string& value, const IPruefziffernverfahrenDefinition& verfahren) {
  const std::vector<int>& factors = verfahren.getFaktoren();
  // The procedures below read factors by index up to 11, so the length is settled before one is
  // chosen.
  if (factors.size() != factorCount) {
    throw std::runtime_error(
        "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die "
        "erwartete Laenge 12.");
  }
  const auto expected = static_cast<int>(checkDigitValue(value, checkDigitPosition));
  const std::string& name = verfahren.getName();
  // The procedure is chosen by the exact text of its name.
  if (name == "11er-Verfahren") {
    return matches11erCheckDigit(value, expected, factors);
  }
  if (name == "2er-Verfahren") {
    return matches2erCheckDigit(value, expected, factors, verfahren.getSummanden());
  }
  if (name == "modifiziertes 11er-Verfahren") {
    return matchesModified11erCheckDigit(value, expected, factors);
  }
  if (name == "11er-Verfahren-NRW") {
    return matches11erNrwCheckDigit(value, expected, factors);
  }
  // An unknown name ends here, and checkInternalForm reports it as a wrong check digit.
  return false;
}

bool matchesNegativePattern(const std::string& value, const IDefdatenSteuernummer::Negativmuster& patterns) {
  for (const auto& entry : patterns) {
    // Kept in the runtime's cache; this verifier's own lock is not held here.
    const Pattern* pattern = nullptr;
    // The compile error is replaced by one that names the offending pattern, so the faulty
    // definition entry can be found.
    try {
      pattern = &compileCachedPattern(entry.first);
    } catch (const std::runtime_error&) {
      throw std::runtime_error("Das Negativmuster \"" + entry.first + "\" hat eine ungueltige Syntax.");
    }
    PatternMatcher matcher(*pattern, value);
    // The pattern must cover the whole value, and the first one that does decides.
    if (matcher.matches()) {
      return true;
    }
  }
  return false;
}

}  // namespace

const SteuernummerVerifier& SteuernummerVerifier::getInstance() {
  // Constructed on the first call; C++ makes that initialisation happen once even when several
  // threads arrive together.
  static const SteuernummerVerifier instance;
  return instance;
}

const Pattern& SteuernummerVerifier::internalFormPattern() {
  static const Pattern internal = compilePattern("([0-9]{2})([0-9]{2})0[0-9]{8}", 0);
  return internal;
}

std::string SteuernummerVerifier::errorTextForCode(int code) {
  // Relies on the tax-number codes forming one unbroken range. convertToExternal takes the empty
  // text as a passed check, so a new code outside the range would let a failed value through.
  return code >= feldtypfehler::STNR_FORMAT && code <= feldtypfehler::STNR_PRUEFZIFFER ? invalidTaxNumber : "";
}

int SteuernummerVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
  const Pattern& internal = internalFormPattern();
  PatternMatcher matcher(internal, value);
  if (!matcher.matches()) {
    return feldtypfehler::STNR_FORMAT;
  }
  if (defdaten == nullptr) {
    return 0;
  }
  // State code and office digits are joined before the conversion: groups 28 and 12 give 2812.
  const auto finanzamt = static_cast<unsigned>(toInt(matcher.group(1) + matcher.group(2)));
  // The office lookup is done here and passed on as a flag, because checkInternalForm also serves
  // number kinds with other expressions.
  return checkInternalForm(value, defdaten, internal, defdaten->isFinanzamtBekannt(finanzamt));
}

int SteuernummerVerifier::checkInternalForm(const std::string& value, const IDefdatenSteuernummer* defdaten,
                                            const Pattern& expression, bool finanzamtBekannt) const {
  static const Pattern stateCode = compilePattern("([0-9]{2})[0-9]{11}", 0);
  if (defdaten == nullptr) {
    return 0;
  }
  PatternMatcher matcher(expression, value);
  if (!matcher.matches()) {
    return feldtypfehler::STNR_FORMAT;
  }
  // Without groups (federal tax numbers) there is no tax-office number; the
  // lookup of the procedure then gets all bits set.
  const int finanzamt = matcher.groupCount() > 2 ? toInt(matcher.group(1) + matcher.group(2)) : -1;
  // Tested only after the form, so a malformed value is reported as a format error even when its
  // office is unknown.
  if (!finanzamtBekannt) {
    return feldtypfehler::STNR_FINANZAMT;
  }
  // The caller's expression may differ from the internal form, so this match ensures the 13 digits
  // that the district cut and the check digit at index 12 depend on.
  PatternMatcher stateMatcher(stateCode, value);
  if (!stateMatcher.matches()) {
    return feldtypfehler::STNR_FINANZAMT;
  }
  const int bundesland = toInt(stateMatcher.group(1));
  const int bezirk = readDistrictNumber(value, defdaten->getFormatierung(bundesland));
  // A zero district stops here, before the negative patterns and the lookup of the procedure,
  // which takes the district as a key.
  if (bezirk == 0) {
    return feldtypfehler::STNR_BEZIRK;
  }
  if (matchesNegativePattern(value, defdaten->getNegativmuster(bundesland))) {
    return feldtypfehler::STNR_NEGATIVMUSTER;
  }
  const IPruefziffernverfahrenDefinition& verfahren =
      defdaten->getPruefziffernverfahren(bundesland, static_cast<unsigned>(finanzamt), static_cast<unsigned>(bezirk));
  return matchesProcedure(value, verfahren) ? 0 : feldtypfehler::STNR_PRUEFZIFFER;
}

const Pattern& SteuernummerVerifier::getCompiledScreenPattern(const IFormatierung& format) const {
  std::ostringstream text;
  // The widths must not be written in the style of a global locale, since the text is both the
  // expression and the cache key.
  text.imbue(std::locale::classic());
  // Prefix and separators enter the expression unescaped. Widths 2, 3 and 4 with "/" twice and no
  // last separator give ([0-9]{2})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}).
  text << format.getPraefix() << "([0-9]{" << format.getStellenFinanzamt() << "})" << format.getTrennerFinanzamtBezirk()
       << "([0-9]{" << format.getStellenBezirk() << "})" << format.getTrennerBezirkUnterscheidungsnummer() << "([0-9]{"
       << format.getStellenUnterscheidungsnummer() << "})" << format.getTrennerPruefziffer() << "([0-9]{1})@([0-9]{2})";
  // The key is the finished expression, so states with the same layout share one entry; the lambda
  // supplies the compiled pattern for a new key.
  return screenPatterns_.get(text.str(), [](const std::string& expression) { return compilePattern(expression, 0); });
}

Konvertierung SteuernummerVerifier::convertToInternal(const std::string& value,
                                                      const IDefdatenSteuernummer* defdaten) const {
  requireDefdatenForConvert(defdaten);
  const std::size_t at = value.find('@');
  if (at == std::string::npos) {
    throw std::runtime_error("Der uebergebene String \"" + value +
                             "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                             "getrennt durch das Zeichen '@', auch die Bundeslandnummer "
                             "enthalten.");
  }
  // Every failure from here on that is reported as a finding returns the input unchanged with this
  // message.
  const Konvertierung invalid{value, invalidTaxNumber};
  const std::string suffix = value.substr(at + 1);
  // This also accepts "+28", but the screen pattern later demands exactly two digits after the
  // "@".
  const std::optional<int> bundesland = parseWholeInt(suffix);
  if (!bundesland) {
    return invalid;
  }
  const IFormatierung* format = nullptr;
  // A std::runtime_error from the format lookup becomes a finding about the typed value instead of
  // reaching the caller.
  try {
    format = &defdaten->getFormatierung(*bundesland);
  } catch (const std::runtime_error&) {
    return invalid;
  }
  std::string finanzamt;
  std::string rest;
  // Covers the compilation of the layout as well, so a format that yields no valid expression also
  // ends as a finding.
  try {
    PatternMatcher matcher(getCompiledScreenPattern(*format), value);
    if (!matcher.matches()) {
      return invalid;
    }
    finanzamt = detail::buildTaxOfficeNumber(*bundesland, format->getStellenFinanzamt(), matcher.group(1));
    rest = matcher.group(2) + matcher.group(3) + matcher.group(4);
  } catch (const std::runtime_error&) {
    return invalid;
  }
  // With three displayed tax-office digits the code gives only its first
  // digit, so the typed part must continue it.
  if (finanzamt.size() < 2 || finanzamt.compare(0, 2, suffix) != 0) {
    return invalid;
  }
  // For "12/345/67890@28" with office number 2812 the parts are 2812, 0 and 34567890, giving
  // 2812034567890.
  return {finanzamt + "0" + rest, ""};
}

Konvertierung SteuernummerVerifier::convertToExternal(const std::string& value,
                                                      const IDefdatenSteuernummer* defdaten) const {
  requireDefdatenForConvert(defdaten);
  // The cuts below rely on the 13 digits that this check establishes.
  if (!errorTextForCode(check(value, defdaten)).empty()) {
    return {value, onlyValidTaxNumbers};
  }
  const std::string bundesland = value.substr(0, 2);
  const IFormatierung& format = defdaten->getFormatierung(toInt(bundesland));
  const auto finanzamtStellen = static_cast<std::size_t>(format.getStellenFinanzamt());
  const auto bezirkStellen = static_cast<std::size_t>(format.getStellenBezirk());
  const auto unterscheidungStellen = static_cast<std::size_t>(format.getStellenUnterscheidungsnummer());
  // Index 5 skips the four office digits and the fixed "0".
  const std::size_t unterscheidungStart = 5 + bezirkStellen;
  const std::size_t restStart = unterscheidungStart + unterscheidungStellen;
  // The office is cut from the end of its four digits: width 2 takes 12 from 2812, width 3 takes
  // 812 with the last state digit. With widths 2, 3 and 4, 2812034567890 becomes 12/345/67890@28.
  return {format.getPraefix() + value.substr(4 - finanzamtStellen, finanzamtStellen) +
              format.getTrennerFinanzamtBezirk() + value.substr(5, bezirkStellen) +
              format.getTrennerBezirkUnterscheidungsnummer() +
              value.substr(unterscheidungStart, unterscheidungStellen) + format.getTrennerPruefziffer() +
              value.substr(restStart) + "@" + bundesland,
          ""};
}

}  // namespace kelbonrules_54_0
