/*
 * Tests, normalises, groups and parses number text with ',' as the decimal separator. The
 * normalisers are layered: removeSign strips the sign, unsignedPart turns an empty rest into "0",
 * and the signed forms put back a '-' that they read from the trimmed original. parseDecimal and
 * parseDecimalAsInt64 test the text first and then pass it to a stream or to leadingInteger; toInt
 * and toLong call leadingInteger without a test. The only shared state is the global locale, which
 * parseDecimal and localeDecimalPoint read.
 */
#include "util/GermanNumberText.hpp"

#include <algorithm>
#include <limits>
#include <locale>
#include <sstream>

#include <boost/numeric/conversion/cast.hpp>

#include "util/StringFunctions.hpp"
#include "util/TextConversion.hpp"
#include "util/Utf8String.hpp"

namespace vimo::util {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

bool isNegative(std::string_view trimmed) { return !trimmed.empty() && trimmed.front() == '-'; }

// The unsigned part with a '-' before it when negative.
std::string withSign(bool negative, const std::string& unsignedText) {
  std::string out;
  if (negative) {
    out += '-';
  }
  out += unsignedText;
  return out;
}

// The range from tab to carriage return also holds vertical tab and form feed, which the blank set
// of the trimming functions lacks.
bool isCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The leading integer as the C library's atoi family reads it, held at [lowest,
// highest] instead of overflowing.
std::int64_t leadingInteger(std::string_view text, std::int64_t lowest, std::int64_t highest) {
  std::size_t i = 0;
  while (i < text.size() && isCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The magnitude of the lowest value is one more than int64 can hold at the 64-bit limit, so 1 is
  // added before negating and again after the cast.
  const std::uint64_t limit =
      negative ? static_cast<std::uint64_t>(-(lowest + 1)) + 1 : static_cast<std::uint64_t>(highest);
  std::uint64_t magnitude = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    const auto digit = static_cast<std::uint64_t>(text[i] - '0');
    // Tests before multiplying, so nothing wraps. With limit 2147483647 and magnitude 214748364, a
    // digit 7 still fits (2147483640 / 10 = 214748364), while a digit 8 gives 214748363 and holds
    // the result at the limit.
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (!negative) {
    return static_cast<std::int64_t>(magnitude);
  }
  // Negating magnitude - 1 and then subtracting 1 reaches the int64 minimum without the cast ever
  // seeing 2^63.
  return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
}

}  // namespace

std::string removeSign(std::string_view text) {
  const std::string t = trim(text);
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    return trim(std::string_view(t).substr(1));
  }
  return t;
}

std::string unsignedPart(std::string_view text) {
  std::string part = removeSign(text);
  return part.empty() ? "0" : part;
}

std::string normalizeSigned(std::string_view text) { return withSign(isNegative(trim(text)), unsignedPart(text)); }

std::string zeroPadUnsigned(std::string_view text, std::size_t width) {
  return utf8str::padLeft(unsignedPart(text), width, '0');
}

std::string padNumber(std::string_view text, std::size_t width) {
  const std::string t = trim(text);
  return withSign(isNegative(t), zeroPadUnsigned(t, width));
}

std::string normalizeDecimal(std::string_view text) {
  const std::string trimmed = trim(text);
  std::string t = unsignedPart(trimmed);
  // front() is valid because unsignedPart never returns an empty text. "007" becomes "7" and "000"
  // becomes "0", but ",5" does not start with '0' and stays as it is.
  if (t.front() == '0') {
    t = trimLeft(t, "0");
    if (t.empty() || t.front() == ',') {
      t.insert(t.begin(), '0');
    }
  }
  return withSign(isNegative(trimmed), t);
}

std::string groupThousands(std::string_view text) {
  const std::string t = trim(text);
  const std::size_t comma = t.rfind(',');
  const std::string_view integerPart = std::string_view(t).substr(0, comma);
  std::string reversed;
  std::size_t count = 0;
  for (auto it = integerPart.rbegin(); it != integerPart.rend(); ++it) {
    // The sign is tested before the separator, otherwise "-123" would become "-.123".
    if (*it == '+' || *it == '-') {
      reversed += *it;
      break;
    }
    // The '.' is added only once a fourth byte follows. Bytes are counted whatever they are, so
    // the input must not be grouped yet: "1.234" would give "1..234".
    if (count == 3) {
      reversed += '.';
      count = 0;
    }
    reversed += *it;
    ++count;
  }
  std::string grouped(reversed.rbegin(), reversed.rend());
  if (comma != std::string::npos) {
    grouped += std::string_view(t).substr(comma);
  }
  return grouped;
}

bool isInteger(std::string_view text) {
  const std::string digits = removeSign(text);
  return !digits.empty() && allDigits(digits);
}

bool isDecimal(std::string_view text) {
  const std::string t = trim(text);
  // Needed because all_of also holds for an empty range; without it a blank text would pass as a
  // decimal.
  if (t.empty()) {
    return false;
  }
  const std::string body = removeSign(t);
  return std::count(body.begin(), body.end(), ',') <= 1 &&
         std::all_of(body.begin(), body.end(), [](char c) { return isDigit(c) || c == ','; });
}

bool hasTwoDecimals(std::string_view text) {
  const std::string t = trim(text);
  // The size test must come first, since size() - 3 would wrap for shorter texts.
  return isDecimal(t) && t.size() >= 3 && t[t.size() - 3] == ',';
}

double parseDecimal(std::string_view text) {
  if (!isDecimal(text) && !isInteger(text)) {
    return 0.0;
  }
  // The stream below takes the global locale when it is constructed, so the ',' has to become the
  // decimal point of that same locale.
  const std::string t = replaceAll(prepareNumberText(text), ",", localeDecimalPoint());
  double value = 0.0;
  if (!t.empty()) {
    std::istringstream in(t);
    in.exceptions(std::ios_base::badbit);
    // A number too large for a double also counts as a failed read and gives 0.0, not the largest
    // value.
    if (!(in >> value)) {
      value = 0.0;
    }
  }
  return value;
}

float parseDecimalAsFloat(std::string_view text) {
  const double value = parseDecimal(text);
  try {
    return boost::numeric_cast<float>(value);
  } catch (const boost::numeric::positive_overflow&) {
    return std::numeric_limits<float>::infinity();
  } catch (const boost::numeric::negative_overflow&) {
    return -std::numeric_limits<float>::infinity();
  }
}

std::int64_t parseDecimalAsInt64(std::string_view text) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
  if (isInteger(text)) {
    return leadingInteger(normalizeSigned(text), lowest, highest);
  }
  if (isDecimal(text)) {
    // Dropping everything from the ',' on cuts toward zero: "-3,9" gives -3. An empty integer
    // part, as in ",5", is turned into "0" by normalizeSigned.
    return leadingInteger(normalizeSigned(before(text, ",")), lowest, highest);
  }
  return 0;
}

std::string localeDecimalPoint() {
  return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

int toInt(std::string_view text) {
  // The text is not normalised here, so "- 5" gives 0: the digits must follow the sign directly.
  return static_cast<int>(
      leadingInteger(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

long toLong(std::string_view text) {
  return static_cast<long>(
      leadingInteger(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace vimo::util

namespace vimo::util::utf8str {

std::uint32_t digitSum(std::string_view text) {
  // A digit byte is never part of a multi-byte sequence, so bytes and code points agree.
  std::uint32_t sum = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') sum += static_cast<std::uint32_t>(c - '0');
  }
  return sum;
}

}  // namespace vimo::util::utf8str
