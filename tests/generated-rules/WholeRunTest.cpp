// The one test of the tables of whole runs: the rule tests instantiate it
// with their cases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/Kontrolldaten.hpp"
#include "tests/generated-rules/RuleFindings.hpp"
#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

TEST_P(WholeRunTest, ReportsExactlyItsFindingsInOrder) {
  RuleHarness harness;
  EXPECT_THAT(harness.run(GetParam().values, kelbonrules_54_0::REGELART_ALLE),
              ::testing::ElementsAreArray(GetParam().findings));
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
