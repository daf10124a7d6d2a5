/*
 * Converts in one pass: each step decodes one code point and maps it to exactly one byte, so the
 * result is never longer than the input. Malformed input takes no separate error path. The decoder
 * hands on a marker value that no mapping accepts, and it ends as the replacement character like
 * any character the code page lacks.
 */
#include "host/print/Windows1252.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vimo::print2 {

namespace {

// Entries must stay in ascending codePoint order, because byteOf finds them by binary search.
struct Mapped {
  char32_t codePoint;
  unsigned char byte;
};

// The code page's characters beyond U+00FF, by code point.
constexpr std::array<Mapped, 27> kBeyondLatin1 = {{
    {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F}, {0x017D, 0x8E}, {0x017E, 0x9E},
    {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98}, {0x2013, 0x96}, {0x2014, 0x97}, {0x2018, 0x91}, {0x2019, 0x92},
    {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84}, {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95},
    {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B}, {0x203A, 0x9B}, {0x20AC, 0x80}, {0x2122, 0x99},
}};

// Lies above U+10FFFF, so it can match neither a decoded character nor a table entry.
constexpr char32_t kMalformed = 0xFFFFFFFF;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character at `at`, `at` moved past it; kMalformed for a malformed
// sequence, `at` then moved past its lead and the continuation bytes read.
char32_t decode(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t lowest = 0;
  // Leads 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards only values beyond
  // U+10FFFF, so they are refused before any continuation byte is read.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 1, codePoint = lead & 0x1Fu, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 2, codePoint = lead & 0x0Fu, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 3, codePoint = lead & 0x07u, lowest = 0x10000;
  } else {
    return kMalformed;
  }
  for (std::size_t read = 0; read < length; ++read) {
    // The byte that breaks a sequence is not consumed and is decoded afresh as the next lead: E2
    // 82 41 gives "?A", not a lone "?".
    if (at >= text.size() || !isContinuation(static_cast<unsigned char>(text[at]))) return kMalformed;
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  return codePoint < lowest || surrogate || codePoint > 0x10FFFF ? kMalformed : codePoint;
}

char byteOf(char32_t codePoint) {
  if (codePoint >= 0x20 && codePoint < 0x7F) return static_cast<char>(codePoint);
  if (codePoint >= 0xA0 && codePoint <= 0xFF) return static_cast<char>(static_cast<unsigned char>(codePoint));
  // The euro sign, E2 82 AC, arrives here as 0x20AC and leaves as byte 0x80.
  const auto* found = std::lower_bound(kBeyondLatin1.begin(), kBeyondLatin1.end(), codePoint,
                                       [](const Mapped& mapped, char32_t wanted) { return mapped.codePoint < wanted; });
  if (found != kBeyondLatin1.end() && found->codePoint == codePoint) return static_cast<char>(found->byte);
  return kNoWindows1252Character;
}

}  // namespace

std::string toWindows1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) bytes += byteOf(decode(utf8, at));
  return bytes;
}

}  // namespace vimo::print2
