/*
 * Exercises DatumMitFormat, a text and its date pattern that are changed together. The completion
 * table applies one operation to each pair and checks both halves afterwards, since a text that
 * grows without its pattern could no longer be read. The later tests address single parts such as
 * day or hour, by piece when the pattern has a separator and by position when it has none, and
 * replace zero parts, which count as unknown. Replacing unknown parts yields a list that
 * restoreParts needs to bring the zeros back.
 */
#include "rules-runtime/values/DatumMitFormat.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/DatumTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;

struct CompletionCase {
  const char* name;
  const char* text;
  const char* pattern;
  std::function<void(DatumMitFormat&)> operation;
  const char* expectedText;
  const char* expectedPattern;
};

class CompletionTest : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionTest, ChangesTextAndPatternInParallel) {
  const CompletionCase& c = GetParam();
  DatumMitFormat datum(c.text, c.pattern);
  c.operation(datum);
  EXPECT_EQ(datum.text(), c.expectedText);
  EXPECT_EQ(datum.pattern(), c.expectedPattern);
}

// Puts the year behind day and month in both strings, with the pattern's separator before it
// unless one already closes them: 24.12 and 24.12. both become 24.12.2026. A pattern that has a
// year or an hour stays as it is.
const auto addYear2026 = [](DatumMitFormat& d) { d.addYear(2026); };
// Adds the closing separator to whichever of the two lacks it, so that both end alike before a
// year follows.
const auto align = [](DatumMitFormat& d) { d.alignTrailingSeparator(); };
const auto prepareAligned = [](DatumMitFormat& d) { d.prepare(d.pattern(), true, 2026); };
// Without the alignment the pattern dd.MM is seen as open and gets a point before the year; the
// text 24.12. gets the same addition ".2026" and ends up as 24.12..2026.
const auto prepareUnaligned = [](DatumMitFormat& d) { d.prepare(d.pattern(), false, 2026); };
// Puts the absent day, or day and month, in front. The last day comes from the month and year of
// the text, so 02.2024 gets 29.
const auto latest = [](DatumMitFormat& d) { d.completeMissingMonthDay(PartialDateBound::LATEST); };
const auto earliest = [](DatumMitFormat& d) { d.completeMissingMonthDay(PartialDateBound::EARLIEST); };

INSTANTIATE_TEST_SUITE_P(
    Table, CompletionTest,
    ::testing::Values(
        CompletionCase{"AddYearAfterSeparator", "24.12", "dd.MM", addYear2026, "24.12.2026", "dd.MM.yyyy"},
        CompletionCase{"AddYearAfterTrailingSeparator", "24.12.", "dd.MM.", addYear2026, "24.12.2026", "dd.MM.yyyy"},
        CompletionCase{"AddYearWithoutSeparator", "2412", "ddMM", addYear2026, "24122026", "ddMMyyyy"},
        CompletionCase{"AddYearKeepsAYear", "20261224", "yyyyMMdd", addYear2026, "20261224", "yyyyMMdd"},
        CompletionCase{"AddYearKeepsAnHour", "24.12. 10:00", "dd.MM. HH:mm", addYear2026, "24.12. 10:00",
                       "dd.MM. HH:mm"},
        CompletionCase{"AlignPattern", "24.12.", "dd.MM", align, "24.12.", "dd.MM."},
        CompletionCase{"AlignText", "24.12", "dd.MM.", align, "24.12.", "dd.MM."},
        CompletionCase{"AlignNothingWithoutSeparator", "2412", "ddMM", align, "2412", "ddMM"},
        CompletionCase{"PrepareTypedClosingPoint", "24.12.", "dd.MM", prepareAligned, "24.12.2026", "dd.MM.yyyy"},
        CompletionCase{"PrepareUnalignedDoublesThePoint", "24.12.", "dd.MM", prepareUnaligned, "24.12..2026",
                       "dd.MM.yyyy"},
        CompletionCase{"PrepareAddsNoYearWithoutDay", "12.2026", "MM.yyyy", prepareAligned, "12.2026", "MM.yyyy"},
        CompletionCase{"LatestOfYear", "2026", "yyyy", latest, "31122026", "ddMMyyyy"},
        CompletionCase{"EarliestOfYear", "2026", "yyyy", earliest, "01012026", "ddMMyyyy"},
        CompletionCase{"LatestOfLeapFebruary", "02.2024", "MM.yyyy", latest, "29.02.2024", "dd.MM.yyyy"},
        CompletionCase{"EarliestOfMonth", "02.2024", "MM.yyyy", earliest, "01.02.2024", "dd.MM.yyyy"},
        CompletionCase{"CompleteKeepsFullDates", "24.12.2026", "dd.MM.yyyy", latest, "24.12.2026", "dd.MM.yyyy"},
        CompletionCase{"CompleteKeepsPatternsWithHour", "2026 10", "yyyy HH", latest, "2026 10", "yyyy HH"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DatumMitFormatTest, MatchesPattern) {
  EXPECT_TRUE(DatumMitFormat("24.12.2026", "dd.MM.yyyy").matchesPattern());
  EXPECT_FALSE(DatumMitFormat("24.12.26", "dd.MM.yyyy").matchesPattern());
  // Values out of range still fit the pattern.
  EXPECT_TRUE(DatumMitFormat("39.19.0000", "dd.MM.yyyy").matchesPattern());
}

TEST(DatumPartsOfTextTest, PartTextByPieceOrPosition) {
  // Cut at the points, the pieces are 0, 03 and 2026, so a one-digit day does not shift the month.
  // In yyyyMMdd below, the position in the pattern counts: the day is read from offset 6.
  const DatumMitFormat dotted("0.03.2026", "d.MM.yyyy");
  EXPECT_EQ(dotted.partText(DatumsTeil::DAY), "0");
  EXPECT_EQ(dotted.partText(DatumsTeil::MONTH), "03");
  EXPECT_EQ(dotted.partText(DatumsTeil::YEAR), "2026");
  EXPECT_EQ(dotted.partText(DatumsTeil::HOUR), "");
  const DatumMitFormat compact("20260300", "yyyyMMdd");
  EXPECT_EQ(compact.partText(DatumsTeil::DAY), "00");
  EXPECT_EQ(compact.partText(DatumsTeil::MONTH), "03");
  EXPECT_TRUE(compact.isPartUnknown(DatumsTeil::DAY));
  EXPECT_FALSE(compact.isJahrUnbekannt());
  EXPECT_TRUE(DatumMitFormat("00000000", "yyyyMMdd").isJahrUnbekannt());
  // A text with fewer pieces than its pattern reads the missing part as "".
  EXPECT_EQ(DatumMitFormat("24.12", "dd.MM.yyyy").partText(DatumsTeil::YEAR), "");
  EXPECT_EQ(DatumMitFormat("2026", "yyyyMMdd").partText(DatumsTeil::DAY), "");
}

// The separator of the parts is no pattern letter: the 'H' of "HH:mm" would
// cut through the hour itself.
TEST(DatumPartsOfTextTest, PatternsThatBeginWithAnHour) {
  const DatumMitFormat time("10:30", "HH:mm");
  EXPECT_EQ(time.partText(DatumsTeil::HOUR), "10");
  EXPECT_EQ(time.partText(DatumsTeil::DAY), "");
  EXPECT_FALSE(time.isPartUnknown(DatumsTeil::HOUR));
  // An hour of 00 counts as unknown just like a day of 00, so midnight cannot be told apart from
  // an unknown hour.
  EXPECT_TRUE(DatumMitFormat("00:30", "HH:mm").isPartUnknown(DatumsTeil::HOUR));
  EXPECT_EQ(DatumMitFormat("1030", "HHmm").partText(DatumsTeil::HOUR), "10");
  EXPECT_EQ(DatumMitFormat("10:30 24.12.2026", "HH:mm dd.MM.yyyy").partText(DatumsTeil::HOUR), "10");

  DatumMitFormat replaced("10:30", "HH:mm");
  EXPECT_TRUE(replaced.replacePart(DatumsTeil::HOUR, "00"));
  EXPECT_EQ(replaced.text(), "00:30");
  // False reports that nothing was replaced; the pattern has no day to write to.
  EXPECT_FALSE(replaced.replacePartIfUnknown(DatumsTeil::DAY, "01"));
}

TEST(DatumPartsOfTextTest, PartIndexInPattern) {
  EXPECT_EQ(partIndexInPattern("dd.MM.yyyy", '.', DatumsTeil::YEAR), 2u);
  EXPECT_EQ(partIndexInPattern("yyyy-MM-dd", '-', DatumsTeil::DAY), 2u);
  try {
    partIndexInPattern("MM.yyyy", '.', DatumsTeil::DAY);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Illegales TeilbekanntesDatum MM.yyyy, .");
  }
}

TEST(DatumPartsOfTextTest, ReplaceAndRestoreUnknownParts) {
  DatumMitFormat datum("00.00.0000", "dd.MM.yyyy");
  // Filled by the call in the order day, month, year. The caller has to keep it, because
  // 01.01.2000 alone does not show which parts had been zero.
  std::vector<DatumsTeil> replaced;
  datum.replaceUnknownParts(replaced);
  EXPECT_EQ(datum.text(), "01.01.2000");
  EXPECT_THAT(replaced, ElementsAre(DatumsTeil::DAY, DatumsTeil::MONTH, DatumsTeil::YEAR));
  datum.restoreParts(replaced);
  EXPECT_EQ(datum.text(), "00.00.0000");

  DatumMitFormat compact("20260000", "yyyyMMdd");
  std::vector<DatumsTeil> compactReplaced;
  compact.replaceUnknownParts(compactReplaced);
  EXPECT_EQ(compact.text(), "20260101");
  EXPECT_THAT(compactReplaced, ElementsAre(DatumsTeil::DAY, DatumsTeil::MONTH));

  DatumMitFormat known("15.03.2026", "dd.MM.yyyy");
  // True means that the text has changed: a known part and an equal text both give false.
  EXPECT_FALSE(known.replacePartIfUnknown(DatumsTeil::DAY, "01"));
  EXPECT_FALSE(known.replacePart(DatumsTeil::DAY, "15"));  // same text: no change
  EXPECT_TRUE(known.replacePart(DatumsTeil::DAY, "16"));
  EXPECT_EQ(known.text(), "16.03.2026");
  EXPECT_FALSE(DatumMitFormat("03.2026", "MM.yyyy").replacePartIfUnknown(DatumsTeil::DAY, "01"));
}

TEST(DatumPartsOfTextTest, FillUnknownMonthAndDay) {
  struct Case {
    const char* text;
    PartialDateBound bound;
    const char* expected;
  };
  // The upper bound of the day depends on the month, so the month has to be settled first:
  // 00.00.2024 gets month 12 and then day 31, and 00.02 gives 29 in 2024 but 28 in 2026. A known
  // day such as 15 is kept.
  const Case cases[] = {
      {"00.00.2024", PartialDateBound::LATEST, "31.12.2024"},
      {"00.02.2024", PartialDateBound::LATEST, "29.02.2024"},
      {"00.02.2026", PartialDateBound::LATEST, "28.02.2026"},
      {"00.00.2024", PartialDateBound::EARLIEST, "01.01.2024"},
      {"00.02.2024", PartialDateBound::EARLIEST, "01.02.2024"},
      {"15.00.2024", PartialDateBound::LATEST, "15.12.2024"},
      {"15.03.2024", PartialDateBound::LATEST, "15.03.2024"},
  };
  for (const Case& c : cases) {
    DatumMitFormat datum(c.text, "dd.MM.yyyy");
    datum.fillUnknownMonthDay(c.bound);
    EXPECT_EQ(datum.text(), c.expected) << c.text;
  }
  // A year of 0000 is not filled in here. The last day has to be computed from it, and Boost's
  // calendar starts at 1400, so bad_year reaches the caller.
  DatumMitFormat yearUnknown("00.00.0000", "dd.MM.yyyy");
  EXPECT_THROW(yearUnknown.fillUnknownMonthDay(PartialDateBound::LATEST), boost::gregorian::bad_year);
}

}  // namespace
}  // namespace kelbonrules_54_0
