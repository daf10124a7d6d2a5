/*
 * Evaluates a comparison operator for numbers, dates, date ranges and strings. Numbers give a
 * three-valued result: a comparison that holds is lowered to unknown when the operands'
 * may-be-less or may-be-greater marks could overturn it, while one that fails is plainly false.
 * The other kinds give a bool, and ranges are compared through their start and end dates.
 * Operators a kind does not support end in a runtime_error, but unusable operands are answered
 * with false before the operator is looked at, except for ranges.
 */
#include "rules-runtime/values/Comparisons.hpp"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "rules-runtime/values/ZYMDateRange.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"

namespace kelbonrules_54_0 {

using namespace vergleichsoperator;

namespace {

// Relies on the tolerance codes being numbered without foreign codes in between, from TOLERANZ_10
// up to TOLERANZ_1.
bool isTolerance(Vergleichsoperator code) { return code >= TOLERANZ_10 && code <= TOLERANZ_1; }
bool isOrdering(Vergleichsoperator code) {
  return code == GROESSER || code == KLEINER || code == GROESSER_GLEICH || code == KLEINER_GLEICH;
}

[[noreturn]] void throwUnknown(Vergleichsoperator code, bool lineFeed) {
  std::ostringstream message;
  // The classic locale keeps a global locale from putting grouping separators into the code
  // number.
  message.imbue(std::locale::classic());
  message << "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" << code << ">";
  if (lineFeed) message << "\n";
  throw std::runtime_error(message.str());
}

int toleranceLimit(Vergleichsoperator code) {
  switch (code) {
    case TOLERANZ_10:
      return 10;
    case TOLERANZ_5:
      return 5;
    case TOLERANZ_2:
      return 2;
    // Stands for TOLERANZ_1; other codes would land here too, so the caller must test isTolerance
    // first.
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
  // Only movement towards each other matters: for 3 and 5, the 3 may be greater or the 5 may be
  // less. Marks pointing apart leave the inequality certain.
  const bool mayMeet = a < b ? a.mayBeGreater() || b.mayBeLess() : a.mayBeLess() || b.mayBeGreater();
  return mayMeet ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
}

ValidationResult compareNumbers(Vergleichsoperator code, const ZYMRationalNumber& a, const ZYMRationalNumber& b) {
  // Comes before the switch, so even UNGLEICH is false for a NaN operand.
  if (a.value().isNaN() || b.value().isNaN()) return VALIDATION_FALSE;
  if (a.isNotEvaluable() || b.isNotEvaluable()) return VALIDATION_FALSE;
  switch (code) {
    case GROESSER:
      // A greater a is put in doubt only if a may shrink or b may grow; the smaller-than cases
      // below mirror this.
      return demoted(a > b, a.mayBeLess() || b.mayBeGreater());
    case GROESSER_GLEICH:
      return demoted(a >= b, a.mayBeLess() || b.mayBeGreater());
    case KLEINER:
      return demoted(a < b, a.mayBeGreater() || b.mayBeLess());
    case KLEINER_GLEICH:
      return demoted(a <= b, a.mayBeGreater() || b.mayBeLess());
    case GLEICH:
      // Equality has no slack, so a mark in either direction on either side makes it unknown.
      return demoted(a == b, a.mayBeGreater() || a.mayBeLess() || b.mayBeGreater() || b.mayBeLess());
    case UNGLEICH:
      return a != b ? unequalNumbersResult(a, b) : VALIDATION_FALSE;
    default:
      break;
  }
  if (!isTolerance(code)) throwUnknown(code, false);
  const ZYMRationalNumber limit(toleranceLimit(code), false, false, false, false);
  // True means the values lie further apart than the limit: with TOLERANZ_5, 100 and 105 give
  // false, 100 and 106 go on to the uncertainty check.
  return (a - b).abs() > limit ? unequalNumbersResult(a, b) : VALIDATION_FALSE;
}

bool compareDates(Vergleichsoperator code, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
  // A missing date makes every operator false, UNGLEICH included.
  if (a.is_not_a_date_time() || b.is_not_a_date_time()) return false;
  switch (code) {
    case GROESSER:
      return a > b;
    case UNGLEICH:
      return a != b;
    case KLEINER:
      return a < b;
    case GLEICH:
      return a == b;
    case GROESSER_GLEICH:
      return a >= b;
    case KLEINER_GLEICH:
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
  if (code != UNGLEICH && code != GLEICH) throwUnknown(code, true);
  const bool starts = compareDates(code, a.start(), b.start());
  const bool ends = compareDates(code, a.end(), b.end());
  // Ranges are unequal once one end differs, but equal only when both ends match.
  return code == UNGLEICH ? starts || ends : starts && ends;
}

bool compareStrings(Vergleichsoperator code, const std::string& a, const std::string& b) {
  // An empty operand yields false for both '==' and '!=', so two empty strings do not count as
  // equal.
  if (a.empty() || b.empty()) return false;
  if (code == UNGLEICH) return a != b;
  if (code == GLEICH) return a == b;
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
