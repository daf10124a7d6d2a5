// Number text of the date and time formats.
#pragma once

#include <cstddef>
#include <string>

#include "util/GermanNumberText.hpp"
#include "util/TextConversion.hpp"

namespace vimo::util::detail {

// The decimal text padded with '0' on the left to `width` digits; '-' comes
// before the zeros and longer numbers are not cut.
inline std::string paddedNumber(int value, std::size_t width) { return padNumber(toString(value), width); }

}  // namespace vimo::util::detail
