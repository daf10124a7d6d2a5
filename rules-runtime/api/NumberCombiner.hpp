// Combiners of the first, smallest and largest value and of the sum of a
// number field.
#pragma once

#include "rules-runtime/api/Combiner.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"

namespace kelbonrules_54_0::NumberCombiner {

// Folds the values into an accumulator (0, flags clear) with combine. With
// checkStatus, a 0 that is not evaluable or may be greater or less (the
// number of an empty field) counts as a missing occurrence instead. An
// aggregate that missed occurrences may be greater or less as the subclass
// says, and both when nothing was folded; a filter makes it both.
class NumberCombiner : public Combiner<ZYMRationalNumber, ZYMRationalNumber> {
 public:
  ZYMRationalNumber emptyResult() const override { return ZYMRationalNumber::NOT_EVALUABLE; }
  ZYMRationalNumber result(bool open) const override;
  void add(const ZYMRationalNumber& value, const IFormatDefinition* format, bool checkStatus) override;
  void addMissing(const IFormatDefinition* format) override;

  // The accumulator with value folded in.
  virtual ZYMRationalNumber combine(const ZYMRationalNumber& value) const = 0;
  // Whether a missing occurrence may make the aggregate greater.
  virtual bool mayBeGreaterIfIncomplete() const = 0;
  // Whether a missing occurrence of a field of this format may make the
  // aggregate less.
  virtual bool mayBeLessIfIncomplete(const IFormatDefinition* format) const = 0;

 protected:
  const ZYMRationalNumber& accumulator() const { return accumulator_; }
  bool noneYet() const { return noneYet_; }
  bool incomplete() const { return incomplete_; }

 private:
  bool incomplete_ = false;
  bool missingMayBeLess_ = false;
  bool noneYet_ = true;
  ZYMRationalNumber accumulator_{0, false, false, false, false};
};

// The first value folded in.
class FirstValueCombinerNumber : public NumberCombiner {
 public:
  ZYMRationalNumber combine(const ZYMRationalNumber& value) const override;
  // A missing occurrence before the first value could have held it.
  bool mayBeGreaterIfIncomplete() const override { return noneYet() && incomplete(); }
  bool mayBeLessIfIncomplete(const IFormatDefinition*) const override { return noneYet() && incomplete(); }
};

// The smallest value; a missing one could only lower it.
class MinWertCombiner : public NumberCombiner {
 public:
  ZYMRationalNumber combine(const ZYMRationalNumber& value) const override;
  bool mayBeGreaterIfIncomplete() const override { return false; }
  bool mayBeLessIfIncomplete(const IFormatDefinition*) const override { return true; }
};

// The largest value; a missing one could only raise it.
class MaxWertCombiner : public NumberCombiner {
 public:
  ZYMRationalNumber combine(const ZYMRationalNumber& value) const override;
  bool mayBeGreaterIfIncomplete() const override { return true; }
  bool mayBeLessIfIncomplete(const IFormatDefinition*) const override { return false; }
};

// The sum; a missing value lowers it only when the field may be negative,
// which a number format without minus sign rules out.
class SummeCombiner : public NumberCombiner {
 public:
  ZYMRationalNumber combine(const ZYMRationalNumber& value) const override { return accumulator() + value; }
  bool mayBeGreaterIfIncomplete() const override { return true; }
  bool mayBeLessIfIncomplete(const IFormatDefinition* format) const override;
};

}  // namespace kelbonrules_54_0::NumberCombiner
