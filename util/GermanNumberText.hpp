// German number text ('-' the only sign shown, ',' the decimal separator, '.' the
// thousands separator): tests, normalisation, grouping, zero-padding and parsing.
//
// Every operation first trims the blank set (" \t\r\n") at both ends. A sign is one
// '+' or '-' at the start; blanks between sign and digits are removed. Nothing here
// throws for bad input: tests answer false, normalisers return their text, parsers
// answer 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vimo::util {

// The trimmed text without one leading '+' or '-', trimmed again.
std::string removeSign(std::string_view text);
// removeSign(text), or "0" when that is empty.
std::string unsignedPart(std::string_view text);
// "-" when the trimmed text begins with '-', then unsignedPart(text); '+' is dropped.
std::string normalizeSigned(std::string_view text);
// unsignedPart(text) padded with '0' on the left to `width` code points; longer
// texts are not cut.
std::string zeroPadUnsigned(std::string_view text, std::size_t width);
// "-" when the trimmed text begins with '-', then zeroPadUnsigned: ("-5", 3) gives "-005".
std::string padNumber(std::string_view text, std::size_t width);
// Sign ("-" or none) and the unsigned part without leading zeros, one '0' kept
// before a ',' or for nothing: "-000,5" gives "-0,5", "" gives "0". Nothing else
// changes.
std::string normalizeDecimal(std::string_view text);
// '.' after every third byte of the integer part from the right (the part before
// the last ','); the walk ends at a '+' or '-', bytes before it are dropped:
// "1234567,89" gives "1.234.567,89". No test for digits is made.
std::string groupThousands(std::string_view text);

// removeSign(text) is not empty and all ASCII digits.
bool isInteger(std::string_view text);
// The trimmed text is not empty and removeSign of it is ASCII digits with at most
// one ',' ("+" and "," pass).
bool isDecimal(std::string_view text);
// isDecimal, and the trimmed text has a ',' as its third-last byte.
bool hasTwoDecimals(std::string_view text);

// The value of an isDecimal or isInteger text (read in the global locale after
// putting its decimal point for the ','); 0.0 for any other text or a failed read.
double parseDecimal(std::string_view text);
// parseDecimal as float; values beyond the float range become infinities of their sign.
float parseDecimalAsFloat(std::string_view text);
// The integer part, cut toward zero, of an isInteger or isDecimal text, held at the
// 64-bit limits; 0 for any other text.
std::int64_t parseDecimalAsInt64(std::string_view text);

// The decimal point of the global locale as a one-byte text ("." in the classic locale).
std::string localeDecimalPoint();

// The leading integer of the text as atoi and atol read it: white space, an
// optional sign, digits up to the first other byte; 0 when there is none. Values
// beyond the signed 32-bit range are held at its limits (also for toLong, whose
// texts keep the range of a 32-bit long).
int toInt(std::string_view text);
long toLong(std::string_view text);

}  // namespace vimo::util

namespace vimo::util::utf8str {

// The sum of the values of the ASCII digits of the text; 0 for none.
std::uint32_t digitSum(std::string_view text);

}  // namespace vimo::util::utf8str
