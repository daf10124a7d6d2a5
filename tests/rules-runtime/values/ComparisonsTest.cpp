/*
 * Checks the comparisons of numbers, dates, date ranges and texts by operator code. Numbers give a
 * three-valued result and run from tables of cases through one parameterized test; the other kinds
 * give true or false and are checked directly. A last table drives all four functions with codes
 * they must reject and compares the exception text exactly. Across the kinds the tests also fix
 * which check comes first, that of the operands or that of the code.
 */
#include "rules-runtime/values/Comparisons.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/values/ZYMDateRange.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace vergleichsoperator;

// Shortens the case tables. The flags are letters: "L" and "G" say that the real value may lie
// below or above the held one, and "N" marks a number as not evaluable; without flags the number
// is exact.
ZYMRationalNumber number(const char* value, const std::string& flags = "") { return flaggedNumber(value, flags); }

// One row reads as "a code b gives expected", so the side on which a flag stands matters. The name
// becomes the suffix of the test name, so it has to be unique within its table and consist of
// letters and digits.
struct NumberCase {
  const char* name;
  Vergleichsoperator code;
  ZYMRationalNumber a;
  ZYMRationalNumber b;
  ValidationResult expected;
};

// Carries no state of its own; the tables Orderings, Inequalities and Unusable all run through the
// one test below.
class CompareNumbersTest : public ::testing::TestWithParam<NumberCase> {};

// The rows follow one pattern. If the held values already fail the comparison, the result is FALSE
// whatever the flags: 0 with "G" above 5 is FALSE, although the real value might be greater. If
// they satisfy it, a flag that could overturn this makes the result UNKNOWN: 5 with "L" above 3
// might really be 2. Flags pointing the other way, as in 5 "G" above 3 "L", leave it TRUE.
TEST_P(CompareNumbersTest, ThreeValuedResult) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(compareNumbers(c.code, c.a, c.b), c.expected);
}

// An amount field without value that may not be negative is held as 0 with
// mayBeGreater ("G"); one that may be negative also has mayBeLess ("GL").
INSTANTIATE_TEST_SUITE_P(
    Orderings, CompareNumbersTest,
    ::testing::Values(
        NumberCase{"EmptyAboveFiveFails", GROESSER, number("0", "G"), number("5"), VALIDATION_FALSE},
        NumberCase{"EmptyEqualsZeroUnknown", GLEICH, number("0", "G"), number("0"), VALIDATION_UNKNOWN},
        NumberCase{"EmptyAtLeastZeroHolds", GROESSER_GLEICH, number("0", "G"), number("0"), VALIDATION_TRUE},
        NumberCase{"SignedEmptyAtLeastZeroUnknown", GROESSER_GLEICH, number("0", "GL"), number("0"),
                   VALIDATION_UNKNOWN},
        NumberCase{"GreaterHolds", GROESSER, number("5"), number("3"), VALIDATION_TRUE},
        NumberCase{"GreaterLeftMayBeLess", GROESSER, number("5", "L"), number("3"), VALIDATION_UNKNOWN},
        NumberCase{"GreaterRightMayBeGreater", GROESSER, number("5"), number("3", "G"), VALIDATION_UNKNOWN},
        NumberCase{"GreaterLeftMayBeGreater", GROESSER, number("5", "G"), number("3", "L"), VALIDATION_TRUE},
        NumberCase{"GreaterFailsWhateverFlags", GROESSER, number("3", "GL"), number("5", "GL"), VALIDATION_FALSE},
        NumberCase{"LessHolds", KLEINER, number("3"), number("5"), VALIDATION_TRUE},
        NumberCase{"LessLeftMayBeGreater", KLEINER, number("3", "G"), number("5"), VALIDATION_UNKNOWN},
        NumberCase{"LessRightMayBeLess", KLEINER, number("3"), number("5", "L"), VALIDATION_UNKNOWN},
        NumberCase{"LessLeftMayBeLess", KLEINER, number("3", "L"), number("5", "G"), VALIDATION_TRUE},
        NumberCase{"AtMostEqual", KLEINER_GLEICH, number("5"), number("5"), VALIDATION_TRUE},
        NumberCase{"AtMostLeftMayBeGreater", KLEINER_GLEICH, number("5", "G"), number("5"), VALIDATION_UNKNOWN},
        NumberCase{"AtMostFails", KLEINER_GLEICH, number("6"), number("5"), VALIDATION_FALSE},
        NumberCase{"AtLeastRightMayBeGreater", GROESSER_GLEICH, number("5"), number("5", "G"), VALIDATION_UNKNOWN},
        NumberCase{"EqualAmounts", GLEICH, number("100"), number("100.00"), VALIDATION_TRUE},
        NumberCase{"EqualRightMayBeLess", GLEICH, number("100"), number("100", "L"), VALIDATION_UNKNOWN},
        NumberCase{"EqualFails", GLEICH, number("100", "G"), number("101"), VALIDATION_FALSE}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Inequalities, CompareNumbersTest,
    ::testing::Values(
        NumberCase{"UnequalOfEqualAmounts", UNGLEICH, number("100"), number("100.00"), VALIDATION_FALSE},
        NumberCase{"UnequalBelow", UNGLEICH, number("3"), number("5"), VALIDATION_TRUE},
        NumberCase{"UnequalBelowLeftMayBeGreater", UNGLEICH, number("3", "G"), number("5"), VALIDATION_UNKNOWN},
        NumberCase{"UnequalBelowRightMayBeLess", UNGLEICH, number("3"), number("5", "L"), VALIDATION_UNKNOWN},
        NumberCase{"UnequalBelowFlagsAway", UNGLEICH, number("3", "L"), number("5", "G"), VALIDATION_TRUE},
        NumberCase{"UnequalAboveLeftMayBeLess", UNGLEICH, number("5", "L"), number("3"), VALIDATION_UNKNOWN},
        NumberCase{"UnequalAboveRightMayBeGreater", UNGLEICH, number("5"), number("3", "G"), VALIDATION_UNKNOWN},
        NumberCase{"UnequalAboveFlagsAway", UNGLEICH, number("5", "G"), number("3", "L"), VALIDATION_TRUE},
        NumberCase{"ToleranceTenExceeded", TOLERANZ_10, number("0", "G"), number("10.5"), VALIDATION_UNKNOWN},
        NumberCase{"ToleranceTenReached", TOLERANZ_10, number("0", "G"), number("10"), VALIDATION_FALSE},
        NumberCase{"ToleranceTenAbove", TOLERANZ_10, number("20"), number("5"), VALIDATION_TRUE},
        NumberCase{"ToleranceTenAboveLeftMayBeLess", TOLERANZ_10, number("20", "L"), number("5"), VALIDATION_UNKNOWN},
        NumberCase{"ToleranceFiveExceeded", TOLERANZ_5, number("0"), number("5.5"), VALIDATION_TRUE},
        NumberCase{"ToleranceFiveReached", TOLERANZ_5, number("0"), number("5"), VALIDATION_FALSE},
        NumberCase{"ToleranceTwoExceeded", TOLERANZ_2, number("0"), number("2.01"), VALIDATION_TRUE},
        NumberCase{"ToleranceTwoBelowRightMayBeLess", TOLERANZ_2, number("0"), number("2.01", "L"), VALIDATION_UNKNOWN},
        NumberCase{"ToleranceOneReached", TOLERANZ_1, number("1"), number("0"), VALIDATION_FALSE},
        NumberCase{"ToleranceOneExceeded", TOLERANZ_1, number("-0.5"), number("0.6"), VALIDATION_TRUE}),
    [](const auto& test) { return std::string(test.param.name); });

// With an operand that is NaN or not evaluable, equal and unequal are both FALSE, so FALSE for one
// code does not imply TRUE for its opposite. The operands are also looked at before the code: 7
// makes compareNumbers throw for ordinary numbers, as the case NumbersSeven shows, but gives FALSE
// here.
INSTANTIATE_TEST_SUITE_P(
    Unusable, CompareNumbersTest,
    ::testing::Values(NumberCase{"NaNLeft", GLEICH, number("NaN"), number("0"), VALIDATION_FALSE},
                      NumberCase{"NaNRightTolerance", TOLERANZ_10, number("100"), number("NaN"), VALIDATION_FALSE},
                      NumberCase{"NotEvaluableEqual", GLEICH, number("1", "N"), number("1"), VALIDATION_FALSE},
                      NumberCase{"NotEvaluableUnequal", UNGLEICH, number("1"), number("2", "N"), VALIDATION_FALSE},
                      NumberCase{"NaNBeforeUnknownCode", 7, number("NaN"), number("1"), VALIDATION_FALSE},
                      NumberCase{"NotEvaluableBeforeUnknownCode", 7, number("1", "N"), number("1"), VALIDATION_FALSE}),
    [](const auto& test) { return std::string(test.param.name); });

// Runs the six ordering and equality codes over two neighbouring days. The result is a plain bool,
// so there is no third value for a time point that is not known.
TEST(CompareDatesTest, CodesOnTimePoints) {
  const auto early = day(2026, 1, 1);
  const auto late = day(2026, 1, 2);
  const struct {
    Vergleichsoperator code;
    bool equal;      // early against early
    bool earlyLate;  // early against late
  } cases[] = {
      {GROESSER, false, false}, {UNGLEICH, false, true},        {KLEINER, false, true},
      {GLEICH, true, false},    {GROESSER_GLEICH, true, false}, {KLEINER_GLEICH, true, true},
  };
  // The code is added to each message because all rows share these lines, and a failure would
  // otherwise not tell which operator it belongs to.
  for (const auto& c : cases) {
    EXPECT_EQ(compareDates(c.code, early, early), c.equal) << c.code;
    EXPECT_EQ(compareDates(c.code, early, late), c.earlyLate) << c.code;
    // NO_TIME on either side gives false for every code in the table, UNGLEICH included, so two
    // dates that are not equal need not count as unequal.
    EXPECT_FALSE(compareDates(c.code, NO_TIME, early)) << c.code;
    EXPECT_FALSE(compareDates(c.code, early, NO_TIME)) << c.code;
  }
  // A missing time point decides before the code is looked at.
  EXPECT_FALSE(compareDates(7, NO_TIME, early));
}

// Two ranges are compared by their bounds, and a bound may be NO_TIME. The expectations cover a
// difference in one bound, equal bounds, and an open end on one or both sides.
TEST(CompareDateRangesTest, BoundsUnderEqualAndUnequal) {
  const ZYMDateRange quarter(day(2026, 1, 1), day(2026, 3, 31), false, false);
  const ZYMDateRange longer(day(2026, 1, 1), day(2026, 6, 30), false, false);
  const ZYMDateRange open(day(2026, 1, 1), NO_TIME, false, false);
  // Both ranges start on 1 January and differ only in their end, which is enough to make them
  // unequal.
  EXPECT_TRUE(compareDateRanges(UNGLEICH, quarter, longer));
  EXPECT_FALSE(compareDateRanges(GLEICH, quarter, longer));
  EXPECT_FALSE(compareDateRanges(UNGLEICH, quarter, quarter));
  // The range from asEmpty() still equals the one it was made from, so being empty plays no part
  // in the comparison.
  EXPECT_TRUE(compareDateRanges(GLEICH, quarter, quarter.asEmpty()));
  // A range with an open end is not even equal to itself, because the two ends cannot be compared.
  EXPECT_FALSE(compareDateRanges(GLEICH, open, open));
  // The starts agree and one end is open, so a difference cannot be established and UNGLEICH is
  // false as well.
  EXPECT_FALSE(compareDateRanges(UNGLEICH, open, quarter));
  // Here the starts differ, 2025 against 2026, and that settles UNGLEICH although both ends are
  // open.
  EXPECT_TRUE(compareDateRanges(UNGLEICH, ZYMDateRange(day(2025, 1, 1), NO_TIME, false, false), open));
}

// Texts are compared exactly, upper and lower case included. An empty text on either side makes
// both equal and unequal false.
TEST(CompareStringsTest, EqualAndUnequalOfNonEmptyTexts) {
  EXPECT_TRUE(compareStrings(UNGLEICH, "A", "a"));
  EXPECT_FALSE(compareStrings(GLEICH, "A", "a"));
  EXPECT_TRUE(compareStrings(GLEICH, "Kamso", "Kamso"));
  // The explicit length 2 keeps the null character in the text. Built from the literal alone, the
  // string would stop there, equal "a" and make this check fail.
  EXPECT_FALSE(compareStrings(GLEICH, std::string("a\0", 2), "a"));
  EXPECT_FALSE(compareStrings(GLEICH, "", ""));
  EXPECT_FALSE(compareStrings(UNGLEICH, "", "x"));
  EXPECT_FALSE(compareStrings(UNGLEICH, "x", ""));
  // An empty text decides before the code is looked at.
  EXPECT_FALSE(compareStrings(GROESSER, "", "x"));
}

// Selects the comparison function that compare() calls, so that one table can hold the rejected
// codes of all four kinds.
enum class Compared { NUMBERS, DATES, DATE_RANGES, STRINGS };

// The message is the complete expected text of the exception, including a line feed at the end
// where there is one.
struct OperatorErrorCase {
  const char* name;
  Compared compared;
  Vergleichsoperator code;
  const char* message;
};

// Calls the chosen function and drops its result, since the caller waits for the exception.
// Numbers, dates and texts are all usable here; an unusable one would give false before the code
// is examined, and nothing would be thrown.
void compare(Compared compared, Vergleichsoperator code) {
  const ZYMDateRange range(day(2026, 1, 1), day(2026, 3, 31), false, false);
  switch (compared) {
    case Compared::NUMBERS:
      compareNumbers(code, number("1"), number("2"));
      break;
    case Compared::DATES:
      compareDates(code, day(2026, 1, 1), day(2026, 1, 2));
      break;
    case Compared::DATE_RANGES:
      // One operand is INVALID, yet the code must still be rejected. Ranges thus differ from
      // numbers, dates and texts, where an unusable operand decides first.
      compareDateRanges(code, range, ZYMDateRange::INVALID);
      break;
    case Compared::STRINGS:
      compareStrings(code, "a", "b");
      break;
  }
}

// Its table mixes the four kinds, so the operands come from compare() and not from the case.
class OperatorErrorTest : public ::testing::TestWithParam<OperatorErrorCase> {};

// Passes only if a std::runtime_error with the right text arrives. An exception of another type is
// not caught here and is reported by GoogleTest as a failure.
TEST_P(OperatorErrorTest, RejectsCodeWithFixedText) {
  const OperatorErrorCase& c = GetParam();
  try {
    compare(c.compared, c.code);
    // Reached when the function accepted the code. Without this line such a case would pass
    // without having checked anything.
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    // Compares the characters and not the pointers, so a line feed too many or too few is a
    // failure.
    EXPECT_STREQ(error.what(), c.message);
  }
}

// Ranges and texts have two fixed messages each: one for the codes that order, such as GROESSER,
// and one for the tolerance codes. Neither contains the code, so several cases can share a
// constant.
constexpr const char* RANGE_ORDERING =
    "Fehlerhafte Codeerzeugung: Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.";
constexpr const char* RANGE_TOLERANCE = "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Date-Ranges";
constexpr const char* STRING_ORDERING =
    "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.";
constexpr const char* STRING_TOLERANCE =
    "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern";

// Unknown codes name their number in the text, and the ending depends on the kind: for numbers it
// stops after the bracket, for dates, ranges and texts a line feed follows. TOLERANZ_10 is valid
// for numbers, has its own message for ranges, and counts as unknown for dates, where it appears
// as <8>. The codes -1 and 12 test values outside the range of 6 to 8 used by the neighbouring
// cases.
INSTANTIATE_TEST_SUITE_P(
    Codes, OperatorErrorTest,
    ::testing::Values(OperatorErrorCase{"NumbersSix", Compared::NUMBERS, 6,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>"},
                      OperatorErrorCase{"NumbersSeven", Compared::NUMBERS, 7,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>"},
                      OperatorErrorCase{"NumbersTwelve", Compared::NUMBERS, 12,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>"},
                      OperatorErrorCase{"NumbersNegative", Compared::NUMBERS, -1,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <-1>"},
                      OperatorErrorCase{"DatesSix", Compared::DATES, 6,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n"},
                      OperatorErrorCase{"DatesTolerance", Compared::DATES, TOLERANZ_10,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n"},
                      OperatorErrorCase{"RangesGreater", Compared::DATE_RANGES, GROESSER, RANGE_ORDERING},
                      OperatorErrorCase{"RangesLess", Compared::DATE_RANGES, KLEINER, RANGE_ORDERING},
                      OperatorErrorCase{"RangesAtLeast", Compared::DATE_RANGES, GROESSER_GLEICH, RANGE_ORDERING},
                      OperatorErrorCase{"RangesAtMost", Compared::DATE_RANGES, KLEINER_GLEICH, RANGE_ORDERING},
                      OperatorErrorCase{"RangesToleranceTen", Compared::DATE_RANGES, TOLERANZ_10, RANGE_TOLERANCE},
                      OperatorErrorCase{"RangesToleranceOne", Compared::DATE_RANGES, TOLERANZ_1, RANGE_TOLERANCE},
                      OperatorErrorCase{"RangesSeven", Compared::DATE_RANGES, 7,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>\n"},
                      OperatorErrorCase{"StringsGreater", Compared::STRINGS, GROESSER, STRING_ORDERING},
                      OperatorErrorCase{"StringsAtMost", Compared::STRINGS, KLEINER_GLEICH, STRING_ORDERING},
                      OperatorErrorCase{"StringsToleranceFive", Compared::STRINGS, TOLERANZ_5, STRING_TOLERANCE},
                      OperatorErrorCase{"StringsToleranceTwo", Compared::STRINGS, TOLERANZ_2, STRING_TOLERANCE},
                      OperatorErrorCase{"StringsSix", Compared::STRINGS, 6,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelbonrules_54_0
