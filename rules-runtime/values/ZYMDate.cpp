/*
 * Combines and orders dates that may lack a time point, with the missing-value and not-evaluable
 * flags kept apart from the time itself.
 */
#include "rules-runtime/values/ZYMDate.hpp"

#include <tuple>

#include "rules-runtime/values/detail/TimeOrder.hpp"

namespace kelbonrules_54_0 {

namespace {
constexpr boost::posix_time::ptime NO_TIME(boost::posix_time::not_a_date_time);
}

constinit const ZYMDate ZYMDate::NOT_EVALUABLE(NO_TIME, false, true);
constinit const ZYMDate ZYMDate::EMPTY(NO_TIME, true, false);
constinit const ZYMDate ZYMDate::INVALID(NO_TIME, false, false);

bool ZYMDate::hasValue() const { return !time_.is_not_a_date_time(); }

bool ZYMDate::operator==(const ZYMDate& other) const {
  return time_ == other.time_ && empty_ == other.empty_ && notEvaluable_ == other.notEvaluable_;
}

bool ZYMDate::operator<(const ZYMDate& other) const {
  const int order = detail::compareTimes(time_, other.time_);
  if (order != 0) return order < 0;
  return std::tie(empty_, notEvaluable_) < std::tie(other.empty_, other.notEvaluable_);
}

ZYMDate ZYMDate::max(const ZYMDate& other) const { return pick(other, true); }

ZYMDate ZYMDate::min(const ZYMDate& other) const { return pick(other, false); }

// Does the work of max and min. Equal time points keep this date's, and two dates without one give
// a result without one. EMPTY.max(d) yields d's time point with isEmpty set, so a result can hold
// a time and still count as empty.
ZYMDate ZYMDate::pick(const ZYMDate& other, bool later) const {
  if (notEvaluable_ || other.notEvaluable_) return NOT_EVALUABLE;
  boost::posix_time::ptime time = time_;
  // Missing time points are settled first, so the comparison below sees only real ones.
  if (!hasValue()) {
    time = other.time_;
  } else if (other.hasValue() && (later ? other.time_ > time_ : other.time_ < time_)) {
    time = other.time_;
  }
  return ZYMDate(time, empty_ || other.empty_, false);
}

ZYMDate ZYMDate::asEmpty() const { return ZYMDate(time_, true, notEvaluable_); }

}  // namespace kelbonrules_54_0
