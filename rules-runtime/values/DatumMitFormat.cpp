#include "rules-runtime/values/DatumMitFormat.hpp"

#include <utility>

#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/DatumPattern.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

DatumMitFormat::DatumMitFormat(std::string text, std::string pattern)
    : text_(std::move(text)), pattern_(std::move(pattern)) {}

bool DatumMitFormat::matchesPattern() const { return !buildDatumPartsList(*this, pattern_).empty(); }

void DatumMitFormat::addYear(int year) {
  if (pattern_.find_first_of("yH") != std::string::npos) {
    return;
  }
  const std::string separator = separatorOfPattern(pattern_);
  if (!endsWith(pattern_, separator)) {
    pattern_ += separator;
    text_ += separator;
  }
  pattern_ += YEAR_PATTERN;
  text_ += std::to_string(year);
}

void DatumMitFormat::alignTrailingSeparator() {
  const std::string separator = separatorOfPattern(pattern_);
  if (separator.empty()) {
    return;
  }
  const bool textHasIt = endsWith(text_, separator);
  const bool patternHasIt = endsWith(pattern_, separator);
  if (textHasIt && !patternHasIt) {
    pattern_ += separator;
  } else if (patternHasIt && !textHasIt) {
    text_ += separator;
  }
}

void DatumMitFormat::prepare(std::string pattern, bool alignSeparator, int year) {
  if (alignSeparator) {
    alignTrailingSeparator();
  }
  if (hasDayMonthWithoutYear(pattern)) {
    addYear(year);
  }
}

void DatumMitFormat::completeMissingMonthDay(PartialDateBound bound) {
  if (DatumsTeil::HOUR.occursIn(pattern_)) {
    return;
  }
  const std::string separator = separatorOfPattern(pattern_);
  const bool earliest = bound == PartialDateBound::EARLIEST;
  if (!DatumsTeil::MONTH.occursIn(pattern_)) {
    pattern_ = "MM" + separator + pattern_;
    text_ = (earliest ? "01" : "12") + separator + text_;
  }
  if (!DatumsTeil::DAY.occursIn(pattern_)) {
    pattern_ = "dd" + separator + pattern_;
    const std::string day =
        earliest ? std::string("01") : lastDayOfMonthText(DatumMitFormat("01" + separator + text_, pattern_));
    text_ = day + separator + text_;
  }
}

}  // namespace kelbonrules_54_0
