/*
 * Checks an eleven-digit identification number in a fixed order: length, digits, digit frequency,
 * check digit, and last the leading zero. The first failing test decides the code, so the
 * test-number code is returned only for a number that passed everything else. Both helpers rely on
 * the earlier tests, since they index the value without checking it.
 */
#include "rules-runtime/verifiers/IdNrVerifier.hpp"

#include <array>
#include <cstddef>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"

namespace kelbonrules_54_0 {

namespace {

constexpr std::size_t significantDigits = 10;

// Exactly one of the first ten digits repeats, two or three times, and never
// three times in a row.
bool hasValidDigitFrequency(const std::string& value) {
  std::array<int, 10> counts{};
  for (std::size_t i = 0; i < significantDigits; ++i) {
    ++counts[static_cast<std::size_t>(value[i] - '0')];
  }
  int repeatedDigits = 0;
  for (const int count : counts) {
    if (count > 3) {
      return false;
    }
    if (count > 1) {
      ++repeatedDigits;
    }
  }
  // "1123456789" counts one repeated digit and passes; "1122345678" counts two and "0123456789"
  // none, so both fail.
  if (repeatedDigits != 1) {
    return false;
  }
  for (std::size_t i = 0; i + 2 < significantDigits; ++i) {
    if (value[i] == value[i + 1] && value[i] == value[i + 2]) {
      return false;
    }
  }
  return true;
}

// ISO/IEC 7064 MOD 11,10 over the first ten digits, against the eleventh.
bool matchesIdNrCheckDigit(const std::string& value) {
  int product = 10;
  for (std::size_t i = 0; i < significantDigits; ++i) {
    int sum = (value[i] - '0' + product) % 10;
    if (sum == 0) {
      // Keeps product within 1 to 10: digits 1 and 8 give sums 1 and then 0, taken as 10, so
      // product goes 10, 2, 9.
      sum = 10;
    }
    product = (2 * sum) % 11;
  }
  int checkDigit = 11 - product;
  if (checkDigit == 10) {
    checkDigit = 0;
  }
  return checkDigit == value[significantDigits] - '0';
}

}  // namespace

const IdNrVerifier& IdNrVerifier::getInstance() {
  static const IdNrVerifier instance;
  return instance;
}

int IdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern digits = compilePattern("[0-9]{11}", 0);
  if (value.size() != 11) {
    return feldtypfehler::IDNR_LAENGE;
  }
  PatternMatcher matcher(digits, value);
  if (!matcher.matches()) {
    return feldtypfehler::IDNR_ZIFFERN;
  }
  // Must follow the digit test, because each character minus '0' indexes an array of ten counters.
  if (!hasValidDigitFrequency(value)) {
    return feldtypfehler::IDNR_ZIFFERNHAEUFIGKEIT;
  }
  if (!matchesIdNrCheckDigit(value)) {
    return feldtypfehler::IDNR_PRUEFZIFFER;
  }
  // Numbers beginning with "0" are valid test numbers.
  return value[0] == '0' ? feldtypfehler::IDNR_TESTNUMMER : 0;
}

}  // namespace kelbonrules_54_0
