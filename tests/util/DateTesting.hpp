// Test helpers for the utility library's dates: a builder from all seven
// fields and printers, so that a failed expectation shows the date.
#pragma once

#include <ostream>

#include "util/SimpleDate.hpp"
#include "util/SimpleTime.hpp"
#include "util/VimoDate.hpp"

namespace vimo::util {

inline void PrintTo(const SimpleDate& date, std::ostream* out) { *out << date.format("%d.%m.%Y"); }
inline void PrintTo(const SimpleTime& time, std::ostream* out) { *out << time.format("%H:%M:%S.%X"); }
inline void PrintTo(const VimoDate& date, std::ostream* out) { *out << date.format("%d.%m.%Y %H:%M:%S.%X"); }

namespace testing {

// A date-time with the fields as given, none checked.
inline VimoDate at(int year, int month, int day, int hours, int minutes, int seconds, int milliseconds) {
  VimoDate date("01.01.2000");
  date.setYear(year);
  date.setMonth(month);
  date.setDay(day);
  date.setHours(hours);
  date.setMinutes(minutes);
  date.setSeconds(seconds);
  date.setMilliseconds(milliseconds);
  return date;
}

}  // namespace testing
}  // namespace vimo::util
