// Whole runs of the form's blocks through the formal check and all rules.
#include <gtest/gtest.h>

#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::REGELART_ALLE;

TEST(AcceptanceTest, AValidAdvanceReturnHasNoFinding) {
  RuleHarness harness;
  EXPECT_EQ(harness.run(kelbonrules_54_0::testing::validAdvanceReturn(), REGELART_ALLE),
            std::vector<RecordedFinding>{});
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
