/*
 * Looks a name up by address in a small slot cache first, then by text in the map, and converts it
 * only when both miss.
 */
#include "util/xml/NameTable.hpp"

namespace vimo::util::xml {

namespace {

// Whether the NUL-terminated text equals the key.
bool sameText(const char16_t* text, const std::u16string& key) {
  // A text shorter than the key differs at its NUL, so the loop never reads past it.
  std::size_t i = 0;
  while (i < key.size() && text[i] == key[i]) {
    ++i;
  }
  return i == key.size() && text[i] == u'\0';
}

}  // namespace

const NameTable::Name& NameTable::intern(const char16_t* text) {
  Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(text) >> 4) % kSlots];
  if (text != nullptr && slot.text == text && sameText(text, *slot.key)) {
    return *slot.name;
  }
  const std::u16string_view key = text != nullptr ? std::u16string_view(text) : std::u16string_view();
  auto found = names_.find(key);
  if (found == names_.end()) {
    const auto id = static_cast<std::uint32_t>(names_.size());
    found = names_.emplace(std::u16string(key), Name{toUtf8(text, transcoder_, TranscodeFailure::Lenient), id}).first;
  }
  // The slot may keep these pointers because unordered_map elements do not move on a rehash.
  if (text != nullptr) {
    slot = Slot{text, &found->first, &found->second};
  }
  return found->second;
}

}  // namespace vimo::util::xml
