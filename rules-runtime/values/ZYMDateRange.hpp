// Date-range values of the rules.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/values/ZYMValue.hpp"

namespace kelbonrules_54_0 {

// The start and end of a date-range field, each not_a_date_time when absent,
// with the flags of the field ("isEmpty": no value; "isNotEvaluable": the
// identifier cannot be evaluated).
class ZYMDateRange : public ZYMValue {
 public:
  // No bounds; flags (isEmpty, isNotEvaluable) (0, 1), (1, 0) and (0, 0).
  // Built before any dynamic initialisation runs.
  static const ZYMDateRange NOT_EVALUABLE;
  static const ZYMDateRange EMPTY;
  static const ZYMDateRange INVALID;

  constexpr ZYMDateRange(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end, bool isEmpty,
                         bool isNotEvaluable)
      : start_(start), end_(end), empty_(isEmpty), notEvaluable_(isNotEvaluable) {}

  const boost::posix_time::ptime& start() const { return start_; }
  const boost::posix_time::ptime& end() const { return end_; }

  bool isNotEvaluable() const override { return notEvaluable_; }
  bool isEmpty() const override { return empty_; }
  // True when neither bound is not_a_date_time.
  bool hasValue() const override;

  // Both bounds and both flags equal.
  bool operator==(const ZYMDateRange& other) const;
  bool operator!=(const ZYMDateRange& other) const { return !(*this == other); }
  // Orders by start, end, isEmpty, isNotEvaluable; a missing bound sorts
  // before every time point.
  bool operator<(const ZYMDateRange& other) const;

  // A copy with isEmpty set.
  ZYMDateRange asEmpty() const;

 private:
  boost::posix_time::ptime start_;
  boost::posix_time::ptime end_;
  bool empty_;
  bool notEvaluable_;
};

}  // namespace kelbonrules_54_0
