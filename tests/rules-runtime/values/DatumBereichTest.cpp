/*
 * Checks that a DatumBereich rejects bounds without a time, and that two ranges overlap when they
 * share at least one day and both run forwards.
 */
#include "rules-runtime/values/DatumBereich.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/core/ValidationLogger.hpp"
#include "tests/support/DatumTesting.hpp"
#include "tests/support/RecordingLogger.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::at;
using testing::NO_TIME;

class DatumBereichTest : public ::testing::Test {
 protected:
  // Puts both bounds in 2026, so a start after the end gives a reversed range and not one across
  // new year.
  DatumBereich range(int startMonth, int startDay, int endMonth, int endDay) const {
    return DatumBereich(at(2026, startMonth, startDay), at(2026, endMonth, endDay), logger_);
  }

  // Declared before logger_, which keeps its address: members are destroyed in reverse order, so
  // the sink outlives the logger.
  testing::RecordingLogger sink_;
  ValidationLogger logger_{&sink_};
};

TEST_F(DatumBereichTest, BoundsWithoutTimePointAreRejected) {
  for (const auto& [start, end] : {std::pair{NO_TIME, at(2026, 1, 1)}, std::pair{at(2026, 1, 1), NO_TIME}}) {
    try {
      DatumBereich(start, end, logger_);
      FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
  }
}

TEST_F(DatumBereichTest, OverlapTable) {
  struct Case {
    const char* name;
    DatumBereich a;
    DatumBereich b;
    bool overlap;
  };
  // Both bounds belong to the range, so a shared 31 March is enough, while an end on 30 March and
  // a start on 31 March stay apart. A reversed range overlaps nothing, even inside a full year.
  const Case cases[] = {
      {"ShareOneDay", range(1, 1, 3, 31), range(3, 31, 6, 30), true},
      {"ShareOneDayOtherWay", range(3, 31, 6, 30), range(1, 1, 3, 31), true},
      {"Apart", range(1, 1, 3, 30), range(3, 31, 6, 30), false},
      {"Inside", range(1, 1, 12, 31), range(6, 1, 6, 1), true},
      {"FirstReversed", range(3, 31, 1, 1), range(1, 1, 12, 31), false},
      {"SecondReversed", range(1, 1, 12, 31), range(6, 30, 6, 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.name;
  }
  // Start and end may be equal; that is a range of one day.
  EXPECT_TRUE(range(6, 1, 6, 1).isWellFormed());
  EXPECT_FALSE(range(6, 2, 6, 1).isWellFormed());
}

TEST_F(DatumBereichTest, OverlapsAnyOfAList) {
  const DatumBereich quarter = range(4, 1, 6, 30);
  // An empty list contains nothing to overlap with, so the answer is false.
  EXPECT_FALSE(quarter.overlapsAny({}));
  EXPECT_FALSE(quarter.overlapsAny({range(1, 1, 3, 31), range(7, 1, 9, 30)}));
  EXPECT_TRUE(quarter.overlapsAny({range(1, 1, 3, 31), range(6, 30, 9, 30)}));
}

}  // namespace
}  // namespace kelbonrules_54_0
