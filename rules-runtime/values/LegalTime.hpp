// German legal time (CET, and CEST from the last Sunday of March to the last
// Sunday of October), computed from UTC whatever time zone the machine is
// set to.
#pragma once

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace kelbonrules_54_0 {

// The present German wall-clock time, to the second, from currentUtcTime()
// (RuntimeClock.hpp). Throws std::runtime_error "could not convert calendar
// time to UTC time" when the system clock fails. Safe from any thread.
boost::posix_time::ptime currentLocalTime();
// The date part of currentLocalTime().
boost::gregorian::date currentLocalDate();

// The German wall-clock time of a UTC time point (no zone attached). Summer
// time begins and ends at 01:00 UTC; a special value stays special.
boost::posix_time::ptime toLocalTime(const boost::posix_time::ptime& utc);
// The date part of toLocalTime(utc).
boost::gregorian::date toLocalDate(const boost::posix_time::ptime& utc);

}  // namespace kelbonrules_54_0
