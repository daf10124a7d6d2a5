#include "rules-runtime/xml/detail/XmlEscapeTable.hpp"

#include <array>

namespace kelbonrules_54_0::detail {

namespace {

const std::map<char, std::string> kTable = buildXmlEscapeTable();

// One flag per byte value, so that a text without special characters costs
// one array read per byte and no map search.
std::array<bool, 256> specialBytes() {
  std::array<bool, 256> special{};
  for (const auto& entry : kTable) {
    special[static_cast<unsigned char>(entry.first)] = true;
  }
  return special;
}

const std::array<bool, 256> kSpecial = specialBytes();

}  // namespace

std::map<char, std::string> buildXmlEscapeTable() {
  return {{'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}};
}

const std::map<char, std::string>& xmlEscapeTable() { return kTable; }

void appendXmlEscaped(std::string& out, std::string_view text) {
  std::size_t copiedUpTo = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (kSpecial[static_cast<unsigned char>(text[at])]) {
      out.append(text.substr(copiedUpTo, at - copiedUpTo));
      out += kTable.find(text[at])->second;
      copiedUpTo = at + 1;
    }
  }
  out.append(text.substr(copiedUpTo));
}

}  // namespace kelbonrules_54_0::detail
