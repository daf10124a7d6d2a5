/*
 * Runs each conversion through detail::convert, which works on bytes, so UTF-16 text is viewed as
 * bytes on the way in and copied back into units on the way out. Each caller supplies a callback
 * for input that cannot be converted. It appends a substitute already in the target encoding and
 * returns how many source bytes that substitute stands for.
 */
#include "platform/CodePage.hpp"

#include <cstring>

#include "platform/detail/Iconv.hpp"

namespace kamso::platform {

namespace {

constexpr std::size_t unitSize = sizeof(char16_t);
constexpr char16_t replacementCharacter = 0xFFFD;

std::string_view bytesOf(std::u16string_view text) {
  // The view borrows the caller's text and must not outlive it.
  return {reinterpret_cast<const char*>(text.data()), text.size() * unitSize};
}

std::u16string unitsOf(const std::string& bytes) {
  // The division drops an odd trailing byte: five bytes give two units.
  std::u16string units(bytes.size() / unitSize, u'\0');
  std::memcpy(units.data(), bytes.data(), units.size() * unitSize);
  return units;
}

void appendUnit(std::string& out, char16_t unit) {
  char bytes[unitSize];
  std::memcpy(bytes, &unit, unitSize);
  out.append(bytes, unitSize);
}

char16_t firstUnit(std::string_view rest) {
  char16_t unit = 0;
  // With fewer than two bytes left, the missing one stays zero instead of being read past the end.
  std::memcpy(&unit, rest.data(), std::min(rest.size(), unitSize));
  return unit;
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Bytes of one rejected UTF-16 character: a whole surrogate pair, else one unit.
std::size_t rejectedUnitBytes(std::string_view rest) {
  // U+1F600, the pair D83D DE00, counts as four bytes and so gets one replacement; a lone D83D
  // counts as two.
  if (rest.size() >= 2 * unitSize && isHighSurrogate(firstUnit(rest)) &&
      isLowSurrogate(firstUnit(rest.substr(unitSize)))) {
    return 2 * unitSize;
  }
  return unitSize;
}

template <typename T, typename Convert>
SystemResult<T> mapResult(SystemResult<std::string> bytes, Convert convertValue) {
  // The error is passed on before the value is touched, so convertValue runs for a success only.
  if (!bytes) {
    return SystemResult<T>::failure(bytes.error);
  }
  // Passed as an lvalue of this function's own copy, so a converter may move the text out.
  return SystemResult<T>::success(convertValue(*bytes.value));
}

// Each byte that does not begin a well-formed sequence becomes U+FFFD.
SystemResult<std::u16string> toUtf16(const char* encoding, std::string_view text) {
  auto bytes = detail::convert(detail::utf16EncodingName(), encoding, text, [](std::string_view, std::string& out) {
    appendUnit(out, replacementCharacter);
    return std::size_t{1};
  });
  return mapResult<std::u16string>(std::move(bytes), unitsOf);
}

}  // namespace

SystemResult<std::u16string> utf8ToUtf16(std::string_view text) { return toUtf16("UTF-8", text); }

SystemResult<std::string> utf16ToUtf8(std::u16string_view text) {
  return detail::convert("UTF-8", detail::utf16EncodingName(), bytesOf(text), [](std::string_view, std::string& out) {
    // U+FFFD in UTF-8. Skipping one unit is enough, because only an unpaired surrogate has no
    // UTF-8 form.
    out += "\xEF\xBF\xBD";
    return unitSize;
  });
}

SystemResult<std::u16string> ansiToUtf16(std::string_view text) { return toUtf16(ansiCodePageName, text); }

SystemResult<AnsiText> utf16ToAnsi(std::u16string_view text, char replacement) {
  bool replaced = false;
  auto bytes = detail::convert(ansiCodePageName, detail::utf16EncodingName(), bytesOf(text),
                               [&](std::string_view rest, std::string& out) {
                                 // Appended as a raw byte, so it must already be a character of
                                 // the ANSI code page.
                                 out += replacement;
                                 // Tells a substitute from the same character occurring in the
                                 // original text.
                                 replaced = true;
                                 return rejectedUnitBytes(rest);
                               });
  // The conversion has finished by now, so `replaced` is final when it is copied.
  return mapResult<AnsiText>(std::move(bytes), [&](std::string& converted) {
    return AnsiText{std::move(converted), replaced};
  });
}

}  // namespace kamso::platform
