// A total order on time points that gives not_a_date_time a place.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

namespace kelbonrules_54_0::detail {

// Negative, 0 or positive; not_a_date_time sorts before every time point and
// equals itself (the time points' own comparison leaves it unordered).
inline int compareTimes(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
  const bool aMissing = a.is_not_a_date_time();
  const bool bMissing = b.is_not_a_date_time();
  if (aMissing || bMissing) return static_cast<int>(bMissing) - static_cast<int>(aMissing);
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace kelbonrules_54_0::detail
