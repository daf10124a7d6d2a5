#include "rules-runtime/values/CalendarDate.hpp"

#include <cstdio>

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "platform/GregorianCalendar.hpp"
#include "rules-runtime/values/RuntimeClock.hpp"
#include "tests/support/DatumTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::at;

// The runtime's clock stands at noon of 1 July of the given year.
class FixedYearTest : public ::testing::Test {
 protected:
  ScopedUtcTimeOverride clock_{at(2026, 7, 1, 12)};
};

struct CalendarCase {
  const char* text;
  const char* pattern;
  bool valid;
};

class CalendarDateTest : public FixedYearTest, public ::testing::WithParamInterface<CalendarCase> {};

TEST_P(CalendarDateTest, TellsExistingDays) {
  EXPECT_EQ(isValidCalendarDate(GetParam().text, GetParam().pattern), GetParam().valid)
      << GetParam().text << " in " << GetParam().pattern;
}

INSTANTIATE_TEST_SUITE_P(
    In2026, CalendarDateTest,
    ::testing::Values(CalendarCase{"260229", "yyMMdd", false},  // 2026 is no leap year
                      CalendarCase{"240229", "yyMMdd", true},
                      CalendarCase{"000229", "yyMMdd", true},  // 2000 is divisible by 400
                      CalendarCase{"270101", "yyMMdd", true},  // 1 January 1927
                      CalendarCase{"310431", "yyMMdd", false}, CalendarCase{"12345", "yyMMdd", false},  // length
                      CalendarCase{"261301", "yyMMdd", false}, CalendarCase{"260100", "yyMMdd", false},
                      CalendarCase{"2a0101", "yyMMdd", false},  // no number
                      CalendarCase{"290224", "ddMMyy", true}, CalendarCase{"29.02.2100", "dd.MM.yyyy", false},
                      CalendarCase{"0229", "MMdd", false},                                 // no year: no leap year
                      CalendarCase{"0131", "MMdd", true}, CalendarCase{"12", "MM", true},  // a month alone
                      CalendarCase{"31", "dd", false},                                     // a day needs its month
                      CalendarCase{"1234", "abcd", false},                                 // no part at all
                      // Only the two-letter forms count: the one-letter ones are not read.
                      CalendarCase{"9.9.2026", "d.M.yyyy", true}));

TEST_F(FixedYearTest, TwoDigitYearWindowEndsWithTheCurrentYear) {
  EXPECT_EQ(currentYear(), 2026);
  EXPECT_EQ(expandTwoDigitYear(0), 2000);
  EXPECT_EQ(expandTwoDigitYear(26), 2026);
  EXPECT_EQ(expandTwoDigitYear(27), 1927);
  EXPECT_EQ(expandTwoDigitYear(99), 1999);
  clock_.set(at(2100, 1, 1, 12));
  EXPECT_EQ(expandTwoDigitYear(0), 2100);
  EXPECT_EQ(expandTwoDigitYear(1), 2001);
  EXPECT_FALSE(isValidCalendarDate("000229", "yyMMdd"));  // 2100 is no leap year
}

TEST(CalendarDateTest, CurrentYearIsTheGermanOne) {
  // 23:30 UTC on New Year's Eve is already the new year in Germany.
  const ScopedUtcTimeOverride clock(at(2026, 12, 31, 23, 30));
  EXPECT_EQ(currentYear(), 2027);
}

TEST(CalendarDateTest, LeapDay) {
  EXPECT_EQ(leapDay(2024), 1);
  EXPECT_EQ(leapDay(2026), 0);
  EXPECT_EQ(leapDay(1900), 0);
  EXPECT_EQ(leapDay(2000), 1);
  EXPECT_EQ(leapDay(-1), 0);
}

// The leap day and the calendar test follow the one rule of leap years.
TEST_F(FixedYearTest, LeapYearsFollowTheOneRule) {
  for (int year = -400; year <= 2400; ++year) {
    const bool leap = kamso::platform::isLeapYear(year);
    EXPECT_EQ(leapDay(year), leap ? 1 : 0) << year;
    if (year >= 0) {
      char text[16];
      std::snprintf(text, sizeof text, "29.02.%04d", year);
      EXPECT_EQ(isValidCalendarDate(text, "dd.MM.yyyy"), leap) << text;
    }
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
