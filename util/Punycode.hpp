// Punycode (RFC 3492) for single domain labels, and the conversion of the
// domain of an e-mail address between its Unicode and its ASCII-compatible form.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vimo::util::utf8str {

// A label that cannot be coded. Carries one of the texts
// "Punycode decoding: Non-basic code points in source string",
// "Punycode decoding: Invalid source string", "Punycode decoding: Overflow" and
// "Punycode encoding: Overflow".
class PunycodeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Prefix of a label in the ASCII-compatible form (compared case-sensitively).
inline constexpr std::string_view kAcePrefix = "xn--";

// The UTF-8 text of a Punycode label given without prefix. Digits are read in
// either case; basic characters are copied as they stand. The library's UTF-8
// stops at U+FFFF, so a label that decodes to a code point above it fails with
// "Punycode decoding: Overflow". Throws PunycodeException.
std::string punycodeDecode(std::string_view label);

// The Punycode text (without prefix, digits in lower case) of a UTF-8 label.
// Throws PunycodeException.
std::string punycodeEncode(std::string_view label);

// punycodeDecode of the rest when the label begins with "xn--", else the label
// unchanged. Throws PunycodeException.
std::string labelToUnicode(const std::string& label);

// "xn--" and punycodeEncode of the lower-cased label when the label holds a
// code point of 0x80 or above (an undecodable byte counts as one), else the
// label unchanged, its case kept. Throws PunycodeException.
std::string labelToAscii(const std::string& label);

using LabelConversion = std::function<std::string(const std::string&)>;

// The text with each label of its domain replaced by `convert` of it: the
// domain is what follows the last '@' (the whole text without one), split at
// every '.' (empty labels included); the part up to the '@' stays as it is.
// Exceptions of `convert` pass.
std::string convertDomainLabels(const std::string& text, const LabelConversion& convert);

// The address with its "xn--" labels decoded. Answers true when that succeeds
// and gives valid UTF-8; otherwise `result` is the address unchanged and the
// answer false.
bool toUnicodeAddress(const std::string& address, std::string& result);

// The address with each label outside ASCII encoded (labelToAscii). Answers
// false with `result` "" when the address is not valid UTF-8 or a label cannot
// be encoded.
bool toAsciiAddress(const std::string& address, std::string& result);

}  // namespace vimo::util::utf8str
