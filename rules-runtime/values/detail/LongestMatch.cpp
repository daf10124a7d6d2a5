#include "rules-runtime/values/detail/LongestMatch.hpp"

#include <cctype>
#include <cstddef>
#include <string_view>

namespace kelbonrules_54_0::detail {

namespace {

// Lengths beyond this count as unbounded; no field is that long.
constexpr std::uint64_t kUnbounded = std::uint64_t{1} << 40;

// A length that is exact, unbounded, or not known.
struct Length {
  std::uint64_t value = 0;
  bool known = true;
};

Length unknown() { return Length{0, false}; }

Length sum(Length a, Length b) {
  if (!a.known || !b.known) return unknown();
  return Length{a.value + b.value >= kUnbounded ? kUnbounded : a.value + b.value, true};
}

Length times(Length a, std::uint64_t count) {
  if (!a.known) return a;
  if (a.value == 0 || count == 0) return Length{0, true};
  if (count >= kUnbounded || a.value >= kUnbounded / count) return Length{kUnbounded, true};
  return Length{a.value * count, true};
}

// A recursive-descent reading of the expression. Each parse function
// returns the longest length of what it read; position_ moves past it.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Length whole() {
    Length length = alternation();
    if (position_ != text_.size()) return unknown();  // an unmatched ')'
    return length;
  }

 private:
  bool atEnd() const { return position_ >= text_.size(); }
  char peek() const { return text_[position_]; }

  Length alternation() {
    Length longest = sequence();
    while (!atEnd() && peek() == '|') {
      ++position_;
      const Length branch = sequence();
      if (!branch.known || !longest.known) return unknown();
      if (branch.value > longest.value) longest = branch;
    }
    return longest;
  }

  Length sequence() {
    Length total{0, true};
    while (!atEnd() && peek() != '|' && peek() != ')') {
      Length piece = atom();
      if (!piece.known) return unknown();
      piece = quantified(piece);
      if (!piece.known) return unknown();
      total = sum(total, piece);
    }
    return total;
  }

  Length atom() {
    const char c = peek();
    switch (c) {
      case '(':
        return group();
      case '[':
        return characterClass();
      case '\\':
        return escape();
      case '^':
      case '$':
        ++position_;
        return Length{0, true};
      case '*':
      case '+':
      case '?':
      case '{':
        return unknown();  // a quantifier with nothing before it
      default:
        skipCodePoint();
        return Length{1, true};
    }
  }

  void skipCodePoint() {
    ++position_;
    while (!atEnd() && (static_cast<unsigned char>(peek()) & 0xC0) == 0x80) ++position_;
  }

  Length group() {
    ++position_;
    if (!atEnd() && peek() == '?') {
      // Only the non-capturing group; lookaround, options, names and the
      // rest are left to the matcher.
      if (position_ + 1 >= text_.size() || text_[position_ + 1] != ':') return unknown();
      position_ += 2;
    } else if (!atEnd() && peek() == '*') {
      return unknown();
    }
    const Length inner = alternation();
    if (atEnd() || peek() != ')') return unknown();
    ++position_;
    return inner;
  }

  Length characterClass() {
    ++position_;
    if (!atEnd() && peek() == '^') ++position_;
    if (!atEnd() && peek() == ']') ++position_;  // a leading ']' is literal
    while (!atEnd() && peek() != ']') {
      if (peek() == '\\') {
        // Quoted text could hide the closing bracket.
        if (text_.substr(position_, 2) == "\\Q") return unknown();
        position_ += 2;
      } else if (text_.substr(position_, 2) == "[:") {
        const std::size_t close = text_.find(":]", position_ + 2);
        if (close == std::string_view::npos) return unknown();
        position_ = close + 2;
      } else {
        ++position_;
      }
    }
    if (atEnd()) return unknown();
    ++position_;
    return Length{1, true};  // a class matches one code point
  }

  Length escape() {
    ++position_;
    if (atEnd()) return unknown();
    const char c = peek();
    ++position_;
    if (std::string_view("dDwWsShHvVN").find(c) != std::string_view::npos) return Length{1, true};
    if (std::string_view("bBAzZG").find(c) != std::string_view::npos) return Length{0, true};
    if (c == 'R') return Length{2, true};  // \r\n
    if (c == 'p' || c == 'P' || c == 'x' || c == 'o') {
      if (!atEnd() && peek() == '{') {
        const std::size_t close = text_.find('}', position_);
        if (close == std::string_view::npos) return unknown();
        position_ = close + 1;
      } else if (c == 'x') {
        for (int i = 0; i < 2 && !atEnd() && std::isxdigit(static_cast<unsigned char>(peek())); ++i) ++position_;
      } else if (c == 'o') {
        return unknown();
      } else {
        if (atEnd()) return unknown();
        ++position_;  // \pL
      }
      return Length{1, true};
    }
    if (c == 'Q') {
      const std::size_t close = text_.find("\\E", position_);
      const std::size_t end = close == std::string_view::npos ? text_.size() : close;
      std::uint64_t count = 0;
      for (std::size_t i = position_; i < end; ++i) {
        if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++count;
      }
      position_ = close == std::string_view::npos ? end : close + 2;
      return Length{count, true};
    }
    if (c == 'E') return Length{0, true};
    if (c == 't' || c == 'n' || c == 'r' || c == 'f' || c == 'e' || c == 'a') return Length{1, true};
    // Escaped punctuation stands for itself; digits, \c, \g, \k, \K, \X, \C
    // and every other letter are left to the matcher.
    if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) return unknown();
    return Length{1, true};
  }

  // The piece under the quantifier that follows it, if any.
  Length quantified(Length piece) {
    if (atEnd()) return piece;
    Length result = piece;
    const char c = peek();
    if (c == '?') {
      ++position_;
    } else if (c == '*' || c == '+') {
      ++position_;
      result = times(piece, kUnbounded);
    } else if (c == '{') {
      const std::optional<std::uint64_t> upper = braceUpperBound();
      if (!upper) return unknown();
      result = times(piece, *upper);
    } else {
      return piece;
    }
    // A lazy or possessive mark does not change the length; a second
    // quantifier would be an error of the expression.
    if (!atEnd() && (peek() == '?' || peek() == '+')) ++position_;
    if (!atEnd() && std::string_view("*+?{").find(peek()) != std::string_view::npos) return unknown();
    return result;
  }

  // {n}, {n,} or {n,m}; anything else (which PCRE2 may read as literal text)
  // gives nullopt. Unbounded is kUnbounded.
  std::optional<std::uint64_t> braceUpperBound() {
    std::size_t p = position_ + 1;
    const auto number = [&](std::uint64_t& value) {
      const std::size_t start = p;
      value = 0;
      while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p])) && p - start < 6) {
        value = value * 10 + static_cast<std::uint64_t>(text_[p] - '0');
        ++p;
      }
      return p > start;
    };
    std::uint64_t lower = 0;
    if (!number(lower)) return std::nullopt;
    std::uint64_t upper = lower;
    if (p < text_.size() && text_[p] == ',') {
      ++p;
      if (p < text_.size() && text_[p] == '}') {
        upper = kUnbounded;
      } else if (!number(upper) || upper < lower) {
        return std::nullopt;
      }
    }
    if (p >= text_.size() || text_[p] != '}') return std::nullopt;
    position_ = p + 1;
    return upper;
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

std::optional<std::uint64_t> longestMatch(const std::string& expression) {
  // A zero byte ends the expression for the compiler as well.
  const Length length = Reader(std::string_view(expression.c_str())).whole();
  if (!length.known || length.value >= kUnbounded) return std::nullopt;
  return length.value;
}

}  // namespace kelbonrules_54_0::detail
