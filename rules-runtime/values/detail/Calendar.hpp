// Month lengths and the checked building of a date, shared by the runtime's
// date parser, calendar test, partially known dates and date arithmetic.
#pragma once

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "platform/GregorianCalendar.hpp"

namespace kelbonrules_54_0::detail {

// Days of the month (1..12) in the year; February has 29 in leap years.
using kamso::platform::daysInMonth;

// The date of year, month and day. The parts are checked in this order, so
// that the exception does not depend on evaluation order: month (bad_month),
// year (bad_year, outside 1400..9999), day (bad_day_of_month, outside 1..31
// or beyond the month's length).
boost::gregorian::date makeGregorianDate(long year, long month, long day);

}  // namespace kelbonrules_54_0::detail
