// The body of main for test programs that use the XML parser: the library
// never initialises the parser, so the test process does it once, with a
// memory manager that lets tests watch the parser's memory.
#pragma once

#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "tests/support/CountingMemoryManager.hpp"

namespace vimo::testsupport {

inline int runTestsWithParser(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, &parserMemory());
  const int result = RUN_ALL_TESTS();
  xercesc::XMLPlatformUtils::Terminate();
  return result;
}

}  // namespace vimo::testsupport
