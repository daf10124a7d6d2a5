// The comparisons of the generated rules: numbers three-valued, dates, date
// ranges and texts two-valued, each under an operator code.
#pragma once

#include <string>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/values/ValidationResult.hpp"

namespace kelbonrules_54_0 {

class ZYMDateRange;
class ZYMRationalNumber;

// Operator code written into the generated rules: 0 >, 1 !=, 2 <, 3 ==,
// 4 >=, 5 <=; 8 to 11 the tolerance comparisons |a - b| > 10, 5, 2, 1.
// Codes outside this set are faults of the code generation; the functions
// below reject them with std::runtime_error
// "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <code>".
using Vergleichsoperator = int;
namespace vergleichsoperator {
inline constexpr Vergleichsoperator GROESSER = 0;         // a > b
inline constexpr Vergleichsoperator UNGLEICH = 1;         // a != b
inline constexpr Vergleichsoperator KLEINER = 2;          // a < b
inline constexpr Vergleichsoperator GLEICH = 3;           // a == b
inline constexpr Vergleichsoperator GROESSER_GLEICH = 4;  // a >= b
inline constexpr Vergleichsoperator KLEINER_GLEICH = 5;   // a <= b
inline constexpr Vergleichsoperator TOLERANZ_10 = 8;      // |a - b| > 10
inline constexpr Vergleichsoperator TOLERANZ_5 = 9;       // |a - b| > 5
inline constexpr Vergleichsoperator TOLERANZ_2 = 10;      // |a - b| > 2
inline constexpr Vergleichsoperator TOLERANZ_1 = 11;      // |a - b| > 1
}  // namespace vergleichsoperator

// 2 (false) when a or b is NaN or not evaluable, whatever the code, and when
// the comparison of the held values fails. A holding comparison is 1
// (unknown) when the may-be-greater / may-be-less flags allow the true values
// to reverse it, else 0 (true). Throws for an unknown code (no line feed).
ValidationResult compareNumbers(Vergleichsoperator code, const ZYMRationalNumber& a, const ZYMRationalNumber& b);

// For a holding inequality of a and b: 1 when the flags allow the true
// values to meet (a < b: a may be greater or b less; a > b: a may be less or
// b greater), else 0.
ValidationResult unequalNumbersResult(const ZYMRationalNumber& a, const ZYMRationalNumber& b);

// Codes 0 to 5 on two time points; false when either is not_a_date_time,
// whatever the code. Throws for any other code (message ends in a line feed).
bool compareDates(Vergleichsoperator code, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);

// Code 1: start or end differ; code 3: both equal; a missing bound makes its
// comparison false. Throws std::runtime_error for every other code, checked
// first: "Fehlerhafte Codeerzeugung: Bei Date-Ranges sind nur die
// Vergleichsoperatoren '==' und '!=' erlaubt." for 0, 2, 4, 5,
// "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit
// Date-Ranges" for 8 to 11, the unknown-code text with a line feed otherwise.
bool compareDateRanges(Vergleichsoperator code, const ZYMDateRange& a, const ZYMDateRange& b);

// Byte-wise != (code 1) or == (code 3); false when either text is empty,
// whatever the code. Throws std::runtime_error "Fehlerhafte Codeerzeugung:
// Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt." for
// 0, 2, 4, 5, "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit
// Stringparametern" for 8 to 11, the unknown-code text with a line feed
// otherwise.
bool compareStrings(Vergleichsoperator code, const std::string& a, const std::string& b);

}  // namespace kelbonrules_54_0
