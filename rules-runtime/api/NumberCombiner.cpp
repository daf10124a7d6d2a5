/*
 * Folds the numbers of a field's occurrences and tracks how far missing ones could move the
 * aggregate. The base class owns the accumulator and the flags; the subclasses supply the folding
 * step and the direction of the doubt.
 */
#include "rules-runtime/api/NumberCombiner.hpp"

#include "rules-runtime/formats/FormatDefinitionZahl.hpp"

namespace kelbonrules_54_0::NumberCombiner {

ZYMRationalNumber NumberCombiner::result(bool open) const {
  const RationalNumber& value = accumulator_.value();
  if (open) return ZYMRationalNumber(value, false, true, true, false);
  if (!incomplete_) return accumulator_;
  return ZYMRationalNumber(value, false, noneYet_ || mayBeGreaterIfIncomplete(), missingMayBeLess_ || noneYet_, false);
}

void NumberCombiner::add(const ZYMRationalNumber& value, const IFormatDefinition* format, bool checkStatus) {
  // A NaN compares unequal to 0, so it is folded.
  const bool standsForNoValue = value.isNotEvaluable() || value.mayBeGreater() || value.mayBeLess();
  // A 0 without these flags is a real value: the minimum of 5 and such a 0 is 0.
  if (checkStatus && value.value() == 0 && standsForNoValue) {
    addMissing(format);
    return;
  }
  accumulator_ = combine(value);
  noneYet_ = false;
}

void NumberCombiner::addMissing(const IFormatDefinition* format) {
  // Set before the next line, since FirstValueCombinerNumber reads incomplete() to answer
  // mayBeLessIfIncomplete.
  incomplete_ = true;
  missingMayBeLess_ = missingMayBeLess_ || mayBeLessIfIncomplete(format);
}

ZYMRationalNumber FirstValueCombinerNumber::combine(const ZYMRationalNumber& value) const {
  return noneYet() ? value : accumulator();
}

ZYMRationalNumber MinWertCombiner::combine(const ZYMRationalNumber& value) const {
  return noneYet() ? value : accumulator().min(value);
}

ZYMRationalNumber MaxWertCombiner::combine(const ZYMRationalNumber& value) const {
  return noneYet() ? value : accumulator().max(value);
}

bool SummeCombiner::mayBeLessIfIncomplete(const IFormatDefinition* format) const {
  // A null format or one of another type yields null and counts as possibly negative.
  const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
  return zahl == nullptr || zahl->isVorzeichenErlaubt();
}

}  // namespace kelbonrules_54_0::NumberCombiner
