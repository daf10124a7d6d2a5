/*
 * Checks file numbers and converts them between internal and displayed form, guided by a layout
 * for each state that gives the length, kind digit, check-digit procedure and count of typed
 * tax-office digits. The check finds the layout from the leading digits and returns the first
 * fault it meets. Conversion to the internal form matches the state's mask and rearranges the
 * digits without running the check, whereas conversion to the displayed form runs the check first
 * and relies on its success.
 */
#include "rules-runtime/verifiers/EWAzVerifier.hpp"

#include <array>
#include <cstddef>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/UtilFehlerLookup.hpp"
#include "rules-runtime/verifiers/CheckDigitArithmetic.hpp"
#include "rules-runtime/verifiers/SteuernummerVerifier.hpp"
#include "rules-runtime/verifiers/detail/EWAzTables.hpp"
#include "rules-runtime/verifiers/detail/RequireDefdaten.hpp"
#include "rules-runtime/verifiers/detail/TaxOfficeNumber.hpp"

namespace kelbonrules_54_0 {

namespace {

const std::string invalidFileNumber = "Sie haben ein ungültiges Aktenzeichen angegeben.";
const std::string onlyValidFileNumbers = "Konvertiere nur gültige Aktenzeichen. ";
const std::vector<char> separators = {' ', '/', '.', '-'};

// Factors by procedure number, one per digit from the left once the kind digit is removed; a 0
// leaves its digit out of the sum. Procedure 3 has no table because it goes to the tax-number
// check.
constexpr std::array<int, 17> factors0 = {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 17> factors1 = {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
constexpr std::array<int, 17> factors2 = {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7};
constexpr std::array<int, 13> factors4 = {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8};

template <std::size_t N>
int weightedSum(const std::string& digits, const std::array<int, N>& factors, bool crossSums) {
  // Reads N characters without a length test, so the caller must ensure them.
  int sum = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const int product = (digits[i] - '0') * factors[i];
    sum += crossSums ? crossSum(product) : product;
  }
  return sum;
}

// The last digit of the sum is itself the check digit: 38 calls for 8.
bool matchesSumMod10CheckDigit(int sum, int checkDigit) { return lastDigit(sum) == checkDigit; }

// Takes the complement to 10 instead: 38 calls for 2, and 40 for 0.
bool matchesCrossSumMod10CheckDigit(int sum, int checkDigit) {
  const int remainder = sum % 10;
  return (remainder == 0 ? 0 : 10 - remainder) == checkDigit;
}

// One factor per character but the last, the check digit; procedure 1 sums
// the cross sums of the products.
template <std::size_t N>
bool matchesWeightedCheckDigit(const std::string& digits, const std::array<int, N>& factors, bool crossSums) {
  // A longer text is let through; the characters between the first N and the last one then stay
  // unweighted.
  if (digits.size() < N + 1) {
    return false;
  }
  const int checkDigit = digits.back() - '0';
  const int sum = weightedSum(digits, factors, crossSums);
  return crossSums ? matchesCrossSumMod10CheckDigit(sum, checkDigit) : matchesSumMod10CheckDigit(sum, checkDigit);
}

}  // namespace

const EWAzVerifier& EWAzVerifier::getInstance() {
  static const EWAzVerifier instance;
  return instance;
}

std::optional<int> EWAzVerifier::stateNumberOf(const std::string& value) {
  // So "5133" gives 5, while "2813" gives 28.
  const std::size_t width = !value.empty() && (value[0] == '5' || value[0] == '9') ? 1 : 2;
  try {
    // std::stoi skips leading blanks and accepts a sign, so " 5" gives 5 as well; the pattern in
    // checkInternalForm refuses such a text later.
    return std::stoi(value.substr(0, width));
  } catch (const std::logic_error&) {  // nothing readable or out of range
    return std::nullopt;
  }
}

bool EWAzVerifier::matchesCheckDigit(const std::string& digits, int verfahren) {
  // The std::runtime_error for an unknown procedure passes the handler below, which catches
  // std::domain_error alone.
  try {
    switch (verfahren) {
      case 0:
        return matchesWeightedCheckDigit(digits, factors0, false);
      case 1:
        return matchesWeightedCheckDigit(digits, factors1, true);
      case 2:
        return matchesWeightedCheckDigit(digits, factors2, false);
      case 4:
        return matchesWeightedCheckDigit(digits, factors4, false);
      default: {
        std::ostringstream text;
        // Keeps a global locale from putting grouping marks into the number.
        text.imbue(std::locale::classic());
        text << "Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" << verfahren << "\" unterstützt.";
        throw std::runtime_error(text.str());
      }
    }
  } catch (const std::domain_error& e) {
    // A character below '0' makes a product or the sum negative.
    throw std::runtime_error(e.what());
  }
}

int EWAzVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
  const IDefdatenSteuernummer& defs = detail::requireDefdaten(defdaten);
  const std::optional<int> nummer = stateNumberOf(value);
  const detail::EWAzLand* land = nummer ? detail::ewazLand(*nummer) : nullptr;
  if (land == nullptr) {
    return feldtypfehler::EWAZ_FORMAT;
  }
  return checkInternalForm(value, defs, *land);
}

int EWAzVerifier::checkInternalForm(const std::string& value, const IDefdatenSteuernummer& defdaten,
                                    const detail::EWAzLand& land) const {
  static const Pattern internal = compilePattern("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}", 0);
  PatternMatcher matcher(internal, value);
  // The pattern admits 13 to 19 characters; the exact length comes from the state's layout.
  if (!matcher.matches() || value.size() != land.laenge) {
    return feldtypfehler::EWAZ_FORMAT;
  }
  if (land.nummer == 21) {
    // The three digits follow the kind digit at index 4; 001 and 898 pass, 000 and 899 fail.
    const int bezirk = toInt(value.substr(5, 3));
    if (bezirk < 1 || bezirk > 898) {
      return feldtypfehler::EWAZ_FORMAT;
    }
  }
  // Index 8 exists because the pattern demands at least 13 characters.
  if (land.nummer == 5 && value[8] != '1' && value[8] != '3') {
    return feldtypfehler::EWAZ_FORMAT;
  }
  const int finanzamt = toInt(matcher.group(1) + matcher.group(2));
  // Either source can admit the office; the definition data is asked only when the built-in set
  // does not list it.
  if (detail::taxOfficesOfCode(toInt(matcher.group(1))).count(finanzamt) == 0 &&
      !defdaten.isGueltigesEinheitswertFinanzamt(finanzamt, 0)) {
    return feldtypfehler::EWAZ_FINANZAMT;
  }
  if (matcher.group(3)[0] != land.artziffer) {
    return feldtypfehler::EWAZ_ARTZIFFER;
  }
  if (land.verfahren == 3) {
    // The whole value goes in, kind digit included, and the office counts as known because it was
    // tested above.
    const int code = SteuernummerVerifier::getInstance().checkInternalForm(
        value, &defdaten, SteuernummerVerifier::internalFormPattern(), true);
    return code == 0 ? 0 : feldtypfehler::EWAZ_PRUEFZIFFER;
  }
  // Drops the kind digit at index 4, which has no factor: 19 digits leave 18, that is 17 weighted
  // ones and the check digit.
  return matchesCheckDigit(value.substr(0, 4) + value.substr(5), land.verfahren) ? 0 : feldtypfehler::EWAZ_PRUEFZIFFER;
}

Konvertierung EWAzVerifier::convertToInternal(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
  const IDefdatenSteuernummer& defs = detail::requireDefdaten(defdaten);
  const Konvertierung invalid{value, invalidFileNumber};
  const std::size_t at = value.find('@');
  // Without an "@" the whole value is looked up as the abbreviation.
  const std::string kuerzel = at == std::string::npos ? value : value.substr(at + 1);
  if (value.empty() || kuerzel.empty() || !defs.isLaenderkuerzelBekannt(kuerzel)) {
    return invalid;
  }
  const auto found = detail::stateAbbreviations().find(kuerzel);
  if (found == detail::stateAbbreviations().end()) {
    return invalid;
  }
  // Dereferenced without a test, so every state number in the abbreviation table needs a layout.
  const detail::EWAzLand& land = *detail::ewazLand(found->second);
  PatternMatcher matcher(detail::compiledMask(land), value);
  if (!matcher.matches()) {
    return invalid;
  }
  const std::string digits = replaceChars(value.substr(0, at), separators, "");
  const auto typed = static_cast<std::size_t>(land.stellenFinanzamt);
  const std::string finanzamt =
      detail::buildTaxOfficeNumber(land.nummer, land.stellenFinanzamt, digits.substr(0, typed));
  const std::string nummer = std::to_string(land.nummer);
  // With three typed digits a two-digit state number contributes only its
  // first digit, so the typed part must continue it.
  if (finanzamt.compare(0, nummer.size(), nummer) != 0) {
    return invalid;
  }
  // Inserts the kind digit from the layout, since the displayed form does not carry it.
  return {finanzamt + land.artziffer + digits.substr(typed), ""};
}

Konvertierung EWAzVerifier::convertToExternal(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
  // Called for its exception alone.
  detail::requireDefdaten(defdaten);
  const std::string text =
      UtilFehlerLookup().getText(errorkeys::ungueltigesEinheitswertAktenzeichen, check(value, defdaten));
  // The catalogue text decides here, not the code: an empty text lets the conversion go on.
  if (!text.empty()) {
    return {value, onlyValidFileNumbers + text};
  }
  // A value that passes the check has a known state.
  const detail::EWAzLand& land = *detail::ewazLand(*stateNumberOf(value));
  const auto typed = static_cast<std::size_t>(land.stellenFinanzamt);
  // Keeps the last typed digits of the four-digit tax office and skips the kind digit: with two
  // typed digits, 2812 is shown as 12.
  return {value.substr(4 - typed, typed) + value.substr(5) + "@" + land.kuerzel, ""};
}

}  // namespace kelbonrules_54_0
