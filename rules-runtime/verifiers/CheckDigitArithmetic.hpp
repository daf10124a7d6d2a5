// Digit arithmetic from which the check-digit procedures of tax numbers and
// unit-value file numbers are built. Free functions without state.
#pragma once

#include <string>
#include <vector>

namespace kelbonrules_54_0 {

// n mod 10. Throws std::domain_error "Parameter ist negativ." for n < 0.
int lastDigit(int n);

// Sum of the decimal digits of n (0 for 0). Throws std::domain_error
// "Parameter ist negativ." for n < 0.
int crossSum(int n);

// crossSum applied until the value is at most 9 (n itself when n <= 9).
// Throws std::domain_error "Parameter ist negativ." for n < 0.
int digitalRoot(int n);

// The two tests compute in 64 bits: factors and summands come from the host's
// definition data, and products and sums of values near the int limits stay
// exact (for ordinary data the results are those of 32-bit arithmetic).

// Procedure by eleven: s = sum of digit i times factor i over all factors;
// the check digit is 0 for s mod 11 == 0, else 11 - s mod 11 (10 matches no
// digit). True when it equals the expected digit. The text must hold at least
// as many digits as there are factors; its characters are taken as digits
// without a test.
bool matches11erCheckDigit(const std::string& digits, int expected, const std::vector<int>& factors);

// Procedure by two: for each summand i, y = digitalRoot(lastDigit(digit i +
// summand i) * factor i), summed to s; the check digit is 0 for s mod 10 == 0,
// else 10 - s mod 10. True when it equals the expected digit. The text must
// hold at least as many digits as there are summands. Throws
// std::runtime_error when there are more summands than factors.
bool matches2erCheckDigit(const std::string& digits, int expected, const std::vector<int>& factors,
                          const std::vector<int>& summands);

}  // namespace kelbonrules_54_0
