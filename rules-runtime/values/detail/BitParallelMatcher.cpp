/*
 * Turns a linear expression into rows of bits and tests a value by moving the set of reachable
 * positions forward, one code point at a time. The constructor numbers the positions alternative
 * by alternative, gathers which code points each may take, and ends by closing the start state
 * over leading optional positions. matches copies that start state into a local buffer, then
 * alternates maskOf, which says who may take the code point, with advance, which moves and closes
 * the state. The value matches when a final position is still active at its end. Testing writes
 * only to local buffers, so concurrent tests share nothing that changes.
 */
#include "rules-runtime/values/detail/BitParallelMatcher.hpp"

#include <algorithm>
#include <stdexcept>

#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0::detail {

namespace {

// Code points below this bound are a single byte in UTF-8 and have a precomputed row in
// asciiMasks_; matches and maskOf must use the same bound.
constexpr std::uint32_t kAsciiEnd = 0x80;

}  // namespace

// Positions are counted in a first pass because the width of the bit rows must be known before a
// bit can be set. The second pass numbers them in the same order: start bit, then the runs of the
// alternative, then the next alternative's start bit.
BitParallelMatcher::BitParallelMatcher(const LinearExpression& expression) {
  std::size_t positions = 0;
  for (const auto& alternative : expression.alternatives) {
    ++positions;
    for (const CharRun& run : alternative) positions += run.positions();
  }
  // matches keeps its state in arrays of kMaxWords words, so a larger expression must not get past
  // this point.
  if (positions > kMaxPositions) throw std::invalid_argument("Der Ausdruck braucht zu viele Positionen.");
  // Rounds up to whole words: 64 positions need one word, 65 need (65 + 63) / 64 = 2. The minimum
  // of 1 covers an expression without alternatives, whose state stays zero and matches nothing.
  words_ = std::max<std::size_t>((positions + 63) / 64, 1);
  for (auto* bits : {&loops_, &optional_, &optionalBefore_, &optionalLast_, &finals_, &initial_}) {
    bits->assign(words_, 0);
  }
  std::size_t at = 0;
  for (const auto& alternative : expression.alternatives) {
    // The start bit: reached before reading, taken by no code point.
    set(initial_, at);
    // last is the position just before at; it starts at the start bit, so an optional run that
    // opens the alternative has that bit as its position before.
    std::size_t last = at++;
    bool inOptional = false;
    for (const CharRun& run : alternative) {
      // Runs with equal character sets share one entry, so maskOf asks each distinct set only once
      // per code point.
      const auto found = std::find(sets_.begin(), sets_.end(), run.chars);
      const auto setIndex = static_cast<std::size_t>(found - sets_.begin());
      if (found == sets_.end()) {
        sets_.push_back(run.chars);
        setPositions_.emplace_back(words_, 0);
      }
      const std::size_t count = run.positions();
      for (std::size_t k = 0; k < count; ++k, ++at) {
        set(setPositions_[setIndex], at);
        // The first min copies of a run are mandatory and the rest optional: with min 2 and 4
        // positions, k = 0 and 1 are mandatory, k = 2 and 3 optional.
        const bool isOptional = k >= run.min;
        if (isOptional) {
          set(optional_, at);
          // inOptional outlives the single character run, so neighbouring optional runs such as
          // a?b? form one block with one position before and one last position. advance needs the
          // blocks to be maximal like this to skip across them in one subtraction.
          if (!inOptional) set(optionalBefore_, last);
        } else if (inOptional) {
          set(optionalLast_, last);
        }
        inOptional = isOptional;
        last = at;
      }
      // Only the last position of an unbounded run loops; the earlier ones are still needed to
      // count the minimum.
      if (run.max == CharRun::kUnboundedRepeat) set(loops_, last);
    }
    // Closes a block that reaches the end of the alternative, as no mandatory position follows to
    // do it. Marking only the last position as final is enough even then: closing the state makes
    // it active whenever an earlier position of the block, or the one before the block, is active.
    if (inOptional) set(optionalLast_, last);
    set(finals_, last);
  }
  asciiMasks_.assign(kAsciiEnd * words_, 0);
  for (std::size_t s = 0; s < sets_.size(); ++s) {
    for (std::uint32_t c = 0; c < kAsciiEnd; ++c) {
      if (!sets_[s].contains(c)) continue;
      // Combined with OR because a code point can lie in several sets, and each of them
      // contributes its positions.
      for (std::size_t w = 0; w < words_; ++w) asciiMasks_[c * words_ + w] |= setPositions_[s][w];
    }
  }
  layout_.resize(words_);
  for (std::size_t w = 0; w < words_; ++w) {
    layout_[w] = Word{loops_[w], optional_[w], optionalBefore_[w], optionalLast_[w]};
  }
  // Must come last, since advance reads layout_. Afterwards initial_ also holds the positions that
  // can be skipped before reading, which is how an empty value can match.
  closeOverOptional(initial_.data());
}

void BitParallelMatcher::set(std::vector<std::uint64_t>& bits, std::size_t position) const {
  bits[position / 64] |= std::uint64_t{1} << (position % 64);
}

// The result points either into the table or at scratch, so it holds only until scratch is filled
// again. scratch must have room for words_ words; for ASCII it is left untouched.
const std::uint64_t* BitParallelMatcher::maskOf(std::uint32_t codePoint, std::uint64_t* scratch) const {
  if (codePoint < kAsciiEnd) return asciiMasks_.data() + codePoint * words_;
  std::fill_n(scratch, words_, 0);
  for (std::size_t s = 0; s < sets_.size(); ++s) {
    if (!sets_[s].contains(codePoint)) continue;
    for (std::size_t w = 0; w < words_; ++w) scratch[w] |= setPositions_[s][w];
  }
  return scratch;
}

// With a null mask nothing is shifted or filtered; only the optional positions reachable from
// state are added.
std::uint64_t BitParallelMatcher::closeOverOptional(std::uint64_t* state) const {
  return advance(state, nullptr);
}

std::uint64_t BitParallelMatcher::advance(std::uint64_t* state, const std::uint64_t* mask) const {
  // One pass from the lowest word: the shift carries the top bit of each
  // word's old state into the next word. Then, per run of optional
  // positions, the subtraction borrows from the position before the run up
  // to the lowest active position of the run (the run's last bit stops it),
  // and the difference marks every position above that one. Runs never share
  // bits, so one multi-word subtraction serves all.
  const Word* layout = layout_.data();
  std::uint64_t carry = 0;
  std::uint64_t borrow = 0;
  std::uint64_t any = 0;
  for (std::size_t w = 0; w < words_; ++w) {
    const Word& word = layout[w];
    const std::uint64_t before = state[w];
    std::uint64_t next = before;
    if (mask != nullptr) {
      // An active position activates its successor, and a looping one also itself; the mask then
      // drops those that cannot take the code point. Start bits are in no mask, so a bit shifted
      // out of one alternative's last position dies on the next alternative's start bit.
      next = ((before << 1) | carry | (before & word.loops)) & mask[w];
      // Taken from before, not next, because the successor in the next word depends on the state
      // prior to this code point.
      carry = before >> 63;
    }
    // Example with start bit 0 and optional positions 1 and 2: optionalBefore is 001, optionalLast
    // 100, optional 110. From state 001, filled is 101 and the difference 100; they differ only in
    // bit 0, so positions 1 and 2 are added, giving 111. From state 010, filled is 110 and the
    // difference 101; they agree in bit 2, so only position 2 is added. From an empty state, 100 -
    // 001 = 011 differs in all three bits and nothing is added.
    const std::uint64_t filled = next | word.optionalLast;
    const std::uint64_t partial = filled - word.optionalBefore;
    const std::uint64_t difference = partial - borrow;
    // Either of the two subtractions can wrap, so both are tested; the borrow carries a block that
    // crosses a word boundary into the next word.
    borrow = (filled < word.optionalBefore || partial < borrow) ? 1 : 0;
    next |= word.optional & (~difference ^ filled);
    state[w] = next;
    any |= next;
  }
  return any;
}

// An empty value skips the loop and is judged by the closed start state alone.
bool BitParallelMatcher::matches(const std::string& subject) const {
  // Both buffers have the full fixed size to avoid allocation; only the first words_ words are
  // used.
  Bits state{};
  Bits scratch{};
  std::copy(initial_.begin(), initial_.end(), state.begin());
  for (std::uint64_t cursor = 0; cursor < subject.size();) {
    const auto byte = static_cast<unsigned char>(subject[cursor]);
    std::uint32_t codePoint = byte;
    if (byte < kAsciiEnd) {
      ++cursor;
    } else {
      // This branch does not move cursor itself and relies on decodeAt to step past the sequence.
      const auto [valid, decoded] = utf8::decodeAt(subject, cursor);
      if (!valid) return false;
      codePoint = decoded;
    }
    // Once no position is active none can become active again, so the rest of the value need not
    // be read.
    if (advance(state.data(), maskOf(codePoint, scratch.data())) == 0) return false;
  }
  for (std::size_t w = 0; w < words_; ++w) {
    // The final positions of the alternatives are tested together; one active is enough.
    if ((state[w] & finals_[w]) != 0) return true;
  }
  return false;
}

}  // namespace kelbonrules_54_0::detail
