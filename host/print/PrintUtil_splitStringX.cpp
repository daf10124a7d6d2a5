/*
 * Finds each separator from a moving start and appends the text before it, then the remainder.
 */
#include "host/print/PrintUtil_splitStringX.hpp"

namespace vimo::print2 {

void PrintUtil_splitStringX(const std::string& text, const std::string& separator, std::vector<std::string>& parts) {
  parts.clear();
  if (text.empty()) return;
  // An empty separator is found at start itself without moving on, so the loop below would never
  // end.
  if (separator.empty()) {
    parts.push_back(text);
    return;
  }
  std::string::size_type start = 0;
  for (;;) {
    const auto found = text.find(separator, start);
    if (found == std::string::npos) {
      parts.push_back(text.substr(start));
      return;
    }
    parts.push_back(text.substr(start, found - start));
    start = found + separator.size();
  }
}

}  // namespace vimo::print2
