// UTF-8 encoding of any code point, four-byte sequences included.
#pragma once

#include <string>

namespace vimo::util::xml::detail {

// Appends the one to four UTF-8 bytes of a code point up to U+10FFFF.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace vimo::util::xml::detail
