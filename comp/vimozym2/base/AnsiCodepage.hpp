// Bringing UTF-8 texts into the code page of the host's file functions, for
// file names built from payload data.
#pragma once

#include <string>
#include <string_view>

namespace vimo::zym2 {

// True when no byte has its top bit set; the empty text is ASCII.
bool isAscii(std::string_view text) noexcept;

// The UTF-8 text in the ANSI code page of the file functions. ASCII comes
// back unchanged without any conversion. Every character the code page lacks
// becomes "_" (no best-fit mapping) and a level-3 line is logged; when the
// conversion gives nothing, a level-3 line is logged and the text comes back
// unchanged. The code page is UTF-8 here (platform/CodePage.hpp), which lacks
// no character: a text of UTF-8 comes back as it is, and a byte that begins
// no UTF-8 sequence comes back as U+FFFD. Never throws but for lack of memory.
std::string toAnsiCodepage(const std::string& text);

}  // namespace vimo::zym2
