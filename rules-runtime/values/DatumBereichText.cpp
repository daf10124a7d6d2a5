/*
 * Cuts a range text into start and end and gives each a year. The year wrap is decided by reading
 * both parts in the same leap year and comparing them; the chosen years then go into the prepared
 * dates.
 */
#include "rules-runtime/values/DatumBereichText.hpp"

#include <stdexcept>

#include "rules-runtime/values/DatumParser.hpp"

namespace kelbonrules_54_0 {

namespace {

// The year in which a day-month date such as 29.02. can always be read.
constexpr int LEAP_READING_YEAR = 2000;

}  // namespace

void splitDatumBereich(const std::string& range, const std::string& separator, std::vector<std::string>& target) {
  // Handled first because searching for an empty separator would succeed at position 0 and leave
  // the start empty. With an odd length the end gets the extra byte.
  if (separator.empty()) {
    const std::size_t half = range.size() / 2;
    target.push_back(range.substr(0, half));
    target.push_back(range.substr(half));
    return;
  }
  const std::size_t position = range.find(separator);
  if (position == std::string::npos) {
    target.push_back(range);
    target.push_back(range);
    return;
  }
  target.push_back(range.substr(0, position));
  target.push_back(range.substr(position + separator.size()));
}

bool isRangeEndBeforeStart(const std::string& start, const std::string& end, const std::string& pattern,
                           bool alignSeparator, int yearWrapMode) {
  if (yearWrapMode == jahreswechsel::KEINER) {
    return false;
  }
  DatumMitFormat first(start, pattern);
  DatumMitFormat last(end, pattern);
  first.prepare(pattern, alignSeparator, LEAP_READING_YEAR);
  last.prepare(pattern, alignSeparator, LEAP_READING_YEAR);
  try {
    // A part that cannot be read counts as no wrap, so both dates keep the default year.
    return parseDatumStrict(last) < parseDatumStrict(first);
  } catch (const std::runtime_error&) {
    return false;
  }
}

void rangeYears(const std::string& pattern, const std::vector<std::string>& texts, int yearWrapMode, int defaultYear,
                bool alignSeparator, std::vector<int>& target) {
  if (texts.size() < 2) {
    throw std::out_of_range("rangeYears: a date range needs a start and an end text");
  }
  target.assign({defaultYear, defaultYear});
  if (isRangeEndBeforeStart(texts[0], texts[1], pattern, alignSeparator, yearWrapMode)) {
    // For 01.12.-31.01. and default year 2025, START_VOR gives 2024 and 2025, ENDE_FOLGT gives
    // 2025 and 2026.
    if (yearWrapMode == jahreswechsel::START_VOR) {
      --target[0];
    } else if (yearWrapMode == jahreswechsel::ENDE_FOLGT) {
      ++target[1];
    }
  }
}

void splitDatumBereichMitFormat(const std::string& range, const std::string& separator, const std::string& pattern,
                                bool alignSeparator, int defaultYear, int yearWrapMode,
                                std::vector<DatumMitFormat>& target) {
  std::vector<std::string> texts;
  // Each branch of the split appends exactly two texts to this fresh vector, which satisfies
  // rangeYears and the fixed loop bound below.
  splitDatumBereich(range, separator, texts);
  std::vector<int> years;
  rangeYears(pattern, texts, yearWrapMode, defaultYear, alignSeparator, years);
  target.clear();
  for (std::size_t i = 0; i < 2; ++i) {
    target.emplace_back(texts[i], pattern);
    target.back().prepare(pattern, alignSeparator, years[i]);
  }
}

}  // namespace kelbonrules_54_0
