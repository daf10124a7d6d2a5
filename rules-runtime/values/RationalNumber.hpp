// Exact rational numbers of the rules runtime: decimal text in and out,
// arithmetic, comparison and rounding, with NaN standing for no number.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <boost/multiprecision/cpp_int.hpp>

#include "rules-runtime/values/RoundingMode.hpp"
#include "rules-runtime/values/detail/MachineRational.hpp"

namespace kelbonrules_54_0 {

// Thrown when the integer part of NaN is asked for.
class DivisionByZero : public std::runtime_error {
 public:
  explicit DivisionByZero(const std::string& message);
};

// An exact rational number of arbitrary precision, or NaN. A value is always
// in lowest terms with a positive denominator; copies are independent.
// Operations never throw on NaN: arithmetic with a NaN operand gives NaN and
// comparisons between two numbers are false when either is NaN.
class RationalNumber {
 public:
  using Integer = boost::multiprecision::cpp_int;

  // 0 and NaN, built before any dynamic initialisation runs.
  static const RationalNumber ZERO;
  static const RationalNumber NAN_VALUE;

  // 0.
  constexpr RationalNumber() noexcept : value_(Machine{0, 1}) {}
  // numerator / denominator in lowest terms; a denominator of 0 gives NaN.
  RationalNumber(Integer numerator, Integer denominator);
  constexpr explicit RationalNumber(int value) noexcept : value_(Machine{value, 1}) {}
  constexpr explicit RationalNumber(unsigned value) noexcept : value_(Machine{value, 1}) {}
  explicit RationalNumber(std::int64_t value);
  // Decimal text: an optional '-', digits, at most one separator '.' or ','.
  // "" and "-" are 0. Throws std::runtime_error naming the text, the first
  // unexpected character, its code and its byte index, or "RationalNumber:
  // number of decimals too large." beyond 4294967295 decimals.
  explicit RationalNumber(const std::string& text);
  // As above up to the terminating NUL; a null pointer gives 0.
  explicit RationalNumber(const char* text);

  bool isNaN() const noexcept { return value_.index() == NAN_INDEX; }

  RationalNumber operator+(const RationalNumber& other) const;
  RationalNumber operator-(const RationalNumber& other) const;
  RationalNumber operator*(const RationalNumber& other) const;
  // NaN when other is 0.
  RationalNumber operator/(const RationalNumber& other) const;
  RationalNumber abs() const;
  // 1 / this; NaN for 0.
  RationalNumber reciprocal() const;
  // this^exponent; 0^0 is 1, 0 to a negative power is NaN.
  RationalNumber pow(int exponent) const;

  // Negative, 0 or positive as this is below, equal to or above other. NaN
  // sorts before every number and equals NaN.
  int compare(const RationalNumber& other) const noexcept;
  // False when either operand is NaN (!= as well).
  bool operator==(const RationalNumber& other) const noexcept;
  bool operator!=(const RationalNumber& other) const noexcept;
  bool operator<(const RationalNumber& other) const noexcept;
  bool operator<=(const RationalNumber& other) const noexcept;
  bool operator>(const RationalNumber& other) const noexcept;
  bool operator>=(const RationalNumber& other) const noexcept;
  // Against an int NaN sorts below every value, as an absent optional does:
  // NaN < n, NaN <= n and NaN != n hold, the other three do not.
  bool operator==(int value) const noexcept;
  bool operator!=(int value) const noexcept;
  bool operator<(int value) const noexcept;
  bool operator<=(int value) const noexcept;
  bool operator>(int value) const noexcept;
  bool operator>=(int value) const noexcept;

  // The integer part, truncated toward zero and saturated to the int range.
  // Throws DivisionByZero "RationalNumber::getInt() called on NaN." for NaN.
  int getInt() const;
  // The value rounded to decimals places by mode; NaN stays NaN. Throws
  // std::runtime_error for a bad mode and std::invalid_argument for negative
  // decimals.
  RationalNumber round(int decimals, RoundingMode mode) const;
  // Text with exactly decimals places after separator, rounded by mode, '-'
  // before negatives: 1234/100 with 2 and ',' is "12,34". NaN gives "NaN"
  // whatever the arguments. Throws as round does.
  std::string toString(int decimals, RoundingMode mode, char separator) const;

 private:
  // For its NaN constant, built at compile time like NAN_VALUE.
  friend class ZYMRationalNumber;

  // Values whose numerator and denominator fit into 63 bits are held as a
  // pair of machine integers, all others as a cpp_rational; the choice
  // depends only on the value, so each value has one representation.
  struct Machine {
    std::int64_t numerator;
    std::int64_t denominator;
  };
  using Big = boost::multiprecision::cpp_rational;
  static constexpr std::size_t NAN_INDEX = 0;
  struct NaNTag {};

  constexpr explicit RationalNumber(NaNTag) noexcept : value_() {}
  // m must be in lowest terms with a positive denominator.
  constexpr explicit RationalNumber(Machine m) noexcept : value_(m) {}
  explicit RationalNumber(Big&& value);
  // numerator / denominator for a positive denominator, reduced here.
  static RationalNumber fromWide(detail::Int128 numerator, detail::Int128 denominator);
  // The same for a fraction already in lowest terms.
  static RationalNumber fromReduced(detail::Int128 numerator, detail::Int128 denominator);
  static RationalNumber fromDecimal(std::string_view text);

  const Machine* machine() const noexcept { return std::get_if<Machine>(&value_); }
  Big toBig() const;
  int sign() const noexcept;
  // As compare(RationalNumber(value)); NaN sorts first.
  int compareWithInt(int value) const noexcept;

  std::variant<std::monostate, Machine, Big> value_;
};

}  // namespace kelbonrules_54_0
