#include "rules-runtime/values/Comparisons.hpp"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "rules-runtime/values/ZYMDateRange.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"

namespace kelbonrules_54_0 {
namespace {

enum Code : Vergleichsoperator {
  GREATER = 0,
  UNEQUAL = 1,
  LESS = 2,
  EQUAL = 3,
  GREATER_EQUAL = 4,
  LESS_EQUAL = 5,
  TOLERANCE_10 = 8,
  TOLERANCE_5 = 9,
  TOLERANCE_2 = 10,
  TOLERANCE_1 = 11,
};

bool isTolerance(Vergleichsoperator code) { return code >= TOLERANCE_10 && code <= TOLERANCE_1; }
bool isOrdering(Vergleichsoperator code) {
  return code == GREATER || code == LESS || code == GREATER_EQUAL || code == LESS_EQUAL;
}

[[noreturn]] void throwUnknown(Vergleichsoperator code, bool lineFeed) {
  std::ostringstream message;
  message.imbue(std::locale::classic());
  message << "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" << code << ">";
  if (lineFeed) message << "\n";
  throw std::runtime_error(message.str());
}

int toleranceLimit(Vergleichsoperator code) {
  switch (code) {
    case TOLERANCE_10:
      return 10;
    case TOLERANCE_5:
      return 5;
    case TOLERANCE_2:
      return 2;
    default:
      return 1;
  }
}

ValidationResult demoted(bool holds, bool mayReverse) {
  if (!holds) return VALIDATION_FALSE;
  return mayReverse ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
}

}  // namespace

ValidationResult unequalNumbersResult(const ZYMRationalNumber& a, const ZYMRationalNumber& b) {
  const bool mayMeet = a < b ? a.mayBeGreater() || b.mayBeLess() : a.mayBeLess() || b.mayBeGreater();
  return mayMeet ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
}

ValidationResult compareNumbers(Vergleichsoperator code, const ZYMRationalNumber& a, const ZYMRationalNumber& b) {
  if (a.value().isNaN() || b.value().isNaN()) return VALIDATION_FALSE;
  if (a.isNotEvaluable() || b.isNotEvaluable()) return VALIDATION_FALSE;
  switch (code) {
    case GREATER:
      return demoted(a > b, a.mayBeLess() || b.mayBeGreater());
    case GREATER_EQUAL:
      return demoted(a >= b, a.mayBeLess() || b.mayBeGreater());
    case LESS:
      return demoted(a < b, a.mayBeGreater() || b.mayBeLess());
    case LESS_EQUAL:
      return demoted(a <= b, a.mayBeGreater() || b.mayBeLess());
    case EQUAL:
      return demoted(a == b, a.mayBeGreater() || a.mayBeLess() || b.mayBeGreater() || b.mayBeLess());
    case UNEQUAL:
      return a != b ? unequalNumbersResult(a, b) : VALIDATION_FALSE;
    default:
      break;
  }
  if (!isTolerance(code)) throwUnknown(code, false);
  const ZYMRationalNumber limit(toleranceLimit(code), false, false, false, false);
  return (a - b).abs() > limit ? unequalNumbersResult(a, b) : VALIDATION_FALSE;
}

bool compareDates(Vergleichsoperator code, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
  if (a.is_not_a_date_time() || b.is_not_a_date_time()) return false;
  switch (code) {
    case GREATER:
      return a > b;
    case UNEQUAL:
      return a != b;
    case LESS:
      return a < b;
    case EQUAL:
      return a == b;
    case GREATER_EQUAL:
      return a >= b;
    case LESS_EQUAL:
      return a <= b;
    default:
      throwUnknown(code, true);
  }
}

bool compareDateRanges(Vergleichsoperator code, const ZYMDateRange& a, const ZYMDateRange& b) {
  if (isOrdering(code)) {
    throw std::runtime_error(
        "Fehlerhafte Codeerzeugung: Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
  }
  if (isTolerance(code))
    throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Date-Ranges");
  if (code != UNEQUAL && code != EQUAL) throwUnknown(code, true);
  const bool starts = compareDates(code, a.start(), b.start());
  const bool ends = compareDates(code, a.end(), b.end());
  return code == UNEQUAL ? starts || ends : starts && ends;
}

bool compareStrings(Vergleichsoperator code, const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (code == UNEQUAL) return a != b;
  if (code == EQUAL) return a == b;
  if (isOrdering(code)) {
    throw std::runtime_error(
        "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
  }
  if (isTolerance(code)) {
    throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
  }
  throwUnknown(code, true);
}

}  // namespace kelbonrules_54_0
