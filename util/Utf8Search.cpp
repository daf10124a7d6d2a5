// Searching with code-point sets, splitting, tokens and trimming (declared in Utf8String.hpp).
#include "util/Utf8String.hpp"

#include "util/detail/Utf8Codec.hpp"

namespace vimo::util::utf8str {
namespace {

using detail::CodePointSet;
using detail::decodeAt;
using detail::Decoded;

constexpr std::size_t npos = std::string::npos;

// Walks the code points from `from` on and returns the start of the first (or,
// with `last`, the last) whose membership in the set equals `wanted`.
std::size_t search(std::string_view text, std::string_view set, std::size_t from, bool wanted, bool last) {
  if (!isValidUtf8(set)) {
    return npos;
  }
  const CodePointSet members(set);
  std::size_t found = npos;
  for (std::size_t p = from; p < text.size();) {
    const Decoded d = decodeAt(text, p);
    if (members.contains(d) == wanted) {
      if (!last) {
        return p;
      }
      found = p;
    }
    p = d.next;
  }
  return found;
}

}  // namespace

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t from) {
  return set.empty() ? npos : search(text, set, from, true, false);
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t from) {
  return set.empty() ? 0 : search(text, set, from, false, false);
}

std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t from) {
  return set.empty() ? 0 : search(text, set, from, true, true);
}

std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t from) {
  // An empty set needs no special case: every code point lies outside it.
  return search(text, set, from, false, true);
}

std::size_t findInLeft(std::string_view text, std::string_view part, std::size_t n) {
  if (part.empty()) {
    return 0;
  }
  if (text.empty() || n == 0) {
    return npos;
  }
  return left(text, n).find(part);
}

std::vector<std::string> split(std::string_view text, std::string_view set) {
  std::vector<std::string> pieces;
  if (set.empty() || !isValidUtf8(set)) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t p = 0;
  while (true) {
    const std::size_t q = findFirstOf(text, set, p);
    if (q == npos) {
      pieces.emplace_back(text.substr(p));
      return pieces;
    }
    pieces.emplace_back(text.substr(p, q - p));
    p = decodeAt(text, q).next;
  }
}

std::string removeAnyOf(std::string_view text, std::string_view set) {
  std::string out(text);
  if (out.empty() || set.empty()) {
    return out;
  }
  for (std::size_t p = findFirstOf(out, set, 0); p != npos; p = findFirstOf(out, set, p)) {
    out.erase(p, nextPosition(p, out) - p);
  }
  return out;
}

std::string cutAfterLast(std::string& text, std::string_view set) {
  const std::size_t p = findLastOf(text, set, 0);
  if (p == npos) {
    std::string all = std::move(text);
    text.clear();
    return all;
  }
  const std::size_t after = decodeAt(text, p).next;
  std::string tail = after < text.size() ? text.substr(after) : std::string();
  text.erase(p);
  return tail;
}

}  // namespace vimo::util::utf8str

namespace vimo::util {
namespace {

// Start of the first code point that is not in the set. Unlike a byte table this
// never cuts a multi-byte character in two; an undecodable byte ends the run.
std::size_t leftTrimEnd(std::string_view text, std::string_view set) {
  if (!utf8str::isValidUtf8(set)) {
    return 0;
  }
  const detail::CodePointSet members(set);
  std::size_t p = 0;
  while (p < text.size()) {
    const detail::Decoded d = detail::decodeAt(text, p);
    if (!members.contains(d)) {
      break;
    }
    p = d.next;
  }
  return p;
}

// End of the last code point that is not in the set; 0 when there is none.
std::size_t rightTrimEnd(std::string_view text, std::string_view set) {
  const std::size_t last = utf8str::findLastNotOf(text, set, 0);
  if (last == std::string::npos) {
    return 0;
  }
  const std::size_t end = utf8str::nextPosition(last, text);
  return end < text.size() ? end : text.size();
}

}  // namespace

std::string nextToken(std::string& text, std::string_view delimiter) {
  const std::size_t p = text.find(delimiter);
  if (p == std::string::npos) {
    std::string all = std::move(text);
    text.clear();
    return all;
  }
  std::string token = text.substr(0, p);
  const std::size_t end = utf8str::nextPosition(p, text);
  text.erase(0, end);
  return token;
}

std::string trim(std::string_view text, std::string_view set) {
  const std::string_view rest = text.substr(leftTrimEnd(text, set));
  return std::string(rest.substr(0, rightTrimEnd(rest, set)));
}

std::string trimLeft(std::string_view text, std::string_view set) {
  return std::string(text.substr(leftTrimEnd(text, set)));
}

std::string trimRight(std::string_view text, std::string_view set) {
  return std::string(text.substr(0, rightTrimEnd(text, set)));
}

std::string& trimInPlace(std::string& text, std::string_view set) {
  trimRightInPlace(text, set);
  return trimLeftInPlace(text, set);
}

std::string& trimLeftInPlace(std::string& text, std::string_view set) {
  text.erase(0, leftTrimEnd(text, set));
  return text;
}

std::string& trimRightInPlace(std::string& text, std::string_view set) {
  text.erase(rightTrimEnd(text, set));
  return text;
}

}  // namespace vimo::util
