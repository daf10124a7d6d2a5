// Date patterns such as "dd.MM.yyyy": their letters, separators and the
// regular expression that reads their parts.
#pragma once

#include <string>
#include <vector>

#include "rules-runtime/values/Pattern.hpp"

namespace kelbonrules_54_0 {

// The pattern vocabulary: "dd"/"d" day, "MM"/"M" month, "yyyy" year, "HH"
// hour, "mm" minute, "ss" second, "'T'" the letter T between date and time;
// every other character is a separator. "yy" is no part for the parser.

// The first character that is none of 'd', 'M', 'y', as a text; "" when
// there is none ("dd.MM.yyyy" gives ".", "yyyyMMdd" gives "").
std::string separatorOfPattern(const std::string& pattern);

// The pattern with "'T'" read as "T" and every 'y', 'd', 'M', 'H', 'm', 's'
// removed: yyyy-MM-dd'T'HH:mm:ss gives '-', '-', 'T', ':', ':'.
std::vector<char> separatorsOfPattern(const std::string& pattern);

// The part letters ('d', 'M', 'y', 'H', 'm', 's') of the pattern in the order
// of their positions; empty when it has none.
std::vector<char> datumPatternLetters(const std::string& pattern);

// True when the pattern contains 'd' and 'M' and no 'y'.
bool hasDayMonthWithoutYear(const std::string& pattern);

// The expression text that reads the parts of a date in the pattern, one
// group per part and per separator: "dd.MM.yyyy" gives
// ([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4}).
std::string datumRegexText(const std::string& pattern);

// The compiled expression of the pattern, compiled anew. Throws
// std::runtime_error when the expression does not compile.
Pattern buildDatumRegex(const std::string& pattern);

// The same expression from the process-wide cache of date patterns: compiled
// once per pattern, shared read-only and alive, at the same address, until
// unload. Throws as buildDatumRegex.
const Pattern& cachedDatumRegex(const std::string& pattern);

}  // namespace kelbonrules_54_0
