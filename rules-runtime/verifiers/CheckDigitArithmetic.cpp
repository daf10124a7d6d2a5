#include "rules-runtime/verifiers/CheckDigitArithmetic.hpp"

#include <cstddef>
#include <stdexcept>

namespace kelbonrules_54_0 {

namespace {

void requireNonNegative(int n) {
  if (n < 0) {
    throw std::domain_error("Parameter ist negativ.");
  }
}

int digitAt(const std::string& digits, std::size_t i) { return digits[i] - '0'; }

}  // namespace

int lastDigit(int n) {
  requireNonNegative(n);
  return n % 10;
}

int crossSum(int n) {
  requireNonNegative(n);
  int sum = 0;
  for (; n > 0; n /= 10) {
    sum += n % 10;
  }
  return sum;
}

int digitalRoot(int n) {
  requireNonNegative(n);
  while (n > 9) {
    n = crossSum(n);
  }
  return n;
}

bool matches11erCheckDigit(const std::string& digits, int expected, const std::vector<int>& factors) {
  int sum = 0;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    sum += digitAt(digits, i) * factors[i];
  }
  const int remainder = sum % 11;
  const int checkDigit = remainder == 0 ? 0 : 11 - remainder;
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
  int sum = 0;
  for (std::size_t i = 0; i < summands.size(); ++i) {
    const int x = lastDigit(digitAt(digits, i) + summands[i]);
    sum += digitalRoot(x * factors[i]);
  }
  const int remainder = sum % 10;
  const int checkDigit = remainder == 0 ? 0 : 10 - remainder;
  return checkDigit == expected;
}

}  // namespace kelbonrules_54_0
