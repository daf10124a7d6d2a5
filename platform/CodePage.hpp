// Conversions between UTF-8, UTF-16 and the ANSI code page (Windows-1252).
#pragma once

#include <string>
#include <string_view>

#include "platform/SystemResult.hpp"

namespace kamso::platform {

// The ANSI code page of this platform: the code page of the multibyte file
// functions (FileSystem.hpp, Module.hpp) and of every "ANSI" conversion here.
// It stands in for the system code page of a German Windows installation.
inline constexpr char ansiCodePageName[] = "CP1252";

// UTF-8 to UTF-16 in host byte order. Never fails on content: each byte that
// does not begin a well-formed sequence becomes U+FFFD. Fails only when the
// converter is unavailable (error = errno of iconv_open).
SystemResult<std::u16string> utf8ToUtf16(std::string_view text);

// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD; otherwise as above.
SystemResult<std::string> utf16ToUtf8(std::u16string_view text);

// ANSI code page to UTF-16, one unit per byte. The five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, so that every byte text converts and round-trips.
SystemResult<std::u16string> ansiToUtf16(std::string_view text);

// The result of a conversion into the ANSI code page: `replaced` tells whether
// at least one character had no counterpart and was written as the replacement.
struct AnsiText {
  std::string text;
  bool replaced = false;
};

// UTF-16 to the ANSI code page without best-fit mapping: each character the code
// page lacks (and each unpaired surrogate) becomes `replacement`, and
// `replaced` is set. Fails only when the converter is unavailable.
SystemResult<AnsiText> utf16ToAnsi(std::u16string_view text, char replacement = '?');

}  // namespace kamso::platform
