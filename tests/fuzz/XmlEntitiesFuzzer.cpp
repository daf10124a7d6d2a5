// Entity decoding and comment removal of raw XML slices.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/fuzz/FuzzCheck.hpp"
#include "tests/fuzz/FuzzCheck.hpp"
#include "util/xml/XmlEntities.hpp"
#include "util/xml/XmlResultSet.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  try {
    std::string decoded = vimo::util::xml::decodeXmlEntities(text, size);
    // Without a reference the slice comes back as it is.
    FUZZ_CHECK(std::memchr(text, '&', size) != nullptr || decoded == std::string(text, size));
    vimo::util::xml::removeXmlComments(decoded);
  } catch (const vimo::util::xml::XmlResultSet::ParseException&) {
  }
  std::string raw(text, size);
  vimo::util::xml::removeXmlComments(raw);
  FUZZ_CHECK(raw.size() <= size);
  return 0;
}
