#include "util/xml/detail/DocumentStart.hpp"

namespace vimo::util::xml::detail {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The wide encoding that the byte-order mark or the zero bytes of the first
// character show. "FF FE 00 00" is the mark of 32 bits, not that of 16 bits
// followed by a zero character, which no document holds.
const char* wideEncodingOf(std::string_view start) {
  const auto zero = [&start](std::size_t i) { return i < start.size() && start[i] == '\0'; };
  if (start.starts_with(std::string_view("\xFF\xFE\0\0", 4))) {
    return "UTF-32LE";
  }
  if (start.starts_with("\xFE\xFF")) {
    return "UTF-16BE";
  }
  if (start.starts_with("\xFF\xFE")) {
    return "UTF-16LE";
  }
  if (zero(0)) {
    return zero(1) ? "UTF-32BE" : "UTF-16BE";
  }
  if (zero(1)) {
    return zero(2) && zero(3) ? "UTF-32LE" : "UTF-16LE";
  }
  return "";
}

}  // namespace

DocumentStart inspectDocumentStart(std::string_view input) {
  if (input.starts_with(kUtf8Mark)) {
    return DocumentStart{kUtf8Mark.size(), ""};
  }
  return DocumentStart{0, wideEncodingOf(input.substr(0, 4))};
}

}  // namespace vimo::util::xml::detail
