#include "rules-runtime/values/Comparisons.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/values/ZYMDateRange.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "tests/rules-runtime/values/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

ZYMRationalNumber number(const char* value, const std::string& flags = "") { return flaggedNumber(value, flags); }

struct NumberCase {
  const char* name;
  Vergleichsoperator code;
  ZYMRationalNumber a;
  ZYMRationalNumber b;
  ValidationResult expected;
};

class CompareNumbersTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CompareNumbersTest, ThreeValuedResult) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(compareNumbers(c.code, c.a, c.b), c.expected);
}

// An amount field without value that may not be negative is held as 0 with
// mayBeGreater ("G"); one that may be negative also has mayBeLess ("GL").
INSTANTIATE_TEST_SUITE_P(
    Orderings, CompareNumbersTest,
    ::testing::Values(NumberCase{"EmptyAboveFiveFails", 0, number("0", "G"), number("5"), 2},
                      NumberCase{"EmptyEqualsZeroUnknown", 3, number("0", "G"), number("0"), 1},
                      NumberCase{"EmptyAtLeastZeroHolds", 4, number("0", "G"), number("0"), 0},
                      NumberCase{"SignedEmptyAtLeastZeroUnknown", 4, number("0", "GL"), number("0"), 1},
                      NumberCase{"GreaterHolds", 0, number("5"), number("3"), 0},
                      NumberCase{"GreaterLeftMayBeLess", 0, number("5", "L"), number("3"), 1},
                      NumberCase{"GreaterRightMayBeGreater", 0, number("5"), number("3", "G"), 1},
                      NumberCase{"GreaterLeftMayBeGreater", 0, number("5", "G"), number("3", "L"), 0},
                      NumberCase{"GreaterFailsWhateverFlags", 0, number("3", "GL"), number("5", "GL"), 2},
                      NumberCase{"LessHolds", 2, number("3"), number("5"), 0},
                      NumberCase{"LessLeftMayBeGreater", 2, number("3", "G"), number("5"), 1},
                      NumberCase{"LessRightMayBeLess", 2, number("3"), number("5", "L"), 1},
                      NumberCase{"LessLeftMayBeLess", 2, number("3", "L"), number("5", "G"), 0},
                      NumberCase{"AtMostEqual", 5, number("5"), number("5"), 0},
                      NumberCase{"AtMostLeftMayBeGreater", 5, number("5", "G"), number("5"), 1},
                      NumberCase{"AtMostFails", 5, number("6"), number("5"), 2},
                      NumberCase{"AtLeastRightMayBeGreater", 4, number("5"), number("5", "G"), 1},
                      NumberCase{"EqualAmounts", 3, number("100"), number("100.00"), 0},
                      NumberCase{"EqualRightMayBeLess", 3, number("100"), number("100", "L"), 1},
                      NumberCase{"EqualFails", 3, number("100", "G"), number("101"), 2}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Inequalities, CompareNumbersTest,
    ::testing::Values(NumberCase{"UnequalOfEqualAmounts", 1, number("100"), number("100.00"), 2},
                      NumberCase{"UnequalBelow", 1, number("3"), number("5"), 0},
                      NumberCase{"UnequalBelowLeftMayBeGreater", 1, number("3", "G"), number("5"), 1},
                      NumberCase{"UnequalBelowRightMayBeLess", 1, number("3"), number("5", "L"), 1},
                      NumberCase{"UnequalBelowFlagsAway", 1, number("3", "L"), number("5", "G"), 0},
                      NumberCase{"UnequalAboveLeftMayBeLess", 1, number("5", "L"), number("3"), 1},
                      NumberCase{"UnequalAboveRightMayBeGreater", 1, number("5"), number("3", "G"), 1},
                      NumberCase{"UnequalAboveFlagsAway", 1, number("5", "G"), number("3", "L"), 0},
                      NumberCase{"ToleranceTenExceeded", 8, number("0", "G"), number("10.5"), 1},
                      NumberCase{"ToleranceTenReached", 8, number("0", "G"), number("10"), 2},
                      NumberCase{"ToleranceTenAbove", 8, number("20"), number("5"), 0},
                      NumberCase{"ToleranceTenAboveLeftMayBeLess", 8, number("20", "L"), number("5"), 1},
                      NumberCase{"ToleranceFiveExceeded", 9, number("0"), number("5.5"), 0},
                      NumberCase{"ToleranceFiveReached", 9, number("0"), number("5"), 2},
                      NumberCase{"ToleranceTwoExceeded", 10, number("0"), number("2.01"), 0},
                      NumberCase{"ToleranceTwoBelowRightMayBeLess", 10, number("0"), number("2.01", "L"), 1},
                      NumberCase{"ToleranceOneReached", 11, number("1"), number("0"), 2},
                      NumberCase{"ToleranceOneExceeded", 11, number("-0.5"), number("0.6"), 0}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Unusable, CompareNumbersTest,
                         ::testing::Values(NumberCase{"NaNLeft", 3, number("NaN"), number("0"), 2},
                                           NumberCase{"NaNRightTolerance", 8, number("100"), number("NaN"), 2},
                                           NumberCase{"NotEvaluableEqual", 3, number("1", "N"), number("1"), 2},
                                           NumberCase{"NotEvaluableUnequal", 1, number("1"), number("2", "N"), 2},
                                           NumberCase{"NaNBeforeUnknownCode", 7, number("NaN"), number("1"), 2},
                                           NumberCase{"NotEvaluableBeforeUnknownCode", 7, number("1", "N"), number("1"),
                                                      2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompareDatesTest, CodesOnTimePoints) {
  const auto early = day(2026, 1, 1);
  const auto late = day(2026, 1, 2);
  const bool equalExpected[] = {false, false, false, true, true, true};
  const bool earlyLateExpected[] = {false, true, true, false, false, true};
  for (Vergleichsoperator code = 0; code <= 5; ++code) {
    EXPECT_EQ(compareDates(code, early, early), equalExpected[code]) << code;
    EXPECT_EQ(compareDates(code, early, late), earlyLateExpected[code]) << code;
    EXPECT_FALSE(compareDates(code, NO_TIME, early)) << code;
    EXPECT_FALSE(compareDates(code, early, NO_TIME)) << code;
  }
  // A missing time point decides before the code is looked at.
  EXPECT_FALSE(compareDates(7, NO_TIME, early));
}

TEST(CompareDateRangesTest, BoundsUnderEqualAndUnequal) {
  const ZYMDateRange quarter(day(2026, 1, 1), day(2026, 3, 31), false, false);
  const ZYMDateRange longer(day(2026, 1, 1), day(2026, 6, 30), false, false);
  const ZYMDateRange open(day(2026, 1, 1), NO_TIME, false, false);
  EXPECT_TRUE(compareDateRanges(1, quarter, longer));
  EXPECT_FALSE(compareDateRanges(3, quarter, longer));
  EXPECT_FALSE(compareDateRanges(1, quarter, quarter));
  EXPECT_TRUE(compareDateRanges(3, quarter, quarter.asEmpty()));
  EXPECT_FALSE(compareDateRanges(3, open, open));
  EXPECT_FALSE(compareDateRanges(1, open, quarter));
  EXPECT_TRUE(compareDateRanges(1, ZYMDateRange(day(2025, 1, 1), NO_TIME, false, false), open));
}

TEST(CompareStringsTest, EqualAndUnequalOfNonEmptyTexts) {
  EXPECT_TRUE(compareStrings(1, "A", "a"));
  EXPECT_FALSE(compareStrings(3, "A", "a"));
  EXPECT_TRUE(compareStrings(3, "Kamso", "Kamso"));
  EXPECT_FALSE(compareStrings(3, std::string("a\0", 2), "a"));
  EXPECT_FALSE(compareStrings(3, "", ""));
  EXPECT_FALSE(compareStrings(1, "", "x"));
  EXPECT_FALSE(compareStrings(1, "x", ""));
  // An empty text decides before the code is looked at.
  EXPECT_FALSE(compareStrings(0, "", "x"));
}

enum class Compared { NUMBERS, DATES, DATE_RANGES, STRINGS };

struct OperatorErrorCase {
  const char* name;
  Compared compared;
  Vergleichsoperator code;
  const char* message;
};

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
      compareDateRanges(code, range, ZYMDateRange::INVALID);
      break;
    case Compared::STRINGS:
      compareStrings(code, "a", "b");
      break;
  }
}

class OperatorErrorTest : public ::testing::TestWithParam<OperatorErrorCase> {};

TEST_P(OperatorErrorTest, RejectsCodeWithFixedText) {
  const OperatorErrorCase& c = GetParam();
  try {
    compare(c.compared, c.code);
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), c.message);
  }
}

constexpr const char* RANGE_ORDERING =
    "Fehlerhafte Codeerzeugung: Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.";
constexpr const char* RANGE_TOLERANCE = "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Date-Ranges";
constexpr const char* STRING_ORDERING =
    "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.";
constexpr const char* STRING_TOLERANCE =
    "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern";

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
                      OperatorErrorCase{"DatesTolerance", Compared::DATES, 8,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n"},
                      OperatorErrorCase{"RangesGreater", Compared::DATE_RANGES, 0, RANGE_ORDERING},
                      OperatorErrorCase{"RangesLess", Compared::DATE_RANGES, 2, RANGE_ORDERING},
                      OperatorErrorCase{"RangesAtLeast", Compared::DATE_RANGES, 4, RANGE_ORDERING},
                      OperatorErrorCase{"RangesAtMost", Compared::DATE_RANGES, 5, RANGE_ORDERING},
                      OperatorErrorCase{"RangesToleranceTen", Compared::DATE_RANGES, 8, RANGE_TOLERANCE},
                      OperatorErrorCase{"RangesToleranceOne", Compared::DATE_RANGES, 11, RANGE_TOLERANCE},
                      OperatorErrorCase{"RangesSeven", Compared::DATE_RANGES, 7,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>\n"},
                      OperatorErrorCase{"StringsGreater", Compared::STRINGS, 0, STRING_ORDERING},
                      OperatorErrorCase{"StringsAtMost", Compared::STRINGS, 5, STRING_ORDERING},
                      OperatorErrorCase{"StringsToleranceFive", Compared::STRINGS, 9, STRING_TOLERANCE},
                      OperatorErrorCase{"StringsToleranceTwo", Compared::STRINGS, 10, STRING_TOLERANCE},
                      OperatorErrorCase{"StringsSix", Compared::STRINGS, 6,
                                        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbonrules_54_0
