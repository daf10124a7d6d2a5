#include "util/StringFunctions.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "util/CharacterTable.hpp"
#include "util/detail/Utf8Codec.hpp"

namespace vimo::util {
namespace {

constexpr std::string_view kPercentEncoded = "$&+,/:;=?@ #%";
constexpr char kUpperHexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Scrambling: each byte exchanges the bits of kExchangeMask with its mirror byte and
// is xor-ed with the length; the result v goes out as two bytes, the low nibble
// twice (xor-ed with kLowMaskA and kLowMaskB), the high nibble plainly (xor-ed with
// kHighMask) and complemented.
constexpr std::uint8_t kExchangeMask = 0x5A;
constexpr std::uint8_t kLowMaskA = 0x6;
constexpr std::uint8_t kLowMaskB = 0x9;
constexpr std::uint8_t kHighMask = 0xC;

std::uint8_t byteAt(std::string_view text, std::size_t i) { return static_cast<std::uint8_t>(text[i]); }

// The byte at i with the exchanged bits taken from the mirror byte, xor-ed with the length.
std::uint8_t exchanged(std::uint8_t own, std::uint8_t mirror, std::uint8_t lengthByte) {
  return static_cast<std::uint8_t>(((own & ~kExchangeMask) | (mirror & kExchangeMask)) ^ lengthByte);
}

}  // namespace

std::string eraseAll(std::string_view text, std::string_view part) {
  std::string out(text);
  if (part.empty()) {
    return out;
  }
  // No occurrence lies before an erased one, and a new one can begin at most
  // part.size() - 1 bytes before it: searching from there equals searching from the start.
  for (std::size_t p = out.find(part); p != std::string::npos;) {
    out.erase(p, part.size());
    p = out.find(part, p >= part.size() - 1 ? p - (part.size() - 1) : 0);
  }
  return out;
}

std::string before(std::string_view text, std::string_view delimiter) {
  return std::string(text.substr(0, text.find(delimiter)));
}

std::string fromFirst(std::string_view text, std::string_view delimiter) {
  const std::size_t p = text.find(delimiter);
  return std::string(p == std::string::npos ? text : text.substr(p));
}

std::string beforeLast(std::string_view text, std::string_view delimiter) {
  const std::size_t p = delimiter.empty() ? std::string::npos : text.rfind(delimiter);
  return std::string(text.substr(0, p));
}

std::string afterLast(std::string_view text, std::string_view delimiter) {
  const std::size_t p = delimiter.empty() ? std::string::npos : text.rfind(delimiter);
  return std::string(p == std::string::npos ? text : text.substr(p + delimiter.size()));
}

void splitAt(std::string_view delimiter, std::string_view text, std::string& head, std::string& tail) {
  const std::size_t p = text.find(delimiter);
  if (p == std::string::npos) {
    head = std::string(text);
    tail.clear();
    return;
  }
  head = std::string(text.substr(0, p));
  tail = std::string(text.substr(p + delimiter.size()));
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string::npos; }

bool endsWithOccurrence(std::string_view text, std::string_view suffix) {
  if (text.size() <= suffix.size()) {
    return false;
  }
  if (suffix.empty()) {
    return true;  // the empty text occurs at the end, too
  }
  std::size_t last = std::string::npos;
  for (std::size_t p = text.find(suffix); p != std::string::npos; p = text.find(suffix, p + suffix.size())) {
    last = p;
  }
  return last == text.size() - suffix.size();
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
  return startsWith(text, prefix) ? std::string(text) : std::string(prefix) + std::string(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
  return endsWith(text, suffix) ? std::string(text) : std::string(text) + std::string(suffix);
}

std::string joinAlternatives(const std::vector<std::string>& items) {
  if (items.empty()) {
    return "{ leer! }";
  }
  std::string out = items.front();
  for (std::size_t i = 1; i < items.size(); ++i) {
    out += i + 1 == items.size() ? " oder " : ", ";
    out += items[i];
  }
  return out;
}

std::string joinWithSeparator(const std::set<std::string>& items, std::string_view separator) {
  std::string out;
  for (const std::string& item : items) {
    out += item;
    out += separator;
  }
  return out;
}

bool startsWithByteOrderMark(const char* text) {
  if (text == nullptr) {
    return false;
  }
  static constexpr const char* kMarks[] = {
      "\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "+/v8", "+/v9", "+/v+", "+/v/", "\xDD\x73\x66\x73",
  };
  // strncmp stops at the text's terminating zero, which no mark contains, so a
  // short text is never read past its end.
  return std::any_of(std::begin(kMarks), std::end(kMarks),
                     [text](const char* mark) { return std::strncmp(text, mark, std::strlen(mark)) == 0; });
}

std::string percentEncode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (static_cast<signed char>(c) < 0x20 || kPercentEncoded.find(c) != std::string_view::npos) {
      out += '%';
      out += kUpperHexDigits[byte >> 4];
      out += kUpperHexDigits[byte & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '%') {
      out += text[i++];
      continue;
    }
    const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) {
      throw std::invalid_argument("invalid stoi argument");
    }
    out += static_cast<char>(high * 16 + low);
    i += 3;
  }
  return out;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
  const int order = utf8str::toLower(a).compare(utf8str::toLower(b));
  return (order > 0) - (order < 0);
}

std::string scramble(std::string_view text) {
  const std::size_t n = text.size();
  const auto lengthByte = static_cast<std::uint8_t>(n & 0xFF);
  std::string out(2 * n, '\0');
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t v = exchanged(byteAt(text, i), byteAt(text, n - 1 - i), lengthByte);
    const std::uint8_t low = v & 0x0F;
    const std::uint8_t high = v >> 4;
    out[2 * i] = static_cast<char>(((low ^ kLowMaskA) << 4) | (low ^ kLowMaskB));
    out[2 * i + 1] = static_cast<char>(((high ^ kHighMask) << 4) | (~(high ^ kHighMask) & 0x0F));
  }
  return out;
}

std::string unscramble(std::string_view text) {
  if (text.empty() || text.size() % 2 != 0) {
    return {};
  }
  const std::size_t n = text.size() / 2;
  std::string values(n, '\0');
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t low = (byteAt(text, 2 * i) & 0x0F) ^ kLowMaskB;
    const std::uint8_t high = (byteAt(text, 2 * i + 1) >> 4) ^ kHighMask;
    values[i] = static_cast<char>((high << 4) | low);
  }
  // Xor-ing with the length again gives each byte's own bits back, and its
  // exchanged bits are found in its mirror's value: the same exchange undoes itself.
  const auto lengthByte = static_cast<std::uint8_t>(n & 0xFF);
  std::string out(n, '\0');
  for (std::size_t i = 0; i < n; ++i) {
    const auto own = static_cast<std::uint8_t>(byteAt(values, i) ^ lengthByte);
    const auto mirror = static_cast<std::uint8_t>(byteAt(values, n - 1 - i) ^ lengthByte);
    out[i] = static_cast<char>(exchanged(own, mirror, 0));
  }
  return out;
}

}  // namespace vimo::util

namespace vimo::util::utf8str {

std::string eraseAll(std::string_view text, CodePoint cp) {
  std::string part;
  util::detail::appendCodePoint(part, cp);
  return util::eraseAll(text, part);
}

}  // namespace vimo::util::utf8str
