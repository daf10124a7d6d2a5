#include "rules-runtime/formats/detail/CaseInsensitiveCompare.hpp"

#include <algorithm>
#include <locale>

namespace kelbonrules_54_0::detail {

namespace {

// A host that sets another global locale must not change the order of
// stored values.
const std::ctype<char>& classicCtype() {
  static const std::ctype<char>& facet = std::use_facet<std::ctype<char>>(std::locale::classic());
  return facet;
}

}  // namespace

std::int32_t compareCaseInsensitive(std::string_view a, std::string_view b) {
  const std::ctype<char>& ctype = classicCtype();
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(ctype.toupper(a[i]));
    const auto y = static_cast<unsigned char>(ctype.toupper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace kelbonrules_54_0::detail
