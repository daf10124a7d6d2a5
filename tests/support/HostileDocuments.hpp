// Hostile documents that the tests of both XML readers feed them.
#pragma once

#include <string>

namespace vimo::testsupport {

// A document whose internal subset nests entity references nine levels deep,
// ten per level: expanded, "&lol9;" would be 10^9 times "lol". The root
// element is `root`, holding `body` (which may reference "&lol9;").
inline std::string nestedEntityDocument(const std::string& root, const std::string& body) {
  std::string doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [\n <!ENTITY lol0 \"lol\">\n";
  for (int level = 1; level <= 9; ++level) {
    doc += " <!ENTITY lol" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i) {
      doc += "&lol" + std::to_string(level - 1) + ";";
    }
    doc += "\">\n";
  }
  return doc + "]>\n" + body;
}

}  // namespace vimo::testsupport
