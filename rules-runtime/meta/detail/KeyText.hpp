// Key names of the meta key tables as texts, for the entity calls that take
// a std::string.
#pragma once

#include <string>
#include <string_view>

namespace kelbonrules_54_0::detail {

// The text of one key constant, built once on first use: a lookup under a
// long key name then costs no allocation.
template <const std::string_view& Key>
const std::string& keyText() {
  static const std::string text(Key);
  return text;
}

}  // namespace kelbonrules_54_0::detail
