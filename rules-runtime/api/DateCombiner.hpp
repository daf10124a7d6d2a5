// Combiners of the latest and the earliest date of a date field.
#pragma once

#include "rules-runtime/api/Combiner.hpp"
#include "rules-runtime/values/ZYMDate.hpp"

namespace kelbonrules_54_0::DateCombiner {

// Folds every value into an accumulator (INVALID at first) with combine;
// empty and not evaluable values take part, so the accumulator carries
// their flags (ZYMDate::max and min). The result is isEmpty when
// occurrences were missing or a filter took part.
class DateCombiner : public Combiner<ZYMDate, ZYMDate> {
 public:
  ZYMDate emptyResult() const override { return ZYMDate::NOT_EVALUABLE; }
  ZYMDate result(bool open) const override { return open || missing_ ? accumulator_.asEmpty() : accumulator_; }
  void add(const ZYMDate& value, const IFormatDefinition*, bool) override { accumulator_ = combine(value); }
  void addMissing(const IFormatDefinition*) override { missing_ = true; }

  // The accumulator with value folded in.
  virtual ZYMDate combine(const ZYMDate& value) const = 0;

 protected:
  const ZYMDate& accumulator() const { return accumulator_; }

 private:
  ZYMDate accumulator_ = ZYMDate::INVALID;
  bool missing_ = false;
};

// The latest date.
class MaxValueCombiner : public DateCombiner {
 public:
  ZYMDate combine(const ZYMDate& value) const override { return accumulator().max(value); }
};

// The earliest date.
class MinValueCombiner : public DateCombiner {
 public:
  ZYMDate combine(const ZYMDate& value) const override { return accumulator().min(value); }
};

}  // namespace kelbonrules_54_0::DateCombiner
