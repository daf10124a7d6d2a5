/*
 * Orders two texts by their upper-case bytes, the shorter first when it is a prefix of the other.
 */
#include "rules-runtime/formats/detail/TextVergleich.hpp"

#include <algorithm>
#include <cctype>

namespace kelbonrules_54_0::detail {

std::int32_t compareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The cast keeps a negative char out of std::toupper, which accepts only EOF and unsigned char
    // values.
    const int x = std::toupper(static_cast<unsigned char>(a[i]));
    const int y = std::toupper(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace kelbonrules_54_0::detail
