#include "rules-runtime/core/IdentifierMatching.hpp"

#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/core/SpecialIndices.hpp"
#include "tests/rules-runtime/core/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

struct MatchCase {
  const char* label;
  RtExternalIdentifier pattern;
  RtInternalIdentifier identifier;
  bool expected;
};

class MatchesIgnoringZerosTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchesIgnoringZerosTest, ZerosMatchAnyRepetition) {
  EXPECT_EQ(matchesIgnoringZeros(GetParam().pattern, GetParam().identifier), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchesIgnoringZerosTest,
    ::testing::Values(MatchCase{"wildcard_usb_and_level", external("Kz09", {0, 2}, 0), internal("Kz09", {1, 2}, 3),
                                true},
                      MatchCase{"exact", external("Kz09", {1, 2}, 3), internal("Kz09", {1, 2}, 3), true},
                      MatchCase{"other_usb", external("Kz09", {1, 2}, 4), internal("Kz09", {1, 2}, 3), false},
                      MatchCase{"other_level", external("Kz09", {0, 3}, 0), internal("Kz09", {1, 2}, 3), false},
                      MatchCase{"other_name", external("Kz10", {0, 0}, 0), internal("Kz09", {1, 2}, 3), false},
                      MatchCase{"fewer_levels", external("Kz09", {0}, 0), internal("Kz09", {1, 2}, 3), false},
                      MatchCase{"more_levels", external("Kz09", {0, 0, 0}, 0), internal("Kz09", {1, 2}, 3), false},
                      MatchCase{"no_levels", external("Kz09", {}, INDEX_NONE), internal("Kz09", {}), true}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kelbonrules_54_0
