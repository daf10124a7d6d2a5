/*
 * Pins what is read out of a date pattern before a text is parsed: its separators, its part
 * letters and the regular expression built from it. Each table row checks four functions on one
 * pattern, so that the letters and the digit groups of the expression can be seen to line up. The
 * closing tests cover patterns with day and month but no year, and separators that have a meaning
 * in a regular expression.
 */
#include "rules-runtime/values/DatumPattern.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

struct PatternCase {
  const char* pattern;
  const char* separator;
  // In the order of the pattern, repeats included; the quotes around T are left out.
  std::vector<char> separators;
  std::vector<char> letters;
  // A separator turns into (.), so the expression also accepts another character in its place; a
  // one-letter day or month makes the first digit optional.
  const char* expression;
};

class DatumPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DatumPatternTest, LettersSeparatorsAndExpression) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(separatorOfPattern(c.pattern), c.separator);
  EXPECT_EQ(separatorsOfPattern(c.pattern), c.separators);
  EXPECT_EQ(datumPatternLetters(c.pattern), c.letters);
  EXPECT_EQ(datumRegexText(c.pattern), c.expression);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DatumPatternTest,
    ::testing::Values(
        PatternCase{"dd.MM.yyyy", ".", {'.', '.'}, {'d', 'M', 'y'}, "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})"},
        PatternCase{"d.M.yyyy", ".", {'.', '.'}, {'d', 'M', 'y'}, "([0-3]?[0-9])(.)([0-1]?[0-9])(.)([0-9]{4})"},
        PatternCase{"yyyyMMdd", "", {}, {'y', 'M', 'd'}, "([0-9]{4})([0-1][0-9])([0-3][0-9])"},
        PatternCase{"MM/yyyy", "/", {'/'}, {'M', 'y'}, "([0-1][0-9])(.)([0-9]{4})"},
        PatternCase{"yyyy", "", {}, {'y'}, "([0-9]{4})"},
        PatternCase{"yyyy-MM-dd'T'HH:mm:ss",
                    "-",
                    {'-', '-', 'T', ':', ':'},
                    {'y', 'M', 'd', 'H', 'm', 's'},
                    "([0-9]{4})(.)([0-1][0-9])(.)([0-3][0-9])(.)([0-2][0-9])(.)([0-5][0-9])(.)([0-5][0-9])"},
        // The separator of a pattern skips only the three date letters.
        PatternCase{"HH:mm", "H", {':'}, {'H', 'm'}, "([0-2][0-9])(.)([0-5][0-9])"},
        // "yy" is no part for the parser; its letters stay in the expression.
        PatternCase{"yyMMdd", "", {}, {'M', 'd'}, "yy([0-1][0-9])([0-3][0-9])"}));

TEST(DatumPatternTest, DayMonthWithoutYear) {
  // Both day and month have to be there; a closing separator changes nothing.
  EXPECT_TRUE(hasDayMonthWithoutYear("dd.MM"));
  EXPECT_TRUE(hasDayMonthWithoutYear("ddMM"));
  EXPECT_TRUE(hasDayMonthWithoutYear("d.M."));
  EXPECT_FALSE(hasDayMonthWithoutYear("dd.MM.yyyy"));
  EXPECT_FALSE(hasDayMonthWithoutYear("MM.yyyy"));
  EXPECT_FALSE(hasDayMonthWithoutYear("MM"));
}

TEST(DatumPatternTest, SeparatorThatIsARegexCharacterBecomesAGroup) {
  // Copied as it stands, ( would leave an open group and the expression would not compile.
  EXPECT_EQ(datumRegexText("dd(MM"), "([0-3][0-9])(.)([0-1][0-9])");
  EXPECT_NO_THROW(buildDatumRegex("dd(MM[yyyy"));
}

}  // namespace
}  // namespace kelbonrules_54_0
