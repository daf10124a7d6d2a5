/*
 * Turns the embedded domain list into a lower-case lookup set once, during static initialisation,
 * and hands out references to the text and the set.
 */
#include "rules-runtime/verifiers/TopLevelDomains.hpp"

#include <cstddef>

#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/verifiers/detail/TopLevelDomainListData.hpp"

namespace kelbonrules_54_0 {

namespace {

// Defined in this order, so the set is built from a finished text.
const std::string listText(detail::topLevelDomainListBytes, detail::topLevelDomainListSize);
const std::set<std::string> labels = loadTopLevelDomains(listText);

}  // namespace

const std::string& topLevelDomainListText() { return listText; }

std::set<std::string> loadTopLevelDomains(const std::string& text) {
  std::set<std::string> result;
  std::size_t lineStart = text.find('\n');
  if (lineStart == std::string::npos) {
    return result;
  }
  ++lineStart;
  // The bound is inclusive so that a text ending in a line feed finishes cleanly: for "V\nCOM\n"
  // the last pass has lineStart and lineEnd both 6, inserts nothing and moves on to 7.
  while (lineStart <= text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string::npos) {
      lineEnd = text.size();
    }
    if (lineEnd > lineStart) {
      result.insert(toLower(text.substr(lineStart, lineEnd - lineStart)));
    }
    lineStart = lineEnd + 1;
  }
  return result;
}

const std::set<std::string>& topLevelDomains() { return labels; }

}  // namespace kelbonrules_54_0
