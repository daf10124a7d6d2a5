/*
 * Maps the case of UTF-8 text and tests whether a text holds only allowed characters. Text is
 * decoded one code point at a time and looked up through characterInfo, which serves both the
 * mapping and the table-mode test. The other test mode does not decode: it feeds the raw bytes to
 * an automaton whose state carries over from byte to byte. All tables are constant, so calls share
 * no changing state.
 */
#include "util/CharacterTable.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "util/detail/CharacterTableData.hpp"
#include "util/detail/Utf8Codec.hpp"

namespace vimo::util::utf8str {
namespace {

using detail::kCharacterTable;
using detail::kCharacterTableRows;
using detail::kDirectRows;

// Case mapping and the table-mode test consult the table only up to the euro sign.
constexpr CodePoint kLastMappedCodePoint = 0x20AC;
// U+01F0 has no single-character capital in Unicode, so its upper case is written as J followed by
// this mark. These two constants tie toUpper and toLower together: what one splits, the other
// joins.
constexpr CodePoint kCombiningCaron = 0x030C;
constexpr CodePoint kJWithCaron = 0x01F0;
constexpr std::uint32_t kUpperCaseLetter = 6;
constexpr std::uint32_t kLowerCaseLetter = 7;

// Doubles as the answer for a code point without a row, so characterInfo can return a reference in
// every case.
const CharacterInfo* const kClosingRow = kCharacterTable + (kCharacterTableRows - 1);

bool hasRow(CodePoint cp) { return characterInfo(cp).codePoint != kNoCharacter; }

// The partner of a letter of the given subcategory, or the code point itself.
CodePoint mapCase(CodePoint cp, std::uint32_t fromSubcategory) {
  if (cp > kLastMappedCodePoint) {
    return cp;
  }
  const CharacterInfo& info = characterInfo(cp);
  // Three cases leave the character as it is: no row, a letter that is not of the case being
  // mapped from, or a letter without a partner.
  if (info.codePoint == kNoCharacter || info.subcategory != fromSubcategory || info.casePartner == 0) {
    return cp;
  }
  return info.casePartner;
}

// Walks the text; calls map(out, codePoint) for every decodable code point and
// passes undecodable bytes on unchanged.
template <typename Map>
std::string mapText(std::string_view text, Map map) {
  std::string out;
  // Only a first estimate: the result can grow, as U+01F0 takes two bytes and its upper-case form
  // three.
  out.reserve(text.size());
  for (std::size_t p = 0; p < text.size();) {
    const detail::Decoded d = detail::decodeAt(text, p);
    if (d.valid) {
      map(out, d.codePoint);
    } else {
      out.push_back(text[p]);
    }
    p = d.next;
  }
  return out;
}

bool isAllowedInTableMode(const detail::Decoded& d) {
  return d.valid && d.codePoint <= kLastMappedCodePoint && hasRow(d.codePoint) &&
         characterInfo(d.codePoint).allowed == 1;
}

}  // namespace

const CharacterInfo& characterInfo(CodePoint cp) {
  // In the first rows the index is the code point itself, so no search is needed.
  if (cp < kDirectRows) {
    return kCharacterTable[cp];
  }
  // The searched rows are ascending; the closing row ends every search.
  const CharacterInfo* found =
      std::lower_bound(kCharacterTable + kDirectRows, kClosingRow, cp,
                       [](const CharacterInfo& row, CodePoint wanted) { return row.codePoint < wanted; });
  // The search range excludes the closing row, so the search can end on it but not beyond it, and
  // reading the found row is valid. A neighbour with a higher code point means that cp is not
  // covered.
  return found->codePoint == cp ? *found : *kClosingRow;
}

std::string toLower(std::string_view text) {
  CodePoint last = 0;
  return mapText(text, [&last](std::string& out, CodePoint cp) {
    if (cp == kCombiningCaron && last == 'j') {
      out.pop_back();
      cp = kJWithCaron;
    } else {
      cp = mapCase(cp, kUpperCaseLetter);
    }
    detail::appendCodePoint(out, cp);
    // Keeps the code point after mapping, so a capital J followed by the caron is joined to U+01F0
    // as well.
    last = cp;
  });
}

std::string toUpper(std::string_view text) {
  return mapText(text, [](std::string& out, CodePoint cp) {
    if (cp == kJWithCaron) {
      out.push_back('J');
      detail::appendCodePoint(out, kCombiningCaron);
      return;
    }
    detail::appendCodePoint(out, mapCase(cp, kLowerCaseLetter));
  });
}

bool containsOnlyAllowedCharacters(std::string_view text, bool tableMode) {
  std::size_t position = 0;
  return findInvalidCharacter(text, tableMode, position);
}

bool findInvalidCharacter(std::string_view text, bool tableMode, std::size_t& position) {
  if (!tableMode) {
    position = scanAllowedSequences(text);
    return position == std::string::npos;
  }
  // Set before the walk, so the empty text and a text without a finding both leave npos.
  position = std::string::npos;
  for (std::size_t p = 0; p < text.size();) {
    const detail::Decoded d = detail::decodeAt(text, p);
    if (!isAllowedInTableMode(d)) {
      position = p;
      return false;
    }
    p = d.next;
  }
  return true;
}

std::size_t positionAfterFirstNotAllowed(std::string_view text, bool allowTabAndLineBreaks) {
  for (std::size_t p = 0; p < text.size();) {
    const detail::Decoded d = detail::decodeAt(text, p);
    const bool control = d.codePoint == '\t' || d.codePoint == '\n' || d.codePoint == '\r';
    // The euro sign limit of table mode does not apply here; only the mark in the row counts.
    if (characterInfo(d.codePoint).allowed != 1 && !(allowTabAndLineBreaks && control)) {
      return d.next;
    }
    p = d.next;
  }
  return std::string::npos;
}

std::span<const TransitionRow> allowedSequenceTable() { return detail::allowedSequenceRows(); }

std::size_t scanAllowedSequences(std::string_view text) {
  const std::span<const TransitionRow> table = allowedSequenceTable();
  std::size_t n = text.size();
  if (n > 0 && text[n - 1] == '\0') {
    --n;
  }
  // Tested after the zero byte is dropped, so a text of just that byte passes like the empty one.
  if (n == 0) {
    return std::string::npos;
  }
  std::uint8_t state = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The cast is needed where char is signed: bytes from 0x80 on would give a negative index.
    state = table[state][static_cast<unsigned char>(text[i])];
    if (state == kDeadState) {
      return i;
    }
  }
  const bool accepting = state == 0 || table[state][0x20] == 0;
  // Here n is the length without the ignored zero byte, so it can be one less than text.size().
  return accepting ? std::string::npos : n;
}

void dumpCharacterIndex() {
  char item[16];
  for (unsigned cp = 0; cp <= kLastMappedCodePoint; ++cp) {
    const CharacterInfo& info = characterInfo(static_cast<CodePoint>(cp));
    // The distance from the table start is the row number, which works because characterInfo
    // returns a reference into that table and not a copy.
    const auto row = info.codePoint == kNoCharacter ? 0xFFFFu : static_cast<unsigned>(&info - kCharacterTable);
    std::snprintf(item, sizeof item, "0x%04x, ", row);
    std::cout << item;
    if (cp % 16 == 15) {
      std::cout << std::endl;
    }
  }
}

}  // namespace vimo::util::utf8str
