/*
 * Checks the leap-year rule and the month lengths of the Gregorian calendar, year 0 and negative
 * years included, first by single years and then by counting over whole 400-year cycles.
 */
#include "platform/GregorianCalendar.hpp"

#include <gtest/gtest.h>

namespace kamso::platform {
namespace {

TEST(GregorianCalendarTest, LeapYearsOfTheOneRule) {
  const struct {
    long long year;
    bool leap;
  } cases[] = {{-400, true},  {-100, false}, {-4, true},   {-1, false},   {0, true},     {4, true},
               {1900, false}, {2000, true},  {2024, true}, {2026, false}, {2100, false}, {2400, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
  }
}

TEST(GregorianCalendarTest, MonthLengths) {
  const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(monthLength(month, false), common[month - 1]) << month;
    EXPECT_EQ(monthLength(month, true), month == 2 ? 29 : common[month - 1]) << month;
  }
  EXPECT_EQ(daysInMonth(2024, 2), 29);
  EXPECT_EQ(daysInMonth(1900, 2), 28);
  // Year 0 is divisible by 400, so it is a leap year.
  EXPECT_EQ(daysInMonth(0, 2), 29);
}

// Every year of a 400-year cycle has 365 or 366 days, 97 of them the longer.
TEST(GregorianCalendarTest, FourHundredYearsHold97LeapYears) {
  // Of 400 years 100 are divisible by 4, less 4 centuries, plus the one divisible by 400: 97. The
  // start at -400 covers negative remainders.
  for (const long long start : {-400LL, 0LL, 2000LL}) {
    int leapYears = 0;
    for (long long year = start; year < start + 400; ++year) {
      leapYears += isLeapYear(year) ? 1 : 0;
    }
    EXPECT_EQ(leapYears, 97) << start;
  }
}

}  // namespace
}  // namespace kamso::platform
