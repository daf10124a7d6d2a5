// What the first bytes of a document tell before the parser reads it: a
// byte-order mark of UTF-8 to pass over, or a wide encoding whose bytes no
// slice of the input can carry as text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vimo::util::xml::detail {

struct DocumentStart {
  // Bytes of a UTF-8 byte-order mark at the start (3), else 0.
  std::size_t utf8MarkLength = 0;
  // "UTF-16BE", "UTF-16LE", "UTF-32BE" or "UTF-32LE" when a byte-order mark
  // of one of them, or a zero byte among the first two, shows a wide
  // encoding (no XML character takes a zero byte in the encodings that the
  // reader accepts); else "".
  std::string wideEncoding;
};

// Reads at most the first four bytes.
DocumentStart inspectDocumentStart(std::string_view input);

}  // namespace vimo::util::xml::detail
