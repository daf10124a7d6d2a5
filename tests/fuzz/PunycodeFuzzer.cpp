// Punycode labels and e-mail domains: decoding and encoding arbitrary labels,
// and the round trip of every label the library can hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/FuzzCheck.hpp"
#include "util/Punycode.hpp"
#include "util/Utf8String.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace u = vimo::util::utf8str;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    (void)u::punycodeDecode(text);
  } catch (const u::PunycodeException&) {
  }
  try {
    const std::string encoded = u::punycodeEncode(text);
    if (vimo::fuzz::isShortestUtf8(text)) {
      FUZZ_CHECK(u::punycodeDecode(encoded) == text);
    }
  } catch (const u::PunycodeException&) {
  }
  try {
    (void)u::labelToUnicode(text);
    (void)u::labelToAscii(text);
  } catch (const u::PunycodeException&) {
  }
  std::string result;
  if (u::toAsciiAddress(text, result)) {
    std::string back;
    (void)u::toUnicodeAddress(result, back);
  }
  (void)u::toUnicodeAddress(text, result);
  return 0;
}
