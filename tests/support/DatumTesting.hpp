// Printers and small builders for the date tests of the values layer.
#pragma once

#include <ostream>
#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumsTeil.hpp"

namespace kelbonrules_54_0 {

inline void PrintTo(const DatumMitFormat& datum, std::ostream* out) {
  *out << '"' << datum.text() << "\" in \"" << datum.pattern() << '"';
}

inline void PrintTo(const DatumsTeil& part, std::ostream* out) { *out << "DatumsTeil '" << part.letter << '\''; }

namespace testing {

// A time point from its parts, milliseconds included.
inline boost::posix_time::ptime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                   int millis = 0) {
  return boost::posix_time::ptime(
      boost::gregorian::date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                             static_cast<unsigned short>(day)),
      boost::posix_time::time_duration(hour, minute, second) + boost::posix_time::milliseconds(millis));
}

inline const boost::posix_time::ptime NO_TIME{boost::posix_time::not_a_date_time};

}  // namespace testing
}  // namespace kelbonrules_54_0
