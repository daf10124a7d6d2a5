/*
 * Decides whether the national part of a VAT number fits one of its country's forms. Each isValid
 * selects candidate forms by length, sometimes also by a particular character, and passes the part
 * to helpers that compute check digits or test an embedded date of birth. Where several forms
 * share a length, one match is enough. The helpers index the part without testing its length, so
 * the length test must come first. No validator changes its state, but the tests that depend on
 * today's year can answer differently over time.
 */
#include "rules-runtime/verifiers/MultiFormUstIdNrValidators.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "rules-runtime/values/CalendarDate.hpp"

namespace kelbonrules_54_0 {

namespace {

using Base = UstIdNrValidatorBase;

// Whether the two-digit year, the month and the two-digit day make a calendar
// day, read as "yyMMdd" with the two-digit-year window (which follows today's
// year). A month outside 0 to 99 is no date.
bool isDateOfYearMonthDay(std::string_view year, int month, std::string_view day) {
  if (month < 0 || month > 99) {
    return false;
  }
  static const std::string pattern = "yyMMdd";
  // Six characters stay within the short-string buffer: no allocation.
  std::string text(year);
  // Writes the month as two characters, so year "85", month 5 and day "17" become "850517".
  // Outside 0 to 99 this arithmetic would produce characters that are not digits.
  text += static_cast<char>('0' + month / 10);
  text += static_cast<char>('0' + month % 10);
  text += day;
  return isValidCalendarDate(text, pattern);
}

bool isBulgarianLegalEntity(std::string_view digits) {
  const int remainder = Base::weightedSum(digits, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
  int check = remainder;
  // A remainder of 10 fits no single digit, so a second set of weights decides, and a second 10
  // counts as 0. For 12345678 the first sum is 204, remainder 6, so the ninth digit must be 6.
  if (remainder == 10) {
    const int second = Base::weightedSum(digits, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
    check = second == 10 ? 0 : second;
  }
  return check == Base::digitAt(digits, 8);
}

// The date test reads the clock, the costliest step: it comes last.
bool isBulgarianCitizen(std::string_view digits) {
  const int coded = 10 * Base::digitAt(digits, 2) + Base::digitAt(digits, 3);
  // The month carries an offset of 0, 20 or 40; a value between these ranges cannot be turned back
  // into a month.
  if (!((coded >= 1 && coded <= 12) || (coded >= 21 && coded <= 32) || (coded >= 41 && coded <= 52))) {
    return false;
  }
  const int remainder = Base::weightedSum(digits, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
  if ((remainder == 10 ? 0 : remainder) != Base::digitAt(digits, 9)) {
    return false;
  }
  // Removes the offset: 25 gives 4 % 20 + 1 = 5, and 45 gives 24 % 20 + 1 = 5.
  const int month = coded < 21 ? coded : (coded - 21) % 20 + 1;
  return isDateOfYearMonthDay(digits.substr(0, 2), month, digits.substr(4, 2));
}

// Modulo 10 always yields a single digit, so this form needs no special case for a remainder of
// 10.
bool isBulgarianForeigner(std::string_view digits) {
  return Base::weightedSum(digits, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == Base::digitAt(digits, 9);
}

bool isBulgarianOther(std::string_view digits) {
  const int remainder = Base::weightedSum(digits, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
  // Remainder 1 would need the check digit 11 - 1 = 10, so no number with it is valid. Remainder 0
  // is mapped to 0 below because 11 is no digit either.
  if (remainder == 1) {
    return false;
  }
  return (remainder == 0 ? 0 : 11 - remainder) == Base::digitAt(digits, 9);
}

bool isCzechLegalEntity(std::string_view part) {
  if (!Base::allDigits(part) || part[0] == '9') {
    return false;
  }
  const int remainder = Base::weightedSum(part, {8, 7, 6, 5, 4, 3, 2}) % 11;
  // The outer modulo folds the two-digit results: remainder 0 gives 11 and so 1, remainder 1 gives
  // 10 and so 0, remainder 3 gives 8.
  return (11 - remainder) % 10 == Base::digitAt(part, 7);
}

// Persons born before 1954: a date of birth and a three-digit serial, no check digit.
bool isCzechPersonBefore1954(std::string_view part) {
  const std::optional<int> year = Base::readInt(part.substr(0, 2));
  const std::optional<int> coded = Base::readInt(part.substr(2, 2));
  if (!year || !coded || !Base::readInt(part.substr(6, 3)) || *year > 53) {
    return false;
  }
  // Months 51 to 62 stand for 1 to 12. A coded value from 13 to 49 becomes negative, for example
  // 30 gives -20, and isDateOfYearMonthDay rejects it.
  const int month = *coded < 13 ? *coded : *coded - 50;
  return isDateOfYearMonthDay(part.substr(0, 2), month, part.substr(4, 2));
}

bool isCzechSpecialForm(std::string_view part) {
  const std::string_view digits = part.substr(1);
  if (part[0] != '6' || !Base::allDigits(digits)) {
    return false;
  }
  // The leading 6 only marks the form and stays out of the sum. The complement lies between 1 and
  // 11: a remainder of 4 gives 7 and the check digit 9 - 7 = 2, while 10 and 11 have no such
  // difference and map to 9 and 8.
  const int complement = 11 - Base::weightedSum(digits, {8, 7, 6, 5, 4, 3, 2}) % 11;
  const int check = complement <= 9 ? 9 - complement : (complement == 10 ? 9 : 8);
  return check == Base::digitAt(digits, 7);
}

// Persons born from 1954: the date of birth and divisibility by 11. The two
// tests that read the clock come last.
bool isCzechPersonFrom1954(std::string_view part) {
  const std::optional<long> number = Base::readInt64(part);
  if (!Base::allDigits(part) || !number || *number % 11 != 0) {
    return false;
  }
  const int coded = 10 * Base::digitAt(part, 2) + Base::digitAt(part, 3);
  if (!((coded >= 1 && coded <= 12) || (coded >= 21 && coded <= 32) || (coded >= 51 && coded <= 62) ||
        (coded >= 71 && coded <= 82))) {
    return false;
  }
  int groups = 0;
  for (std::size_t pos = 0; pos < 10; pos += 2) {
    groups += 10 * Base::digitAt(part, pos) + Base::digitAt(part, pos + 1);
  }
  if (groups % 11 != 0) {
    return false;
  }
  const int year = 10 * Base::digitAt(part, 0) + Base::digitAt(part, 1);
  // The year must lie in 54 to 99 or between 00 and the current year. If today's year ends in 25,
  // then 30 is rejected, while 25 and 54 go on to the date test.
  if (year > currentYear() % 100 && year < 54) {
    return false;
  }
  // The two modulos strip the offsets 50 and 20 in turn: 75 becomes 25 and then 5. The range test
  // above ensures that the result is 1 to 12.
  return isDateOfYearMonthDay(part.substr(0, 2), coded % 50 % 20, part.substr(4, 2));
}

// The sum of the Spanish control characters: the digits of positions 2-8,
// the first, third, fifth and seventh doubled to their cross sum.
int spanishSum(std::string_view part) { return Base::alternateDoubledSum(part.substr(1, 7), true); }

bool isSpanishWithControlLetter(std::string_view part) {
  const char first = part[0];
  const char last = part[8];
  if (std::string_view("ABCDEFGHNPQRSW").find(first) != std::string_view::npos) {
    // The value is 1 to 10, never 0, so value - 1 is a valid index into the ten letters. A sum of
    // 23 gives 7 and the letter 'G'.
    const int value = 10 - spanishSum(part) % 10;
    return last == "ABCDEFGHIJ"[value - 1];
  }
  // Positions 2-8 are digits, so the number is that text with the first
  // character's digit (or none) in front.
  int leading = 0;
  if (first == 'Y') {
    leading = 1;
  } else if (first == 'Z') {
    leading = 2;
  } else if (Base::isDigitChar(first)) {
    leading = first - '0';
  } else if (std::string_view("KLMX").find(first) == std::string_view::npos) {
    return false;
  }
  // The dereference relies on SpanienValidator::isValid having checked that these seven characters
  // are digits. The number has at most eight digits and fits an int. "Y0000000" becomes 10000000,
  // whose remainder 14 selects 'Z'.
  const int number = leading * 10000000 + *Base::readInt(part.substr(1, 7));
  return last == "TRWAGMYFPDXBNJZSQVHLCKE"[number % 23];
}

bool isSpanishWithControlDigit(std::string_view part) {
  if (std::string_view("ABCDEFGHJUV").find(part[0]) == std::string_view::npos) {
    return false;
  }
  // The outer modulo turns 10 into 0: a sum of 23 needs the digit 7, a sum of 20 the digit 0. The
  // first letters A to H are also accepted with a control letter, so the type of the last
  // character decides which helper runs.
  return (10 - spanishSum(part) % 10) % 10 == Base::digitAt(part, 8);
}

bool isFrenchKeyOfDigits(std::string_view part) {
  const std::string_view company = part.substr(2);
  if (!Base::allDigits(company)) {
    return false;
  }
  const std::optional<int> key = Base::readInt(part.substr(0, 2));
  const std::optional<long> number = Base::readInt64(company);
  // Company number 1 gives 112 % 97 = 15, so its key is "15". The product can reach
  // 99,999,999,900, too large for a 32-bit int.
  return key && number && *key == (100 * *number + 12) % 97;
}

bool isFrenchKeyWithLetters(std::string_view part) {
  constexpr std::string_view alphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  const std::size_t first = alphabet.find(part[0]);
  const std::size_t second = alphabet.find(part[1]);
  if (first == std::string_view::npos || second == std::string_view::npos) {
    return false;
  }
  const int a = static_cast<int>(first);
  const int b = static_cast<int>(second);
  int sum = 0;
  // Together the two formulas number the keys without a gap: "0A" is 0, "9Z" is 216 + 33 - 10 =
  // 239, and "A0" follows with 340 - 100 = 240. Two digits are left to isFrenchKeyOfDigits.
  if (Base::isDigitChar(part[0])) {
    if (!Base::isUpperLetter(part[1])) {
      return false;
    }
    sum = 24 * a + b - 10;
  } else {
    sum = 34 * a + b - 100;
  }
  const std::optional<unsigned> number = Base::readUnsigned(part.substr(2));
  return number && static_cast<unsigned>(sum % 11) == (*number + static_cast<unsigned>(sum / 11) + 1U) % 11U;
}

bool isBritishDepartment(std::string_view part) {
  const std::optional<int> number = Base::readInt(part.substr(2, 3));
  if (!number) {
    return false;
  }
  return (part.substr(0, 2) == "GD" && *number >= 0 && *number <= 499) ||
         (part.substr(0, 2) == "HA" && *number >= 500 && *number <= 999);
}

bool isBritishTrader(std::string_view part) {
  if (part.size() == 12) {
    // The three-digit branch number is only required to be readable and not zero; the check digits
    // cover the first nine digits alone.
    const std::optional<int> branch = Base::readInt(part.substr(9, 3));
    if (!branch || *branch == 0) {
      return false;
    }
  }
  const std::string_view digits = part.substr(0, 9);
  const std::optional<int> number = Base::readInt(digits);
  if (!number || *number == 0 || !Base::allDigits(digits)) {
    return false;
  }
  // The last two digits enter as one number. For 1234567 the weighted sum is 112, so 82 completes
  // it to 194 = 2 * 97, and 27 satisfies the second test, since 139 + 55 = 194.
  const int sum =
      Base::weightedSum(digits, {8, 7, 6, 5, 4, 3, 2}) + 10 * Base::digitAt(digits, 7) + Base::digitAt(digits, 8);
  const int leading = *Base::readInt(digits.substr(0, 7));
  // The two check methods exclude different ranges of the first seven digits, so a matching
  // remainder alone does not make the number valid.
  if (sum % 97 == 0) {
    return !((leading >= 100000 && leading <= 999999) || (leading >= 9490001 && leading <= 9700000) ||
             (leading >= 9990001 && leading <= 9999999));
  }
  if ((sum + 55) % 97 == 0) {
    return !(leading >= 1 && leading <= 1000000);
  }
  return false;
}

// Value of an Irish check character: 'A' to 'V' are 1 to 22, 'W' is 0, any
// other character has none (-1) and never matches.
int irishCheckValue(char c) {
  if (c >= 'A' && c <= 'V') {
    return c - 'A' + 1;
  }
  return c == 'W' ? 0 : -1;
}

// The weighted sum of an Irish part of eight characters, or -1 when its
// digits are not all there. The old form has a letter second and is read as
// "0", positions 3-7, position 1.
int irishShortFormSum(std::string_view part) {
  if (Base::isUpperLetter(part[1])) {
    // Reorders the old form so that the usual weights apply: the digits of "1A23456" are read as
    // "0234561". The view takes its length from the array, which has no terminating zero.
    const std::array<char, 7> moved{'0', part[2], part[3], part[4], part[5], part[6], part[0]};
    const std::string_view digits(moved.data(), moved.size());
    return Base::allDigits(digits) ? Base::weightedSum(digits, {8, 7, 6, 5, 4, 3, 2}) : -1;
  }
  if (Base::isDigitChar(part[1]) && Base::allDigits(part.substr(0, 7))) {
    return Base::weightedSum(part, {8, 7, 6, 5, 4, 3, 2});
  }
  return -1;
}

bool isNetherlandsByCheckDigit(std::string_view part) {
  if (!Base::allDigits(part.substr(0, 9)) || part[9] != 'B') {
    return false;
  }
  const int remainder = Base::weightedSum(part, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
  // The ninth digit must equal the remainder: 12345678 sums to 156, remainder 2. A remainder of 10
  // fits no digit.
  return remainder != 10 && remainder == Base::digitAt(part, 8);
}

// "NL" and the part, each letter as its two-digit value ('A' = 10), '+' as 36
// and '*' as 37, read as one number modulo 97; folded character by character
// instead of building the digit text. -1 for any other character.
int netherlandsRemainder(std::string_view part) {
  int remainder = (23 * 100 + 21) % 97;  // "NL"
  for (const char c : part) {
    if (Base::isDigitChar(c)) {
      remainder = (remainder * 10 + (c - '0')) % 97;
    } else if (Base::isUpperLetter(c) || c == '+' || c == '*') {
      const int value = c == '+' ? 36 : (c == '*' ? 37 : c - 'A' + 10);
      // A letter or sign stands for two decimal digits, hence the factor 100 where a digit takes
      // 10. Reducing at each step keeps the value small: "NL" starts at 90, and a following '1'
      // gives 901 % 97 = 28.
      remainder = (remainder * 100 + value) % 97;
    } else {
      return -1;
    }
  }
  return remainder;
}

}  // namespace

bool BulgarienValidator::isValid(const std::string& part) const {
  if (!allDigits(part)) {
    return false;
  }
  if (part.size() == 9) {
    return isBulgarianLegalEntity(part);
  }
  // The length is tested first because the helpers read the tenth digit. The three kinds of number
  // cannot be told apart beforehand, so each is tried until one matches.
  return part.size() == 10 && (isBulgarianCitizen(part) || isBulgarianForeigner(part) || isBulgarianOther(part));
}

std::string BulgarienValidator::getCountryCode() const { return "BG"; }

bool TschechienValidator::isValid(const std::string& part) const {
  // The length both selects the form and guarantees the positions that the helpers read. With nine
  // characters, a part that fails as a date of birth can still pass as the special form.
  switch (part.size()) {
    case 8:
      return isCzechLegalEntity(part);
    case 9:
      return isCzechPersonBefore1954(part) || isCzechSpecialForm(part);
    case 10:
      return isCzechPersonFrom1954(part);
    default:
      return false;
  }
}

std::string TschechienValidator::getCountryCode() const { return "CZ"; }

bool SpanienValidator::isValid(const std::string& part) const {
  // The length test must come first: it ensures that seven characters follow the first and that
  // the control character exists.
  if (part.size() != 9 || !allDigits(std::string_view(part).substr(1, 7))) {
    return false;
  }
  if (isUpperLetter(part[8])) {
    return isSpanishWithControlLetter(part);
  }
  return isDigitChar(part[8]) && isSpanishWithControlDigit(part);
}

std::string SpanienValidator::getCountryCode() const { return "ES"; }

bool FrankreichValidator::isValid(const std::string& part) const {
  return part.size() == 11 && (isFrenchKeyOfDigits(part) || isFrenchKeyWithLetters(part));
}

std::string FrankreichValidator::getCountryCode() const { return "FR"; }

bool BritannienValidator::isValid(const std::string& part) const {
  switch (part.size()) {
    case 5:
      return isBritishDepartment(part);
    case 9:
    case 12:
      return isBritishTrader(part);
    default:
      return false;
  }
}

std::string BritannienValidator::getCountryCode() const { return countryCode_; }

bool IrlandValidator::isValid(const std::string& part) const {
  if (part.size() == 8) {
    const int sum = irishShortFormSum(part);
    // The test for a negative sum is essential: -1 % 23 is -1 in C++ and would equal the -1 that
    // irishCheckValue returns for an invalid character. Digits 1234567 sum to 112, remainder 20,
    // so the letter is 'T'.
    return sum >= 0 && sum % 23 == irishCheckValue(part[7]);
  }
  if (part.size() != 9 || !allDigits(std::string_view(part).substr(0, 7)) || part[8] < 'A' || part[8] > 'I') {
    return false;
  }
  // The second letter counts 1 to 9 with weight 9. For 1234567 and 'A' the sum is 112 + 9 = 121,
  // remainder 6, so the eighth character must be 'F'.
  const int sum = weightedSum(part, {8, 7, 6, 5, 4, 3, 2}) + 9 * (part[8] - 'A' + 1);
  return sum % 23 == irishCheckValue(part[7]);
}

std::string IrlandValidator::getCountryCode() const { return "IE"; }

bool LettlandValidator::isValid(const std::string& part) const {
  if (part.size() != 11 || !allDigits(part)) {
    return false;
  }
  const int remainder = weightedSum(part, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
  const int check = digitAt(part, 10);
  // Remainders 0 to 3 give a digit through 3 - remainder, and 5 to 10 through 14 - remainder, for
  // example 6 gives 8. Remainder 4 would give -1 or 10, neither of them a digit.
  if (remainder != 4 && (check == 3 - remainder || check == 14 - remainder)) {
    return true;
  }
  static const std::string pattern = "ddMMyy";
  // Natural persons: date of birth and a five-digit serial, no check digit.
  return isValidCalendarDate(part.substr(0, 6), pattern) && readInt(std::string_view(part).substr(6, 5));
}

std::string LettlandValidator::getCountryCode() const { return "LV"; }

bool LitauenValidator::isValid(const std::string& part) const {
  if (!allDigits(part)) {
    return false;
  }
  int first = 0;
  int second = 0;
  int check = 0;
  if (part.size() == 9 && part[7] == '1') {
    first = weightedSum(part, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    // The second modulo turns 10 into 0. The first remainder keeps its 10, which equals no digit,
    // so in that case only this second one can match.
    second = weightedSum(part, {3, 4, 5, 6, 7, 8, 9, 1}) % 11 % 10;
    check = digitAt(part, 8);
  } else if (part.size() == 12 && part[10] == '1') {
    first = weightedSum(part, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11;
    second = weightedSum(part, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10;
    check = digitAt(part, 11);
  } else {
    return false;
  }
  return check == first || check == second;
}

std::string LitauenValidator::getCountryCode() const { return "LT"; }

bool NiederlandeValidator::isValid(const std::string& part) const {
  if (part.size() != 12) {
    return false;
  }
  const std::optional<int> suffix = readInt(std::string_view(part).substr(10, 2));
  // Applies to both forms, so a suffix of "00" is rejected before either test runs.
  if (!suffix || *suffix == 0) {
    return false;
  }
  if (isNetherlandsByCheckDigit(part)) {
    return true;
  }
  // This form does not require the 'B'. An unusable character gives the remainder -1, which can
  // never equal 1.
  return netherlandsRemainder(part) == 1 && *suffix >= 2 && *suffix <= 98;
}

std::string NiederlandeValidator::getCountryCode() const { return "NL"; }

}  // namespace kelbonrules_54_0
