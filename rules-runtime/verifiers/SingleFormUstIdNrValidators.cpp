/*
 * Decides whether the national part of a VAT number fits the form and the check rule of its member
 * state. The checks test the length before they index into the part or cut it beyond its end, then
 * the characters, and only then compute a sum or remainder and compare it with the check
 * character. A part that breaks a rule yields false without a reason. The file-local helpers hold
 * the arithmetic that several states share, while digit reading and weighted sums come from
 * UstIdNrValidatorBase.
 */
#include "rules-runtime/verifiers/SingleFormUstIdNrValidators.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace kelbonrules_54_0 {

namespace {

// ISO/IEC 7064 MOD 11,10 check digit over all digits of `digits`.
int mod11_10CheckDigit(std::string_view digits) {
  // The running product stays between 1 and 10. For 12345678 it goes 2, 8, 2, 1, 1, 3, 9, 3, so
  // the check digit is 11 - 3 = 8.
  int product = 10;
  for (const char c : digits) {
    int sum = (product + (c - '0')) % 10;
    if (sum == 0) {
      // A zero must count as 10, otherwise the product would become 0 and the result 11. In
      // 12345678 this happens at the 7, where 3 + 7 = 10.
      sum = 10;
    }
    product = (2 * sum) % 11;
  }
  // A product of 1 would give the two-digit value 10, which is written as 0.
  return product == 1 ? 0 : 11 - product;
}

// The part read as two numbers: the first `length` characters and the rest.
struct NumberAndCheck {
  // Either half is empty when its piece cannot be read as a number, so callers test both before
  // dereferencing.
  std::optional<int> number;
  std::optional<int> check;
};

// The part must have at least `length` characters, since substr throws std::out_of_range beyond
// the end; callers test the exact size first.
NumberAndCheck readNumberAndCheck(std::string_view part, std::size_t length) {
  return {UstIdNrValidatorBase::readInt(part.substr(0, length)), UstIdNrValidatorBase::readInt(part.substr(length))};
}

// (10 - s mod 10) mod 10: the digit that tops a sum up to a multiple of ten.
int tensComplement(int sum) { return (10 - sum % 10) % 10; }

}  // namespace

bool AustriaValidator::isValid(const std::string& part) const {
  if (part.size() != 9 || part[0] != 'U') {
    return false;
  }
  const std::string_view digits = std::string_view(part).substr(1);
  if (!allDigits(digits)) {
    return false;
  }
  // The constant 4 goes into the sum before the complement is taken: a digit sum of 33 becomes 37
  // and needs check digit 3.
  const int sum = alternateDoubledSum(digits.substr(0, 7), false) + 4;
  return tensComplement(sum) == digitAt(digits, 7);
}

std::string AustriaValidator::getCountryCode() const { return "AT"; }

bool BelgienValidator::isValid(const std::string& part) const {
  if (part.size() != 10 || (part[0] != '0' && part[0] != '1')) {
    return false;
  }
  const auto [number, check] = readNumberAndCheck(part, 8);
  // The check number runs from 1 to 97, so 00 matches nothing. For 01234567 the remainder is 48,
  // and the last two digits must be 49.
  return number && check && *check == 97 - *number % 97;
}

std::string BelgienValidator::getCountryCode() const { return "BE"; }

bool ZypernValidator::isValid(const std::string& part) const {
  // substr clips at the end of a shorter part, so this cut may come before the size test.
  const std::string_view digits = std::string_view(part).substr(0, 8);
  if (part.size() != 9 || !allDigits(digits) || part[0] == '7' || part[0] == '8' || digits.substr(0, 2) == "12") {
    return false;
  }
  // Indexed by the digit itself, for the first, third, fifth and seventh digit; the other four
  // count at face value.
  static constexpr std::array<int, 10> oddPositionValue{1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
  int sum = 0;
  for (std::size_t pos = 0; pos < 8; ++pos) {
    const int d = digitAt(digits, pos);
    sum += pos % 2 == 0 ? oddPositionValue[static_cast<std::size_t>(d)] : d;
  }
  // The sum modulo 26 selects the letter, with A for 0. For 01020304 the table gives 4 times 1 and
  // the other digits 10, so 14 selects O.
  return part[8] == static_cast<char>('A' + sum % 26);
}

std::string ZypernValidator::getCountryCode() const { return "CY"; }

bool DaenemarkValidator::isValid(const std::string& part) const {
  // The last digit takes part with weight 1, so the whole sum must divide by 11, as in 10000009
  // with 2 + 9 = 11.
  return part.size() == 8 && allDigits(part) && part[0] != '0' && weightedSum(part, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

std::string DaenemarkValidator::getCountryCode() const { return "DK"; }

bool DeutschlandValidator::isValid(const std::string& part) const {
  if (part.size() != 9 || !allDigits(part) || (part[0] == '0' && !allowLeadingZero_)) {
    return false;
  }
  return mod11_10CheckDigit(std::string_view(part).substr(0, 8)) == digitAt(part, 8);
}

std::string DeutschlandValidator::getCountryCode() const { return "DE"; }

bool EstlandValidator::isValid(const std::string& part) const {
  if (part.size() != 9 || !allDigits(part) || part[0] != '1' || part[1] != '0') {
    return false;
  }
  // The eight weights cover the digits before the check digit: 10000000 sums to 3 and needs 7.
  return tensComplement(weightedSum(part, {3, 7, 1, 3, 7, 1, 3, 7})) == digitAt(part, 8);
}

std::string EstlandValidator::getCountryCode() const { return "EE"; }

bool FinnlandValidator::isValid(const std::string& part) const {
  if (part.size() != 8 || !allDigits(part)) {
    return false;
  }
  const int remainder = weightedSum(part, {7, 9, 10, 5, 8, 4, 2}) % 11;
  // Remainder 1 would call for check digit 10, so no eighth digit can make such a number valid.
  // Remainder 7, as for 1000000, needs 4.
  if (remainder == 1) {
    return false;
  }
  return (remainder == 0 ? 0 : 11 - remainder) == digitAt(part, 7);
}

std::string FinnlandValidator::getCountryCode() const { return "FI"; }

bool GriechenlandValidator::isValid(const std::string& part) const {
  // The second modulo turns a remainder of 10 into 0: 00000101 sums to 10 and needs check digit 0.
  return part.size() == 9 && allDigits(part) &&
         weightedSum(part, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == digitAt(part, 8);
}

std::string GriechenlandValidator::getCountryCode() const { return "EL"; }

bool KroatienValidator::isValid(const std::string& part) const {
  return part.size() == 11 && allDigits(part) &&
         mod11_10CheckDigit(std::string_view(part).substr(0, 10)) == digitAt(part, 10);
}

std::string KroatienValidator::getCountryCode() const { return "HR"; }

bool UngarnValidator::isValid(const std::string& part) const {
  if (part.size() != 8 || !allDigits(part)) {
    return false;
  }
  // Remainder 0 stays 0 instead of becoming 10; 1000000 sums to 9 and needs 1.
  const int remainder = weightedSum(part, {9, 7, 3, 1, 9, 7, 3}) % 10;
  return (remainder == 0 ? 0 : 10 - remainder) == digitAt(part, 7);
}

std::string UngarnValidator::getCountryCode() const { return "HU"; }

bool ItalienValidator::isValid(const std::string& part) const {
  if (part.size() != 11) {
    return false;
  }
  // The office code is compared as a number, so 001 to 100 pass the range and 000 does not.
  const std::optional<int> office = readInt(std::string_view(part).substr(7, 3));
  if (!office ||
      !((*office >= 1 && *office <= 100) || *office == 120 || *office == 121 || *office == 888 || *office == 999)) {
    return false;
  }
  // The office test covers three characters only; the sum below needs digits in the other places
  // as well.
  if (!allDigits(part)) {
    return false;
  }
  const int sum = alternateDoubledSum(std::string_view(part).substr(0, 10), false);
  return tensComplement(sum) == digitAt(part, 10);
}

std::string ItalienValidator::getCountryCode() const { return "IT"; }

bool LuxemburgValidator::isValid(const std::string& part) const {
  if (part.size() != 8) {
    return false;
  }
  const auto [number, check] = readNumberAndCheck(part, 6);
  // 100000 leaves 53 modulo 89, so 10000053 is valid.
  return number && check && *number % 89 == *check;
}

std::string LuxemburgValidator::getCountryCode() const { return "LU"; }

bool MaltaValidator::isValid(const std::string& part) const {
  if (part.size() != 8) {
    return false;
  }
  const auto [number, check] = readNumberAndCheck(part, 6);
  // The bound is exclusive, so 100000 itself fails.
  if (!number || *number <= 100000 || !check || !allDigits(std::string_view(part).substr(0, 6))) {
    return false;
  }
  // The result lies between 1 and 37, and a remainder of 0 asks for 37, not 00. For 100001 the sum
  // is 3 + 9 = 12, so the check number is 25.
  return 37 - weightedSum(part, {3, 4, 6, 7, 8, 9}) % 37 == *check;
}

std::string MaltaValidator::getCountryCode() const { return "MT"; }

bool PolenValidator::isValid(const std::string& part) const {
  if (part.size() != 10 || !allDigits(part)) {
    return false;
  }
  const int remainder = weightedSum(part, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
  // A remainder of 10 has no matching digit and makes the number invalid. 100000000 leaves 6,
  // which is the check digit itself.
  return remainder != 10 && remainder == digitAt(part, 9);
}

std::string PolenValidator::getCountryCode() const { return "PL"; }

bool PortugalValidator::isValid(const std::string& part) const {
  if (part.size() != 9 || !allDigits(part)) {
    return false;
  }
  const int remainder = weightedSum(part, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
  // Remainders 0 and 1 both give 0, as 11 minus them would not be a single digit. 10000000 leaves
  // 9 and needs 2.
  return (remainder < 2 ? 0 : 11 - remainder) == digitAt(part, 8);
}

std::string PortugalValidator::getCountryCode() const { return "PT"; }

bool RumaenienValidator::isValid(const std::string& part) const {
  constexpr std::size_t paddedLength = 10;
  if (part.size() < 5 || part.size() > paddedLength) {
    return false;
  }
  // Right-aligning the part keeps each digit under its weight whatever the length. 12340 is read
  // as 0000012340: 7 + 10 + 9 + 8 = 34, and 340 leaves 10 modulo 11, which counts as 0.
  std::array<char, paddedLength> padded;
  padded.fill('0');
  std::copy(part.begin(), part.end(), padded.end() - static_cast<std::ptrdiff_t>(part.size()));
  const std::string_view digits(padded.data(), padded.size());
  if (!allDigits(digits)) {
    return false;
  }
  const int remainder = 10 * weightedSum(digits, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
  return (remainder == 10 ? 0 : remainder) == digitAt(digits, 9);
}

std::string RumaenienValidator::getCountryCode() const { return "RO"; }

bool SchwedenValidator::isValid(const std::string& part) const {
  if (part.size() != 12) {
    return false;
  }
  const std::string_view text(part);
  // An empty result of readInt also differs from 1, so an unreadable suffix is rejected here too.
  if (!allDigits(text.substr(0, 10)) || readInt(text.substr(10, 2)) != 1) {
    return false;
  }
  return tensComplement(alternateDoubledSum(text.substr(0, 9), true)) == digitAt(text, 9);
}

std::string SchwedenValidator::getCountryCode() const { return "SE"; }

bool SlowakeiValidator::isValid(const std::string& part) const {
  if (part.size() != 10 || std::string_view("234789").find(part[2]) == std::string_view::npos || !allDigits(part)) {
    return false;
  }
  // Ten digits can exceed the range of int, hence the 64-bit read. The lower bound rejects a
  // leading zero; 1020000003 passes, being divisible by 11.
  const std::optional<long> number = readInt64(part);
  return number && *number >= 1000000000 && *number % 11 == 0;
}

std::string SlowakeiValidator::getCountryCode() const { return "SK"; }

bool SlowenienValidator::isValid(const std::string& part) const {
  if (part.size() != 8 || !allDigits(part) || part[0] == '0') {
    return false;
  }
  // The complement lies between 1 and 11. Remainder 0 gives 11 and is rejected, while 10 is
  // written as 0; 1000000 leaves 8 and needs 3.
  const int complement = 11 - weightedSum(part, {8, 7, 6, 5, 4, 3, 2}) % 11;
  if (complement == 11) {
    return false;
  }
  return (complement == 10 ? 0 : complement) == digitAt(part, 7);
}

std::string SlowenienValidator::getCountryCode() const { return "SI"; }

}  // namespace kelbonrules_54_0
