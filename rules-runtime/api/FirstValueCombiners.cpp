/*
 * Scans occurrences in the order they are added and settles on the first usable one. For dates and
 * ranges, flags met on the way are remembered and result merges them in; the text combiner just
 * keeps or skips.
 */
#include "rules-runtime/api/FirstValueCombiners.hpp"

namespace kelbonrules_54_0 {

ZYMDate FirstValueCombinerDate::result(bool open) const {
  if (sawNotEvaluable_) return ZYMDate::NOT_EVALUABLE;
  const bool none = time_.is_not_a_date_time();
  return ZYMDate(time_, sawEmpty_ || open || (none && missing_), false);
}

void FirstValueCombinerDate::add(const ZYMDate& value, const IFormatDefinition*, bool) {
  if (!time_.is_not_a_date_time()) return;
  // Recorded before the time is taken, so flags on the very value that gets kept count as well.
  if (value.isEmpty()) sawEmpty_ = true;
  if (value.isNotEvaluable()) sawNotEvaluable_ = true;
  if (value.hasValue()) time_ = value.time();
}

ZYMDateRange FirstValueCombinerDateRange::result(bool open) const {
  if (sawNotEvaluable_) return ZYMDateRange::NOT_EVALUABLE;
  return ZYMDateRange(held_.start(), held_.end(), sawEmpty_ || open || (!holds() && missing_), false);
}

void FirstValueCombinerDateRange::add(const ZYMDateRange& value, const IFormatDefinition*, bool) {
  if (holds()) return;
  if (value.isEmpty()) sawEmpty_ = true;
  if (value.isNotEvaluable()) sawNotEvaluable_ = true;
  if (value.hasValue()) held_ = value;
}

void FirstValueCombinerString::add(const ZYMString& value, const IFormatDefinition*, bool) {
  if (!noneYet_ || value.value().empty()) return;
  held_ = value;
  noneYet_ = false;
}

}  // namespace kelbonrules_54_0
