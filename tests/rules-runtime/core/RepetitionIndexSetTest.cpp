/*
 * Checks a set of repetition paths, where a path is the Usb followed by the indices of an
 * occurrence. Adding an occurrence makes each leading part of its path answerable: indices {1, 2}
 * without a Usb are found as {INDEX_NONE}, {INDEX_NONE, 1} and {INDEX_NONE, 1, 2}. A wildcard
 * query also lets one index level match whatever its repetition. A level is prepared on its first
 * query from the paths present then, so additions belong before wildcard queries.
 */
#include "rules-runtime/core/RepetitionIndexSet.hpp"

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using Path = RepetitionIndexSet::Path;

struct QueryCase {
  const char* label;
  Path path;
  int level;  // a wildcard level; below 0 for an exact query
  bool expected;
};

void PrintTo(const QueryCase& c, std::ostream* out) { *out << c.label; }

// Two occurrences: a field on two levels without Usb and one on four levels
// of sheet 5.
class RepetitionIndexSetTest : public ::testing::TestWithParam<QueryCase> {
 protected:
  RepetitionIndexSetTest() {
    // The names differ but play no part in the queries, since a path holds only numbers.
    set_.add(internal("Kz09", {1, 2}));
    set_.add(internal("Kz10", {1, 2, 3, 4}, 5));
  }

  RepetitionIndexSet set_;
};

TEST_P(RepetitionIndexSetTest, AnswersPrefixAndWildcardQueries) {
  const QueryCase& c = GetParam();
  // Exact rows go through both queries: with a negative level the wildcard query must answer just
  // as contains does.
  if (c.level < 0) {
    EXPECT_EQ(set_.contains(c.path), c.expected);
  }
  EXPECT_EQ(set_.containsWithWildcard(c.path, c.level), c.expected);
}

// Level n is path position n + 1, as the Usb comes first. In any_inner_level, level 1 of {5, 1, 9,
// 3} is the 9; ignoring it leaves a match with {5, 1, 2, 3}. In last_entry_never_any, level 0 is
// the last entry, so the 5 is compared exactly and fails.
INSTANTIATE_TEST_SUITE_P(Cases, RepetitionIndexSetTest,
                         ::testing::Values(QueryCase{"usb_alone", {INDEX_NONE}, -1, true},
                                           QueryCase{"first_level", {INDEX_NONE, 1}, -1, true},
                                           QueryCase{"whole_vector", {INDEX_NONE, 1, 2}, -1, true},
                                           QueryCase{"other_repetition", {INDEX_NONE, 2}, -1, false},
                                           QueryCase{"longer_than_recorded", {INDEX_NONE, 1, 2, 1}, -1, false},
                                           QueryCase{"longer_than_any_set", {5, 1, 2, 3, 4, 5}, -1, false},
                                           QueryCase{"empty", {}, -1, false}, QueryCase{"other_usb", {3}, -1, false},
                                           QueryCase{"any_first_level", {INDEX_NONE, 5, 2}, 0, true},
                                           QueryCase{"last_entry_never_any", {INDEX_NONE, 5}, 0, false},
                                           QueryCase{"any_level_but_other_row", {INDEX_NONE, 5, 3}, 0, false},
                                           QueryCase{"any_inner_level", {5, 1, 9, 3}, 1, true},
                                           QueryCase{"any_inner_level_longer_path", {5, 1, 2, 9, 4}, 2, true},
                                           QueryCase{"any_inner_level_other_prefix", {5, 2, 9, 3}, 1, false},
                                           QueryCase{"level_beyond_every_path", {5, 1, 2}, 40, true}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(RepetitionIndexSetLifecycleTest, PreparesAWildcardLevelOnceOverThePathsThenPresent) {
  RepetitionIndexSet set;
  set.add(internal("Kz09", {1, 2}));
  // Prepares level 0 while {1, 2} is the only occurrence.
  EXPECT_TRUE(set.containsWithWildcard({INDEX_NONE, 5, 2}, 0));
  set.add(internal("Kz09", {1, 3}));
  EXPECT_TRUE(set.contains({INDEX_NONE, 1, 3}));
  EXPECT_FALSE(set.containsWithWildcard({INDEX_NONE, 5, 3}, 0));  // added after the level was prepared
}

TEST(RepetitionIndexSetLifecycleTest, RefusesANegativeWildcardPosition) {
  RepetitionIndexSet set;
  set.add(internal("Kz09", {1, 2}));
  // A negative level is fine in a query, where it means exact, but not when preparing a level.
  EXPECT_THROW(set.addWildcardVariants(-1), std::runtime_error);
}

TEST(RepetitionIndexSetLifecycleTest, TheHighestLevelIsAnExactQuery) {
  RepetitionIndexSet set;
  set.add(internal("Kz09", {1, 2}));
  // Adding 1 to this level to skip the Usb would overflow an int, yet the answer must be that of
  // the exact path.
  EXPECT_TRUE(set.containsWithWildcard({INDEX_NONE, 1, 2}, std::numeric_limits<int>::max()));
}

}  // namespace
}  // namespace kelbonrules_54_0
