// Differential check of the two engines of whole-value tests: values made
// from an expression's own reading and near misses of them, each answered by
// WholeValueExpression and by PCRE2's backtracking match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/Utf8.hpp"
#include "rules-runtime/values/WholeValueExpression.hpp"
#include "rules-runtime/values/detail/BitParallelMatcher.hpp"
#include "rules-runtime/values/detail/LinearExpression.hpp"

namespace kamso::testsupport {

// Code points that near misses are made of: the literals of most patterns,
// their neighbours, separators, a line feed and code points of two, three
// and four bytes.
inline const std::u32string kProbeCodePoints = U"0159aAzZ_-*.+/ @\n\u00E4\u20AC\U0001F600DEX";

inline std::string utf8Text(const std::u32string& codePoints) {
  std::ostringstream out;
  for (const char32_t c : codePoints) kelbonrules_54_0::utf8::writeCodePoint(out, c);
  return out.str();
}

// A code point of the set: mostly from its first range, so that classes
// such as "." do not give only rare code points.
inline char32_t sampleOf(const kelbonrules_54_0::detail::CodePointSet& set, std::mt19937& random) {
  const auto& ranges = set.ranges;
  const auto& range = ranges[std::uniform_int_distribution<std::size_t>(0, ranges.size() - 1)(random)];
  const std::uint32_t high = std::min(range.second, range.first + 200);
  std::uint32_t c = std::uniform_int_distribution<std::uint32_t>(range.first, high)(random);
  // No surrogate: UTF-8 cannot hold one.
  if (c >= 0xD800 && c <= 0xDFFF) c = range.first < 0xD800 ? range.first : 0xE000;
  return static_cast<char32_t>(c);
}

// A text of the expression's language: an alternative, and each run
// repeated between its bounds (at most a few times beyond its minimum).
inline std::u32string sampleText(const kelbonrules_54_0::detail::LinearExpression& expression, std::mt19937& random) {
  std::u32string text;
  if (expression.alternatives.empty()) return text;
  const auto& alternative =
      expression
          .alternatives[std::uniform_int_distribution<std::size_t>(0, expression.alternatives.size() - 1)(random)];
  for (const auto& run : alternative) {
    const auto most = static_cast<std::uint32_t>(std::min<std::uint64_t>(run.max, std::uint64_t{run.min} + 4));
    const std::uint32_t count = std::uniform_int_distribution<std::uint32_t>(run.min, most)(random);
    for (std::uint32_t i = 0; i < count; ++i) text += sampleOf(run.chars, random);
  }
  return text;
}

// One edit of the text: a code point replaced, inserted, removed or doubled,
// or the text cut short.
inline std::u32string nearMiss(std::u32string text, std::mt19937& random) {
  const char32_t probe =
      kProbeCodePoints[std::uniform_int_distribution<std::size_t>(0, kProbeCodePoints.size() - 1)(random)];
  const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
  switch (std::uniform_int_distribution<int>(0, 4)(random)) {
    case 0:
      if (at < text.size()) text[at] = probe;
      break;
    case 1:
      text.insert(at, 1, probe);
      break;
    case 2:
      if (at < text.size()) text.erase(at, 1);
      break;
    case 3:
      if (at < text.size()) text.insert(at, 1, text[at]);
      break;
    default:
      text.resize(at);
      break;
  }
  return text;
}

// The first value on which WholeValueExpression and PCRE2's backtracking
// answer differently, out of rounds values made from the expression's linear
// reading (and as many random ones of the probe code points), or nullopt.
// An expression outside the linear syntax is only tried on random values.
inline std::optional<std::string> firstDisagreement(const std::string& expression, int rounds, std::uint32_t seed) {
  const kelbonrules_54_0::WholeValueExpression whole(expression);
  const kelbonrules_54_0::Pattern pattern = kelbonrules_54_0::compilePattern(expression, 0);
  const std::optional<kelbonrules_54_0::detail::LinearExpression> linear =
      kelbonrules_54_0::detail::readLinearExpression(expression,
                                                     kelbonrules_54_0::detail::BitParallelMatcher::kMaxPositions);
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> probe(0, kProbeCodePoints.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 12);
  for (int round = 0; round < rounds; ++round) {
    std::u32string made;
    if (linear && round % 2 == 0) {
      made = sampleText(*linear, random);
      if (round % 4 == 2) made = nearMiss(std::move(made), random);
    } else {
      for (std::size_t n = length(random); n > 0; --n) made += kProbeCodePoints[probe(random)];
    }
    const std::string value = utf8Text(made);
    kelbonrules_54_0::PatternMatcher backtracking(pattern, value);
    if (whole.matches(value) != backtracking.matches()) return value;
  }
  return std::nullopt;
}

}  // namespace kamso::testsupport
