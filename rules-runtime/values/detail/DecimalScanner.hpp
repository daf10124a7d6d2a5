// Syntax check of the decimal text of a rational number.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelbonrules_54_0::detail {

// Where the significant digits of a decimal text lie. The value is the digits
// of [begin, end) read as one integer (a separator inside the range is
// skipped) divided by 10^decimals, negated when negative. An empty range is 0.
struct DecimalDigits {
  bool negative = false;
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t digitCount = 0;
  std::size_t decimals = 0;
};

// Accepts an optional '-', digits and at most one separator ('.' or ',');
// leading zeros and trailing fraction zeros are not significant.
// Throws std::runtime_error with the parse error text naming the text, the
// first character that does not fit and its byte index.
DecimalDigits scanDecimal(std::string_view text);

}  // namespace kelbonrules_54_0::detail
