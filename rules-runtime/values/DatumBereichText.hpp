// Date-range texts such as 01.12.-31.01.: splitting them into their two dates
// and giving dates without year their years, with the year wrap.
#pragma once

#include <string>
#include <vector>

#include "rules-runtime/values/DatumMitFormat.hpp"

namespace kelbonrules_54_0 {

// The year-wrap modes of a date-range format: when the end of a range
// without years would come before its start, one of them moves by a year.
namespace jahreswechsel {
inline constexpr int KEINER = 0;      // no wrap
inline constexpr int ENDE_FOLGT = 1;  // the end lies in the year after the default year
inline constexpr int START_VOR = 2;   // the start lies in the year before it
}  // namespace jahreswechsel

// Appends the start text and the end text: the texts before and after the
// first occurrence of the whole separator, which may be longer than one
// character (without an occurrence, both are the whole text); an empty
// separator cuts the text in the middle, the start taking size / 2 bytes.
void splitDatumBereich(const std::string& range, const std::string& separator, std::vector<std::string>& target);

// Replaces the target's contents with the years of start and end: both the
// default year, unless the mode moves one of them because the end comes
// before the start. Throws std::out_of_range for fewer than two texts.
void rangeYears(const std::string& pattern, const std::vector<std::string>& texts, int yearWrapMode, int defaultYear,
                bool alignSeparator, std::vector<int>& target);

// Whether the end comes before the start when both are read strictly in the
// leap year 2000; false for mode 0 and for texts that do not parse.
bool isRangeEndBeforeStart(const std::string& start, const std::string& end, const std::string& pattern,
                           bool alignSeparator, int yearWrapMode);

// Replaces the target's contents with the start and the end date of the
// range, both in the pattern and prepared with their years.
void splitDatumBereichMitFormat(const std::string& range, const std::string& separator, const std::string& pattern,
                                bool alignSeparator, int defaultYear, int yearWrapMode,
                                std::vector<DatumMitFormat>& target);

}  // namespace kelbonrules_54_0
