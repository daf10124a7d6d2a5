// Calculations on dates for the value API of the rules: adding units,
// differences, components and building time points from numbers.
#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules-runtime/values/RationalNumber.hpp"
#include "rules-runtime/values/ZYMDate.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "rules-runtime/values/ZeitEinheit.hpp"

namespace kelbonrules_54_0 {

// ZYMDate::plus (declared with ZYMDate) is defined with these calculations.

// The time point moved by count units; date units keep the time of day.
// Years and months keep the day of the month, clamped to the target month's
// length; a year step from the last day of a month lands on the last day of
// the target month (28 February 2023 plus one year is 29 February 2024).
// Days, hours, minutes and seconds are exact durations, computed without
// overflow; special time points stay special under them. Throws the date
// library's bad_year (a std::out_of_range) when the result lies outside the
// years 1400 to 9999, for every unit.
boost::posix_time::ptime addToDate(const boost::posix_time::ptime& time, int count, ZeitEinheit unit);

// b minus a in whole units, with the flags of the two dates: a copy of
// ZYMRationalNumber::NOT_EVALUABLE when either is not evaluable; 0 when
// either has no time point; mayBeGreater and mayBeLess tell whether either
// date is empty.
ZYMRationalNumber dateDifference(const ZYMDate& a, const ZYMDate& b, ZeitEinheit unit);

// b minus a in whole units, truncated toward zero. Years and months count
// the whole steps of addToDate from the earlier date that do not pass the
// later one (15.12.2025 to 10.01.2026 is 0 months; 28.02.2023 to 28.02.2024
// is 0 years but 12 months). NaN when either time point is special.
RationalNumber differenceInUnit(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b, ZeitEinheit unit);

// Year, month (1 to 12), day, hour, minute or second of the date; 0 without
// time point; a copy of ZYMRationalNumber::NOT_EVALUABLE when the date is not
// evaluable. mayBeGreater and mayBeLess tell whether the date is empty.
ZYMRationalNumber dateComponent(const ZYMDate& date, ZeitEinheit unit);

// The date at 00:00, or not_a_date_time unless day, month and year form a
// date of the years 1400 to 9999. Never throws.
boost::posix_time::ptime makeDate(int day, int month, int year);
// The time of day on 1 January 1970, or not_a_date_time for an hour above 23
// or a minute or second above 59 (negative values count as above).
boost::posix_time::ptime makeTimeOfDay(int hour, int minute, int second);
// The date of the first argument at the time of day of the second;
// not_a_date_time when either is.
boost::posix_time::ptime combineDateAndTime(const boost::posix_time::ptime& date,
                                            const boost::posix_time::ptime& timeOfDay);

}  // namespace kelbonrules_54_0
