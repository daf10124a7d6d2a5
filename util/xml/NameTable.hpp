// The element and attribute names of one document, converted to UTF-8 once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "util/xml/XmlTranscoding.hpp"

namespace vimo::util::xml {

// Grows with the distinct names of the document; entries stay in place.
class NameTable {
 public:
  struct Name {
    std::string utf8;  // lenient conversion of the parser's text
    std::uint32_t id;  // 0, 1, 2, ... in the order first seen
  };

  explicit NameTable(TranscoderHandle transcoder) : transcoder_(std::move(transcoder)) {}

  const Name& intern(const char16_t* text);

  std::size_t size() const { return names_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>{}(text); }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const { return a == b; }
  };

  // The parser hands out an element's name from its declaration, the same
  // text at the same address each time; a slot per address skips hashing.
  // The text is compared all the same, as addresses may be reused.
  struct Slot {
    const char16_t* text = nullptr;
    const std::u16string* key = nullptr;
    const Name* name = nullptr;
  };
  static constexpr std::size_t kSlots = 64;

  TranscoderHandle transcoder_;
  std::unordered_map<std::u16string, Name, Hash, Equal> names_;
  std::array<Slot, kSlots> slots_{};
};

}  // namespace vimo::util::xml
