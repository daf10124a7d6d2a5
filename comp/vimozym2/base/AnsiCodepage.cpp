/*
 * Text that is pure ASCII returns at once; anything else goes through UTF-16 into the ANSI code
 * page. A conversion that fails or gives nothing falls back to the original text. Both the
 * fallback and a replaced character are only logged, so the caller gets a text to go on with
 * either way.
 */
#include "comp/vimozym2/base/AnsiCodepage.hpp"

#include <algorithm>

#include "comp/vimozym2/base/HostLog.hpp"
#include "platform/CodePage.hpp"

namespace vimo::zym2 {

namespace {

// The platform's file functions always work in the ANSI code page, so the
// OEM code page never applies here.
constexpr const char* kCodepageKind = "ANSI";

}  // namespace

bool isAscii(std::string_view text) noexcept {
  // UTF-8 builds each character above U+007F from bytes of 0x80 and up, so one such byte settles
  // it: "ü" is C3 BC.
  return std::none_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

std::string toAnsiCodepage(const std::string& text) {
  if (isAscii(text)) {
    return text;
  }
  const auto wide = kamso::platform::utf8ToUtf16(text);
  // The input is not empty here, since an empty text already left as ASCII; an empty result
  // therefore means a failure.
  if (wide && !wide.value->empty()) {
    const auto ansi = kamso::platform::utf16ToAnsi(*wide.value, '_');
    if (ansi && !ansi.value->text.empty()) {
      if (ansi.value->replaced) {
        hostLog(kLogWarning, classicText("Problem bei der Konvertierung von UTF-8 in die aktuelle ", kCodepageKind,
                                         "-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden und "
                                         "wurde durch einen Unterstrich ersetzt"));
      }
      return ansi.value->text;
    }
  }
  hostLog(kLogWarning, classicText("Konvertierung von UTF-8 in die aktuelle ", kCodepageKind,
                                   "-Codepage fehlgeschlagen: Es wird der Originalstring beibehalten"));
  return text;
}

}  // namespace vimo::zym2
