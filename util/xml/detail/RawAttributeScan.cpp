#include "util/xml/detail/RawAttributeScan.hpp"

namespace vimo::util::xml::detail {

namespace {

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool endsName(char c) { return isWhiteSpace(c) || c == '=' || c == '>' || c == '/'; }

}  // namespace

RawAttributeScan::RawAttributeScan(std::string_view input, std::size_t from)
    : input(input), position(input.find('<', from)), located(false) {
  if (position == std::string_view::npos || position + 1 >= input.size()) {
    return;
  }
  for (++position; position < input.size() && !endsName(input[position]); ++position) {
  }
  located = true;
}

std::optional<std::string_view> RawAttributeScan::next() {
  if (!located) {
    return std::nullopt;
  }
  located = false;
  skipWhiteSpace();
  const std::size_t nameStart = position;
  while (position < input.size() && !endsName(input[position])) {
    ++position;
  }
  if (position == nameStart) {
    return std::nullopt;
  }
  skipWhiteSpace();
  if (position == input.size() || input[position] != '=') {
    return std::nullopt;
  }
  ++position;
  skipWhiteSpace();
  if (position + 1 >= input.size() || (input[position] != '"' && input[position] != '\'')) {
    return std::nullopt;
  }
  const std::size_t valueStart = position + 1;
  const std::size_t valueEnd = input.find(input[position], valueStart);
  if (valueEnd == std::string_view::npos) {
    return std::nullopt;
  }
  position = valueEnd + 1;
  located = true;
  return input.substr(valueStart, valueEnd - valueStart);
}

void RawAttributeScan::skipWhiteSpace() {
  while (position < input.size() && isWhiteSpace(input[position])) {
    ++position;
  }
}

}  // namespace vimo::util::xml::detail
