/*
 * Turns UTF-8 bytes into 16-bit code points and back, and builds measuring, cutting, padding and
 * filtering on top of that. The decoding loops share one pattern: decodeAt yields a code point and
 * the next start, and the loop ends once that start reaches the size of the text. Cutting from the
 * right must know the number of code points first, so it decodes the whole text into a vector.
 * Validation and stepping by position look at the raw bytes instead and decode nothing.
 */
#include "util/Utf8String.hpp"

#include <ostream>

#include "util/detail/Utf8Codec.hpp"

namespace vimo::util::utf8str {
namespace {

using detail::appendCodePoint;
using detail::decodeAt;
using detail::Decoded;

// The leading bits tell the kinds apart: 10 continues, 110 starts two bytes, 1110 starts three.
// For E2 82 AC, E2 & F0 is E0, while 82 & C0 and AC & C0 are both 80.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool isTwoByteLead(unsigned char byte) { return (byte & 0xE0) == 0xC0; }
bool isThreeByteLead(unsigned char byte) { return (byte & 0xF0) == 0xE0; }

std::vector<CodePoint> decodeAll(std::string_view text) {
  std::vector<CodePoint> cps;
  for (std::size_t p = 0; p < text.size();) {
    const Decoded d = decodeAt(text, p);
    cps.push_back(d.codePoint);
    p = d.next;
  }
  return cps;
}

std::string encode(const CodePoint* first, const CodePoint* last) {
  std::string out;
  // One byte per code point is a lower bound; the string still grows for longer sequences.
  out.reserve(static_cast<std::size_t>(last - first));
  for (; first != last; ++first) {
    appendCodePoint(out, *first);
  }
  return out;
}

// The text rebuilt code point by code point, keeping those the predicate accepts.
template <typename Keep>
std::string rebuild(std::string_view text, Keep keep) {
  std::string out;
  // Not an upper bound: an undecodable byte that is kept grows from one byte to three.
  out.reserve(text.size());
  for (std::size_t p = 0; p < text.size();) {
    const Decoded d = decodeAt(text, p);
    if (keep(d.codePoint)) {
      appendCodePoint(out, d.codePoint);
    }
    p = d.next;
  }
  return out;
}

std::string repeat(CodePoint fill, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    appendCodePoint(out, fill);
  }
  return out;
}

std::size_t missingWidth(std::string_view text, std::size_t width) {
  const std::size_t have = length(text);
  // Compared before subtracting, since the unsigned difference would wrap for a text that is
  // already wide enough. Width 5 and a text of two code points give 3.
  return have < width ? width - have : 0;
}

// npos exceeds every possible size, so the n >= size() branches and the loop in left() treat it as
// "all".
std::size_t countOf(std::int32_t n) { return n < 0 ? std::string::npos : static_cast<std::size_t>(n); }

}  // namespace

CodePoint nextCodePoint(std::size_t& position, std::string_view text) {
  const Decoded d = decodeAt(text, position);
  // At the end this stores npos, which also stops a caller looping while position < text.size().
  position = d.next;
  return d.codePoint;
}

std::ostream& putCodePoint(std::ostream& out, CodePoint cp) {
  std::string bytes;
  appendCodePoint(bytes, cp);
  // Inserted as one string, so a field width set on the stream applies to the whole sequence and
  // not to its first byte.
  return out << bytes;
}

std::size_t nextPosition(std::size_t position, std::string_view text) {
  if (position >= text.size()) {
    return std::string::npos;
  }
  // The following bytes are not checked: a lone C3 at position 0 gives 2 although the text has
  // size 1, so callers have to allow for a result past the end.
  const auto lead = static_cast<unsigned char>(text[position]);
  if (isTwoByteLead(lead)) return position + 2;
  if (isThreeByteLead(lead)) return position + 3;
  return position + 1;
}

std::size_t previousPosition(std::size_t position, std::string_view text) {
  if (text.empty() || position == 0) {
    return std::string::npos;
  }
  // Anything past the end (npos included) means the end; nothing beyond it is read.
  const std::size_t p = position > text.size() ? text.size() : position;
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The test for p == 1 must come first: it guarantees that p - 2 below is a valid index.
  if (p == 1 || byteAt(p - 1) < 0x80) return p - 1;
  if (isTwoByteLead(byteAt(p - 2))) return p - 2;
  // For E2 82 AC and p = 3, byte 82 is no two-byte lead, but E2 at index 0 is a three-byte lead,
  // so the result is 0. If no lead fits, the step is a single byte.
  if (p >= 3 && isThreeByteLead(byteAt(p - 3))) return p - 3;
  return p - 1;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t p = 0; p < text.size(); ++count) {
    const Decoded d = decodeAt(text, p);
    if (d.codePoint == kNoCharacter) {
      // One such code point switches the whole result to bytes: C3 A4 80 gives 3, not 2. The
      // padding functions inherit this through missingWidth.
      return text.size();
    }
    p = d.next;
  }
  return count;
}

bool isValidUtf8(std::string_view text) {
  std::size_t index = 0;
  return isValidUtf8(text, index);
}

bool isValidUtf8(std::string_view text, std::size_t& index) {
  // Set first, so that the empty text, which skips the loop, leaves npos.
  index = std::string::npos;
  const std::size_t n = text.size();
  for (std::size_t p = 0; p < n;) {
    const auto lead = static_cast<unsigned char>(text[p]);
    std::size_t count = 0;
    if (lead < 0x80) {
      count = 0;
    } else if (isTwoByteLead(lead)) {
      count = 1;
    } else if (isThreeByteLead(lead)) {
      count = 2;
    } else {
      // Stray continuation bytes end here as well as leads from F0 up.
      index = p;
      return false;
    }
    for (std::size_t i = 1; i <= count; ++i) {
      if (p + i >= n) {
        // For 61 E2 82 the second continuation byte would be at index 3, so the last byte, index
        // 2, is reported.
        index = n - 1;
        return false;
      }
      if (!isContinuation(static_cast<unsigned char>(text[p + i]))) {
        index = p + i;
        return false;
      }
    }
    p += count + 1;
  }
  if (n > 0) {
    index = n - 1;
  }
  return true;
}

std::string left(std::string_view text, std::size_t n) {
  std::string out;
  std::size_t written = 0;
  for (std::size_t p = 0; p < text.size() && written < n; ++written) {
    const Decoded d = decodeAt(text, p);
    // Always encodes anew, even when n covers the whole text; right() then returns the original
    // bytes.
    appendCodePoint(out, d.codePoint);
    p = d.next;
  }
  return out;
}

std::string right(std::string_view text, std::size_t n) {
  const std::vector<CodePoint> cps = decodeAll(text);
  if (n >= cps.size()) {
    return std::string(text);
  }
  // n is below the size here, so the subtraction cannot wrap.
  return encode(cps.data() + (cps.size() - n), cps.data() + cps.size());
}

std::string dropLeft(std::string_view text, std::size_t n) {
  const std::vector<CodePoint> cps = decodeAll(text);
  if (n >= cps.size()) {
    return {};
  }
  return encode(cps.data() + n, cps.data() + cps.size());
}

std::string dropRight(std::string_view text, std::size_t n) {
  const std::vector<CodePoint> cps = decodeAll(text);
  if (n >= cps.size()) {
    return {};
  }
  return encode(cps.data(), cps.data() + (cps.size() - n));
}

std::string takeLeft(std::string& text, std::int32_t n) {
  // Taken before the next line overwrites text, from which both results are computed.
  std::string taken = left(text, countOf(n));
  text = dropLeft(text, countOf(n));
  return taken;
}

std::string takeRight(std::string& text, std::int32_t n) {
  std::string taken = right(text, countOf(n));
  text = dropRight(text, countOf(n));
  return taken;
}

std::string padLeft(std::string_view text, std::size_t width, CodePoint fill) {
  // The text is rebuilt even when no fill is needed, so undecodable bytes come out the same way at
  // any width.
  return repeat(fill, missingWidth(text, width)) + rebuild(text, [](CodePoint) { return true; });
}

std::string padRight(std::string_view text, std::size_t width, CodePoint fill) {
  return rebuild(text, [](CodePoint) { return true; }) + repeat(fill, missingWidth(text, width));
}

bool isAsciiDigit(CodePoint cp) { return cp >= '0' && cp <= '9'; }

bool isAsciiLetter(CodePoint cp) { return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'); }

bool isAsciiLetterOrDigit(CodePoint cp) { return isAsciiDigit(cp) || isAsciiLetter(cp); }

// Undecodable bytes read as U+FFFF, which this and the following filters reject, so they vanish
// from the result.
std::string digitsOnly(std::string_view text) { return rebuild(text, isAsciiDigit); }

std::string lettersAndDigitsOnly(std::string_view text) { return rebuild(text, isAsciiLetterOrDigit); }

std::string germanLettersAndDigitsOnly(std::string_view text) {
  // Works on single code points: an umlaut written as a letter plus a combining mark keeps the
  // letter and loses the mark.
  return rebuild(text, [](CodePoint cp) {
    switch (cp) {
      case 0x00C4:
      case 0x00D6:
      case 0x00DC:
      case 0x00DF:
      case 0x00E4:
      case 0x00F6:
      case 0x00FC:
        return true;
      default:
        return isAsciiLetterOrDigit(cp);
    }
  });
}

}  // namespace vimo::util::utf8str
