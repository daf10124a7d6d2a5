/*
 * Cuts the quoted values out of a start tag with one cursor over the raw input. The constructor
 * moves the cursor past the element name, and each call of next() then consumes one name, equals
 * sign and quoted value. The flag located_ links the calls: a scan that has failed once stays
 * ended.
 */
#include "util/xml/detail/RawAttributeScan.hpp"

namespace vimo::util::xml::detail {

namespace {

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool endsName(char c) { return isWhiteSpace(c) || c == '=' || c == '>' || c == '/'; }

}  // namespace

RawAttributeScan::RawAttributeScan(std::string_view input, std::size_t from)
    : input_(input), position_(input.find('<', from)), located_(false) {
  if (position_ == std::string_view::npos || position_ + 1 >= input.size()) {
    return;
  }
  for (++position_; position_ < input.size() && !endsName(input[position_]); ++position_) {
  }
  located_ = true;
}

std::optional<std::string_view> RawAttributeScan::next() {
  if (!located_) {
    return std::nullopt;
  }
  // Cleared first, so every early return below ends the scan; only a complete attribute sets it
  // again.
  located_ = false;
  skipWhiteSpace();
  const std::size_t nameStart = position_;
  while (position_ < input_.size() && !endsName(input_[position_])) {
    ++position_;
  }
  if (position_ == nameStart) {
    return std::nullopt;
  }
  skipWhiteSpace();
  if (position_ == input_.size() || input_[position_] != '=') {
    return std::nullopt;
  }
  ++position_;
  skipWhiteSpace();
  if (position_ + 1 >= input_.size() || (input_[position_] != '"' && input_[position_] != '\'')) {
    return std::nullopt;
  }
  const std::size_t valueStart = position_ + 1;
  // Only the same quote character closes the value: a="it's > 1" yields it's > 1.
  const std::size_t valueEnd = input_.find(input_[position_], valueStart);
  if (valueEnd == std::string_view::npos) {
    return std::nullopt;
  }
  position_ = valueEnd + 1;
  located_ = true;
  return input_.substr(valueStart, valueEnd - valueStart);
}

void RawAttributeScan::skipWhiteSpace() {
  while (position_ < input_.size() && isWhiteSpace(input_[position_])) {
    ++position_;
  }
}

}  // namespace vimo::util::xml::detail
