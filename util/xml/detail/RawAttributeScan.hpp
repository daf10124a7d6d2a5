// Locates the raw attribute values of a start tag in the input bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vimo::util::xml::detail {

// Walks the attributes of the start tag that begins at the first "<" at or
// after `from` (and before the last byte), in document order. XML white space
// (space, tab, CR, LF) separates the name and the attributes and may surround
// "="; every read stays inside the tag and the input.
class RawAttributeScan {
 public:
  RawAttributeScan(std::string_view input, std::size_t from);

  // The bytes between the quotes of the next attribute, references unresolved;
  // nothing once the tag holds no further well-formed attribute.
  std::optional<std::string_view> next();

 private:
  void skipWhiteSpace();

  std::string_view input_;
  std::size_t position_;
  bool located_;
};

}  // namespace vimo::util::xml::detail
