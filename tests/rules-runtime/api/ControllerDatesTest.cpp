/*
 * Checks the parts of RuntimeController that work without stored fields: reference dates, taking
 * dates apart and building them, parsing, rounding and the rule timer. Pure calculations are
 * called as static functions, while whatever depends on the clock, the period or the trace output
 * goes through a StorelessController, set up with a fixed time. Tables cover the calculations, and
 * their result columns are computed while the table is built; the fixtures then compare value and
 * flags. Calls that must throw have tests of their own.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/api/RuntimeController.hpp"
#include "rules-runtime/values/DatumMitFormat.hpp"
#include "tests/rules-runtime/api/ControllerTesting.hpp"
#include "tests/support/DatumTesting.hpp"
#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using RC = RuntimeController;
using testing::at;
using testing::StorelessController;

// The letters set flags: G for may be greater, L for may be less, N for not evaluable, V for no
// value. By default none is set.
ZYMRationalNumber number(const char* value, const std::string& flags = "") { return flaggedNumber(value, flags); }
// Midnight of the day with both flags clear, the form that most expectations below need.
ZYMDate date(int year, int month, int dayOfMonth) { return ZYMDate(day(year, month, dayOfMonth), false, false); }

TEST(ReferenceDates, TodayDropsTheTimeOfDayThatNowKeeps) {
  // One minute before the year ends, so a today() that rounded up or kept the time would miss the
  // expected date.
  StorelessController controller(at(2026, 12, 31, 23, 59));
  controller.model().setPeriod(2026, day(2026, 1, 1));
  EXPECT_EQ(controller->today(), date(2026, 12, 31));
  EXPECT_EQ(controller->now(), ZYMDate(at(2026, 12, 31, 23, 59), false, false));
  // Begins without a time point, so the check after periodStart proves that the slot was written.
  // today(slot) later overwrites it.
  ZYMDate slot = ZYMDate::INVALID;
  EXPECT_EQ(controller->periodStart(slot), date(2026, 1, 1));
  EXPECT_EQ(slot, date(2026, 1, 1));
  EXPECT_EQ(controller->today(slot), date(2026, 12, 31));
}

struct QuarterCase {
  const char* name;
  ZYMDate date;
  ZYMRationalNumber expected;
};

class QuarterOfTest : public ::testing::TestWithParam<QuarterCase> {};

// Value and flags are compared separately because a quarter of 0 can mean three things: no time
// point, an empty date or a not-evaluable one. Only the flags tell them apart.
TEST_P(QuarterOfTest, FromTheMonthWithItsFlags) {
  const QuarterCase& c = GetParam();
  ZYMRationalNumber slot = ZYMRationalNumber::NAN_VALUE;
  const ZYMRationalNumber quarter = RC::quarterOf(slot, c.date);
  EXPECT_EQ(quarter.value(), c.expected.value());
  EXPECT_EQ(flagsOf(quarter), flagsOf(c.expected));
  EXPECT_EQ(flagsOf(slot), flagsOf(c.expected));
}

// March 31 and October 1 lie on quarter borders: month 3 still gives 1 and month 10 already gives
// 4. An empty date yields 0 with G and L, a number that may be off in both directions.
INSTANTIATE_TEST_SUITE_P(Months, QuarterOfTest,
                         ::testing::Values(QuarterCase{"March", date(2026, 3, 31), number("1")},
                                           QuarterCase{"May", date(2026, 5, 15), number("2")},
                                           QuarterCase{"September", date(2026, 9, 1), number("3")},
                                           QuarterCase{"October", date(2026, 10, 1), number("4")},
                                           QuarterCase{"NoTimePoint", ZYMDate::INVALID, number("0")},
                                           QuarterCase{"EmptyDate", ZYMDate::EMPTY, number("0", "GL")},
                                           QuarterCase{"NotEvaluableDate", ZYMDate::NOT_EVALUABLE, number("0", "N")}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(DateParts, YearAndMonthWithTheSlotForm) {
  ZYMRationalNumber slot = ZYMRationalNumber::NAN_VALUE;
  EXPECT_EQ(RC::yearOf(slot, date(2026, 5, 15)).value(), RationalNumber("2026"));
  // Has to come before monthOf, which reuses the slot.
  EXPECT_EQ(slot.value(), RationalNumber("2026"));
  EXPECT_EQ(RC::monthOf(slot, date(2026, 5, 15)).value(), RationalNumber("5"));
  EXPECT_EQ(RC::dayOf(date(2026, 5, 15)).value(), RationalNumber("15"));
  EXPECT_EQ(RC::hourOf(ZYMDate(at(2026, 5, 15, 13, 14, 15), false, false)).value(), RationalNumber("13"));
}

struct BuildCase {
  const char* name;
  // Computed while GoogleTest builds the table, not inside the test body. An exception there would
  // not count as the failure of one row, so a call that throws does not belong in the table.
  ZYMDate built;
  ZYMDate expected;
};

class BuiltDateTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuiltDateTest, TimePointAndFlags) { EXPECT_EQ(GetParam().built, GetParam().expected); }

// Parts are given as day, month, year. A century counts hundreds: 20 and 0 make 2000, while
// 99999999 would make 9999999900, too large for a 32-bit int, and must end as INVALID. A part
// flagged G or GL makes the date EMPTY, and N makes it NOT_EVALUABLE. Bare times lie on January 1,
// 1970. dateOnly keeps the empty flag, and dateWithTime takes it over from the time. One month
// after January 31 is clamped to February 28, as 2026 is no leap year.
INSTANTIATE_TEST_SUITE_P(
    FromNumbers, BuiltDateTest,
    ::testing::Values(
        BuildCase{"Parts", RC::dateFromParts(number("24"), number("12"), number("2026")), date(2026, 12, 24)},
        BuildCase{"MonthThirteen", RC::dateFromParts(number("1"), number("13"), number("2026")), ZYMDate::INVALID},
        BuildCase{"NotEvaluableDay", RC::dateFromParts(number("0", "N"), number("1"), number("2026")),
                  ZYMDate::NOT_EVALUABLE},
        BuildCase{"EmptyYear", RC::dateFromParts(number("1"), number("1"), number("0", "G")), ZYMDate::EMPTY},
        BuildCase{"CenturyWithYearZero", RC::dateFromCenturyParts(number("1"), number("1"), number("20"), number("0")),
                  date(2000, 1, 1)},
        BuildCase{"CenturyWithEmptyYear",
                  RC::dateFromCenturyParts(number("1"), number("1"), number("20"), number("0", "GL")), ZYMDate::EMPTY},
        BuildCase{"HugeCentury", RC::dateFromCenturyParts(number("1"), number("1"), number("99999999"), number("0")),
                  ZYMDate::INVALID},
        BuildCase{"Time", RC::timeFromParts(number("13"), number("14"), number("15")),
                  ZYMDate(at(1970, 1, 1, 13, 14, 15), false, false)},
        BuildCase{"HourTwentyFour", RC::timeFromParts(number("24"), number("0"), number("0")), ZYMDate::INVALID},
        BuildCase{"TimeWithEmptyMinute", RC::timeFromParts(number("1"), number("0", "G"), number("0")), ZYMDate::EMPTY},
        BuildCase{"DateOnly", RC::dateOnly(ZYMDate(at(2026, 5, 15, 13, 14), true, false)),
                  ZYMDate(day(2026, 5, 15), true, false)},
        BuildCase{"TimeOnly", RC::timeOnly(ZYMDate(at(2026, 5, 15, 13, 14), false, false)),
                  ZYMDate(at(1970, 1, 1, 13, 14), false, false)},
        BuildCase{"TimeOnlyWithoutTimePoint", RC::timeOnly(ZYMDate::EMPTY), ZYMDate::EMPTY},
        BuildCase{"DateWithTime", RC::dateWithTime(date(2026, 5, 15), ZYMDate(at(1970, 1, 1, 8, 30), true, false)),
                  ZYMDate(at(2026, 5, 15, 8, 30), true, false)},
        BuildCase{"DateWithNotEvaluableTime", RC::dateWithTime(date(2026, 5, 15), ZYMDate::NOT_EVALUABLE),
                  ZYMDate::NOT_EVALUABLE},
        BuildCase{"AddMonthsClamps", RC::addMonths(date(2026, 1, 31), number("1")), date(2026, 2, 28)},
        BuildCase{"AddDaysBackwards", RC::addDays(date(2026, 3, 1), number("-1")), date(2026, 2, 28)}),
    [](const auto& test) { return std::string(test.param.name); });

// A NaN is not the same as a number flagged N: the flag gives a NOT_EVALUABLE date, while NaN
// throws.
TEST(DateParts, ANaNPartIsAnErrorOfTheRule) {
  EXPECT_THROW(RC::dateFromParts(ZYMRationalNumber::NAN_VALUE, number("1"), number("2026")), std::runtime_error);
}

TEST(DateDifferences, SecondMinusFirstInTheUnit) {
  EXPECT_EQ(RC::monthsBetween(date(2026, 1, 15), date(2026, 4, 15)).value(), RationalNumber("3"));
  // The sign is kept: February 28 is one day before March 1, so the result is -1 and not 1.
  EXPECT_EQ(RC::daysBetween(date(2026, 3, 1), date(2026, 2, 28)).value(), RationalNumber("-1"));
  // Looks at the flags alone, since without a first date the numeric value says nothing.
  EXPECT_EQ(flagsOf(RC::yearsBetween(ZYMDate::NOT_EVALUABLE, date(2026, 1, 1))), letterFlags("N"));
}

TEST(ParseDate, LenientWithThePeriodYear) {
  StorelessController controller(at(2026, 6, 1));
  controller.model().setPeriod(2026, day(2026, 1, 1));
  EXPECT_EQ(controller->parseDate("24.12.2025", "dd.MM.yyyy"), date(2025, 12, 24));
  // The pattern has no year, so it is taken from the period set above.
  EXPECT_EQ(controller->parseDate("24.12", "dd.MM"), date(2026, 12, 24));
  // Empty text counts as unparsable and gives INVALID, not EMPTY, and nothing is thrown.
  EXPECT_EQ(controller->parseDate("", "dd.MM.yyyy"), ZYMDate::INVALID);
  EXPECT_EQ(controller->parseDate("kein Datum", "dd.MM.yyyy"), ZYMDate::INVALID);
}

// Bound 1 picks the earliest date and bound 0 the latest. 00.00.2026 with 1 becomes January 1, and
// 00.02.2024 with 0 becomes February 29. An unknown year cannot be completed, whatever the bound.
TEST(ParseDateWithBound, CompletesUnknownPartsByTheBound) {
  StorelessController controller(at(2026, 6, 1));
  const auto text = [](const char* value) { return ZYMString(value, false, false); };
  EXPECT_EQ(controller->parseDateWithBound(text("00.00.2026"), 1, "dd.MM.yyyy"), date(2026, 1, 1));
  EXPECT_EQ(controller->parseDateWithBound(text("00.02.2024"), 0, "dd.MM.yyyy"), date(2024, 2, 29));
  EXPECT_EQ(controller->parseDateWithBound(text("15.03.0000"), 1, "dd.MM.yyyy"), ZYMDate::NOT_EVALUABLE);
  // The status of the text outweighs the pattern: an empty or rejected field keeps its status
  // instead of becoming INVALID as a bad text would.
  EXPECT_EQ(controller->parseDateWithBound(ZYMString::EMPTY, 1, "dd.MM.yyyy"), ZYMDate::EMPTY);
  EXPECT_EQ(controller->parseDateWithBound(ZYMString::NOT_EVALUABLE, 1, "dd.MM.yyyy"), ZYMDate::NOT_EVALUABLE);
}

TEST(DatesAndFormatsToDateRange, StartEarliestEndLatest) {
  // The same month serves as start and end. The year comes from the second argument, so the start
  // becomes February 1 and the end February 29, 2024.
  const std::vector<DatumMitFormat> months{DatumMitFormat("02", "MM"), DatumMitFormat("02", "MM")};
  EXPECT_EQ(RC::datesAndFormatsToDateRange(months, 2024),
            ZYMDateRange(day(2024, 2, 1), day(2024, 2, 29), false, false));
}

TEST(DatesAndFormatsToDateRange, ABoundThatDoesNotParseNamesItself) {
  // The first element is the start and the second the end; here just the end is bad.
  const std::vector<DatumMitFormat> badEnd{DatumMitFormat("01.01.2026", "dd.MM.yyyy"),
                                           DatumMitFormat("xx", "dd.MM.yyyy")};
  try {
    RC::datesAndFormatsToDateRange(badEnd, 2026);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "RuntimeController::datesAndFormatsToDateRange(): end");
  }
  // Swapped, so that the unparsable text is the start.
  const std::vector<DatumMitFormat> badStart{badEnd[1], badEnd[0]};
  EXPECT_THROW(RC::datesAndFormatsToDateRange(badStart, 2026), std::invalid_argument);
  // A list with one element has no end. The single date is valid, so it is the length that throws,
  // with a different exception type.
  EXPECT_THROW(RC::datesAndFormatsToDateRange({badEnd[0]}, 2026), std::out_of_range);
}

struct RoundCase {
  const char* name;
  // Already rounded when the row is built, like the built dates above.
  ZYMRationalNumber rounded;
  ZYMRationalNumber expected;
};

class RoundingTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTest, ValueAndFlags) {
  EXPECT_EQ(GetParam().rounded.value(), GetParam().expected.value());
  EXPECT_EQ(flagsOf(GetParam().rounded), flagsOf(GetParam().expected));
}

// With two places, -2.345 lies between -2.35 and -2.34: floor takes the lower, ceil the higher,
// and the exact half goes away from zero to -2.35. The absolute value turns the direction of doubt
// around: -3 that may be less could be -4, so 3 may be greater. Rounding drops V but keeps G and
// L.
INSTANTIATE_TEST_SUITE_P(
    Modes, RoundingTest,
    ::testing::Values(RoundCase{"FloorTowardMinusInfinity", RC::floorNumber(number("-2.345"), 2), number("-2.35")},
                      RoundCase{"CeilTowardPlusInfinity", RC::ceilNumber(number("-2.345"), 2), number("-2.34")},
                      RoundCase{"HalfAwayFromZero", RC::roundNumber(number("-2.345"), 2), number("-2.35")},
                      RoundCase{"HalfUpPositive", RC::roundNumber(number("2.5"), 0), number("3")},
                      RoundCase{"KeepsMayFlagsClearsNoValue", RC::floorNumber(number("0", "GLV"), 0),
                                number("0", "GL")},
                      RoundCase{"AbsOfMayBeLess", RC::absNumber(number("-3", "L")), number("3", "G")}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RuleTimer, ZeroAndSilentWithoutTracing) {
  StorelessController silent(at(2026, 6, 1));
  // Not 0, so the check below proves that the timer wrote the slot even without tracing.
  RC::TimeValue slot = -1;
  EXPECT_EQ(silent->startTimer(slot), 0);
  EXPECT_EQ(slot, 0);
  // Without tracing, a rule may still report its time; the sink must stay empty.
  silent->logRuleTime("mvk_Regel", 1, slot);
  EXPECT_TRUE(silent.sink().lines.empty());
}

TEST(RuleTimer, TracingWritesOneLinePerRuleWithTheRepetitionBeyondTheFirst) {
  // The second argument switches tracing on.
  StorelessController traced(at(2026, 6, 1), true);
  const RC::TimeValue start = traced->startTimer();
  // A start of 0 is what an untraced timer returns, so a traced one must differ from it.
  EXPECT_NE(start, 0);
  traced->logRuleTime("mvk_Regel", 1, start);
  // The same rule in its second repetition: the number appears in brackets after the name, whereas
  // the first repetition shows none.
  traced->logRuleTime("mvk_Regel", 2, start);
  // Must be an ASSERT: it ends the test if a line is missing, before the indexing below reads past
  // the end.
  ASSERT_EQ(traced.sink().lines.size(), 2U);
  EXPECT_EQ(traced.sink().lines[0].first, "trace");
  // The elapsed time changes from run to run, so the checks are limited to the start of the line
  // and its unit.
  EXPECT_TRUE(traced.sink().lines[0].second.starts_with("mvk_Regel: ")) << traced.sink().lines[0].second;
  EXPECT_TRUE(traced.sink().lines[1].second.starts_with("mvk_Regel(2): ")) << traced.sink().lines[1].second;
  EXPECT_TRUE(traced.sink().lines[1].second.ends_with(" microsec"));
}

}  // namespace
}  // namespace kelbonrules_54_0
