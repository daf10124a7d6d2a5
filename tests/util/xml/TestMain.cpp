// Test entry point: the library never initialises the XML parser, so the test
// process does it once, with a memory manager that lets tests watch the
// parser's memory.
#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

#include "tests/util/xml/CountingMemoryManager.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr,
                                        &vimo::util::xml::testing::parserMemory());
  const int result = RUN_ALL_TESTS();
  xercesc::XMLPlatformUtils::Terminate();
  return result;
}
