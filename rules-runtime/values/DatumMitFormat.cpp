/*
 * Edits a date text and its pattern as one pair, so that a text with missing or unknown parts
 * becomes one the parser can read. Completion grows both strings by matching pieces, while
 * replacement touches the text alone and finds a part by the index of its pattern piece or,
 * without separators, by its letter positions. For the last day of a month the code calls the
 * parser, which in turn reads this class, so the pair must be parseable at that moment.
 */
#include "rules-runtime/values/DatumMitFormat.hpp"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/DatumPattern.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

namespace {

// The position of a part in a pattern without separator: from its first to
// its last letter.
struct LetterSpan {
  std::size_t first;
  std::size_t length;
};

LetterSpan letterSpan(const std::string& pattern, char letter) {
  const std::size_t first = pattern.find(letter);
  if (first == std::string::npos) {
    return {std::string::npos, 0};
  }
  // Counting from first to last letter relies on the letters of a part standing together: in
  // yyyyMMdd the 'M' gives first 4 and length 5 - 4 + 1 = 2.
  return {first, pattern.rfind(letter) - first + 1};
}

// The character that cuts the pattern into its parts: the first that is no
// part letter, "" when there is none. For patterns without an hour this is
// separatorOfPattern; that one skips only the date letters and would answer
// the 'H' of "HH:mm", which cuts through the hour.
std::string partSeparatorOf(const std::string& pattern) {
  const std::size_t position = pattern.find_first_not_of("dMyHms");
  return position == std::string::npos ? std::string() : pattern.substr(position, 1);
}

}  // namespace

unsigned partIndexInPattern(const std::string& pattern, char separator, const DatumsTeil& part) {
  std::vector<std::string> pieces;
  split(pattern, separator, pieces);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (part.occursIn(pieces[i])) {
      return static_cast<unsigned>(i);
    }
  }
  throw std::runtime_error("Illegales TeilbekanntesDatum " + pattern + ", " + std::string(1, separator));
}

DatumMitFormat::DatumMitFormat(std::string text, std::string pattern)
    : text_(std::move(text)), pattern_(std::move(pattern)) {}

bool DatumMitFormat::matchesPattern() const { return !buildDatumPartsList(*this, pattern_).empty(); }

void DatumMitFormat::addYear(int year) {
  if (pattern_.find_first_of("yH") != std::string::npos) {
    return;
  }
  const std::string separator = separatorOfPattern(pattern_);
  // Only the pattern is asked, so both strings must already agree on a trailing separator: dd.MM.
  // with 24.12 and 2026 would otherwise end up as the text 24.122026. alignTrailingSeparator
  // therefore belongs before this call.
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
  // The month goes in before the day, because the last day below can only be read once the month
  // is there.
  if (!DatumsTeil::MONTH.occursIn(pattern_)) {
    pattern_ = "MM" + separator + pattern_;
    text_ = (earliest ? "01" : "12") + separator + text_;
  }
  if (!DatumsTeil::DAY.occursIn(pattern_)) {
    pattern_ = "dd" + separator + pattern_;
    // The pattern already has its day here, so the probe date gets the day 01, which exists in
    // every month. For MM.yyyy with 02.2024 it is 01.02.2024 in dd.MM.yyyy, and the latest bound
    // yields 29.
    const std::string day =
        earliest ? std::string("01") : lastDayOfMonthText(DatumMitFormat("01" + separator + text_, pattern_));
    text_ = day + separator + text_;
  }
}

std::string DatumMitFormat::partText(const DatumsTeil& part) const {
  if (!part.occursIn(pattern_)) {
    return std::string();
  }
  const std::string separator = partSeparatorOf(pattern_);
  if (!separator.empty()) {
    const unsigned index = partIndexInPattern(pattern_, separator[0], part);
    std::vector<std::string> pieces;
    split(text_, separator[0], pieces);
    return index < pieces.size() ? pieces[index] : std::string();
  }
  const LetterSpan span = letterSpan(pattern_, part.letter);
  // substr stops at the end of the text but throws for a start beyond it, hence the test of the
  // first position.
  return span.first < text_.size() ? text_.substr(span.first, span.length) : std::string();
}

bool DatumMitFormat::isPartUnknown(const DatumsTeil& part) const { return partText(part) == part.unknownText; }

bool DatumMitFormat::isJahrUnbekannt() const { return isPartUnknown(DatumsTeil::YEAR); }

bool DatumMitFormat::replacePart(const DatumsTeil& part, const std::string& newText) {
  const std::string before = text_;
  const std::string separator = partSeparatorOf(pattern_);
  if (!separator.empty()) {
    const unsigned index = partIndexInPattern(pattern_, separator[0], part);
    std::vector<std::string> pieces;
    split(text_, separator[0], pieces);
    if (index < pieces.size()) {
      pieces[index] = newText;
      text_ = join(pieces, separator[0]);
    }
  } else {
    const LetterSpan span = letterSpan(pattern_, part.letter);
    if (span.first < text_.size()) {
      // This overwrites as many characters as the new text has, so a text longer than the part
      // would run into the part behind it.
      text_.replace(span.first, newText.size(), newText);
    }
  }
  return text_ != before;
}

bool DatumMitFormat::replacePartIfUnknown(const DatumsTeil& part, const std::string& newText) {
  return part.occursIn(pattern_) && isPartUnknown(part) && replacePart(part, newText);
}

void DatumMitFormat::replaceUnknownParts(std::vector<DatumsTeil>& replaced) {
  // January has 31 days and 2000 is a leap year, so a known day still exists next to these values:
  // 31.00.2026 becomes 31.01.2026, and 29.02.0000 becomes 29.02.2000.
  const std::pair<const DatumsTeil*, const char*> standIns[] = {
      {&DatumsTeil::DAY, "01"}, {&DatumsTeil::MONTH, "01"}, {&DatumsTeil::YEAR, "2000"}};
  for (const auto& [part, text] : standIns) {
    if (replacePartIfUnknown(*part, text)) {
      replaced.push_back(*part);
    }
  }
}

void DatumMitFormat::restoreParts(const std::vector<DatumsTeil>& parts) {
  for (const DatumsTeil& part : parts) {
    replacePart(part, part.unknownText);
  }
}

void DatumMitFormat::fillUnknownMonthDay(PartialDateBound bound) {
  const bool latest = bound == PartialDateBound::LATEST;
  // The month is settled first, since the last day depends on it.
  replacePartIfUnknown(DatumsTeil::MONTH, latest ? "12" : "01");
  if (!replacePartIfUnknown(DatumsTeil::DAY, "01")) {
    return;
  }
  if (latest) {
    // The day had to become 01 before this, because no date can be built with day 0: 00.02.2023
    // turns into 01.02.2023 and then into 28.02.2023.
    replacePart(DatumsTeil::DAY, lastDayOfMonthText(*this));
  }
}

}  // namespace kelbonrules_54_0
