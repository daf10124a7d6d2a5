// Byte-string helpers of the rules runtime: tests, conversions, trimming,
// splitting, joining, replacing and escaping texts for messages.
#pragma once

#include <string>
#include <vector>

#include "platform/TextPrimitives.hpp"

namespace kelbonrules_54_0 {

// All functions work on bytes; case mapping and the blank tests touch ASCII
// only. None of them throws except through allocation (std::bad_alloc).

// True when text begins with prefix (ends with suffix); an empty prefix or
// suffix always matches. The utility library shares the same functions.
using kamso::platform::endsWith;
using kamso::platform::startsWith;
// True when the first byte is ' ' or '\t'; false for "".
bool startsWithBlank(const std::string& text);
// True when the last byte is ' ' or '\t'. Callers test emptiness first; ""
// gives false.
bool endsWithBlank(const std::string& text);
// True for "" and for exactly "null".
bool isNullOrEmpty(const std::string& text);
// Trims ' ', then '\t', then '\n', then '\r' from both ends, each once in
// that order, and tells whether nothing is left. The trims do not repeat, so
// " \t \t" is not blank.
bool isBlank(const std::string& text);
// Reads a decimal int like strtol: leading white space, optional sign, digits
// up to the first other byte. No digits give 0; values beyond the int range
// saturate at INT_MIN / INT_MAX. Reports nothing.
int toInt(const std::string& text);
// Maps 'A'..'Z' to lower case; every other byte stays.
std::string toLower(const std::string& text);
// Lower-cases only the first byte as toLower does.
std::string lowerFirst(const std::string& text);
// The text without its first and last byte; "" for fewer than two bytes.
std::string stripFirstAndLast(const std::string& text);

// Removes leading bytes that occur in set.
std::string trimLeft(const std::string& text, const std::string& set);
// Removes trailing bytes that occur in set. A text made only of such bytes
// comes back unchanged: there is no byte outside the set to cut at.
std::string trimRight(const std::string& text, const std::string& set);
// trimRight, then trimLeft, with the same set; all-set text gives "".
std::string trim(const std::string& text, const std::string& set);
// trim with " \t\n\v\f\r".
std::string trimWhitespace(const std::string& text);

// Appends the pieces of text between separators to target (not cleared):
// n separators give n + 1 pieces, empty pieces included; "" gives one "".
void split(const std::string& text, char separator, std::vector<std::string>& target);
// The elements with separator between neighbours; an empty vector gives "".
std::string join(const std::vector<std::string>& parts, const std::string& separator);
std::string join(const std::vector<std::string>& parts, char separator);
// Replaces every occurrence of search, left to right without overlap; the
// inserted text is not searched again. An empty search leaves text as it is.
using kamso::platform::replaceAll;
// Every byte equal to from becomes to.
std::string replaceChar(const std::string& text, char from, char to);
// Every byte that occurs in set is replaced by the whole replacement text.
std::string replaceChars(const std::string& text, const std::vector<char>& set, const std::string& replacement);
// The text made printable for an error message: C escapes for 0x07..0x0D, a
// doubled backslash, a backslash before the quote byte, printable ASCII as is
// and every other byte as "\u00XX" (upper-case hex, one escape per byte).
std::string escapeString(const std::string& text, char quote);

}  // namespace kelbonrules_54_0
