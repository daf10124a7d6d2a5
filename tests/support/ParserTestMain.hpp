// The body of main for test programs that use the XML parser: the library
// never initialises the parser, so the test process does it once, with a
// memory manager that lets tests watch the parser's memory.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/CountingMemoryManager.hpp"
#include "util/xml/XmlParserScope.hpp"

namespace vimo::testsupport {

inline int runTestsWithParser(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const vimo::util::xml::XmlParserScope parser(&parserMemory());
  return RUN_ALL_TESTS();
}

}  // namespace vimo::testsupport
