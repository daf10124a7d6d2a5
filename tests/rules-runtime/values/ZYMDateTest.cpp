/*
 * Covers dates that consist of a time point and two flags, empty and not evaluable. The constants
 * are such dates without a time point. max and min are run over a table of operand pairs, and the
 * order is checked by direct comparison and through a std::set, which needs it to be consistent.
 */
#include "rules-runtime/values/ZYMDate.hpp"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

TEST(ZYMDateTest, ConstantsHaveNoTimeAndTheirFlags) {
  EXPECT_EQ(ZYMDate::NOT_EVALUABLE, ZYMDate(NO_TIME, false, true));
  EXPECT_EQ(ZYMDate::EMPTY, ZYMDate(NO_TIME, true, false));
  EXPECT_EQ(ZYMDate::INVALID, ZYMDate(NO_TIME, false, false));
  EXPECT_FALSE(ZYMDate::EMPTY.hasValue());
  EXPECT_TRUE(ZYMDate(day(2026, 1, 31), false, false).hasValue());
}

struct PickCase {
  const char* name;
  ZYMDate a;
  ZYMDate b;
  ZYMDate max;
  ZYMDate min;
};

class PickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickTest, MaxAndMin) {
  const PickCase& c = GetParam();
  EXPECT_EQ(c.a.max(c.b), c.max);
  EXPECT_EQ(c.a.min(c.b), c.min);
}

// Two real dates are compared by time. If one operand lacks its date, max and min both return the
// date that exists, with the empty flag set; if both lack it, the result is empty as well. An
// operand that is not evaluable outweighs everything: the result is the constant, without the date
// that the operand carried, as NotEvaluableLeft shows.
INSTANTIATE_TEST_SUITE_P(
    Dates, PickTest,
    ::testing::Values(PickCase{"TwoDates", ZYMDate(day(2026, 3, 1), false, false),
                               ZYMDate(day(2025, 3, 1), false, false), ZYMDate(day(2026, 3, 1), false, false),
                               ZYMDate(day(2025, 3, 1), false, false)},
                      PickCase{"EmptyAndDate", ZYMDate::EMPTY, ZYMDate(day(2026, 3, 1), false, false),
                               ZYMDate(day(2026, 3, 1), true, false), ZYMDate(day(2026, 3, 1), true, false)},
                      PickCase{"DateAndEmpty", ZYMDate(day(2026, 3, 1), false, false), ZYMDate::EMPTY,
                               ZYMDate(day(2026, 3, 1), true, false), ZYMDate(day(2026, 3, 1), true, false)},
                      PickCase{"TwoEmpty", ZYMDate::EMPTY, ZYMDate::INVALID, ZYMDate(NO_TIME, true, false),
                               ZYMDate(NO_TIME, true, false)},
                      PickCase{"NotEvaluableRight", ZYMDate(day(2026, 3, 1), true, false), ZYMDate::NOT_EVALUABLE,
                               ZYMDate::NOT_EVALUABLE, ZYMDate::NOT_EVALUABLE},
                      PickCase{"NotEvaluableLeft", ZYMDate(day(2026, 3, 1), false, true),
                               ZYMDate(day(2027, 3, 1), false, false), ZYMDate::NOT_EVALUABLE, ZYMDate::NOT_EVALUABLE}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ZYMDateTest, AsEmptyKeepsTimeAndNotEvaluable) {
  EXPECT_EQ(ZYMDate(day(2026, 3, 1), false, true).asEmpty(), ZYMDate(day(2026, 3, 1), true, true));
}

TEST(ZYMDateTest, OrderIsByTimeThenFlagsAndPlacesMissingTimeFirst) {
  const ZYMDate early(day(2025, 1, 1), false, false);
  const ZYMDate late(day(2026, 1, 1), false, false);
  EXPECT_TRUE(early < late);
  EXPECT_FALSE(late < early);
  // For the same time point an unset flag sorts before a set one, first for empty and then for not
  // evaluable.
  EXPECT_TRUE(early < early.asEmpty());
  EXPECT_TRUE(ZYMDate(day(2025, 1, 1), true, false) < ZYMDate(day(2025, 1, 1), true, true));
  EXPECT_TRUE(ZYMDate::INVALID < early);
  EXPECT_FALSE(early < ZYMDate::INVALID);
  EXPECT_TRUE(ZYMDate::INVALID < ZYMDate::NOT_EVALUABLE);

  // Dates without time point stay distinct from dated ones in a set.
  const std::set<ZYMDate> dates{late, ZYMDate::INVALID, early, ZYMDate::EMPTY, early};
  // Five dates go in, but early appears twice. INVALID and EMPTY both lack a time point and differ
  // only in the empty flag, so they remain two elements, with INVALID in front.
  EXPECT_EQ(dates.size(), 4u);
  EXPECT_EQ(*dates.begin(), ZYMDate::INVALID);
  EXPECT_EQ(*dates.rbegin(), late);
}

}  // namespace
}  // namespace kelbonrules_54_0
