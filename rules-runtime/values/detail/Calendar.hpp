// Month lengths and the checked building of a date, shared by the runtime's
// date parser, calendar test, partially known dates and date arithmetic.
#pragma once

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace kelbonrules_54_0::detail {

// Gregorian leap year: divisible by 400, or by 4 and not by 100.
constexpr bool isLeapYear(long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days of the month (1..12) in the year; February has 29 in leap years.
constexpr int daysInMonth(long year, int month) {
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// The date of year, month and day. The parts are checked in this order, so
// that the exception does not depend on evaluation order: month (bad_month),
// year (bad_year, outside 1400..9999), day (bad_day_of_month, outside 1..31
// or beyond the month's length).
boost::gregorian::date makeGregorianDate(long year, long month, long day);

}  // namespace kelbonrules_54_0::detail
