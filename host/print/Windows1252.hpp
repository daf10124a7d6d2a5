// UTF-8 texts in the Windows-1252 code page: the encoding in which the PDF
// engine sets text in the standard Type 1 fonts.
#pragma once

#include <string>
#include <string_view>

namespace vimo::print2 {

// What stands for a character the code page or the fonts lack.
inline constexpr char kNoWindows1252Character = '?';

// The UTF-8 text as Windows-1252 bytes: ASCII and U+00A0..U+00FF as they are,
// the 27 characters of 0x80..0x9F (euro sign, typographic quotes and dashes,
// ellipsis, Š š Ž ž Œ œ Ÿ, …) as their bytes. Every other character, a
// control character (below U+0020, U+007F, U+0080..U+009F; the fonts have
// no glyph for them) becomes one kNoWindows1252Character, a combining mark
// after its letter too. Malformed UTF-8 (a sequence cut short, an overlong
// form, a surrogate, beyond U+10FFFF) gives one for its lead byte and one
// for each stray continuation byte. Never fails; the result holds no
// control byte (below 0x20, 0x7F).
std::string toWindows1252(std::string_view utf8);

}  // namespace vimo::print2
