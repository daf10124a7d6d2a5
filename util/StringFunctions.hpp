// Byte-string functions: replacing and erasing parts, cutting at delimiters, prefix
// and suffix tests, German list joins, byte-order marks, percent-encoding, a
// case-insensitive comparison and a reversible scrambling of texts.
//
// Everything works on the bytes of the text (positions are byte positions) except
// where a comment says otherwise. Nothing throws except percentDecode and
// allocation failures.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextPrimitives.hpp"
#include "util/Utf8String.hpp"

namespace vimo::util {

// Every occurrence of `search` replaced, left to right; the inserted text is not
// searched again. An empty `search` leaves the text unchanged.
using kamso::platform::replaceAll;
// `part` erased again and again until it no longer occurs, so occurrences that an
// erasure creates go too. An empty `part` leaves the text unchanged.
std::string eraseAll(std::string_view text, std::string_view part);

// The part before the first occurrence; the whole text when it does not occur;
// "" for an empty delimiter.
std::string before(std::string_view text, std::string_view delimiter);
// The part from the first occurrence on, the delimiter included; the whole text
// when it does not occur.
std::string fromFirst(std::string_view text, std::string_view delimiter);
// The part before the last occurrence; the whole text when it does not occur or
// the delimiter is empty.
std::string beforeLast(std::string_view text, std::string_view delimiter);
// The part after the last occurrence; the whole text when it does not occur or
// the text or the delimiter is empty.
std::string afterLast(std::string_view text, std::string_view delimiter);
// Splits at the first occurrence: head before it, tail after it; without one the
// whole text and "". An empty delimiter occurs at position 0.
void splitAt(std::string_view delimiter, std::string_view text, std::string& head, std::string& tail);

// True when `part` occurs (an empty part always does).
bool contains(std::string_view text, std::string_view part);
// Bytewise; the rules runtime shares the same functions.
using kamso::platform::endsWith;
using kamso::platform::startsWith;
// False when the text is not longer than the suffix; otherwise true when the last
// of the non-overlapping occurrences found from the left ends the text.
bool endsWithOccurrence(std::string_view text, std::string_view suffix);
// The text with the prefix put before it, or with the suffix appended, unless it
// already has it.
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);

// "a", "a oder b", "a, b oder c"; "{ leer! }" for an empty list.
std::string joinAlternatives(const std::vector<std::string>& items);
// The items in order, each followed by the separator; "" for none.
std::string joinWithSeparator(const std::set<std::string>& items, std::string_view separator);

// True when the zero-terminated text begins with a byte-order mark of UTF-8,
// UTF-16 (either order), UTF-1, UTF-7 or UTF-EBCDIC; false for a null pointer.
// Reads no byte after the terminating zero.
bool startsWithByteOrderMark(const char* text);

// Control bytes, bytes from 0x80 up and the bytes of "$&+,/:;=?@ #%" as '%' and two
// upper-case hexadecimal digits; all other bytes unchanged.
std::string percentEncode(std::string_view text);
// Every '%' followed by two hexadecimal digits becomes that byte. Throws
// std::invalid_argument ("invalid stoi argument") for any other '%' (at the end,
// before one digit only, or before a byte that is no hexadecimal digit).
std::string percentDecode(std::string_view text);

// Compares the lower-cased texts (utf8str::toLower) bytewise: -1, 0 or 1; when one
// is the start of the other, the shorter is the smaller.
int compareIgnoreCase(std::string_view a, std::string_view b);

// A reversible obfuscation, not encryption: twice the length (empty for empty).
std::string scramble(std::string_view text);
// The inverse of scramble; "" for an empty text or a text of odd length. Bytes that
// scramble cannot produce are decoded without any check.
std::string unscramble(std::string_view text);

}  // namespace vimo::util

namespace vimo::util::utf8str {

// eraseAll with the UTF-8 bytes of the code point as the part.
std::string eraseAll(std::string_view text, CodePoint cp);

}  // namespace vimo::util::utf8str
