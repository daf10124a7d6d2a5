/*
 * Answers questions about a date pattern: which letters and separators it has and which expression
 * reads it. The work is handed to the pattern helpers and the shared plan, so parser and callers
 * see the same reading.
 */
#include "rules-runtime/values/DatumPattern.hpp"

#include "rules-runtime/values/detail/DatumPatternPlan.hpp"
#include "rules-runtime/values/detail/DatumPatternText.hpp"

namespace kelbonrules_54_0 {

std::string separatorOfPattern(const std::string& pattern) {
  // Time letters are not skipped, so HH:mm yields 'H'; only the first hit counts, so
  // yyyy-MM-dd'T'HH:mm yields '-'.
  const std::size_t position = pattern.find_first_not_of("dMy");
  return position == std::string::npos ? std::string() : pattern.substr(position, 1);
}

std::vector<char> separatorsOfPattern(const std::string& pattern) { return detail::patternSeparators(pattern); }

std::vector<char> datumPatternLetters(const std::string& pattern) { return detail::patternLetters(pattern); }

bool hasDayMonthWithoutYear(const std::string& pattern) {
  return pattern.find('d') != std::string::npos && pattern.find('M') != std::string::npos &&
         pattern.find('y') == std::string::npos;
}

std::string datumRegexText(const std::string& pattern) { return detail::patternExpressionText(pattern); }

Pattern buildDatumRegex(const std::string& pattern) { return compilePattern(datumRegexText(pattern), 0); }

const Pattern& cachedDatumRegex(const std::string& pattern) { return detail::datumPatternPlan(pattern).expression; }

}  // namespace kelbonrules_54_0
