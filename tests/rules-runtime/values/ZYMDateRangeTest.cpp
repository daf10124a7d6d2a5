/*
 * Compares date ranges built from two bounds and two flags with each other and with the predefined
 * constants. Equality and order weigh the bounds as well as the flags, while hasValue depends on
 * the bounds alone.
 */
#include "rules-runtime/values/ZYMDateRange.hpp"

#include <set>

#include <gtest/gtest.h>

#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

TEST(ZYMDateRangeTest, EqualityWeighsFlagsAndBothBounds) {
  const ZYMDateRange range(day(2026, 1, 1), day(2026, 3, 31), false, false);
  EXPECT_TRUE(range == ZYMDateRange(day(2026, 1, 1), day(2026, 3, 31), false, false));
  EXPECT_TRUE(range != ZYMDateRange(day(2026, 1, 1), day(2026, 3, 31), true, false));
  EXPECT_TRUE(range != ZYMDateRange(day(2026, 1, 1), day(2026, 3, 30), false, false));
  EXPECT_EQ(range.asEmpty(), ZYMDateRange(day(2026, 1, 1), day(2026, 3, 31), true, false));
  EXPECT_EQ(ZYMDateRange::EMPTY, ZYMDateRange(NO_TIME, NO_TIME, true, false));
  EXPECT_EQ(ZYMDateRange::NOT_EVALUABLE, ZYMDateRange(NO_TIME, NO_TIME, false, true));
  EXPECT_EQ(ZYMDateRange::INVALID, ZYMDateRange(NO_TIME, NO_TIME, false, false));
}

TEST(ZYMDateRangeTest, HasValueNeedsBothBounds) {
  EXPECT_TRUE(ZYMDateRange(day(2026, 1, 1), day(2026, 3, 31), true, false).hasValue());
  EXPECT_FALSE(ZYMDateRange(day(2026, 1, 1), NO_TIME, false, false).hasValue());
  EXPECT_FALSE(ZYMDateRange(NO_TIME, day(2026, 1, 1), false, false).hasValue());
}

TEST(ZYMDateRangeTest, OrderIsByStartEndAndFlags) {
  const ZYMDateRange a(day(2026, 1, 1), day(2026, 3, 31), false, false);
  const ZYMDateRange b(day(2026, 1, 1), day(2026, 6, 30), false, false);
  const ZYMDateRange open(day(2026, 1, 1), NO_TIME, false, false);
  EXPECT_TRUE(a < b);
  // With equal bounds the flags decide, and an unset empty flag sorts before a set one.
  EXPECT_TRUE(a < a.asEmpty());
  // A missing end sorts before a real one, so the open range comes first although both start on
  // the same day.
  EXPECT_TRUE(open < a);
  EXPECT_FALSE(a < open);
  // The second a is a duplicate, which leaves three elements.
  const std::set<ZYMDateRange> ranges{b, open, a, a};
  EXPECT_EQ(ranges.size(), 3u);
}

}  // namespace
}  // namespace kelbonrules_54_0
