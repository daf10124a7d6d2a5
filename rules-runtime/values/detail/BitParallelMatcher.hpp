// A whole-value matcher of linear expressions whose time is linear in the
// value, whatever the value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-runtime/values/detail/LinearExpression.hpp"

namespace kelbonrules_54_0::detail {

// The expression as one bit per repeated character (plus one start bit per
// alternative), all active states advanced together for each code point of
// the value (Shift-And with character sets, self loops and optional runs).
// A test costs a few word operations per code point and per 64 positions
// and allocates nothing. Immutable after construction: one matcher serves
// any number of threads.
class BitParallelMatcher {
 public:
  // The most positions a matcher holds, start bits included.
  static constexpr std::size_t kMaxPositions = 2048;

  // expression must need at most kMaxPositions bits (readLinearExpression
  // with that bound ensures it); throws std::invalid_argument otherwise.
  explicit BitParallelMatcher(const LinearExpression& expression);

  // Whether subject is one of the expression's texts. A subject that is not
  // valid UTF-8 matches nothing. Never throws.
  bool matches(const std::string& subject) const;

 private:
  static constexpr std::size_t kMaxWords = kMaxPositions / 64;
  using Bits = std::array<std::uint64_t, kMaxWords>;

  void set(std::vector<std::uint64_t>& bits, std::size_t position) const;
  // The positions that may take codePoint (words_ words): a table row for
  // ASCII, else gathered into scratch.
  const std::uint64_t* maskOf(std::uint32_t codePoint, std::uint64_t* scratch) const;
  // Adds to state the positions of optional runs that state reaches
  // without reading; answers whether any position is active.
  std::uint64_t closeOverOptional(std::uint64_t* state) const;
  // Moves state over one code point whose positions are mask (null: no
  // move), then closes it over the optional runs; answers whether any
  // position is active.
  std::uint64_t advance(std::uint64_t* state, const std::uint64_t* mask) const;

  // What one step reads of each word, side by side.
  struct Word {
    std::uint64_t loops;
    std::uint64_t optional;
    std::uint64_t optionalBefore;
    std::uint64_t optionalLast;
  };

  std::size_t words_ = 0;
  // Per set of the expression: its code points and its positions.
  std::vector<CodePointSet> sets_;
  std::vector<std::vector<std::uint64_t>> setPositions_;
  // The positions each ASCII code point may take, words_ words per code point.
  std::vector<std::uint64_t> asciiMasks_;
  // Positions that repeat themselves; optional positions; the position before
  // and the last position of each run of optional positions; the final
  // position of each alternative; the state before reading.
  std::vector<std::uint64_t> loops_;
  std::vector<std::uint64_t> optional_;
  std::vector<std::uint64_t> optionalBefore_;
  std::vector<std::uint64_t> optionalLast_;
  std::vector<std::uint64_t> finals_;
  std::vector<std::uint64_t> initial_;
  std::vector<Word> layout_;
};

}  // namespace kelbonrules_54_0::detail
