/*
 * Turns raw XML text into plain text by two independent single passes. decodeXmlEntities copies
 * the stretches between references and appends the character of each reference, giving up with ""
 * on a malformed one; removeXmlComments compacts its argument in place.
 */
#include "util/xml/XmlEntities.hpp"

#include <array>
#include <string_view>

#include "util/CharacterTable.hpp"
#include "util/TextConversion.hpp"
#include "util/xml/XmlResultSet.hpp"
#include "util/xml/detail/Utf8Encoder.hpp"

namespace vimo::util::xml {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Returns -1 for a character that is no digit of the base: 'F' gives 15 with hex and -1 without.
int digitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (hex && c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (hex && c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// The character a predefined entity name stands for; 0 for another name.
char predefinedEntity(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities{
      {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};
  const std::string lower = utf8str::toLower(name);
  for (const auto& [entity, character] : kEntities) {
    if (lower == entity) {
      return character;
    }
  }
  return 0;
}

}  // namespace

std::string decodeXmlEntities(const char* data, std::size_t length) {
  const std::string_view in(data, length);
  std::size_t amp = in.find('&');
  if (amp == std::string_view::npos) {
    return std::string(in);
  }
  std::string out;
  // A reference is longer than the UTF-8 bytes it yields ("&lt;" has four characters for one
  // byte), so this capacity suffices.
  out.reserve(length);
  std::size_t pos = 0;
  while (amp != std::string_view::npos) {
    out.append(in.substr(pos, amp - pos));
    std::size_t p = amp + 1;
    if (p < length && in[p] == '#') {
      // The increment steps past "#" whether or not an "x" follows, and the next line steps past
      // the "x". For "&#x41;" the loop then reads 4 and 4 * 16 + 1 = 65, which is "A".
      const bool hex = ++p < length && in[p] == 'x';
      p += hex ? 1 : 0;
      char32_t value = 0;
      bool anyDigit = false;
      for (; p < length && in[p] != ';'; ++p) {
        const int digit = digitValue(in[p], hex);
        if (digit < 0) {
          return {};
        }
        // Saturate instead of wrapping: a value past the last code point is
        // malformed however many digits follow.
        value = value > kMaxCodePoint ? value : value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        anyDigit = true;
      }
      // Reaching the end of the input means that the ";" is missing.
      if (p == length || value > kMaxCodePoint) {
        return {};
      }
      if (!anyDigit) {
        throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" +
                                           toString<unsigned int>(static_cast<unsigned int>(value)) +
                                           " nicht zulaessig bei ");
      }
      detail::appendUtf8(out, value);
    } else {
      // The name runs up to the next ";", however far away: "a & b; c" looks up " b", which is
      // unknown, and gives "".
      const std::size_t semicolon = in.find(';', p);
      if (semicolon == std::string_view::npos) {
        return {};
      }
      const char character = predefinedEntity(in.substr(p, semicolon - p));
      if (character == 0) {
        return {};
      }
      out.push_back(character);
      p = semicolon;
    }
    // Both branches leave p on the ";", so copying resumes right behind it.
    pos = p + 1;
    amp = in.find('&', pos);
  }
  out.append(in.substr(pos));
  return out;
}

void removeXmlComments(std::string& text) {
  std::size_t write = 0;
  bool inComment = false;
  for (std::size_t read = 0; read < text.size();) {
    if (text.compare(read, 4, "<!--") == 0) {
      inComment = true;
      read += 4;
      continue;
    }
    if (inComment) {
      // Looking back is sound although the text is overwritten in place: inside a comment, write
      // is at least four characters behind read, so the two characters before read are still the
      // original ones.
      if (text[read] == '>' && read >= 2 && text[read - 1] == '-' && text[read - 2] == '-') {
        inComment = false;
      }
      ++read;
      continue;
    }
    // Kept characters move down over removed ones: in "a<!--x-->b" the "b" moves from index 9 to
    // 1, and the text is then cut to length 2.
    text[write++] = text[read++];
  }
  text.resize(write);
}

}  // namespace vimo::util::xml
