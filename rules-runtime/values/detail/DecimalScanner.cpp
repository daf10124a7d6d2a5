/*
 * Checks a decimal text from left to right and records where its significant digits lie, without
 * computing the number. scanDecimal first passes the sign and leading zeros, then takes one of two
 * paths: a separator next means the value is below 1 in magnitude, a digit means it has an integer
 * part. Both paths drop trailing zeros of the fraction and hand the first character that does not
 * fit to failAt, which throws. The result holds indices into the given text, so the caller needs
 * that text to read the digits.
 */
#include "rules-runtime/values/detail/DecimalScanner.hpp"

#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0::detail {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == '.' || c == ','; }

// position must lie inside text, since the character there is read. The whole text and the
// character are both escaped for the quotes that surround them in the message.
[[noreturn]] void failAt(std::string_view text, std::size_t position) {
  const std::string whole(text);
  const char offending = text[position];
  std::ostringstream message;
  // The classic locale keeps the index free of digit grouping that a global locale could add.
  message.imbue(std::locale::classic());
  // The code is the byte taken as a signed char, so bytes from 0x80 print as
  // their 32-bit two's complement (0xC3 as FFFFFFC3).
  const auto code = static_cast<std::uint32_t>(static_cast<int>(static_cast<signed char>(offending)));
  // The code is padded to at least four hex digits, so 'x' prints as U+0078. std::dec switches
  // back before the index, which would otherwise print in hex.
  message << "RationalNumber(\"" << escapeString(whole, '"') << "\"):"
          << " unexpected character '" << escapeString(std::string(1, offending), '\'') << "'"
          << " (U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << code << ")" << std::dec
          << " at index " << position << ".";
  throw std::runtime_error(message.str());
}

// First position from position on whose character is not accepted, or text.size() when there is
// none; callers compare with the size to see whether the text is used up.
std::size_t skip(std::string_view text, std::size_t position, bool (*accepts)(char)) {
  while (position < text.size() && accepts(text[position])) ++position;
  return position;
}

bool isZero(char c) { return c == '0'; }

// Last position after trailing '0' digits are dropped from [from, to).
std::size_t dropTrailingZeros(std::string_view text, std::size_t from, std::size_t to) {
  while (to > from && text[to - 1] == '0') --to;
  // Returns from when the range holds only zeros, or is empty, so callers can tell that no
  // fraction remains.
  return to;
}

}  // namespace

// In the result, digitCount leaves out a separator inside [begin, end), so it can be one less than
// end - begin.
DecimalDigits scanDecimal(std::string_view text) {
  DecimalDigits result;
  std::size_t position = 0;
  if (!text.empty() && text[0] == '-') {
    result.negative = true;
    position = 1;
  }
  position = skip(text, position, isZero);
  // Texts such as "0" and "-000" end here, as do an empty text and a lone '-': the range stays
  // empty, which means 0. negative stays set if there was a '-', so a zero can carry a sign.
  if (position == text.size()) return result;

  // No nonzero integer digit came before the separator. For "0.050" the separator is at 1, first
  // at 3 and stop at 5; the trailing zero goes, so end is 4 and decimals 4 - 2 = 2, giving 5 /
  // 10^2. The zeros after the separator are outside the range but still count as decimals.
  if (isSeparator(text[position])) {
    const std::size_t separator = position;
    const std::size_t first = skip(text, separator + 1, isZero);
    // Only zeros, or nothing, follow the separator, as in "0.00" or "0,": the value is 0.
    if (first == text.size()) return result;
    const std::size_t stop = skip(text, first, isDigit);
    if (stop != text.size()) failAt(text, stop);
    result.begin = first;
    // The range cannot become empty, because the character at first is a digit other than 0.
    result.end = dropTrailingZeros(text, first, stop);
    result.digitCount = result.end - first;
    result.decimals = result.end - (separator + 1);
    return result;
  }
  // Zeros, separators and the end of the text are ruled out by now, so what is left is a digit 1
  // to 9 or an error.
  if (!isDigit(text[position])) failAt(text, position);

  const std::size_t integerEnd = skip(text, position, isDigit);
  // Trailing zeros of the integer part stay, since they carry value: "100" has 3 digits and 0
  // decimals.
  result.begin = position;
  result.end = integerEnd;
  result.digitCount = integerEnd - position;
  if (integerEnd == text.size()) return result;
  if (!isSeparator(text[integerEnd])) failAt(text, integerEnd);

  const std::size_t fractionBegin = integerEnd + 1;
  const std::size_t stop = skip(text, fractionBegin, isDigit);
  // Also catches a second separator: "1.2.3" fails at index 3.
  if (stop != text.size()) failAt(text, stop);
  const std::size_t fractionEnd = dropTrailingZeros(text, fractionBegin, stop);
  // For "12.50" the fraction runs from 3 to 4 after its zero is dropped, so the range is [0, 4),
  // decimals is 1 and digitCount 2 + 1 = 3: 125 / 10^1. For "12.00" or "12." nothing remains, and
  // the range must keep ending before the separator.
  if (fractionEnd > fractionBegin) {
    result.end = fractionEnd;
    result.decimals = fractionEnd - fractionBegin;
    result.digitCount += result.decimals;
  }
  return result;
}

}  // namespace kelbonrules_54_0::detail
