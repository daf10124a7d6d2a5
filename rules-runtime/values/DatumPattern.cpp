#include "rules-runtime/values/DatumPattern.hpp"

#include <map>
#include <string_view>

#include "rules-runtime/values/PatternCache.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

namespace {

bool isPartLetter(char c) { return c == 'y' || c == 'd' || c == 'M' || c == 'H' || c == 'm' || c == 's'; }

}  // namespace

std::string separatorOfPattern(const std::string& pattern) {
  const std::size_t position = pattern.find_first_not_of("dMy");
  return position == std::string::npos ? std::string() : pattern.substr(position, 1);
}

std::vector<char> separatorsOfPattern(const std::string& pattern) {
  std::vector<char> separators;
  for (const char c : replaceAll(pattern, "'T'", "T")) {
    if (!isPartLetter(c)) {
      separators.push_back(c);
    }
  }
  return separators;
}

std::vector<char> datumPatternLetters(const std::string& pattern) {
  if (pattern == "yyyy") {
    return {'y'};
  }
  // A two-letter form wins over the one-letter form of the same part.
  const auto firstOf = [&pattern](std::string_view preferred, std::string_view fallback) {
    const std::size_t position = pattern.find(preferred);
    return position != std::string::npos || fallback.empty() ? position : pattern.find(fallback);
  };
  const std::pair<std::size_t, char> found[] = {
      {firstOf("dd", "d"), 'd'}, {firstOf("MM", "M"), 'M'}, {firstOf("yyyy", ""), 'y'},
      {firstOf("HH", ""), 'H'},  {firstOf("mm", ""), 'm'},  {firstOf("ss", ""), 's'},
  };
  std::map<std::size_t, char> byPosition;
  for (const auto& [position, letter] : found) {
    if (position != std::string::npos) {
      byPosition.emplace(position, letter);
    }
  }
  std::vector<char> letters;
  letters.reserve(byPosition.size());
  for (const auto& entry : byPosition) {
    letters.push_back(entry.second);
  }
  return letters;
}

bool hasDayMonthWithoutYear(const std::string& pattern) {
  return pattern.find('d') != std::string::npos && pattern.find('M') != std::string::npos &&
         pattern.find('y') == std::string::npos;
}

std::string datumRegexText(const std::string& pattern) {
  std::string expression = replaceAll(pattern, "'T'", "T");
  expression = replaceChars(expression, separatorsOfPattern(expression), "(.)");
  // Two-letter forms first; the inserted groups hold no pattern letter.
  static const std::pair<const char*, const char*> groups[] = {
      {"MM", "([0-1][0-9])"}, {"M", "([0-1]?[0-9])"}, {"dd", "([0-3][0-9])"}, {"d", "([0-3]?[0-9])"},
      {"yyyy", "([0-9]{4})"}, {"HH", "([0-2][0-9])"}, {"mm", "([0-5][0-9])"}, {"ss", "([0-5][0-9])"},
  };
  for (const auto& [letters, group] : groups) {
    expression = replaceAll(expression, letters, group);
  }
  return expression;
}

Pattern buildDatumRegex(const std::string& pattern) { return compilePattern(datumRegexText(pattern), 0); }

const Pattern& cachedDatumRegex(const std::string& pattern) { return compileCachedPattern(datumRegexText(pattern)); }

}  // namespace kelbonrules_54_0
