/*
 * Writes numbers and booleans as text and reads them back, independently of the global C++ locale
 * when writing through streams. Stream output and printf output get their decimal point swapped
 * for a comma at the end; reading floating-point text does the reverse just before
 * boost::lexical_cast parses it. Unreadable text is reported as boost::bad_lexical_cast, a
 * std::bad_cast, which is what fromStringOrDefault relies on to choose its fallback.
 */
#include "util/TextConversion.hpp"

#include <cstdarg>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "util/CharacterTable.hpp"
#include "util/StringFunctions.hpp"
#include "util/Utf8String.hpp"

namespace vimo::util {
namespace {

// The stream every writing conversion uses: classic locale, throws when it goes bad.
std::ostringstream classicStream() {
  std::ostringstream out;
  out.exceptions(std::ios_base::badbit);
  // A new stream takes the global locale, which could group digits or use another decimal sign;
  // the later swap of "." for "," expects the classic form.
  out.imbue(std::locale::classic());
  return out;
}

template <typename T>
std::string written(const T& value) {
  std::ostringstream out = classicStream();
  out << value;
  return out.str();
}

// The precision counts significant digits, not decimals: with 4, 3.14159 becomes "3,142" and
// 1234567 becomes "1,235e+06".
template <typename T>
std::string writtenWithComma(T value, int precision) {
  std::ostringstream out = classicStream();
  out << std::setprecision(precision) << value;
  return replaceAll(out.str(), decimalPoint(), decimalComma());
}

// The width comes from the argument's type, two digits per byte: 10 gives "0a" as std::uint8_t and
// "000a" as std::uint16_t.
template <typename T>
std::string hexDigits(T value, bool upperCase) {
  std::ostringstream out = classicStream();
  if (upperCase) {
    out << std::uppercase;
  }
  // Widened so that a byte is written as a number, not as a character.
  out << std::hex << std::setfill('0') << std::setw(2 * sizeof(T)) << static_cast<unsigned long long>(value);
  return out.str();
}

// Being noreturn, it can end a function that returns a value. Target is named in the exception as
// the type that could not be read.
template <typename Target>
[[noreturn]] void failReading() {
  throw boost::bad_lexical_cast(typeid(std::string), typeid(Target));
}

// Rejects a '-' after leading blanks, which lexical_cast would wrap around.
template <typename Unsigned>
Unsigned readUnsigned(const std::string& text) {
  // Without this check "-1" would read as 4294967295 for a 32-bit target. Empty or all-blank text
  // passes on to lexical_cast, which throws.
  const std::size_t first = text.find_first_not_of(' ');
  if (first != std::string::npos && text[first] == '-') {
    failReading<Unsigned>();
  }
  return boost::lexical_cast<Unsigned>(text);
}

// " - ,5" becomes "-0,5" and then "-0.5". Text with a point is accepted too, but "1.234,5" turns
// into "1.234.5" and is rejected, so grouping is not supported. "inf" and "nan" get a '0' in front
// and are rejected as well.
template <typename Floating>
Floating readWithComma(const std::string& text) {
  return boost::lexical_cast<Floating>(replaceAll(prepareNumberText(text), decimalComma(), decimalPoint()));
}

}  // namespace

template <>
std::string toString<short>(const short& value) {
  return written(value);
}
template <>
std::string toString<unsigned short>(const unsigned short& value) {
  return written(value);
}
template <>
std::string toString<int>(const int& value) {
  return written(value);
}
template <>
std::string toString<unsigned int>(const unsigned int& value) {
  return written(value);
}
template <>
std::string toString<long>(const long& value) {
  return written(value);
}
template <>
std::string toString<unsigned long>(const unsigned long& value) {
  return written(value);
}
template <>
std::string toString<long long>(const long long& value) {
  return written(value);
}
template <>
std::string toString<unsigned long long>(const unsigned long long& value) {
  return written(value);
}
template <>
std::string toString<float>(const float& value) {
  return writtenWithComma(value, 4);
}
template <>
std::string toString<double>(const double& value) {
  return writtenWithComma(value, 13);
}

template <>
std::string toString<bool>(const bool& value) {
  std::ostringstream out = classicStream();
  out << std::boolalpha << value;
  return out.str();
}

// The explicit <int> selects the template; a plain toString(value) would prefer this overload and
// call itself forever.
std::string toString(int value) { return toString<int>(value); }

std::string toHexString(std::uint8_t value, bool upperCase) { return hexDigits(value, upperCase); }
std::string toHexString(std::uint16_t value, bool upperCase) { return hexDigits(value, upperCase); }
std::string toHexString(unsigned int value, bool upperCase) { return hexDigits(value, upperCase); }
std::string toHexString(unsigned long value, bool upperCase) { return hexDigits(value, upperCase); }
std::string toHexString(unsigned long long value, bool upperCase) { return hexDigits(value, upperCase); }

// 2.5 with 2 decimals needs 4 bytes plus the terminating zero and gives "2,50". A negative number
// of decimals counts as none given, so printf uses its default of 6.
std::string formatFixed(double value, int decimals) {
  // Measured first, so that no value and no number of decimals is cut or overruns.
  const int needed = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  if (needed <= 0) {
    return {};
  }
  std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
  return replaceAll(std::string_view(buffer.data(), static_cast<std::size_t>(needed)), decimalPoint(), decimalComma());
}

std::string format(std::size_t maximumLength, const char* pattern, ...) {
  if (pattern == nullptr || maximumLength == 0) {
    return {};
  }
  // The early return above comes before va_start, so it owes no va_end; from here on both lists
  // must be ended.
  va_list arguments;
  va_start(arguments, pattern);
  va_list measuring;
  // Measuring uses up an argument list, so it works on a copy and leaves the original for the real
  // output.
  va_copy(measuring, arguments);
  const int needed = std::vsnprintf(nullptr, 0, pattern, measuring);
  va_end(measuring);
  std::string out;
  if (needed > 0) {
    // Sized by what the text needs, so no maximum, however large, over-allocates or wraps.
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), pattern, arguments);
    // The full text is formatted first and cut afterwards: 12345 through "%d" with a maximum of 3
    // gives "123".
    out.assign(buffer.data(), std::min(static_cast<std::size_t>(needed), maximumLength));
  }
  va_end(arguments);
  return out;
}

template <>
int fromString<int>(const std::string& text) {
  return boost::lexical_cast<int>(text);
}

template <>
long fromString<long>(const std::string& text) {
  // Reading as a 32-bit integer enforces the range, so "2147483648" fails although long could hold
  // it. The exception is replaced so that it names long as the target.
  try {
    return boost::lexical_cast<std::int32_t>(text);
  } catch (const boost::bad_lexical_cast&) {
    failReading<long>();
  }
}

template <>
long long fromString<long long>(const std::string& text) {
  return boost::lexical_cast<long long>(text);
}

template <>
unsigned int fromString<unsigned int>(const std::string& text) {
  return readUnsigned<unsigned int>(text);
}

template <>
unsigned long long fromString<unsigned long long>(const std::string& text) {
  return readUnsigned<unsigned long long>(text);
}

template <>
bool fromString<bool>(const std::string& text) {
  // Nothing is trimmed, so " ja" throws, as does empty text. The accepted true words match those
  // of isTrue; keep the two lists in step.
  const std::string word = utf8str::toLower(text);
  if (word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1") {
    return true;
  }
  if (word == "false" || word == "no" || word == "nein" || word == "0") {
    return false;
  }
  failReading<bool>();
}

template <>
float fromString<float>(const std::string& text) {
  return readWithComma<float>(text);
}
template <>
double fromString<double>(const std::string& text) {
  return readWithComma<double>(text);
}

std::string prepareNumberText(std::string_view text) {
  std::string t = trim(text);
  if (t.empty()) {
    return t;
  }
  std::string sign;
  // The sign is remembered before it is stripped; a '+' leaves it empty and so disappears.
  if (t.front() == '-') {
    sign = "-";
  }
  if (t.front() == '+' || t.front() == '-') {
    t = trim(std::string_view(t).substr(1));
  }
  // Also covers a sign with nothing after it: "-" becomes "-0". Text that is no number still gets
  // its '0', as in "0abc", and is left for the parser to reject.
  if (t.empty() || !utf8str::isAsciiDigit(static_cast<unsigned char>(t.front()))) {
    t.insert(t.begin(), '0');
  }
  return sign + t;
}

// Answers false for unknown words, where fromString<bool> throws.
bool isTrue(std::string_view text) {
  if (text == "1") {
    return true;
  }
  const std::string word = utf8str::toLower(text);
  return word == "true" || word == "yes" || word == "ja" || word == "ok";
}

// The local static is built on first use, so the reference is usable even while other static
// objects are being initialised.
const std::string& decimalComma() {
  static const std::string comma = ",";
  return comma;
}

const std::string& decimalPoint() {
  static const std::string point = ".";
  return point;
}

}  // namespace vimo::util
