// Conversions of values to text and back: numbers written in the classic locale
// (floating-point text with the German decimal comma), text read with
// boost::lexical_cast plus the library's rules for yes/no words, decimal commas and
// signs of unsigned targets.
//
// `long` is 64 bits here while the texts these conversions exchange keep the
// ranges of a 32-bit long: fromString<long> accepts the signed 32-bit range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace vimo::util {

namespace detail {
template <typename T, typename... Types>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Types> || ...);
}  // namespace detail

// The types toString<T> writes.
template <typename T>
concept WritableAsText = detail::kIsOneOf<T, short, unsigned short, int, unsigned int, long, unsigned long, long long,
                                          unsigned long long, float, double, bool>;
// The types fromString<T> reads.
template <typename T>
concept ReadableFromText =
    detail::kIsOneOf<T, int, long, long long, unsigned int, unsigned long long, bool, float, double>;

// --- Writing (throws std::ios_base::failure only when the stream goes bad) ------

// Integers: decimal, '-' before negative values, no grouping, no '+'.
// float: precision 4, double: precision 13, general notation, "." replaced by ",".
// bool: "true" or "false".
template <WritableAsText T>
std::string toString(const T& value);
template <>
std::string toString<short>(const short& value);
template <>
std::string toString<unsigned short>(const unsigned short& value);
template <>
std::string toString<int>(const int& value);
template <>
std::string toString<unsigned int>(const unsigned int& value);
template <>
std::string toString<long>(const long& value);
template <>
std::string toString<unsigned long>(const unsigned long& value);
template <>
std::string toString<long long>(const long long& value);
template <>
std::string toString<unsigned long long>(const unsigned long long& value);
template <>
std::string toString<float>(const float& value);
template <>
std::string toString<double>(const double& value);
template <>
std::string toString<bool>(const bool& value);

// toString<int> for a value passed by value.
std::string toString(int value);

// Hexadecimal digits padded with '0' to the width of the type (two digits per
// byte), upper-case when `upperCase` is true; no prefix. `unsigned long` is the
// 64-bit type (std::uint64_t) here and gets 16 digits.
std::string toHexString(std::uint8_t value, bool upperCase);
std::string toHexString(std::uint16_t value, bool upperCase);
std::string toHexString(unsigned int value, bool upperCase);
std::string toHexString(unsigned long value, bool upperCase);
std::string toHexString(unsigned long long value, bool upperCase);

// The value as printf writes it with "%.*f", "." replaced by ","; the text has
// whatever length the value needs.
std::string formatFixed(double value, int decimals);

// printf formatting into a text of at most `maximumLength` bytes (longer output is
// cut); "" when the format is null or formatting yields nothing or fails.
std::string format(std::size_t maximumLength, const char* pattern, ...) __attribute__((format(printf, 2, 3)));

// --- Reading (throws boost::bad_lexical_cast) ------------------------------------

// int, long (signed 32-bit range), long long: an optional sign and decimal digits,
// nothing else. unsigned int, unsigned long long: the same, a '-' (after blanks)
// rejected. bool: yes/no words, see isTrue. float, double: prepareNumberText, then
// "," read as ".".
template <ReadableFromText T>
T fromString(const std::string& text);
template <>
int fromString<int>(const std::string& text);
template <>
long fromString<long>(const std::string& text);
template <>
long long fromString<long long>(const std::string& text);
template <>
unsigned int fromString<unsigned int>(const std::string& text);
template <>
unsigned long long fromString<unsigned long long>(const std::string& text);
template <>
bool fromString<bool>(const std::string& text);
template <>
float fromString<float>(const std::string& text);
template <>
double fromString<double>(const std::string& text);

// fromString<T>(text), or `fallback` when that throws any std::bad_cast; other
// exceptions pass.
template <ReadableFromText T>
T fromStringOrDefault(const std::string& text, T fallback) {
  try {
    return fromString<T>(text);
  } catch (const std::bad_cast&) {
    return fallback;
  }
}

// The text trimmed of blanks, a leading '-' kept and a '+' dropped, blanks after
// the sign removed, and a '0' put before it when it does not begin with a digit;
// "" for an empty or blank text. " - ,5" gives "-0,5".
std::string prepareNumberText(std::string_view text);

// True for "true", "yes", "ja", "ok" in any case and for "1"; false otherwise.
bool isTrue(std::string_view text);

// "," and ".".
const std::string& decimalComma();
const std::string& decimalPoint();

}  // namespace vimo::util
