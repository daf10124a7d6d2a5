// The combiner that counts the different values of a date, number or text
// field.
#pragma once

#include <cstdint>
#include <set>
#include <type_traits>

#include "rules-runtime/api/Combiner.hpp"
#include "rules-runtime/values/RationalNumber.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"

namespace kelbonrules_54_0 {

// Counts the values that have a value, two being the same when neither is
// less than the other (dates by time point and flags, numbers by value,
// texts by bytes); the first of equal values is kept with its flags. The
// count is mayBeGreater when a value was missing or without value, both
// may-flags through a filter or a held value flagged empty, and not
// evaluable when a held value is. A number that is NaN has no place in the
// order: it is not counted and makes the count mayBeGreater.
template <typename T>
class NumberOfDifferentValuesCombiner : public Combiner<T, ZYMRationalNumber> {
 public:
  ZYMRationalNumber emptyResult() const override { return ZYMRationalNumber::NOT_EVALUABLE; }

  ZYMRationalNumber result(bool open) const override {
    bool notEvaluable = false;
    bool flaggedEmpty = false;
    for (const T& value : values_) {
      notEvaluable = notEvaluable || value.isNotEvaluable();
      flaggedEmpty = flaggedEmpty || value.isEmpty();
    }
    return ZYMRationalNumber(RationalNumber(static_cast<std::int64_t>(values_.size())), notEvaluable,
                             open || incomplete_ || flaggedEmpty, open || flaggedEmpty, false);
  }

  void add(const T& value, const IFormatDefinition*, bool) override {
    if (!value.hasValue() || isNaN(value)) {
      incomplete_ = true;
      return;
    }
    values_.insert(value);
  }

  void addMissing(const IFormatDefinition*) override { incomplete_ = true; }

 private:
  static bool isNaN(const T& value) {
    if constexpr (std::is_same_v<T, ZYMRationalNumber>) {
      return value.value().isNaN();
    } else {
      return false;
    }
  }

  std::set<T> values_;
  bool incomplete_ = false;
};

}  // namespace kelbonrules_54_0
