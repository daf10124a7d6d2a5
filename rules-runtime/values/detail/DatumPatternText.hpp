// What the text of a date pattern says: its part letters, its separators and
// the expression that reads its parts.
#pragma once

#include <string>
#include <vector>

namespace kelbonrules_54_0::detail {

// The separator list: the pattern with "'T'" read as "T" and every 'y', 'd',
// 'M', 'H', 'm', 's' removed.
std::vector<char> patternSeparators(const std::string& pattern);

// The part letters ('d', 'M', 'y', 'H', 'm', 's') in the order of their
// positions; a two-letter form wins over the one-letter form of its part.
std::vector<char> patternLetters(const std::string& pattern);

// The expression text with one group per part and per separator.
std::string patternExpressionText(const std::string& pattern);

}  // namespace kelbonrules_54_0::detail
