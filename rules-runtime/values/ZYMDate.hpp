// Date-time values of the rules.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/values/ZYMValue.hpp"

namespace kelbonrules_54_0 {

// A date and time of a field, not_a_date_time when there is none, with the
// flags of the field ("isEmpty": no value; "isNotEvaluable": the identifier
// cannot be evaluated).
class ZYMDate : public ZYMValue {
 public:
  // No time point; flags (isEmpty, isNotEvaluable) (0, 1), (1, 0) and (0, 0).
  // Built before any dynamic initialisation runs.
  static const ZYMDate NOT_EVALUABLE;
  static const ZYMDate EMPTY;
  static const ZYMDate INVALID;

  constexpr ZYMDate(const boost::posix_time::ptime& time, bool isEmpty, bool isNotEvaluable)
      : time_(time), empty_(isEmpty), notEvaluable_(isNotEvaluable) {}

  const boost::posix_time::ptime& time() const { return time_; }

  bool isNotEvaluable() const override { return notEvaluable_; }
  bool isEmpty() const override { return empty_; }
  // True when the time point is not not_a_date_time.
  bool hasValue() const override;

  // Time point and both flags equal.
  bool operator==(const ZYMDate& other) const;
  // Orders by time point, then isEmpty, then isNotEvaluable (false first).
  // not_a_date_time sorts before every time point, so the order is strict
  // and weak and sets of dates may hold dates without time point.
  bool operator<(const ZYMDate& other) const;

  // The later (max) or earlier (min) time point; a copy of NOT_EVALUABLE when
  // either date is not evaluable. A date without time point yields to one
  // with; isEmpty is the OR of both.
  ZYMDate max(const ZYMDate& other) const;
  ZYMDate min(const ZYMDate& other) const;

  // A copy with isEmpty set.
  ZYMDate asEmpty() const;

 private:
  ZYMDate pick(const ZYMDate& other, bool later) const;

  boost::posix_time::ptime time_;
  bool empty_;
  bool notEvaluable_;
};

}  // namespace kelbonrules_54_0
