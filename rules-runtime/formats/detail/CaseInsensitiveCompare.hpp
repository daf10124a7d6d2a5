// The order of free texts, without regard to case.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelbonrules_54_0::detail {

// -1, 0 or 1 as a sorts before, equal to or after b, comparing byte by byte
// in upper case (of the classic locale, whatever the process's global
// locale; bytes unsigned); a shorter prefix sorts first.
std::int32_t compareCaseInsensitive(std::string_view a, std::string_view b);

}  // namespace kelbonrules_54_0::detail
