// The library's character table: case mapping of UTF-8 text and the tests whether
// a text holds only allowed characters or allowed base-and-mark sequences.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "util/Utf8String.hpp"

namespace vimo::util::utf8str {

// One row of the character table. `category` and `subcategory` code the Unicode
// general category (22 and 22 for a code point the table does not cover).
struct CharacterInfo {
  CodePoint codePoint;  // kNoCharacter in an empty row and in the closing row
  std::uint32_t category;
  std::uint32_t subcategory;                  // 6 upper-case letter, 7 lower-case letter, 21 combining mark
  std::uint8_t isoByte;                       // the ISO-8859-15 byte of allowed and a few other characters, else 0
  std::uint8_t allowed;                       // 1 when allowed in table mode
  CodePoint casePartner;                      // simple case counterpart, 0 for none
  std::array<std::uint8_t, 6> decomposition;  // canonical decomposition (one level) in UTF-8, zero-padded
};

// One state of the allowed-sequence automaton: the next state for each byte.
using TransitionRow = std::array<std::uint8_t, 256>;

// State number that no text leaves again.
inline constexpr std::uint8_t kDeadState = 255;

// The row of the code point; an empty row or the closing row (code point
// kNoCharacter) when it is not covered. All rows belong to one constant array:
// rows 0 to 511 stand for U+0000 to U+01FF, then come the covered code points
// from U+0212 in ascending order, then the closing row.
const CharacterInfo& characterInfo(CodePoint cp);

// Case mapping by the table, for code points up to U+20AC; letters without a
// partner (Greek, Cyrillic, 'ß' and a few others) stay. toUpper writes U+01F0 as
// 'J' U+030C and toLower joins a 'j' followed by U+030C to U+01F0 again. A byte
// that does not decode is passed on unchanged.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

// True when every character is allowed: in table mode (`tableMode` true) a code
// point up to U+20AC whose row is marked allowed; otherwise a text the automaton
// accepts (scanAllowedSequences). The empty text passes.
bool containsOnlyAllowedCharacters(std::string_view text, bool tableMode);
// As above; `position` receives npos on success, else the byte position of the
// first character that is not allowed (for the automaton: scanAllowedSequences).
bool findInvalidCharacter(std::string_view text, bool tableMode, std::size_t& position);

// The byte position just after the first character that is not marked allowed and,
// when `allowTabAndLineBreaks` is true, is no tab, LF or CR; npos when there is none.
std::size_t positionAfterFirstNotAllowed(std::string_view text, bool allowTabAndLineBreaks);

// The automaton's transition table, state 0 the start. Built at compile time:
// reading it takes no lock. A state accepts when it is state 0 or when a blank
// (0x20) leads from it to state 0.
std::span<const TransitionRow> allowedSequenceTable();

// npos when the automaton accepts the text (one trailing zero byte is ignored),
// else the first byte at which the text stops being the start of an accepted
// text, or the text's length when it ends inside a character or sequence.
std::size_t scanAllowedSequences(std::string_view text);

// Diagnostic: writes the row number of every code point up to U+20AC ("0xffff"
// for none) to standard output, sixteen to a line.
void dumpCharacterIndex();

}  // namespace vimo::util::utf8str
