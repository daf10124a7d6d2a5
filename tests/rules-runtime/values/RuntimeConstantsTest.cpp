/*
 * Checks the compiled patterns and the error key names against fixed expectations. Each expression
 * is compiled first and then run by PatternMatcher, whose matches() must cover the whole subject,
 * so finding a fitting part is not enough. The key test takes another route: it expands the key
 * list macro with a collector of its own.
 */
#include "rules-runtime/values/RuntimeConstants.hpp"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"

namespace kelbonrules_54_0 {
namespace {

bool matches(const std::string& expression, const std::string& subject) {
  const Pattern pattern = compilePattern(expression, 0);
  return PatternMatcher(pattern, subject).matches();
}

struct NumberCase {
  const char* value;
  bool plusKomma;
  bool numberKomma;
  bool plusPunkt;
  bool numberPunkt;
};

class NumberPatternTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberPatternTest, SeparatesPlusSignsFromNumbers) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(matches(ZAHL_MIT_PLUS_PATTERN_KOMMA, c.value), c.plusKomma);
  EXPECT_EQ(matches(ZAHL_PATTERN_KOMMA, c.value), c.numberKomma);
  EXPECT_EQ(matches(ZAHL_MIT_PLUS_PATTERN_PUNKT, c.value), c.plusPunkt);
  EXPECT_EQ(matches(ZAHL_PATTERN_PUNKT, c.value), c.numberPunkt);
}

// Without decimals the separator does not matter: "+5" fits both plus patterns and "17" both
// number patterns. With decimals just one separator fits, and "5," fails everywhere because digits
// must follow the separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberPatternTest,
    ::testing::Values(NumberCase{"+5,00", true, false, false, false}, NumberCase{"+5.00", false, false, true, false},
                      NumberCase{"+5", true, false, true, false}, NumberCase{"-5,5", false, true, false, false},
                      NumberCase{"-5.5", false, false, false, true}, NumberCase{"17", false, true, false, true},
                      NumberCase{"5x5", false, false, false, false}, NumberCase{"5,", false, false, false, false},
                      NumberCase{"", false, false, false, false}));

TEST(RuntimeConstantsTest, RelativeIndexPlaceholderPattern) {
  const Pattern& pattern = relativeIndexPlaceholderPattern();
  // Equal addresses mean that both calls hand out the same object, so callers may hold on to the
  // reference.
  EXPECT_EQ(&pattern, &relativeIndexPlaceholderPattern());
  for (const std::string subject : {"#1+2", "#12-30"}) {
    EXPECT_TRUE(PatternMatcher(pattern, subject).matches()) << subject;
  }
  for (const std::string subject : {"#1+", "1+2", "#a+1", "#1*2", "#1+2 "}) {
    EXPECT_FALSE(PatternMatcher(pattern, subject).matches()) << subject;
  }
}

TEST(RuntimeConstantsTest, ErrorKeysAreSixtyThreeDistinctNames) {
  std::set<std::string> keys;
  int count = 0;
// The stringized key ties each constant to its own name. The set drops duplicates while the
// counter does not, so both reaching 63 proves the names distinct.
#define KELBONRULES_COLLECT_ERROR_KEY(key) \
  ++count;                                 \
  keys.insert(errorkeys::key);             \
  EXPECT_EQ(errorkeys::key, #key);
  KELBONRULES_ERROR_KEYS(KELBONRULES_COLLECT_ERROR_KEY)
#undef KELBONRULES_COLLECT_ERROR_KEY
  EXPECT_EQ(count, 63);
  EXPECT_EQ(keys.size(), 63u);
}

}  // namespace
}  // namespace kelbonrules_54_0
