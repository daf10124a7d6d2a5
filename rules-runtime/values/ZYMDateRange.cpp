/*
 * Defines the shared constants, equality and ordering of date ranges, in which a missing bound and
 * the two flags are independent states.
 */
#include "rules-runtime/values/ZYMDateRange.hpp"

#include <tuple>

#include "rules-runtime/values/detail/TimeOrder.hpp"

namespace kelbonrules_54_0 {

namespace {
constexpr boost::posix_time::ptime NO_TIME(boost::posix_time::not_a_date_time);
}

constinit const ZYMDateRange ZYMDateRange::NOT_EVALUABLE(NO_TIME, NO_TIME, false, true);
constinit const ZYMDateRange ZYMDateRange::EMPTY(NO_TIME, NO_TIME, true, false);
constinit const ZYMDateRange ZYMDateRange::INVALID(NO_TIME, NO_TIME, false, false);

// A range with just one bound has no value here, yet equality and ordering still take that bound
// into account.
bool ZYMDateRange::hasValue() const { return !start_.is_not_a_date_time() && !end_.is_not_a_date_time(); }

bool ZYMDateRange::operator==(const ZYMDateRange& other) const {
  return start_ == other.start_ && end_ == other.end_ && empty_ == other.empty_ && notEvaluable_ == other.notEvaluable_;
}

bool ZYMDateRange::operator<(const ZYMDateRange& other) const {
  // The first differing key decides: of two ranges with the same start, the one without an end
  // comes first, whatever the flags say.
  if (const int order = detail::compareTimes(start_, other.start_); order != 0) return order < 0;
  if (const int order = detail::compareTimes(end_, other.end_); order != 0) return order < 0;
  return std::tie(empty_, notEvaluable_) < std::tie(other.empty_, other.notEvaluable_);
}

ZYMDateRange ZYMDateRange::asEmpty() const { return ZYMDateRange(start_, end_, true, notEvaluable_); }

}  // namespace kelbonrules_54_0
