// Code-point view of UTF-8 texts for field lengths and substrings.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

namespace kelbonrules_54_0::utf8 {

// Cursor value after reading at or past the end of the text.
inline constexpr std::uint64_t npos = ~std::uint64_t{0};

// Decodes the sequence at byte offset cursor (RFC 3629: shortest form only,
// no surrogates, nothing above U+10FFFF). Valid: (true, code point) and the
// cursor moves past the sequence. Invalid: (false, unspecified); the cursor
// is npos when it was at or behind the end, and otherwise of no further use.
std::pair<bool, std::uint32_t> decodeAt(const std::string& text, std::uint64_t& cursor);

// Number of code points; when any sequence is invalid, the size in bytes.
std::int64_t length(const std::string& text);

// Code points start .. start + count - 1 (the sum saturates), ending early at
// the end of the text. An invalid sequence met on the way (also before start)
// appends U+FFFD and ends the result.
std::string substring(const std::string& text, std::uint64_t start, std::uint64_t count);

// Writes codePoint as 1 to 4 UTF-8 bytes.
void writeCodePoint(std::ostream& out, std::uint32_t codePoint);

}  // namespace kelbonrules_54_0::utf8
