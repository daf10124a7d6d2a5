// Code-point layer over UTF-8 byte strings: decoding, measuring, cutting, padding,
// searching with code-point sets, splitting, trimming and character filters.
//
// Only code points up to U+FFFF (one- to three-byte sequences) are handled; overlong
// forms and surrogates are not rejected. Nothing here throws for bad UTF-8: a byte
// that does not decode reads as U+FFFF, and operations that rebuild a text code point
// by code point write it as the three bytes EF BF BF. A set is a UTF-8 text of code
// points; a set that is not valid UTF-8 matches nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vimo::util {

// The default set of every trimming operation of the library: blank, tab, CR, LF.
inline constexpr std::string_view kBlankSet = " \t\r\n";

}  // namespace vimo::util

namespace vimo::util::utf8str {

using CodePoint = std::uint16_t;

// Returned for an undecodable byte and at the end of the text.
inline constexpr CodePoint kNoCharacter = 0xFFFF;

// --- Decoding and measuring -------------------------------------------------

// The code point of the sequence at `position`; advances `position` past it. An
// undecodable byte (stray continuation byte, lead byte 0xF0 and above, sequence cut
// by the end or by a non-continuation byte) gives kNoCharacter and advances by one;
// at or past the end it gives kNoCharacter and sets `position` to npos.
CodePoint nextCodePoint(std::size_t& position, std::string_view text);

// Writes the code point as one to three UTF-8 bytes; returns the stream.
std::ostream& putCodePoint(std::ostream& out, CodePoint cp);

// The position after the sequence starting at `position`, judged by its first byte
// alone (may lie past the end); npos when `position` is at or past the end.
std::size_t nextPosition(std::size_t position, std::string_view text);

// The start of the code point that ends just before `position` (npos or any
// position past the end stands for the end); npos when `position` is 0 or the text
// is empty.
std::size_t previousPosition(std::size_t position, std::string_view text);

// The number of code points; the number of bytes when the text holds an
// undecodable byte or the sequence of U+FFFF.
std::size_t length(std::string_view text);

// True when the text is a series of well-formed one- to three-byte sequences
// (the empty text is).
bool isValidUtf8(std::string_view text);
// As above; `index` receives, on failure, the byte at which the fault was seen
// (the last byte for a sequence cut off by the end), on success the last byte
// (npos for the empty text).
bool isValidUtf8(std::string_view text, std::size_t& index);

// --- Cutting and padding by code points -----------------------------------------

// The first n code points (all when there are fewer).
std::string left(std::string_view text, std::size_t n);
// The last n code points; the text unchanged when it has n or fewer.
std::string right(std::string_view text, std::size_t n);
// The text without its first n code points ("" when it has n or fewer).
std::string dropLeft(std::string_view text, std::size_t n);
// The text without its last n code points ("" when it has n or fewer).
std::string dropRight(std::string_view text, std::size_t n);
// Return left/right(text, n) and leave dropLeft/dropRight(text, n) in `text`. A
// negative n counts as more code points than any text has.
std::string takeLeft(std::string& text, std::int32_t n);
std::string takeRight(std::string& text, std::int32_t n);
// The text padded with `fill` to `width` code points; longer texts are not cut.
std::string padLeft(std::string_view text, std::size_t width, CodePoint fill);
std::string padRight(std::string_view text, std::size_t width, CodePoint fill);

// --- Code-point sets (positions are byte positions) ---------------------------

// An undecodable byte of the text counts as a character that occurs in no set.
// Position of the first code point at or after `from` in the set; npos when none,
// for an empty set and for an invalid set.
std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t from = 0);
// Position of the first code point at or after `from` not in the set; npos when
// none or `from` is at or past the end; 0 for an empty set; npos for an invalid set.
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t from = 0);
// Position of the last code point at or after `from` in the set; npos when none
// or for an invalid set; 0 for an empty set.
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t from = 0);
// Position of the last code point at or after `from` not in the set; npos when
// none or for an invalid set. With an empty set: the start of the last code point.
std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t from = 0);
// Byte position of the first occurrence of `part` in left(text, n); 0 for an empty
// part; npos when the text is empty, n is 0 or there is none.
std::size_t findInLeft(std::string_view text, std::string_view part, std::size_t n);

// The pieces between the code points that occur in the set; empty pieces stay
// (n delimiters give n + 1 pieces); an empty or invalid set gives the whole text.
std::vector<std::string> split(std::string_view text, std::string_view set);
// The text without every code point that occurs in the set.
std::string removeAnyOf(std::string_view text, std::string_view set);

// Finds the last code point of `text` that occurs in the set (findLastOf); returns
// the part after it and leaves the part before it in `text`. Without one it returns
// the whole text and leaves "".
std::string cutAfterLast(std::string& text, std::string_view set);

// --- Character classes and filters --------------------------------------------

bool isAsciiDigit(CodePoint cp);
bool isAsciiLetter(CodePoint cp);
bool isAsciiLetterOrDigit(CodePoint cp);
// Only '0' to '9'.
std::string digitsOnly(std::string_view text);
// Only ASCII letters and digits.
std::string lettersAndDigitsOnly(std::string_view text);
// ASCII letters and digits and the German letters Ä Ö Ü ß ä ö ü.
std::string germanLettersAndDigitsOnly(std::string_view text);

}  // namespace vimo::util::utf8str

namespace vimo::util {

// --- Tokens and trimming --------------------------------------------------------

// Returns the part of `text` before the first occurrence of `delimiter` (the whole
// text when absent) and removes that part and one further code point (the
// delimiter's first) from `text`. An empty text stays empty and gives "".
std::string nextToken(std::string& text, std::string_view delimiter);

// Remove the leading and/or trailing code points that occur in the set. The left
// side stops at the first undecodable byte and trims nothing for an invalid set;
// the right side empties the text for an invalid set.
std::string trim(std::string_view text, std::string_view set = kBlankSet);
std::string trimLeft(std::string_view text, std::string_view set = kBlankSet);
std::string trimRight(std::string_view text, std::string_view set = kBlankSet);
// The same on `text` itself; return it.
std::string& trimInPlace(std::string& text, std::string_view set = kBlankSet);
std::string& trimLeftInPlace(std::string& text, std::string_view set = kBlankSet);
std::string& trimRightInPlace(std::string& text, std::string_view set = kBlankSet);

}  // namespace vimo::util
