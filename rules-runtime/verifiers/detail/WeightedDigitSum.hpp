// The digit sums of the tax-number check-digit procedures, in 64 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kelbonrules_54_0::detail {

// Character i of the text minus '0', taken as a digit without a test.
inline std::int64_t checkDigitValue(const std::string& digits, std::size_t i) { return digits[i] - '0'; }

// The sum of digit i times factor i over all factors; exact for any int
// factors. The text must hold at least as many characters as there are
// factors.
inline std::int64_t weightedDigitSum(const std::string& digits, const std::vector<int>& factors) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    sum += checkDigitValue(digits, i) * factors[i];
  }
  return sum;
}

}  // namespace kelbonrules_54_0::detail
