/*
 * Checks two ways of comparing an identifier from outside, used as a pattern, with an internal
 * one. The first lets a zero in the pattern stand for any index or Usb. The second also accepts a
 * zero in the internal identifier, but just where the field model limits that level to a single
 * row. The model is a fake that holds two fields and counts how often it is asked.
 */
#include "rules-runtime/core/IdentifierMatching.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/support/CoreTesting.hpp"
#include "tests/support/FakeValidierung.hpp"

namespace kelbonrules_54_0 {
namespace {

// One comparison with its expected answer; the label ends up in the test name and must be unique
// within its table.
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

// Zeros stand in for values, not for levels: name and number of levels must still agree, so {0}
// and {0, 0, 0} both fail against {1, 2}. A nonzero index must be equal, so {0, 3} fails at the
// second level.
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
    [](const auto& test) { return std::string(test.param.label); });

// Kz09 repeats only on its middle level; Kz10's limits cover one of its two
// levels; Kz99 is no field of the model.
class MatchesWithSingleRowsTest : public ::testing::TestWithParam<MatchCase> {
 protected:
  MatchesWithSingleRowsTest() {
    view_.addField("Kz09", {1, 5, 1});
    view_.addField("Kz10", {1});
  }

  // The fixture is built anew for each test, so the lookup counter starts at zero.
  testing::FakeValidierung view_;
};

TEST_P(MatchesWithSingleRowsTest, ARowOneMatchesAWildcardOfASingleRowLevel) {
  EXPECT_EQ(matchesWithSingleRows(GetParam().pattern, GetParam().identifier, view_), GetParam().expected);
}

// A zero in the internal identifier matches just row 1 of a level whose limit is 1. With the
// limits {1, 5, 1}, {0, 2, 0} matches {1, 2, 1}, but {1, 0, 1} fails against {1, 1, 1} because the
// middle level may have five rows. A level the limits do not cover counts as repeating, so {1, 0}
// of Kz10 fails too.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchesWithSingleRowsTest,
    ::testing::Values(
        MatchCase{"exact", external("Kz09", {1, 2, 1}, 3), internal("Kz09", {1, 2, 1}, 3), true},
        MatchCase{"wildcards_in_pattern", external("Kz09", {0, 0, 0}, 0), internal("Kz09", {1, 2, 1}, 3), true},
        MatchCase{"other_usb", external("Kz09", {0, 0, 0}, 4), internal("Kz09", {1, 2, 1}, 3), false},
        MatchCase{"single_row_levels", external("Kz09", {1, 2, 1}), internal("Kz09", {0, 2, 0}), true},
        MatchCase{"repeated_level", external("Kz09", {1, 1, 1}), internal("Kz09", {1, 0, 1}), false},
        MatchCase{"row_two_of_single_row_level", external("Kz09", {2, 2, 1}), internal("Kz09", {0, 2, 1}), false},
        MatchCase{"other_row", external("Kz09", {1, 3, 1}), internal("Kz09", {1, 2, 1}), false},
        MatchCase{"other_name", external("Kz10", {1}), internal("Kz09", {1}), false},
        MatchCase{"other_level_count", external("Kz09", {1, 2}), internal("Kz09", {1, 2, 1}), false},
        MatchCase{"level_within_limits", external("Kz10", {1, 1}), internal("Kz10", {0, 1}), true},
        MatchCase{"level_beyond_limits", external("Kz10", {1, 1}), internal("Kz10", {1, 0}), false},
        MatchCase{"unknown_field_never_asked", external("Kz99", {1}), internal("Kz99", {1}), true}),
    [](const auto& test) { return std::string(test.param.label); });

// Runs once beside the table and has no parameter, so it must not call GetParam.
TEST_F(MatchesWithSingleRowsTest, AsksTheModelOnlyForAWildcardMetByRowOne) {
  EXPECT_TRUE(matchesWithSingleRows(external("Kz09", {0, 2, 1}), internal("Kz09", {1, 2, 1}), view_));
  EXPECT_EQ(view_.metaFeldLookups, 0);
  // Two levels need their limit here, but the field is looked up once for both.
  EXPECT_TRUE(matchesWithSingleRows(external("Kz09", {1, 2, 1}), internal("Kz09", {0, 2, 0}), view_));
  EXPECT_EQ(view_.metaFeldLookups, 1);
  // The unknown field throws as soon as its limits are needed; with equal indices, as in the table
  // above, it matches without being looked up.
  EXPECT_THROW(matchesWithSingleRows(external("Kz99", {1}), internal("Kz99", {0}), view_), std::invalid_argument);
}

}  // namespace
}  // namespace kelbonrules_54_0
