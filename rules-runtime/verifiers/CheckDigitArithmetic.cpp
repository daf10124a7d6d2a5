/*
 * Computes last digits, cross sums and digital roots in 64 bits and builds two check-digit tests
 * on them. The int functions wrap the 64-bit helpers, and their casts lose nothing because no
 * result exceeds its argument. Both tests reduce a weighted sum to a remainder and compare its
 * complement to the modulus with the expected digit.
 */
#include "rules-runtime/verifiers/CheckDigitArithmetic.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "rules-runtime/verifiers/detail/WeightedDigitSum.hpp"

namespace kelbonrules_54_0 {

using detail::checkDigitValue;
using detail::weightedDigitSum;

namespace {

// Without this guard a negative n would give a negative last digit, and the loop in crossSumOf
// would end at once with 0.
void requireNonNegative(std::int64_t n) {
  if (n < 0) {
    throw std::domain_error("Parameter ist negativ.");
  }
}

std::int64_t lastDigitOf(std::int64_t n) {
  requireNonNegative(n);
  return n % 10;
}

std::int64_t crossSumOf(std::int64_t n) {
  requireNonNegative(n);
  std::int64_t sum = 0;
  for (; n > 0; n /= 10) {
    sum += n % 10;
  }
  return sum;
}

// For example, 987 becomes 24 and then 6.
std::int64_t digitalRootOf(std::int64_t n) {
  requireNonNegative(n);
  while (n > 9) {
    n = crossSumOf(n);
  }
  return n;
}

}  // namespace

int lastDigit(int n) { return static_cast<int>(lastDigitOf(n)); }

int crossSum(int n) { return static_cast<int>(crossSumOf(n)); }

int digitalRoot(int n) { return static_cast<int>(digitalRootOf(n)); }

bool matches11erCheckDigit(const std::string& digits, int expected, const std::vector<int>& factors) {
  const std::int64_t remainder = weightedDigitSum(digits, factors) % 11;
  // A sum of 25 leaves 3 and calls for the digit 8.
  const std::int64_t checkDigit = remainder == 0 ? 0 : 11 - remainder;
  return checkDigit == expected;
}

bool matches2erCheckDigit(const std::string& digits, int expected, const std::vector<int>& factors,
                          const std::vector<int>& summands) {
  // Each summand is weighted by the factor of the same digit.
  if (summands.size() > factors.size()) {
    throw std::runtime_error(
        "Der Array mit den im Pruefziffernverfahren notwendigen Summanden ist laenger als "
        "der Array mit den Faktoren.");
  }
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < summands.size(); ++i) {
    // Digit 7, summand 9 and factor 8 give 16, then 6, then 48, whose digital root is 3.
    const std::int64_t x = lastDigitOf(checkDigitValue(digits, i) + summands[i]);
    sum += digitalRootOf(x * factors[i]);
  }
  const std::int64_t remainder = sum % 10;
  const std::int64_t checkDigit = remainder == 0 ? 0 : 10 - remainder;
  return checkDigit == expected;
}

}  // namespace kelbonrules_54_0
