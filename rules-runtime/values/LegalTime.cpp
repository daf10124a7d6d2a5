/*
 * Converts UTC times to German legal time with a fixed zone rule, independent of the machine's own
 * zone setting. The current time comes from the runtime clock and takes the same conversion as a
 * given one. Dates are cut off only after converting, so late UTC evenings already give the next
 * day.
 */
#include "rules-runtime/values/LegalTime.hpp"

#include <boost/date_time/local_time/local_time.hpp>

#include "rules-runtime/values/RuntimeClock.hpp"

namespace kelbonrules_54_0 {

namespace {

boost::local_time::time_zone_ptr utcZone() {
  static const boost::local_time::time_zone_ptr zone(new boost::local_time::posix_time_zone("UTC"));
  return zone;
}

boost::local_time::time_zone_ptr germanZone() {
  // The date library's sign: "+01" is one hour ahead of UTC; the summer part
  // adds one further hour.
  static const boost::local_time::time_zone_ptr zone(
      new boost::local_time::posix_time_zone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00"));
  return zone;
}

}  // namespace

boost::posix_time::ptime currentLocalTime() { return toLocalTime(currentUtcTime()); }

boost::gregorian::date currentLocalDate() { return currentLocalTime().date(); }

boost::posix_time::ptime toLocalTime(const boost::posix_time::ptime& utc) {
  // Special values such as not-a-date-time have no clock time to shift and come back unchanged.
  if (utc.is_special()) return utc;
  const boost::local_time::local_date_time inUtc(utc, utcZone());
  // 12:00 UTC becomes 13:00 in winter and 14:00 in summer.
  return inUtc.local_time_in(germanZone(), boost::posix_time::seconds(0)).local_time();
}

boost::gregorian::date toLocalDate(const boost::posix_time::ptime& utc) { return toLocalTime(utc).date(); }

}  // namespace kelbonrules_54_0
