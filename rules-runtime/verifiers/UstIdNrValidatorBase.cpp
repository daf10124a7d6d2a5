#include "rules-runtime/verifiers/UstIdNrValidatorBase.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kelbonrules_54_0 {

namespace {

// Optional sign, one or more decimal digits, nothing else, within the range of
// Number. Independent of the global locale (no digit grouping) and without
// exceptions: an unreadable number is an ordinary outcome of a check.
template <typename Number>
std::optional<Number> readNumber(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t first = !text.empty() && (text[0] == '+' || negative) ? 1 : 0;
  if (first == text.size()) {
    return std::nullopt;
  }
  // Two's complement: the magnitude of the minimum is one above the maximum.
  std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<Number>::max());
  if (negative) {
    limit = std::numeric_limits<Number>::is_signed ? limit + 1 : 0;
  }
  std::uint64_t magnitude = 0;
  for (std::size_t pos = first; pos < text.size(); ++pos) {
    if (!UstIdNrValidatorBase::isDigitChar(text[pos])) {
      return std::nullopt;
    }
    const auto digit = static_cast<std::uint64_t>(text[pos] - '0');
    if (digit > limit || magnitude > (limit - digit) / 10) {
      return std::nullopt;
    }
    magnitude = magnitude * 10 + digit;
  }
  if constexpr (std::numeric_limits<Number>::is_signed) {
    if (negative && magnitude != 0) {
      return static_cast<Number>(-static_cast<Number>(magnitude - 1) - 1);
    }
  }
  return static_cast<Number>(magnitude);  // an unsigned "-0" is 0
}

}  // namespace

bool UstIdNrValidatorBase::allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isDigitChar);
}

int UstIdNrValidatorBase::weightedSum(std::string_view digits, std::initializer_list<int> weights) {
  int sum = 0;
  std::size_t pos = 0;
  for (const int weight : weights) {
    sum += weight * digitAt(digits, pos++);
  }
  return sum;
}

int UstIdNrValidatorBase::alternateDoubledSum(std::string_view digits, bool doubleFirst) {
  int sum = 0;
  bool doubled = doubleFirst;
  for (std::size_t pos = 0; pos < digits.size(); ++pos) {
    const int d = digitAt(digits, pos);
    sum += doubled ? crossSumOfDoubled(d) : d;
    doubled = !doubled;
  }
  return sum;
}

std::optional<int> UstIdNrValidatorBase::readInt(std::string_view text) { return readNumber<int>(text); }

std::optional<long> UstIdNrValidatorBase::readInt64(std::string_view text) { return readNumber<long>(text); }

std::optional<unsigned> UstIdNrValidatorBase::readUnsigned(std::string_view text) { return readNumber<unsigned>(text); }

}  // namespace kelbonrules_54_0
