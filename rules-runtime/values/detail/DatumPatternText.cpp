/*
 * Derives three things from the spelling of a date pattern: its separators, the order of its parts
 * and a regular expression that captures both. patternExpressionText builds on patternSeparators,
 * so the two agree on what a separator is. For "dd.MM.yyyy" the separators are '.' and '.', the
 * letters d, M, y, and the expression has five groups. The group spellings written here must stay
 * equal to those datumGroupSteps knows, or the scan without the engine is no longer used for them.
 */
#include "rules-runtime/values/detail/DatumPatternText.hpp"

#include <map>
#include <string_view>
#include <utility>

#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0::detail {

namespace {

// Case matters: 'M' and 'm' are different parts. Any other character, the T left from "'T'"
// included, counts as a separator.
bool isPartLetter(char c) { return c == 'y' || c == 'd' || c == 'M' || c == 'H' || c == 'm' || c == 's'; }

}  // namespace

// Keeps order and duplicates, one entry per occurrence: "yyyy-MM-dd'T'HH:mm" gives '-', '-', 'T',
// ':'.
std::vector<char> patternSeparators(const std::string& pattern) {
  std::vector<char> separators;
  for (const char c : replaceAll(pattern, "'T'", "T")) {
    if (!isPartLetter(c)) {
      separators.push_back(c);
    }
  }
  return separators;
}

std::vector<char> patternLetters(const std::string& pattern) {
  // A shortcut with the same result the general search below gives for this pattern.
  if (pattern == "yyyy") {
    return {'y'};
  }
  // Position of the preferred form, else of the fallback; an empty fallback means there is none,
  // and npos is returned. The test for empty is needed because find("") would succeed at position
  // 0.
  const auto firstOf = [&pattern](std::string_view preferred, std::string_view fallback) {
    const std::size_t position = pattern.find(preferred);
    return position != std::string::npos || fallback.empty() ? position : pattern.find(fallback);
  };
  // Only the first occurrence of a part counts. A year needs "yyyy" and the time parts need two
  // letters, so a lone 'H' yields no letter, whereas a lone 'd' or 'M' does.
  const std::pair<std::size_t, char> found[] = {
      {firstOf("dd", "d"), 'd'}, {firstOf("MM", "M"), 'M'}, {firstOf("yyyy", ""), 'y'},
      {firstOf("HH", ""), 'H'},  {firstOf("mm", ""), 'm'},  {firstOf("ss", ""), 's'},
  };
  // The map sorts the parts by where they stand: "d.M.yyyy" gives 0 for d, 2 for M and 4 for y,
  // hence d, M, y. Different letters cannot share a position, so no entry is lost.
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

std::string patternExpressionText(const std::string& pattern) {
  std::string expression = replaceAll(pattern, "'T'", "T");
  // Separators must be replaced before the letters: the groups put in below contain digits,
  // brackets and '-', which would themselves count as separators. "dd.MM.yyyy" becomes
  // "dd(.)MM(.)yyyy" here.
  expression = replaceChars(expression, patternSeparators(expression), "(.)");
  // Two-letter forms first; the inserted groups hold no pattern letter.
  static const std::pair<const char*, const char*> groups[] = {
      {"MM", "([0-1][0-9])"}, {"M", "([0-1]?[0-9])"}, {"dd", "([0-3][0-9])"}, {"d", "([0-3]?[0-9])"},
      {"yyyy", "([0-9]{4})"}, {"HH", "([0-2][0-9])"}, {"mm", "([0-5][0-9])"}, {"ss", "([0-5][0-9])"},
  };
  // Continues the example to "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})". With "M" before "MM", a
  // two-letter month would become two groups. Letters without a form in the list, such as a lone
  // 'H', stay in the expression as literal text, and datumGroupSteps then returns no steps.
  for (const auto& [letters, group] : groups) {
    expression = replaceAll(expression, letters, group);
  }
  return expression;
}

}  // namespace kelbonrules_54_0::detail
