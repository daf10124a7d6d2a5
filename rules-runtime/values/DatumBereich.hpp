// A date range with valid bounds, for overlap tests of the rules.
#pragma once

#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace kelbonrules_54_0 {

class ValidationLogger;

// A range from its first to its last day ("Datumsbereich").
class DatumBereich {
 public:
  // Throws std::runtime_error when start or end is not_a_date_time. The
  // run's logger is taken as the rules pass it and not kept: a range writes
  // no log.
  DatumBereich(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end,
               const ValidationLogger& logger);

  const boost::posix_time::ptime& start() const { return start_; }
  const boost::posix_time::ptime& end() const { return end_; }

  // The start does not lie after the end.
  bool isWellFormed() const;
  // Both ranges are well formed and share at least one day.
  bool overlaps(const DatumBereich& other) const;
  // The range overlaps at least one range of the list; false for none.
  bool overlapsAny(const std::vector<DatumBereich>& others) const;

 private:
  boost::posix_time::ptime start_;
  boost::posix_time::ptime end_;
};

}  // namespace kelbonrules_54_0
