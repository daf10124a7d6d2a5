/*
 * Holds the direct scan of date groups to the results of the regular expression engine. A plan
 * from datumPatternPlan carries both the expression and the steps for the scan; expectSameAsEngine
 * runs one text through scanDatumGroups and through PatternMatcher and compares the verdict and
 * each group. The parameterised tests feed it short generated texts and longer dates for each
 * pattern, while the remaining tests pin when the scan has to hand over to the engine.
 */
#include "rules-runtime/values/detail/DatumGroupScan.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/detail/DatumPatternPlan.hpp"

namespace kelbonrules_54_0::detail {
namespace {

// The date patterns of the rules, and a few more shapes of optional digits
// and separators.
const char* const PATTERNS[] = {
    "dd.MM.yyyy", "yyyyMMdd", "dd",    "MM",      "yyyy",     "d",  "HH", "HH:mm",
    "d.M",        "d.M.",     "dd.MM", "MM/yyyy", "d.M.yyyy", "dM", "M",  "yyyy-MM-dd'T'HH:mm:ss"};

// The scan must agree with the engine on the same expression: match or not,
// and every group.
void expectSameAsEngine(const DatumPatternPlan& plan, const std::string& text) {
  DatumGroupTexts groups;
  const DatumScan scan = scanDatumGroups(plan.steps, text, groups);
  PatternMatcher matcher(plan.expression, text);
  const bool engineMatches = matcher.matches();
  // Checked first, because the next comparison would take NEEDS_ENGINE for a plain mismatch.
  ASSERT_NE(scan, DatumScan::NEEDS_ENGINE) << plan.expression.expression() << " on " << text;
  ASSERT_EQ(scan == DatumScan::MATCHED, engineMatches) << plan.expression.expression() << " on " << text;
  if (!engineMatches) return;
  // The engine counts the whole match as group 0, so it reports one group more than there are
  // steps, and group n pairs with groups[n - 1].
  ASSERT_EQ(matcher.groupCount(), plan.steps.size() + 1);
  for (unsigned group = 1; group < matcher.groupCount(); ++group) {
    EXPECT_EQ(std::string(groups[group - 1]), matcher.group(group))
        << plan.expression.expression() << " on " << text << " group " << group;
  }
}

class DatumGroupScanTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DatumGroupScanTest, AgreesWithTheEngineOnEveryShortText) {
  const DatumPatternPlan& plan = datumPatternPlan(GetParam());
  ASSERT_FALSE(plan.steps.empty());
  // Every text up to five characters over digits at the class edges, a
  // separator and a letter.
  const std::string alphabet = "01249.x";
  // Each round extends the texts of the previous length, found at [begin, end); end is taken
  // before the appending starts. With 7 characters this gives 1 + 7 + 49 + 343 + 2401 + 16807 =
  // 19608 texts.
  std::vector<std::string> texts{""};
  for (std::size_t length = 1, begin = 0; length <= 5; ++length) {
    const std::size_t end = texts.size();
    for (std::size_t i = begin; i < end; ++i) {
      for (const char c : alphabet) texts.push_back(texts[i] + c);
    }
    begin = end;
  }
  // A failed ASSERT in the helper only leaves the helper, so the loop goes on with the next text.
  for (const std::string& text : texts) expectSameAsEngine(plan, text);
}

TEST_P(DatumGroupScanTest, AgreesWithTheEngineOnFullDates) {
  const DatumPatternPlan& plan = datumPatternPlan(GetParam());
  for (const char* text : {"24.12.2026", "1.1.2026", "11.1.2026", "111.2026", "20261224", "2026-12-24T23:59:59",
                           "12/2026", "1.12.", "31.12", "39.19.9999", "24.12.20261", "24:12", "5.5.2026x"}) {
    expectSameAsEngine(plan, text);
  }
}

INSTANTIATE_TEST_SUITE_P(RulePatterns, DatumGroupScanTest, ::testing::ValuesIn(PATTERNS));

TEST(DatumGroupScanTest, TextsOutsidePrintableAsciiNeedTheEngine) {
  const DatumPatternPlan& plan = datumPatternPlan("dd.MM.yyyy");
  DatumGroupTexts groups;
  // The literals are split because a hex or octal escape would otherwise take in the digits after
  // it: \0 followed by 12 would read as \012. The explicit length 10 keeps the text from ending at
  // the zero byte.
  const std::string texts[] = {
      "24\xC3\xA4"
      "12.2026",
      "24\n12.2026", "24.12.2026\r",
      std::string("24\0"
                  "12.2026",
                  10)};
  for (const std::string& text : texts) {
    EXPECT_EQ(scanDatumGroups(plan.steps, text, groups), DatumScan::NEEDS_ENGINE) << text;
  }
}

std::string repeated(const std::string& group, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += group;
  return text;
}

TEST(DatumGroupScanTest, ExpressionsBeyondTheKnownGroupsNeedTheEngine) {
  // Letters without a part stay in the expression.
  EXPECT_TRUE(datumPatternPlan("yyMMdd").steps.empty());
  EXPECT_TRUE(datumPatternPlan("dMy").steps.empty());
  // Six groups with an optional digit are accepted and seven refused. This limit is separate from
  // MAX_DATUM_GROUP_STEPS, which has to be at least 11 for the date and time pattern above to get
  // steps.
  EXPECT_TRUE(datumGroupSteps(repeated("([0-3]?[0-9])", 7)).empty());
  EXPECT_EQ(datumGroupSteps(repeated("([0-3]?[0-9])", 6)).size(), 6u);
  EXPECT_TRUE(datumGroupSteps(repeated("(.)", MAX_DATUM_GROUP_STEPS + 1)).empty());
  EXPECT_EQ(datumGroupSteps(repeated("(.)", MAX_DATUM_GROUP_STEPS)).size(), MAX_DATUM_GROUP_STEPS);
}

}  // namespace
}  // namespace kelbonrules_54_0::detail
