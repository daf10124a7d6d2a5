/*
 * Checks how a date range typed as one text is cut into two halves and which year each half gets
 * when the pattern carries none. splitDatumBereich does the cutting, rangeYears picks the two
 * years, and splitDatumBereichMitFormat does both and returns finished dates. The table test sends
 * each row through both routes, so the years and the completed texts have to agree on the same
 * input. The last tests hold the error case and the strict reading behind the comparison of start
 * and end.
 */
#include "rules-runtime/values/DatumBereichText.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/DatumTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;

TEST(SplitDatumBereichTest, SplitsAtTheFirstSeparatorOrInTheMiddle) {
  struct Case {
    const char* range;
    const char* separator;
    const char* start;
    const char* end;
  };
  // With an empty separator the cut falls at half the length, rounded down: 16 characters give 8
  // and 8, and "abc" gives 3 / 2 = 1 and the remaining 2.
  const Case cases[] = {
      {"01.01.2026-31.12.2026", "-", "01.01.2026", "31.12.2026"},
      {"0101202631122026", "", "01012026", "31122026"},
      {"abc", "", "a", "bc"},
      {"01.01.2026", "-", "01.01.2026", "01.01.2026"},  // no separator: both the whole text
      {"01.01.2026-", "-", "01.01.2026", ""},
      {"a-b-c", "-", "a", "b-c"},
      // A longer separator is found and cut out as a whole.
      {"01.01.2026 bis 31.03.2026", " bis ", "01.01.2026", "31.03.2026"},
      {"1 b 2 bis 3 bis 4", " bis ", "1 b 2", "3 bis 4"},
      {"01.01.2026 bis ", " bis ", "01.01.2026", ""},
      {"01.01.2026 bi", " bis ", "01.01.2026 bi", "01.01.2026 bi"},
  };
  for (const Case& c : cases) {
    // An entry is already in the list, so the expectation also proves that the two halves are
    // appended and earlier content stays.
    std::vector<std::string> target{"kept"};
    splitDatumBereich(c.range, c.separator, target);
    EXPECT_THAT(target, ElementsAre("kept", c.start, c.end)) << c.range;
  }
}

struct WrapCase {
  const char* name;
  const char* range;
  const char* pattern;
  const char* separator;
  // In the table, 1 moves the end into the next year, 2 moves the start into the previous one, and
  // 0 and 3 move nothing.
  int mode;
  int startYear;
  int endYear;
  const char* startText;
  const char* endText;
};

class YearWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(YearWrapTest, MovesOneYearOnlyWhenTheEndWouldComeFirst) {
  const WrapCase& c = GetParam();
  std::vector<std::string> texts;
  splitDatumBereich(c.range, c.separator, texts);
  // Three old numbers go in and exactly two must come out, so rangeYears has to replace the
  // content, not append to it. The same goes for the old date in the list below.
  std::vector<int> years{1, 2, 3};
  rangeYears(c.pattern, texts, c.mode, 2026, true, years);
  EXPECT_THAT(years, ElementsAre(c.startYear, c.endYear));

  std::vector<DatumMitFormat> dates{DatumMitFormat("x", "y")};
  splitDatumBereichMitFormat(c.range, c.separator, c.pattern, true, 2026, c.mode, dates);
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_EQ(dates[0].text(), c.startText);
  EXPECT_EQ(dates[1].text(), c.endText);
}

// In FullDatesKeepTheirYears both years come back as 2026, yet the texts keep 2025 and 2026: a
// computed year is only added where the pattern has no year.
INSTANTIATE_TEST_SUITE_P(
    Table, YearWrapTest,
    ::testing::Values(
        WrapCase{"EndFollows", "01.12.-31.01.", "dd.MM.", "-", 1, 2026, 2027, "01.12.2026", "31.01.2027"},
        WrapCase{"StartPrecedes", "01.12.-31.01.", "dd.MM.", "-", 2, 2025, 2026, "01.12.2025", "31.01.2026"},
        WrapCase{"NoWrap", "01.12.-31.01.", "dd.MM.", "-", 0, 2026, 2026, "01.12.2026", "31.01.2026"},
        WrapCase{"InOrder", "01.01.-31.12.", "dd.MM.", "-", 1, 2026, 2026, "01.01.2026", "31.12.2026"},
        // The closing point may be typed or not.
        WrapCase{"WithoutClosingPoints", "01.12-31.01", "dd.MM.", "-", 1, 2026, 2027, "01.12.2026", "31.01.2027"},
        // Read in a leap year, so 29 February is a date.
        WrapCase{"LeapDayStart", "29.02.-01.01.", "dd.MM.", "-", 1, 2026, 2027, "29.02.2026", "01.01.2027"},
        WrapCase{"UnreadableStart", "xx.12.-31.01.", "dd.MM.", "-", 1, 2026, 2026, "xx.12.2026", "31.01.2026"},
        WrapCase{"UnknownModeMovesNothing", "01.12.-31.01.", "dd.MM.", "-", 3, 2026, 2026, "01.12.2026", "31.01.2026"},
        WrapCase{"NoSeparators", "01123101", "ddMM", "", 1, 2026, 2027, "01122026", "31012027"},
        WrapCase{"FullDatesKeepTheirYears", "01.12.2025-31.01.2026", "dd.MM.yyyy", "-", 1, 2026, 2026, "01.12.2025",
                 "31.01.2026"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(YearWrapTest, RangeYearsNeedsTwoTexts) {
  std::vector<int> years;
  EXPECT_THROW(rangeYears("dd.MM.", {"01.12."}, 1, 2026, true, years), std::out_of_range);
}

TEST(YearWrapTest, EndBeforeStartIsReadStrictly) {
  EXPECT_TRUE(isRangeEndBeforeStart("01.12.", "31.01.", "dd.MM.", true, 1));
  EXPECT_FALSE(isRangeEndBeforeStart("01.12.", "31.01.", "dd.MM.", true, 0));
  // 32.01. fits the digit classes of dd.MM. but is no calendar day; an end that cannot be read
  // does not count as lying before the start.
  EXPECT_FALSE(isRangeEndBeforeStart("01.12.", "32.01.", "dd.MM.", true, 1));
}

}  // namespace
}  // namespace kelbonrules_54_0
