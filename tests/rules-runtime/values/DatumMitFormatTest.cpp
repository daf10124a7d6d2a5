#include "rules-runtime/values/DatumMitFormat.hpp"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/rules-runtime/values/DatumTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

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

const auto addYear2026 = [](DatumMitFormat& d) { d.addYear(2026); };
const auto align = [](DatumMitFormat& d) { d.alignTrailingSeparator(); };
const auto prepareAligned = [](DatumMitFormat& d) { d.prepare(d.pattern(), true, 2026); };
const auto prepareUnaligned = [](DatumMitFormat& d) { d.prepare(d.pattern(), false, 2026); };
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
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatumMitFormatTest, MatchesPattern) {
  EXPECT_TRUE(DatumMitFormat("24.12.2026", "dd.MM.yyyy").matchesPattern());
  EXPECT_FALSE(DatumMitFormat("24.12.26", "dd.MM.yyyy").matchesPattern());
  // Values out of range still fit the pattern.
  EXPECT_TRUE(DatumMitFormat("39.19.0000", "dd.MM.yyyy").matchesPattern());
}

}  // namespace
}  // namespace kelbonrules_54_0
