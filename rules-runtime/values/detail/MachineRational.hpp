// Integer helpers behind the machine-word form of RationalNumber: 128-bit
// intermediates, binary gcd, rounding division and decimal text.
#pragma once

#include <cstdint>
#include <utility>
#include <string>

#include "rules-runtime/values/RoundingMode.hpp"

namespace kelbonrules_54_0::detail {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Largest magnitude a numerator or denominator of the machine form may have.
// INT64_MIN is left out so that negation never overflows.
inline constexpr std::int64_t MACHINE_LIMIT = INT64_MAX;

inline bool fitsMachine(Int128 value) { return value >= -static_cast<Int128>(MACHINE_LIMIT) && value <= MACHINE_LIMIT; }

inline UInt128 magnitude(Int128 value) {
  return value < 0 ? -static_cast<UInt128>(value) : static_cast<UInt128>(value);
}

// |value| for the machine range, where negation cannot overflow.
inline std::uint64_t magnitude64(std::int64_t value) { return static_cast<std::uint64_t>(value < 0 ? -value : value); }

inline int countTrailingZeros(std::uint64_t value) { return __builtin_ctzll(value); }

inline int countTrailingZeros(UInt128 value) {
  const auto low = static_cast<std::uint64_t>(value);
  return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(value >> 64));
}

// Binary gcd; gcd(0, b) is b.
template <class Unsigned>
Unsigned binaryGcd(Unsigned a, Unsigned b) {
  if (a == 0) return b;
  if (b == 0) return a;
  const int shift = countTrailingZeros(a | b);
  a >>= countTrailingZeros(a);
  while (b != 0) {
    b >>= countTrailingZeros(b);
    if (a > b) std::swap(a, b);
    b -= a;
  }
  return a << shift;
}

inline std::uint64_t gcd64(std::uint64_t a, std::uint64_t b) { return binaryGcd(a, b); }

inline UInt128 gcd128(UInt128 a, UInt128 b) {
  if ((a >> 64) == 0 && (b >> 64) == 0) {
    return binaryGcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
  }
  return binaryGcd(a, b);
}

inline bool isRoundingMode(RoundingMode mode) { return mode >= rounding::HALF_UP && mode <= rounding::FLOOR; }

// numerator / denominator (denominator > 0) turned into an integer by the
// rounding mode. Works on Int128 and on the arbitrary-precision integer
// alike; the mode is checked by callers.
template <class Int>
Int roundedQuotient(const Int& numerator, const Int& denominator, RoundingMode mode) {
  Int quotient = numerator / denominator;
  const Int remainder = numerator % denominator;
  if (remainder == 0) return quotient;
  const bool negative = remainder < 0;
  bool awayFromZero = false;
  switch (mode) {
    case rounding::HALF_UP: {
      Int twice = remainder;
      if (negative) twice = -twice;
      twice *= 2;
      awayFromZero = twice >= denominator;
      break;
    }
    case rounding::UP:
      awayFromZero = true;
      break;
    case rounding::CEILING:
      awayFromZero = !negative;
      break;
    case rounding::FLOOR:
      awayFromZero = negative;
      break;
    default:
      break;
  }
  if (awayFromZero) quotient += negative ? -1 : 1;
  return quotient;
}

// Decimal digits of the magnitude of value, without sign.
inline std::string magnitudeDigits(Int128 value) {
  UInt128 rest = magnitude(value);
  char buffer[40];
  char* end = buffer + sizeof buffer;
  char* cursor = end;
  do {
    *--cursor = static_cast<char>('0' + static_cast<int>(rest % 10));
    rest /= 10;
  } while (rest != 0);
  return std::string(cursor, end);
}

// 10^exponent for exponent 0 to 18.
inline std::int64_t powerOfTen(unsigned exponent) {
  static constexpr std::int64_t powers[] = {1,
                                            10,
                                            100,
                                            1000,
                                            10000,
                                            100000,
                                            1000000,
                                            10000000,
                                            100000000,
                                            1000000000,
                                            10000000000,
                                            100000000000,
                                            1000000000000,
                                            10000000000000,
                                            100000000000000,
                                            1000000000000000,
                                            10000000000000000,
                                            100000000000000000,
                                            1000000000000000000};
  return powers[exponent];
}

inline constexpr unsigned MAX_MACHINE_DECIMAL_EXPONENT = 18;

}  // namespace kelbonrules_54_0::detail
