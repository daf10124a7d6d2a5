// Conversions between UTF-8, UTF-16 and the ANSI code page, which is UTF-8 on
// this platform.
#pragma once

#include <string>
#include <string_view>

#include "platform/SystemResult.hpp"

namespace kamso::platform {

// The ANSI code page of this platform: the code page of the multibyte file
// functions (FileSystem.hpp, Module.hpp) and of every "ANSI" conversion here.
// The system's file names are UTF-8, so UTF-8 stands for the system code page
// of the Windows file functions: a name in the ANSI code page is the system's
// name byte for byte.
inline constexpr char ansiCodePageName[] = "UTF-8";

// UTF-8 to UTF-16 in host byte order. Never fails on content: each byte that
// does not begin a well-formed sequence becomes U+FFFD. Fails only when the
// converter is unavailable (error = errno of iconv_open).
SystemResult<std::u16string> utf8ToUtf16(std::string_view text);

// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD; otherwise as above.
SystemResult<std::string> utf16ToUtf8(std::u16string_view text);

// ANSI code page to UTF-16: as utf8ToUtf16, each byte that does not begin a
// well-formed sequence becoming U+FFFD.
SystemResult<std::u16string> ansiToUtf16(std::string_view text);

// The result of a conversion into the ANSI code page: `replaced` tells whether
// at least one character had no counterpart and was written as the replacement.
struct AnsiText {
  std::string text;
  bool replaced = false;
};

// UTF-16 to the ANSI code page without best-fit mapping: each character the code
// page lacks becomes `replacement`, and `replaced` is set. UTF-8 has every
// character, so only an unpaired surrogate is replaced. Fails only when the
// converter is unavailable.
SystemResult<AnsiText> utf16ToAnsi(std::u16string_view text, char replacement = '?');

}  // namespace kamso::platform
