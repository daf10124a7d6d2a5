/*
 * Turns a regular expression into a list of alternatives, each a flat sequence of character runs,
 * or gives nullopt as soon as something falls outside the supported syntax. The text is first
 * decoded into code points, which a recursive-descent reader then walks with a single shared
 * position. Alternatives are collected side by side, while neighbouring items and groups are
 * multiplied out, so nested groups vanish from the result. Size limits are checked during this
 * expansion, not after it, which keeps a short expression with many choices from growing without
 * bound.
 */
#include "rules-runtime/values/detail/LinearExpression.hpp"

// Must stand before the include of pcre2.h, which picks its 8-bit function names by this macro.
#define PCRE2_CODE_UNIT_WIDTH 8

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>

#include <pcre2.h>

#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0::detail {

namespace {

using Sequences = std::vector<std::vector<CharRun>>;

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;
constexpr std::size_t kMaxAlternatives = 64;
// Bounds the recursion of alternation, sequence and group, and with it the stack used by deeply
// nested parentheses.
constexpr int kMaxDepth = 32;
// PCRE2 refuses larger repeat counts.
constexpr std::uint32_t kMaxRepeat = 65535;

// "." leaves out the newline PCRE2 was built with; only a plain line feed is
// read here.
bool newlineIsLineFeed() {
  // The build option cannot change while the program runs, so it is asked once; a failed query
  // counts as not a line feed.
  static const bool lineFeed = [] {
    std::uint32_t newline = 0;
    return pcre2_config(PCRE2_CONFIG_NEWLINE, &newline) >= 0 && newline == PCRE2_NEWLINE_LF;
  }();
  return lineFeed;
}

// Sorts the ranges and merges those that overlap or touch: b-d, a-a, f-f becomes a-d, f-f. The
// search in contains and the gaps in complement rely on this form.
CodePointSet normalised(std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges) {
  std::sort(ranges.begin(), ranges.end());
  CodePointSet set;
  for (const auto& range : ranges) {
    if (!set.ranges.empty() && range.first <= set.ranges.back().second + 1) {
      // The earlier range may reach further than the one merged into it, as with a-z followed by
      // c-d, so the larger end is kept.
      set.ranges.back().second = std::max(set.ranges.back().second, range.second);
    } else {
      set.ranges.push_back(range);
    }
  }
  return set;
}

// Collects the gaps between the ranges, which must be normalised. For the digits 0x30-0x39 this
// gives 0-0x2F and 0x3A-0x10FFFF.
CodePointSet complement(const CodePointSet& set) {
  CodePointSet out;
  std::uint32_t next = 0;
  for (const auto& [low, high] : set.ranges) {
    if (low > next) out.ranges.emplace_back(next, low - 1);
    next = high + 1;
  }
  // A set that reaches the last code point leaves next one past it, and no closing gap is added.
  if (next <= kLastCodePoint) out.ranges.emplace_back(next, kLastCodePoint);
  return out;
}

using Ranges = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Without PCRE2_UCP, \d and \w match ASCII characters only, so these short tables are complete.
const Ranges kDigits = {{'0', '9'}};
const Ranges kWordChars = {{'0', '9'}, {'A', 'Z'}, {'_', '_'}, {'a', 'z'}};

bool isAsciiAlnum(std::uint32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)) != 0; }
// The bound 0x20 leaves out control characters and the space, so an escaped space is refused.
bool isAsciiPunctuation(std::uint32_t c) { return c < 0x80 && c > 0x20 && c != 0x7F && !isAsciiAlnum(c); }

std::size_t positionsOf(const std::vector<CharRun>& sequence) {
  std::size_t count = 0;
  for (const CharRun& run : sequence) count += run.positions();
  return count;
}

// Reads the code points of the expression with one look-ahead; every parse
// function answers false (or nullopt) as soon as the text leaves the syntax.
class Reader {
 public:
  Reader(std::vector<std::uint32_t> text, std::size_t maxPositions)
      : text_(std::move(text)), maxPositions_(maxPositions) {}

  std::optional<LinearExpression> whole() {
    std::optional<Sequences> alternatives = alternation(0);
    if (!alternatives || at_ != text_.size()) return std::nullopt;
    return LinearExpression{std::move(*alternatives)};
  }

 private:
  bool atEnd() const { return at_ >= text_.size(); }
  // Gives 0 past the end. Zero is refused before the reader is built, so it cannot be mistaken for
  // a character of the text.
  std::uint32_t peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : 0; }
  bool peekIs(std::uint32_t c, std::size_t ahead = 0) const { return at_ + ahead < text_.size() && peek(ahead) == c; }

  // Each sequence costs its positions plus one, so empty alternatives use up the budget too:
  // "ab|c" counts (2+1) + (1+1) = 5.
  bool withinLimits(const Sequences& sequences) const {
    if (sequences.size() > kMaxAlternatives) return false;
    std::size_t positions = 0;
    for (const auto& sequence : sequences) positions += positionsOf(sequence) + 1;
    return positions <= maxPositions_;
  }

  // Joins every head with every tail, in order: heads a, b and tails c, d give ac, ad, bc, bd.
  std::optional<Sequences> cross(const Sequences& heads, const Sequences& tails) const {
    Sequences out;
    for (const auto& head : heads) {
      for (const auto& tail : tails) {
        out.push_back(head);
        out.back().insert(out.back().end(), tail.begin(), tail.end());
      }
      // Checked after each head, so an oversized product stops early instead of being built in
      // full.
      if (!withinLimits(out)) return std::nullopt;
    }
    return out;
  }

  // Stops at the first character that sequence cannot take, a ")" or the end; the caller decides
  // whether that is right. At depth 0 a stray ")" leaves text over, and whole refuses it.
  std::optional<Sequences> alternation(int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    Sequences out;
    for (;;) {
      // "^" holds at the start of the value, where an anchored match begins.
      if (depth == 0 && peekIs('^')) ++at_;
      std::optional<Sequences> choice = sequence(depth);
      if (!choice) return std::nullopt;
      out.insert(out.end(), choice->begin(), choice->end());
      if (!withinLimits(out)) return std::nullopt;
      if (!peekIs('|')) return out;
      ++at_;
    }
  }

  std::optional<Sequences> sequence(int depth) {
    // Starts with one empty sequence, the neutral element of cross. With no sequence at all each
    // product would be empty; as it is, an empty alternative such as the one after "a|" yields the
    // empty text.
    Sequences out(1);
    while (!atEnd() && !peekIs('|') && !peekIs(')')) {
      // "$" at the end of the value: the match must end there anyway.
      if (depth == 0 && peekIs('$') && (at_ + 1 == text_.size() || peekIs('|', 1))) {
        ++at_;
        break;
      }
      std::optional<Sequences> item = peekIs('(') ? group(depth) : single();
      if (!item) return std::nullopt;
      std::optional<Sequences> joined = cross(out, *item);
      if (!joined) return std::nullopt;
      out = std::move(*joined);
    }
    return out;
  }

  std::optional<Sequences> group(int depth) {
    ++at_;
    if (peekIs('?')) {
      // Other "(?" forms, such as lookaround and inline options, change more than grouping and are
      // refused.
      if (!peekIs(':', 1)) return std::nullopt;
      at_ += 2;
    } else if (peekIs('*')) {
      // "(*" opens a PCRE2 verb, not a group.
      return std::nullopt;
    }
    std::optional<Sequences> inner = alternation(depth + 1);
    if (!inner || !peekIs(')')) return std::nullopt;
    ++at_;
    std::uint32_t min = 1;
    std::uint32_t max = 1;
    if (!quantifier(min, max)) return std::nullopt;
    if (min == 1 && max == 1) return inner;
    // A group of one character repeats as that character does.
    if (inner->size() == 1 && inner->front().size() == 1 && inner->front().front().min == 1 &&
        inner->front().front().max == 1) {
      inner->front().front().min = min;
      inner->front().front().max = max;
      return inner;
    }
    // A bounded repeat of anything else is the choice of its exact repeats.
    if (max == CharRun::kUnboundedRepeat) return std::nullopt;
    // For (ab){1,2}, repeated runs through the empty text, ab and abab, and choices keeps the last
    // two. A minimum of 0 also keeps the empty text.
    Sequences choices;
    Sequences repeated(1);
    for (std::uint32_t count = 0; count <= max; ++count) {
      if (count >= min) {
        choices.insert(choices.end(), repeated.begin(), repeated.end());
        if (!withinLimits(choices)) return std::nullopt;
      }
      // Leaves before building a repeat beyond max, which would be unused and could exceed the
      // limits.
      if (count == max) break;
      std::optional<Sequences> longer = cross(repeated, *inner);
      if (!longer) return std::nullopt;
      repeated = std::move(*longer);
    }
    return choices;
  }

  std::optional<Sequences> single() {
    std::optional<CodePointSet> chars = atom();
    if (!chars) return std::nullopt;
    CharRun run{std::move(*chars), 1, 1};
    if (!quantifier(run.min, run.max)) return std::nullopt;
    Sequences out{{std::move(run)}};
    if (!withinLimits(out)) return std::nullopt;
    return out;
  }

  // No quantifier leaves min and max as they are.
  bool quantifier(std::uint32_t& min, std::uint32_t& max) {
    if (peekIs('?')) {
      min = 0, max = 1;
    } else if (peekIs('*')) {
      min = 0, max = CharRun::kUnboundedRepeat;
    } else if (peekIs('+')) {
      min = 1, max = CharRun::kUnboundedRepeat;
    } else if (peekIs('{')) {
      return braces(min, max) && quantifierEnds();
    } else {
      return true;
    }
    ++at_;
    return quantifierEnds();
  }

  // A lazy mark keeps the answer of a whole-value match; a possessive one or
  // a second quantifier does not.
  bool quantifierEnds() {
    if (peekIs('?')) ++at_;
    return !peekIs('+') && !peekIs('*') && !peekIs('?') && !peekIs('{');
  }

  bool number(std::uint32_t& value) {
    if (atEnd() || peek() < '0' || peek() > '9') return false;
    value = 0;
    while (!atEnd() && peek() >= '0' && peek() <= '9') {
      value = value * 10 + (peek() - '0');
      // Checked after each digit, so value stays far below the overflow of 32 bits however many
      // digits follow.
      if (value > kMaxRepeat) return false;
      ++at_;
    }
    return true;
  }

  // Reads {n}, {n,} or {n,m}. A form like {x} or {,3} fails, since a number must come first, and
  // the whole expression is then refused rather than read as literal text.
  bool braces(std::uint32_t& min, std::uint32_t& max) {
    ++at_;
    if (!number(min)) return false;
    max = min;
    if (peekIs(',')) {
      ++at_;
      max = CharRun::kUnboundedRepeat;
      if (!peekIs('}') && !number(max)) return false;
    }
    // kUnboundedRepeat is the largest 32-bit value, so {n,} passes this comparison without a case
    // of its own.
    if (!peekIs('}') || max < min) return false;
    ++at_;
    return true;
  }

  // Reads one character, class or escape without its quantifier. Metacharacters that reach this
  // point have no valid role here, such as a "*" with nothing before it or a "^" inside a group.
  std::optional<CodePointSet> atom() {
    if (atEnd()) return std::nullopt;
    const std::uint32_t c = peek();
    ++at_;
    switch (c) {
      case '.':
        if (!newlineIsLineFeed()) return std::nullopt;
        return complement(normalised({{'\n', '\n'}}));
      case '[':
        return bracket();
      case '\\':
        return escape();
      case '*':
      case '+':
      case '?':
      case '{':
      case '}':
      case ']':
      case '^':
      case '$':
      case '(':
      case ')':
      case '|':
        return std::nullopt;
      default:
        return normalised({{c, c}});
    }
  }

  std::optional<CodePointSet> escape() {
    if (atEnd()) return std::nullopt;
    const std::uint32_t c = peek();
    ++at_;
    switch (c) {
      case 'd':
        return normalised(kDigits);
      case 'D':
        return complement(normalised(kDigits));
      case 'w':
        return normalised(kWordChars);
      case 'W':
        return complement(normalised(kWordChars));
      default:
        // Escaped letters and digits can be back references, assertions or other classes, so only
        // punctuation stands for itself.
        if (!isAsciiPunctuation(c)) return std::nullopt;
        return normalised({{c, c}});
    }
  }

  // One member of a bracket class as a literal; false for anything else.
  bool classLiteral(std::uint32_t& c) {
    if (atEnd() || peekIs('[') || peekIs(']')) return false;
    c = peek();
    if (c != '\\') {
      ++at_;
      return true;
    }
    // At the end of the text peek(1) is 0, which is not punctuation, so a lone backslash fails
    // here.
    if (!isAsciiPunctuation(peek(1))) return false;
    c = peek(1);
    at_ += 2;
    return true;
  }

  // Gathers the members as ranges and normalises them once at the end; negation applies to the
  // whole set, not to single members.
  std::optional<CodePointSet> bracket() {
    const bool negated = peekIs('^');
    if (negated) ++at_;
    // A leading "]" is a member in PCRE2: left out.
    if (peekIs(']')) return std::nullopt;
    Ranges ranges;
    while (!peekIs(']')) {
      if (atEnd()) return std::nullopt;
      if (peekIs('\\') && (peekIs('d', 1) || peekIs('w', 1))) {
        const Ranges& named = peekIs('d', 1) ? kDigits : kWordChars;
        at_ += 2;
        // A class such as \d cannot be the start of a range; a hyphen directly before "]" is read
        // as a literal by the next round.
        if (peekIs('-') && !peekIs(']', 1)) return std::nullopt;
        ranges.insert(ranges.end(), named.begin(), named.end());
        continue;
      }
      std::uint32_t low = 0;
      if (!classLiteral(low)) return std::nullopt;
      std::uint32_t high = low;
      // "a-c" becomes one range, while in "a-]" the hyphen is left for the next round as a member
      // of its own.
      if (peekIs('-') && !peekIs(']', 1)) {
        ++at_;
        if (!classLiteral(high) || high < low) return std::nullopt;
      }
      ranges.emplace_back(low, high);
    }
    ++at_;
    CodePointSet set = normalised(std::move(ranges));
    return negated ? complement(set) : set;
  }

  std::vector<std::uint32_t> text_;
  std::size_t maxPositions_;
  std::size_t at_ = 0;
};

}  // namespace

// Finds the first range that starts after codePoint; only the range before it can hold the value,
// as the ranges are sorted and disjoint.
bool CodePointSet::contains(std::uint32_t codePoint) const {
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), codePoint,
                                      [](std::uint32_t c, const auto& range) { return c < range.first; });
  return after != ranges.begin() && codePoint <= std::prev(after)->second;
}

std::optional<LinearExpression> readLinearExpression(const std::string& expression, std::size_t maxPositions) {
  std::vector<std::uint32_t> codePoints;
  // The loop has no step of its own and relies on decodeAt to move cursor forward.
  for (std::uint64_t cursor = 0; cursor < expression.size();) {
    const auto [valid, codePoint] = utf8::decodeAt(expression, cursor);
    // PCRE2 reads the text up to its first zero byte.
    if (!valid || codePoint == 0) return std::nullopt;
    codePoints.push_back(codePoint);
  }
  return Reader(std::move(codePoints), maxPositions).whole();
}

}  // namespace kelbonrules_54_0::detail
