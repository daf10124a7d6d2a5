#include "rules-runtime/values/ZYMDateRange.hpp"

#include <tuple>

#include "rules-runtime/values/detail/TimeOrder.hpp"

namespace kelbonrules_54_0 {

const ZYMDateRange ZYMDateRange::NOT_EVALUABLE(boost::posix_time::not_a_date_time, boost::posix_time::not_a_date_time,
                                               false, true);
const ZYMDateRange ZYMDateRange::EMPTY(boost::posix_time::not_a_date_time, boost::posix_time::not_a_date_time, true,
                                       false);
const ZYMDateRange ZYMDateRange::INVALID(boost::posix_time::not_a_date_time, boost::posix_time::not_a_date_time,
                                         false, false);

ZYMDateRange::ZYMDateRange(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end, bool isEmpty,
                           bool isNotEvaluable)
    : start_(start), end_(end), empty_(isEmpty), notEvaluable_(isNotEvaluable) {}

bool ZYMDateRange::hasValue() const { return !start_.is_not_a_date_time() && !end_.is_not_a_date_time(); }

bool ZYMDateRange::operator==(const ZYMDateRange& other) const {
  return start_ == other.start_ && end_ == other.end_ && empty_ == other.empty_ &&
         notEvaluable_ == other.notEvaluable_;
}

bool ZYMDateRange::operator<(const ZYMDateRange& other) const {
  if (const int order = detail::compareTimes(start_, other.start_); order != 0) return order < 0;
  if (const int order = detail::compareTimes(end_, other.end_); order != 0) return order < 0;
  return std::tie(empty_, notEvaluable_) < std::tie(other.empty_, other.notEvaluable_);
}

ZYMDateRange ZYMDateRange::asEmpty() const { return ZYMDateRange(start_, end_, true, notEvaluable_); }

}  // namespace kelbonrules_54_0
