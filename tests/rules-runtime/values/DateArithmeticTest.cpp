/*
 * Checks the arithmetic on points in time: adding a count of units, the difference in whole units,
 * reading one component, and building dates and times from numbers. The calculations are first
 * tested on plain ptime values and then on ZYMDate and ZYMRationalNumber, where the flags for
 * empty, invalid and not evaluable values must travel into the result. Tables hold the calendar
 * cases, with month ends, leap days and the limits of the years 1400 to 9999 as the critical ones.
 * The difference cases rely on the same month and year steps as the addition cases, so a change to
 * one set of rules usually affects both.
 */
#include "rules-runtime/values/DateArithmetic.hpp"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/DatumTesting.hpp"
#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using boost::posix_time::ptime;
using testing::at;
using namespace zeiteinheit;

// The third flag stays false, so just the empty flag varies between the dates of these tests.
ZYMDate dateOf(const ptime& time, bool isEmpty = false) { return ZYMDate(time, isEmpty, false); }

ZYMRationalNumber count(int value, bool mayBeGreater = false) {
  return ZYMRationalNumber(value, false, mayBeGreater, false, false);
}

struct AddCase {
  const char* name;
  ptime start;
  // May be negative, which moves backwards in time.
  int count;
  ZeitEinheit unit;
  ptime expected;
};

class AddToDateTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddToDateTest, MovesByTheUnit) {
  const AddCase& c = GetParam();
  EXPECT_EQ(addToDate(c.start, c.count, c.unit), c.expected);
}

// Months and years treat month ends differently. A month step keeps the day and shortens it if
// needed: 31 January gives 28 February, but 28 February gives 28 March. A year step from a month
// end lands on a month end, so 28 February 2023 gives 29 February 2024. Unit codes without a
// meaning of their own count as seconds, as 99 does. INT_MAX minutes are 1491308 days and 127
// minutes, hence the time 02:07 in the year 6109. Special values such as NO_TIME and infinity come
// back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, AddToDateTest,
    ::testing::Values(AddCase{"MonthClampsToShortMonth", at(2026, 1, 31), 1, MONAT, at(2026, 2, 28)},
                      AddCase{"MonthKeepsDayAfterMonthEnd", at(2026, 2, 28), 1, MONAT, at(2026, 3, 28)},
                      AddCase{"MonthKeepsThirtieth", at(2026, 4, 30), 1, MONAT, at(2026, 5, 30)},
                      AddCase{"TwelveMonthsFromLeapDay", at(2024, 2, 29), 12, MONAT, at(2025, 2, 28)},
                      AddCase{"MonthsBackwards", at(2026, 3, 31, 10, 30), -1, MONAT, at(2026, 2, 28, 10, 30)},
                      AddCase{"YearFromLeapDay", at(2024, 2, 29), 1, JAHR, at(2025, 2, 28)},
                      AddCase{"YearFromMonthEndLandsOnMonthEnd", at(2023, 2, 28), 1, JAHR, at(2024, 2, 29)},
                      AddCase{"YearKeepsTimeOfDay", at(2026, 6, 15, 8, 0, 1), -3, JAHR, at(2023, 6, 15, 8, 0, 1)},
                      AddCase{"DaysBackwards", at(2026, 3, 1, 12), -2, TAG, at(2026, 2, 27, 12)},
                      AddCase{"Hours", at(2026, 12, 31, 23), 2, STUNDE, at(2027, 1, 1, 1)},
                      AddCase{"Minutes", at(2026, 1, 1), 90, MINUTE, at(2026, 1, 1, 1, 30)},
                      AddCase{"Seconds", at(2026, 1, 1), -1, SEKUNDE, at(2025, 12, 31, 23, 59, 59)},
                      AddCase{"OtherCodesAreSeconds", at(2026, 1, 1), 61, 99, at(2026, 1, 1, 0, 1, 1)},
                      // The largest count of minutes still stays within the years.
                      AddCase{"MaxMinutes", at(2026, 1, 1), INT_MAX, MINUTE, at(6109, 1, 24, 2, 7)},
                      AddCase{"LastDayOfRange", at(9999, 12, 30), 1, TAG, at(9999, 12, 31)},
                      AddCase{"FirstDayOfRange", at(1400, 1, 2), -24, STUNDE, at(1400, 1, 1)},
                      AddCase{"NoDateStaysUnderDays", NO_TIME, 5, TAG, NO_TIME},
                      AddCase{"InfinityStaysUnderSeconds", ptime(boost::posix_time::pos_infin), 5, SEKUNDE,
                              ptime(boost::posix_time::pos_infin)}),
    [](const auto& test) { return std::string(test.param.name); });

// Has no expected value, since the outcome of each row is an exception.
struct OutOfRangeCase {
  const char* name;
  ptime start;
  int count;
  ZeitEinheit unit;
};

class AddToDateOutOfRangeTest : public ::testing::TestWithParam<OutOfRangeCase> {};

// Counts near the 32-bit limits must neither overflow nor wrap into range:
// every unit rejects a result outside the years 1400 to 9999 alike.
TEST_P(AddToDateOutOfRangeTest, ThrowsBadYear) {
  const OutOfRangeCase& c = GetParam();
  EXPECT_THROW(addToDate(c.start, c.count, c.unit), boost::gregorian::bad_year);
}

// INT_MIN has no positive counterpart in int, so code that negates the count would overflow.
// INT_MAX minutes are missing here because they still end within the range, whereas INT_MIN
// minutes go back about 4083 years, to before 1400. The rows next to the limits take a single step
// over the edge.
INSTANTIATE_TEST_SUITE_P(Table, AddToDateOutOfRangeTest,
                         ::testing::Values(OutOfRangeCase{"MaxDays", at(2026, 1, 1), INT_MAX, TAG},
                                           OutOfRangeCase{"MinDays", at(2026, 1, 1), INT_MIN, TAG},
                                           OutOfRangeCase{"MaxHours", at(2026, 1, 1), INT_MAX, STUNDE},
                                           OutOfRangeCase{"MinHours", at(2026, 1, 1), INT_MIN, STUNDE},
                                           OutOfRangeCase{"MinMinutes", at(2026, 1, 1), INT_MIN, MINUTE},
                                           OutOfRangeCase{"DayAfterRange", at(9999, 12, 31, 23), 1, TAG},
                                           OutOfRangeCase{"HourBeforeRange", at(1400, 1, 1), -1, STUNDE},
                                           OutOfRangeCase{"MaxYears", at(2026, 1, 1), INT_MAX, JAHR},
                                           OutOfRangeCase{"MinMonths", at(2026, 1, 1), INT_MIN, MONAT},
                                           OutOfRangeCase{"YearAfterRange", at(9999, 6, 1), 1, JAHR},
                                           OutOfRangeCase{"MonthBeforeRange", at(1400, 1, 31), -1, MONAT}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PlusTest, CarriesTheFlags) {
  EXPECT_EQ(ZYMDate::plus(dateOf(at(2026, 1, 31)), count(1), MONAT), dateOf(at(2026, 2, 28)));
  EXPECT_EQ(ZYMDate::plus(dateOf(at(2026, 3, 1)), count(-2), TAG), dateOf(at(2026, 2, 27)));
  // An empty count (0 that may be greater) makes the result empty.
  EXPECT_EQ(ZYMDate::plus(dateOf(at(2026, 3, 1)), ZYMRationalNumber::EMPTY, TAG), dateOf(at(2026, 3, 1), true));
  // The empty flag survives although there is no time to add to.
  EXPECT_EQ(ZYMDate::plus(ZYMDate::EMPTY, count(1), TAG), ZYMDate(NO_TIME, true, false));
  // A count that is not a number removes the time but does not make the date empty, so the two
  // states remain distinguishable.
  EXPECT_EQ(ZYMDate::plus(dateOf(at(2026, 3, 1)), ZYMRationalNumber::NAN_VALUE, TAG), dateOf(NO_TIME));
  EXPECT_EQ(ZYMDate::plus(dateOf(at(2026, 3, 1)), ZYMRationalNumber::NOT_EVALUABLE, TAG), ZYMDate::NOT_EVALUABLE);
  // Not evaluable takes precedence over not a number, whichever operand carries it.
  EXPECT_EQ(ZYMDate::plus(ZYMDate::NOT_EVALUABLE, ZYMRationalNumber::NAN_VALUE, TAG), ZYMDate::NOT_EVALUABLE);
  // The count is read as an int: a fraction is truncated, a huge count
  // saturates and leaves the range.
  EXPECT_EQ(ZYMDate::plus(dateOf(at(2026, 3, 1)), ZYMRationalNumber("2.9"), TAG), dateOf(at(2026, 3, 3)));
  // The number is built inside the macro, so the test passes whether the constructor or plus
  // rejects the text.
  EXPECT_THROW(ZYMDate::plus(dateOf(at(2026, 3, 1)), ZYMRationalNumber("1e"), TAG), std::runtime_error);
  EXPECT_THROW(ZYMDate::plus(dateOf(at(2026, 3, 1)), ZYMRationalNumber("99999999999"), TAG),
               boost::gregorian::bad_year);
}

struct DifferenceCase {
  const char* name;
  ptime a;
  ptime b;
  ZeitEinheit unit;
  // Signed: positive when b lies after a, negative when it lies before.
  long expected;
};

class DifferenceTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(DifferenceTest, CountsWholeUnitsFromAToB) {
  const DifferenceCase& c = GetParam();
  // The braces make the compiler refuse a narrowing conversion from long.
  EXPECT_EQ(differenceInUnit(c.a, c.b, c.unit), RationalNumber(std::int64_t{c.expected}));
}

// A unit counts once it is fully reached, with fractions cut toward zero: an hour and a half gives
// 1, or -1 backwards. Months are 12 times the whole years plus the remaining months, so 15
// December 2025 to 15 February 2027 gives 12 + 2 = 14. One year from 28 February 2023 is 29
// February 2024, so 28 February 2024 counts 0 years but 12 months. Near the upper limit the count
// must stop at 6 months, as a seventh would reach the year 10000.
INSTANTIATE_TEST_SUITE_P(
    Table, DifferenceTest,
    ::testing::Values(DifferenceCase{"Months", at(2026, 1, 15), at(2026, 3, 20), MONAT, 2},
                      DifferenceCase{"Days", at(2026, 1, 15), at(2026, 3, 20), TAG, 64},
                      DifferenceCase{"MonthsBackwards", at(2026, 3, 20), at(2026, 1, 15), MONAT, -2},
                      // The months start from the whole years, not from the calendar years.
                      DifferenceCase{"MonthsAcrossNewYear", at(2025, 12, 15), at(2026, 1, 10), MONAT, 0},
                      DifferenceCase{"MonthsAcrossNewYearBackwards", at(2026, 1, 10), at(2025, 12, 15), MONAT, 0},
                      DifferenceCase{"MonthsOverAYearAndMore", at(2025, 12, 15), at(2027, 2, 15), MONAT, 14},
                      DifferenceCase{"YearsNotReachingLeapDay", at(2023, 2, 28), at(2024, 2, 28), JAHR, 0},
                      DifferenceCase{"MonthsToSameDayNextYear", at(2023, 2, 28), at(2024, 2, 28), MONAT, 12},
                      DifferenceCase{"YearsAcrossNewYear", at(2025, 12, 15), at(2026, 1, 10), JAHR, 0},
                      DifferenceCase{"YearsBackwards", at(2026, 6, 1), at(2024, 6, 1), JAHR, -2},
                      DifferenceCase{"MonthsShortOfAMonthEnd", at(2026, 1, 31), at(2026, 2, 27), MONAT, 0},
                      DifferenceCase{"MonthsToClampedMonthEnd", at(2026, 1, 31), at(2026, 2, 28), MONAT, 1},
                      DifferenceCase{"MonthsEndOfRange", at(9999, 6, 1), at(9999, 12, 31), MONAT, 6},
                      DifferenceCase{"HoursTruncate", at(2026, 1, 1, 10), at(2026, 1, 1, 11, 30), STUNDE, 1},
                      DifferenceCase{"Minutes", at(2026, 1, 1, 10), at(2026, 1, 1, 11, 30), MINUTE, 90},
                      DifferenceCase{"Seconds", at(2026, 1, 1, 10), at(2026, 1, 1, 11, 30), SEKUNDE, 5400},
                      DifferenceCase{"HoursBackwardsTruncateTowardZero", at(2026, 1, 1, 11, 30), at(2026, 1, 1, 10),
                                     STUNDE, -1},
                      DifferenceCase{"DaysOverTheWholeRange", at(1400, 1, 1), at(9999, 12, 31), TAG, 3141084}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DifferenceTest, DateValuesCarryTheFlags) {
  const ZYMRationalNumber months = dateDifference(dateOf(at(2026, 1, 15)), dateOf(at(2026, 3, 20)), MONAT);
  EXPECT_EQ(months.value(), RationalNumber(2));
  EXPECT_EQ(flagsOf(months), (NumberFlags{false, false, false, false}));
  // An empty date gives 0 that may be greater or less.
  const ZYMRationalNumber withEmpty = dateDifference(ZYMDate::EMPTY, dateOf(at(2026, 3, 20)), TAG);
  EXPECT_EQ(withEmpty.value(), RationalNumber(0));
  EXPECT_EQ(flagsOf(withEmpty), (NumberFlags{false, true, true, false}));
  // An empty date may still hold a time. The difference is then calculated from it, here 1 day,
  // but keeps the flags that mark it as uncertain.
  const ZYMRationalNumber emptyWithTime = dateDifference(dateOf(at(2026, 1, 1), true), dateOf(at(2026, 1, 2)), TAG);
  EXPECT_EQ(emptyWithTime.value(), RationalNumber(1));
  EXPECT_EQ(flagsOf(emptyWithTime), (NumberFlags{false, true, true, false}));
  // An invalid date sets no flags, in contrast to an empty one.
  EXPECT_EQ(flagsOf(dateDifference(ZYMDate::INVALID, dateOf(at(2026, 1, 2)), TAG)),
            (NumberFlags{false, false, false, false}));
  // Not evaluable wins over empty here too, just as in plus.
  EXPECT_EQ(flagsOf(dateDifference(ZYMDate::NOT_EVALUABLE, ZYMDate::EMPTY, TAG)),
            flagsOf(ZYMRationalNumber::NOT_EVALUABLE));
  // Without flags to carry the state, the plain function reports a missing time as not a number.
  EXPECT_TRUE(differenceInUnit(NO_TIME, at(2026, 1, 1), TAG).isNaN());
}

TEST(DateComponentTest, EachUnitReadsItsPart) {
  const ZYMDate date = dateOf(at(2026, 12, 24, 13, 45, 30));
  // The code 7 reads the seconds, matching the way addToDate treats codes it does not know.
  const std::pair<ZeitEinheit, int> parts[] = {{JAHR, 2026}, {MONAT, 12},   {TAG, 24}, {STUNDE, 13},
                                               {MINUTE, 45}, {SEKUNDE, 30}, {7, 30}};
  for (const auto& [unit, expected] : parts) {
    const ZYMRationalNumber component = dateComponent(date, unit);
    EXPECT_EQ(component.value(), RationalNumber(expected)) << "unit " << unit;
    EXPECT_EQ(flagsOf(component), (NumberFlags{false, false, false, false}));
  }
  // Yields 0 with the same two flags as a difference with an empty date, so the 0 must not be
  // taken for a real year.
  const ZYMRationalNumber empty = dateComponent(ZYMDate::EMPTY, JAHR);
  EXPECT_EQ(empty.value(), RationalNumber(0));
  EXPECT_EQ(flagsOf(empty), (NumberFlags{false, true, true, false}));
  EXPECT_EQ(flagsOf(dateComponent(ZYMDate::NOT_EVALUABLE, JAHR)), flagsOf(ZYMRationalNumber::NOT_EVALUABLE));
}

// Impossible numbers give NO_TIME and no exception, so callers have to test the result.
TEST(BuildTimePointTest, DatesAndTimesFromNumbers) {
  EXPECT_EQ(makeDate(29, 2, 2024), at(2024, 2, 29));
  EXPECT_EQ(makeDate(31, 12, 9999), at(9999, 12, 31));
  // The last three rows would look valid if cut to 16 bits: 65537 becomes 1 and 67426 becomes
  // 1890, a year within the range.
  const int invalid[][3] = {{31, 4, 2026},
                            {29, 2, 2026},
                            {0, 1, 2026},
                            {1, 13, 2026},
                            {1, 1, 1399},
                            {-1, 1, 2026},
                            {1, 1, 10000},
                            // Numbers beyond 16 bits do not wrap into range.
                            {65537, 1, 2026},
                            {1, 65537, 2026},
                            {1, 1, 67426}};
  for (const auto& [d, m, y] : invalid) {
    EXPECT_EQ(makeDate(d, m, y), NO_TIME) << d << "." << m << "." << y;
  }
  // A time of day is stored on 1 January 1970; that date is a mere carrier.
  EXPECT_EQ(makeTimeOfDay(23, 59, 59), at(1970, 1, 1, 23, 59, 59));
  EXPECT_EQ(makeTimeOfDay(24, 0, 0), NO_TIME);
  EXPECT_EQ(makeTimeOfDay(0, 60, 0), NO_TIME);
  EXPECT_EQ(makeTimeOfDay(0, 0, -1), NO_TIME);
  // Takes the day from the first argument and the time of day from the second. The 8 o'clock of
  // the first and the 1970 of the second are dropped.
  EXPECT_EQ(combineDateAndTime(at(2026, 12, 24, 8), at(1970, 1, 1, 13, 45, 30)), at(2026, 12, 24, 13, 45, 30));
  EXPECT_EQ(combineDateAndTime(NO_TIME, at(1970, 1, 1, 13)), NO_TIME);
  EXPECT_EQ(combineDateAndTime(at(2026, 12, 24), NO_TIME), NO_TIME);
}

}  // namespace
}  // namespace kelbonrules_54_0
