// The one rule of which test marker marks a test case, shared by the host's
// test-case answer and the plug-in's print.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/TestMarker.hpp"

namespace kamso::host {
namespace {

TEST(TestMarker, OnlyZeroMarkersAndEmptyAreNoTest) {
  const std::vector<std::pair<std::string, bool>> cases = {{"", false}, {"0", false}, {"000000000", false},
                                                           {"1", true}, {"00", true}, {"700000004", true}};
  for (const auto& [marker, expected] : cases) {
    EXPECT_EQ(isTestCaseMarker(marker), expected) << '"' << marker << '"';
  }
}

}  // namespace
}  // namespace kamso::host
