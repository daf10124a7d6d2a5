// The calendar at the extreme field values that outside text can carry
// ("31.12.2147483647 23:59:59"): every operation stays defined (the suite runs
// under UndefinedBehaviorSanitizer), results that do not fit saturate, and
// comparisons stay exact.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include <boost/numeric/conversion/cast.hpp>
#include <gtest/gtest.h>

#include "util/Calendar.hpp"
#include "util/SimpleDate.hpp"
#include "util/SimpleTime.hpp"
#include "tests/util/DateTesting.hpp"
#include "util/VimoDate.hpp"

namespace vimo::util {
namespace {

using testing::at;

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Puts a date on one linear scale of days, so that the tests can check moves by plain addition.
std::int64_t dayNumberOf(const SimpleDate& date) { return dayNumber(date.getYear(), date.getMonth(), date.getDay()); }

// Where a move by `days` must land: exactly there, or on the first or last day
// whose year is an int.
std::int64_t expectedDayNumber(const SimpleDate& start, std::int64_t days) {
  // The sum is formed in 64 bits, where it has ample room: the last day of year INT_MAX is roughly
  // 7.8e11 days from year 0. Clamping comes after the addition, so a start near a limit is handled
  // like one far away.
  return std::clamp(dayNumberOf(start) + days, dayNumber(INT_MIN, 1, 1), dayNumber(INT_MAX, 12, 31));
}

// Names the one field that withField replaces; each value needs its case in the switch there.
enum class Field { Year, Month, Day, Hours, Minutes, Seconds, Milliseconds };

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct ExtremeCase {
  const char* name;
  Field field;
  int value;
};

// 5 March 2026, 09:07:03.045 with one field replaced.
VimoDate withField(const ExtremeCase& c) {
  // Six ordinary fields around the extreme one mean that a failure points to the field named in
  // the case.
  VimoDate date = at(2026, 3, 5, 9, 7, 3, 45);
  switch (c.field) {
    case Field::Year:
      date.setYear(c.value);
      break;
    case Field::Month:
      date.setMonth(c.value);
      break;
    case Field::Day:
      date.setDay(c.value);
      break;
    case Field::Hours:
      date.setHours(c.value);
      break;
    case Field::Minutes:
      date.setMinutes(c.value);
      break;
    case Field::Seconds:
      date.setSeconds(c.value);
      break;
    case Field::Milliseconds:
      date.setMilliseconds(c.value);
      break;
  }
  return date;
}

class CalendarExtremesTest : public ::testing::TestWithParam<ExtremeCase> {};

// The calls cast to void have no expected value; they run so that the sanitizer can catch
// undefined arithmetic in them.
TEST_P(CalendarExtremesTest, DerivedValuesAndComparisons) {
  const VimoDate date = withField(GetParam());
  const VimoDate base = at(2026, 3, 5, 9, 7, 3, 45);
  (void)dayNumber(date.getYear(), date.getMonth(), date.getDay());
  (void)date.dayOfYear();
  (void)monthOfDayOfYear(date.getDay(), date.getYear());
  (void)isLeapYear(date.getYear());
  EXPECT_EQ(date, date);
  // Comparing 0 with an ordering reverses it: if base <=> date is less, the right side is greater,
  // which date <=> base must then be.
  EXPECT_EQ(date <=> base, 0 <=> (base <=> date));
  // Saturation keeps the order of the millisecond values, if not its strictness.
  if (date < base) {
    EXPECT_LE(date.toMilliseconds(), base.toMilliseconds());
  } else {
    EXPECT_GE(date.toMilliseconds(), base.toMilliseconds());
  }
  // The reference to SimpleDate selects the comparison and the milliseconds of the date part,
  // apart from those of VimoDate.
  const SimpleDate& day = date;
  EXPECT_EQ(day <=> static_cast<const SimpleDate&>(base), 0 <=> (static_cast<const SimpleDate&>(base) <=> day));
  (void)day.toMilliseconds();
  (void)date.toMillisecondsOfDay();
  (void)date.toSecondsOfDay();
  EXPECT_FALSE(date.format("%c %C %d %D %e %F %m %y %Y %H %I %M %p %r %R %S %T %X").empty());
}

TEST_P(CalendarExtremesTest, MovesAreExactOrStopAtTheLastRepresentableDay) {
  const VimoDate date = withField(GetParam());
  // INT_MIN is the case that can't be negated as an int. The expected value for the subtraction
  // therefore widens first and moves by +2147483648 days.
  for (const int days : {INT_MIN, -1, 0, 1, INT_MAX}) {
    EXPECT_EQ(dayNumberOf(date + days), expectedDayNumber(date, days)) << days;
    EXPECT_EQ(dayNumberOf(date - days), expectedDayNumber(date, -std::int64_t{days})) << days;
    // Runs the other forms of the move without checking the result. The date need not come back to
    // its start, since a move that stopped at a limit is not undone by the opposite one.
    SimpleDate moved = date;
    moved += days;
    moved -= days;
    moved.addDays(days);
    moved.subtractDays(days);
  }
  // The extreme value now also serves as the amount, as year, month and day alike. Such a triple
  // is expected to move the date by dayNumber(v, v, v) days, so with INT_MAX it ends on the last
  // day.
  const int v = GetParam().value;
  SimpleDate moved = date;
  moved.addDate(v, v, v);
  EXPECT_EQ(dayNumberOf(moved), expectedDayNumber(date, dayNumber(v, v, v)));
  moved = date;
  moved.subtractDate(v, v, v);
  EXPECT_EQ(dayNumberOf(moved), expectedDayNumber(date, -dayNumber(v, v, v)));
  // Through this reference the operators of SimpleDate are used, which must agree with addDate and
  // subtractDate.
  const SimpleDate& day = date;
  EXPECT_EQ(dayNumberOf(day + SimpleDate(v, v, v)), expectedDayNumber(date, dayNumber(v, v, v)));
  EXPECT_EQ(dayNumberOf(day - SimpleDate(v, v, v)), expectedDayNumber(date, -dayNumber(v, v, v)));
}

TEST_P(CalendarExtremesTest, TimeArithmeticAndTheCarriedDays) {
  const VimoDate date = withField(GetParam());
  const int v = GetParam().value;
  SimpleTime time = date;
  // The time part alone reports how many days it carries. The full add must move the date by the
  // triple and that carry in one sum, limited once at the end, and leave the same time of day.
  const int carried = time.add(v, v, v, v);
  VimoDate added = date;
  added.add(v, v, v, v, v, v, v);
  EXPECT_EQ(dayNumberOf(added), expectedDayNumber(date, dayNumber(v, v, v) + carried));
  EXPECT_EQ(added.toMillisecondsOfDay(), time.toMillisecondsOfDay());

  time = date;
  const int borrowed = time.subtract(v, v, v, v);
  VimoDate subtracted = date;
  subtracted.subtract(v, v, v, v, v, v, v);
  // The borrowed days are already signed, -1 for one day back, so they are added while the triple
  // is negated.
  EXPECT_EQ(dayNumberOf(subtracted), expectedDayNumber(date, borrowed - dayNumber(v, v, v)));
  (void)(time + date);
  (void)(time - date);
}

TEST_P(CalendarExtremesTest, DifferencesAreExactOrOverflowAsDocumented) {
  const VimoDate date = withField(GetParam());
  // The three partners are the unchanged base and both ends of the year range, so that short and
  // very long distances occur.
  for (const VimoDate& other :
       {at(2026, 3, 5, 9, 7, 3, 45), at(INT_MIN, 1, 1, 0, 0, 0, 0), at(INT_MAX, 12, 31, 23, 59, 59, 999)}) {
    try {
      const DateDifference there = date.difference(other);
      const DateDifference back = other.difference(date);
      // The parts are compared as magnitudes, equal in both directions; `positive` is left out of
      // the comparison.
      EXPECT_EQ(there.days, back.days);
      EXPECT_EQ(there.hours, back.hours);
      EXPECT_EQ(there.minutes, back.minutes);
      EXPECT_EQ(there.seconds, back.seconds);
      EXPECT_EQ(there.milliseconds, back.milliseconds);
    } catch (const boost::numeric::positive_overflow&) {
      EXPECT_THROW(other.difference(date), boost::numeric::positive_overflow);
    }
  }
}

// Each of the seven fields appears with INT_MIN, 0 and INT_MAX, which makes 21 cases for every
// TEST_P above.
const ExtremeCase kExtremeCases[] = {
    {"YearMin", Field::Year, INT_MIN},
    {"YearZero", Field::Year, 0},
    {"YearMax", Field::Year, INT_MAX},
    {"MonthMin", Field::Month, INT_MIN},
    {"MonthZero", Field::Month, 0},
    {"MonthMax", Field::Month, INT_MAX},
    {"DayMin", Field::Day, INT_MIN},
    {"DayZero", Field::Day, 0},
    {"DayMax", Field::Day, INT_MAX},
    {"HoursMin", Field::Hours, INT_MIN},
    {"HoursZero", Field::Hours, 0},
    {"HoursMax", Field::Hours, INT_MAX},
    {"MinutesMin", Field::Minutes, INT_MIN},
    {"MinutesZero", Field::Minutes, 0},
    {"MinutesMax", Field::Minutes, INT_MAX},
    {"SecondsMin", Field::Seconds, INT_MIN},
    {"SecondsZero", Field::Seconds, 0},
    {"SecondsMax", Field::Seconds, INT_MAX},
    {"MillisecondsMin", Field::Milliseconds, INT_MIN},
    {"MillisecondsZero", Field::Milliseconds, 0},
    {"MillisecondsMax", Field::Milliseconds, INT_MAX},
};

INSTANTIATE_TEST_SUITE_P(EveryField, CalendarExtremesTest, ::testing::ValuesIn(kExtremeCases),
                         [](const ::testing::TestParamInfo<ExtremeCase>& test) { return test.param.name; });

TEST(CalendarSaturationTest, ResultsBeyondTheirTypeStopAtItsLimits) {
  // About 7.8e11 days of 86400000 ms are some 6.8e19, beyond the 9.2e18 that 64 bits can hold.
  EXPECT_EQ(SimpleDate(INT_MAX, 12, 31).toMilliseconds(), kInt64Max);
  EXPECT_EQ(SimpleDate(INT_MIN, 1, 1).toMilliseconds(), kInt64Min);
  EXPECT_EQ(at(INT_MAX, 12, 31, 23, 59, 59, 999).toMilliseconds(), kInt64Max);
  EXPECT_EQ(at(INT_MIN, 1, 1, 0, 0, 0, INT_MIN).toMilliseconds(), kInt64Min);
  // Before 1 December 2026 lie 334 days. Added to INT_MAX they exceed an int and the result stops
  // there; added to INT_MIN they still fit, so the next line expects the exact sum.
  EXPECT_EQ(SimpleDate(2026, 12, INT_MAX).dayOfYear(), INT_MAX);
  EXPECT_EQ(SimpleDate(2026, 12, INT_MIN).dayOfYear(), INT_MIN + 334);

  // The moves go by days and not by milliseconds, so the third row gets an exact result in a year
  // whose milliseconds would saturate.
  const struct {
    const char* name;
    SimpleDate moved;
    const char* result;
  } moves[] = {
      {"LastDayStays", SimpleDate(INT_MAX, 12, 31) + 1, "31.12.2147483647"},
      {"FirstDayStays", SimpleDate(INT_MIN, 1, 1) - 1, "01.01.-2147483648"},
      {"BeyondTheMillisecondRange", SimpleDate(INT_MAX, 1, 1) + 1, "02.01.2147483647"},
      {"TripleOfMaxima", SimpleDate(2026, 1, 1) + SimpleDate(INT_MAX, INT_MAX, INT_MAX), "31.12.2147483647"},
      {"TripleOfMaximaBack", SimpleDate(2026, 1, 1) - SimpleDate(INT_MAX, INT_MAX, INT_MAX), "01.01.-2147483648"},
  };
  for (const auto& c : moves) {
    EXPECT_EQ(c.moved.toString(), c.result) << c.name;
  }
}

TEST(CalendarSaturationTest, ComparisonsStayExactWhereTheMillisecondsSaturate) {
  // Both dates have the same saturated millisecond value, so this order can come out right just by
  // comparing without it.
  EXPECT_LT(SimpleDate(INT_MAX, 1, 1), SimpleDate(INT_MAX, 1, 2));
  EXPECT_NE(SimpleDate(INT_MIN, 1, 1), SimpleDate(INT_MIN, 1, 2));
  EXPECT_LT(at(INT_MAX, 12, 31, 0, 0, 0, 0), at(INT_MAX, 12, 31, 0, 0, 0, 1));
  EXPECT_GT(at(INT_MIN, 1, 2, 0, 0, 0, 0), at(INT_MIN, 1, 1, 23, 59, 59, 999));
  // A time of day beyond one day carries into the date.
  EXPECT_EQ(at(INT_MAX, 1, 1, 0, 0, 0, 86400000), at(INT_MAX, 1, 2, 0, 0, 0, 0));
}

TEST(CalendarSaturationTest, DifferencesUpToTheLargestDayCount) {
  const VimoDate start = at(2026, 1, 1, 12, 0, 0, 0);
  // INT_MAX days are about 5.9 million years, well inside the year range, so the move is exact and
  // the distance is the largest that fits.
  const DateDifference longest = (start + INT_MAX).difference(start);
  EXPECT_TRUE(longest.positive);
  EXPECT_EQ(longest.days, INT_MAX);
  EXPECT_EQ(longest.hours, 0);
  // Evaluated from the left as two moves of a date, so INT_MAX + 1 is never formed as an int.
  EXPECT_THROW((start + INT_MAX + 1).difference(start), boost::numeric::positive_overflow);
  EXPECT_THROW(at(INT_MAX, 12, 31, 0, 0, 0, 0).difference(at(INT_MIN, 1, 1, 0, 0, 0, 0)),
               boost::numeric::positive_overflow);
}

TEST(CalendarSaturationTest, DaysCarriedByTheTimeJoinALargestDay) {
  VimoDate date = at(2026, 1, 1, 23, 30, 0, 0);
  // 23:30 plus one hour is 00:30 with one day carried. That day joins INT_MAX days, a sum that an
  // int can't hold, so the expected value is built from 64-bit day numbers.
  date.add(0, 0, INT_MAX, 1, 0, 0, 0);
  EXPECT_EQ(dayNumberOf(date), dayNumber(2026, 1, 1) + dayNumber(0, 0, INT_MAX) + 1);
  EXPECT_EQ(date.format("%H:%M"), "00:30");
  date = at(2026, 1, 1, 0, 30, 0, 0);
  // The mirror case: 00:30 minus one hour is 23:30 of the day before, one day further back than
  // INT_MAX days.
  date.subtract(0, 0, INT_MAX, 1, 0, 0, 0);
  EXPECT_EQ(dayNumberOf(date), dayNumber(2026, 1, 1) - dayNumber(0, 0, INT_MAX) - 1);
  EXPECT_EQ(date.format("%H:%M"), "23:30");
}

}  // namespace
}  // namespace vimo::util
