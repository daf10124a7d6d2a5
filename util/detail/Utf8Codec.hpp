// Decoding and encoding of single code points, shared by the text functions of this folder.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vimo::util::detail {

inline constexpr std::uint16_t kNoCharacter = 0xFFFF;

// One decoding step. `valid` is false for a byte that starts no decodable
// sequence (then `next` is the following byte) and at the end (then `next` is npos).
struct Decoded {
  std::uint16_t codePoint;
  std::size_t next;
  bool valid;
};

inline Decoded decodeAt(std::string_view text, std::size_t p) {
  const std::size_t n = text.size();
  if (p >= n) {
    return {kNoCharacter, std::string::npos, false};
  }
  const auto lead = static_cast<unsigned char>(text[p]);
  if (lead < 0x80) {
    return {lead, p + 1, true};
  }
  unsigned value = 0;
  std::size_t count = 0;
  if ((lead & 0xE0) == 0xC0) {
    value = lead & 0x1F;
    count = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    value = lead & 0x0F;
    count = 2;
  } else {
    return {kNoCharacter, p + 1, false};
  }
  if (p + count >= n) {
    return {kNoCharacter, p + 1, false};
  }
  for (std::size_t i = 1; i <= count; ++i) {
    const auto byte = static_cast<unsigned char>(text[p + i]);
    if ((byte & 0xC0) != 0x80) {
      return {kNoCharacter, p + 1, false};
    }
    value = (value << 6) | (byte & 0x3F);
  }
  return {static_cast<std::uint16_t>(value), p + count + 1, true};
}

inline void appendCodePoint(std::string& out, std::uint16_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// A decoded code-point set. A byte that does not decode is a member of no set,
// not even of one that holds U+FFFF.
class CodePointSet {
 public:
  explicit CodePointSet(std::string_view set) {
    for (std::size_t p = 0; p < set.size();) {
      const Decoded d = decodeAt(set, p);
      members_.push_back(d.codePoint);
      p = d.next;
    }
  }
  bool contains(const Decoded& d) const {
    return d.valid && std::find(members_.begin(), members_.end(), d.codePoint) != members_.end();
  }

 private:
  std::vector<std::uint16_t> members_;
};

}  // namespace vimo::util::detail
