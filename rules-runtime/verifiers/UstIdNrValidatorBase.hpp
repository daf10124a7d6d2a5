// Digit arithmetic and number reading shared by the VAT-ID country checks.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace kelbonrules_54_0 {

// Second base of every country validator (after IUstIdNrValidator): stateless
// helpers over the national part. None of them allocates or throws; positions
// are 0-based offsets into the text.
class UstIdNrValidatorBase {
 public:
  virtual ~UstIdNrValidatorBase() = default;

  // '0' to '9'.
  static bool isDigitChar(char c) { return c >= '0' && c <= '9'; }
  // 'A' to 'Z' (ASCII capitals only).
  static bool isUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

  // True when `text` is not empty and every character is a decimal digit.
  static bool allDigits(std::string_view text);

  // Digit value of the character at `pos`; the caller has checked it is one.
  static int digitAt(std::string_view text, std::size_t pos) { return text[pos] - '0'; }

  // Cross sum of 2d for a digit d: 0, 2, 4, 6, 8, 1, 3, 5, 7, 9.
  static int crossSumOfDoubled(int d) { return (2 * d) % 10 + d / 5; }

  // w1*d1 + w2*d2 + ... over as many leading digits of `digits` as there are
  // weights; the caller has checked that many digits are there.
  static int weightedSum(std::string_view digits, std::initializer_list<int> weights);

  // Sum over all digits of `digits`, every other one replaced by the cross
  // sum of its double: the first, third, ... when `doubleFirst`, else the
  // second, fourth, ...
  static int alternateDoubledSum(std::string_view digits, bool doubleFirst);

  // The text read as a number of the type: an optional '+' or '-', then one
  // or more decimal digits, nothing else (no blanks, no digit grouping),
  // within the type's range; so "-0" is the only negative text an unsigned
  // reading accepts. Empty when the text is no such number.
  static std::optional<int> readInt(std::string_view text);
  static std::optional<long> readInt64(std::string_view text);
  static std::optional<unsigned> readUnsigned(std::string_view text);
};

}  // namespace kelbonrules_54_0
