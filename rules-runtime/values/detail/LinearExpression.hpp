// The reading of a regular expression as a choice of plain sequences of
// repeated characters, the form that the bit-parallel matcher runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelbonrules_54_0::detail {

// A set of code points: sorted, disjoint, non-adjacent inclusive ranges.
struct CodePointSet {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;

  bool contains(std::uint32_t codePoint) const;
  bool operator==(const CodePointSet& other) const = default;
};

// One code point of a set, repeated min to max times (max kUnboundedRepeat:
// no upper bound).
struct CharRun {
  static constexpr std::uint32_t kUnboundedRepeat = ~std::uint32_t{0};

  CodePointSet chars;
  std::uint32_t min;
  std::uint32_t max;

  // The repeated characters a matcher holds for the run: max, or for an
  // unbounded run min (at least one), the last of which repeats itself.
  std::size_t positions() const { return max == kUnboundedRepeat ? (min > 0 ? min : 1) : max; }
};

// The whole-value language of an expression: a text matches when it is the
// concatenation of one alternative's runs. An empty alternative matches the
// empty text.
struct LinearExpression {
  std::vector<std::vector<CharRun>> alternatives;
};

// The expression (PCRE2 syntax, UTF mode, default options, matched anchored
// at both ends) as a linear expression with the same answer for every text,
// or nullopt when it holds anything outside the plain syntax read here:
// literals, escaped punctuation, ".", bracket classes of literals, ranges and
// \d \w, \d \D \w \W, groups ("(" and "(?:") with alternatives, the
// quantifiers ? * + {n} {n,} {n,m} (lazy or not) on a single character or a
// group of one, bounded repeats ? {n} {n,m} of any group (read as the choice
// of its exact repeats), "^" at the start and "$" at the end of a top-level
// alternative. Also nullopt for anything PCRE2 could
// refuse or read otherwise (an odd brace, a zero byte, invalid UTF-8), and
// when the expansion of the groups would exceed maxPositions repeated
// characters or 64 alternatives. Never throws except std::bad_alloc.
std::optional<LinearExpression> readLinearExpression(const std::string& expression, std::size_t maxPositions);

}  // namespace kelbonrules_54_0::detail
