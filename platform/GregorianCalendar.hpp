// The one rule of leap years and the month lengths of the proleptic Gregorian
// calendar, shared by the utility library's calendar and the rules runtime's
// dates. Years are astronomical: year 0 and year -4 are leap years.
#pragma once

namespace kamso::platform {

// Divisible by 400, or by 4 and not by 100; for every year, negative ones too.
constexpr bool isLeapYear(long long year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days of the month (1 to 12) of a common or a leap year.
constexpr int monthLength(int month, bool leapYear) {
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear ? 29 : lengths[month - 1];
}

// Days of the month (1 to 12) in the year.
constexpr int daysInMonth(long long year, int month) { return monthLength(month, isLeapYear(year)); }

}  // namespace kamso::platform
