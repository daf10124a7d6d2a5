/*
 * Pins down the edge behaviour of the string helpers by calling them directly with short literals.
 * Simple predicates and edits are checked in plain tests, while number reading, splitting and
 * escaping run through parameter tables. The helpers return their results, except split, which
 * appends to a vector owned by the caller. Several expectations fix deliberate-looking
 * asymmetries, such as trimRight keeping a text that trimLeft empties, so a tidier implementation
 * would break them.
 */
#include "rules-runtime/values/StringHelpers.hpp"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

using Strings = std::vector<std::string>;

TEST(StringHelpersTest, PrefixAndSuffixTests) {
  EXPECT_TRUE(startsWith("abc", ""));
  EXPECT_TRUE(startsWith("abc", "ab"));
  EXPECT_FALSE(startsWith("ab", "abc"));
  EXPECT_FALSE(startsWith("abc", "b"));
  EXPECT_TRUE(endsWith("abc", ""));
  EXPECT_TRUE(endsWith("abc", "bc"));
  EXPECT_FALSE(endsWith("bc", "abc"));
  EXPECT_FALSE(endsWith("abc", "b"));
}

// Only space and tab count as blank here. Line ends do not, unlike in isBlank and trimWhitespace.
TEST(StringHelpersTest, BlankTests) {
  EXPECT_TRUE(startsWithBlank(" a"));
  EXPECT_TRUE(startsWithBlank("\ta"));
  EXPECT_FALSE(startsWithBlank("\na"));
  EXPECT_FALSE(startsWithBlank(""));
  EXPECT_TRUE(endsWithBlank("a\t"));
  EXPECT_FALSE(endsWithBlank("a\r"));
  EXPECT_FALSE(endsWithBlank(""));
}

TEST(StringHelpersTest, IsNullOrEmptyAcceptsOnlyEmptyAndExactNull) {
  EXPECT_TRUE(isNullOrEmpty(""));
  EXPECT_TRUE(isNullOrEmpty("null"));
  EXPECT_FALSE(isNullOrEmpty("NULL"));
  EXPECT_FALSE(isNullOrEmpty(" null"));
}

// The order is spaces, then tabs, then line ends. For " \t \t" the space trim leaves "\t \t" and
// the tab trim leaves " ", which nothing removes any more, so the text is not blank.
TEST(StringHelpersTest, IsBlankTrimsEachCharacterOnceInOrder) {
  EXPECT_TRUE(isBlank(""));
  EXPECT_TRUE(isBlank("  "));
  EXPECT_TRUE(isBlank(" \t\n\r"));
  EXPECT_TRUE(isBlank("\r\n\t "));  // blanks outside tabs outside line ends
  EXPECT_FALSE(isBlank(" \t \t"));  // the trims do not repeat
  EXPECT_FALSE(isBlank("\n \n"));
  EXPECT_FALSE(isBlank(" x "));
}

struct ToIntCase {
  const char* text;
  int expected;
};

class ToIntTest : public ::testing::TestWithParam<ToIntCase> {};

TEST_P(ToIntTest, ReadsLikeStrtolAndSaturates) { EXPECT_EQ(toInt(GetParam().text), GetParam().expected); }

// Leading spaces are skipped and reading stops at the first character that is no digit, so "
// -17xyz" gives -17. Text without a number gives 0, which a caller cannot tell from a real "0".
// Values beyond int stop at the nearest limit: 2147483648 becomes INT_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, ToIntTest,
                         ::testing::Values(ToIntCase{"42", 42}, ToIntCase{"  -17xyz", -17}, ToIntCase{"+8", 8},
                                           ToIntCase{"", 0}, ToIntCase{"abc", 0}, ToIntCase{"12 34", 12},
                                           ToIntCase{"2147483647", INT_MAX}, ToIntCase{"2147483648", INT_MAX},
                                           ToIntCase{"-2147483648", INT_MIN}, ToIntCase{"-2147483649", INT_MIN},
                                           ToIntCase{"99999999999999999999999", INT_MAX},
                                           ToIntCase{"-99999999999999999999999", INT_MIN}));

TEST(StringHelpersTest, CaseMappingTouchesAsciiOnly) {
  // The last two bytes are a UTF-8 "Ä"; they must pass through unchanged, because mapping single
  // bytes above ASCII could corrupt the sequence.
  EXPECT_EQ(toLower("ABC-xyz \xC3\x84"), "abc-xyz \xC3\x84");
  EXPECT_EQ(lowerFirst("ABC"), "aBC");
  EXPECT_EQ(lowerFirst(""), "");
  EXPECT_EQ(stripFirstAndLast("'x'"), "x");
  EXPECT_EQ(stripFirstAndLast("ab"), "");
  // One character is too short to lose both a first and a last one; the result is empty rather
  // than an error.
  EXPECT_EQ(stripFirstAndLast("a"), "");
}

TEST(StringHelpersTest, TrimmingWithASet) {
  EXPECT_EQ(trimLeft("000", "0"), "");
  EXPECT_EQ(trimRight("000", "0"), "000");  // nothing outside the set to cut at
  // The left cut has to empty the text here, since the right cut alone would leave "000" standing.
  EXPECT_EQ(trim("000", "0"), "");
  EXPECT_EQ(trimLeft("00120", "0"), "120");
  EXPECT_EQ(trimRight("01200", "0"), "012");
  EXPECT_EQ(trimLeft(" a", ""), " a");
  EXPECT_EQ(trimRight("", "0"), "");
  EXPECT_EQ(trimWhitespace(" \t a b \r\n"), "a b");
  EXPECT_EQ(trimWhitespace("\v\fx\v\f"), "x");
}

struct SplitCase {
  const char* text;
  Strings pieces;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, KeepsEmptyPieces) {
  Strings target;
  split(GetParam().text, ',', target);
  EXPECT_EQ(target, GetParam().pieces);
}

// A text with n separators gives n + 1 pieces, so "a," ends with an empty piece and "" still
// yields one.
INSTANTIATE_TEST_SUITE_P(Cases, SplitTest,
                         ::testing::Values(SplitCase{"a,,b", {"a", "", "b"}}, SplitCase{"a,", {"a", ""}},
                                           SplitCase{",a", {"", "a"}}, SplitCase{"", {""}}, SplitCase{"abc", {"abc"}}));

TEST(StringHelpersTest, SplitAppendsToTheTarget) {
  Strings target{"x"};
  // The target is not cleared first. A caller that reuses a vector has to empty it itself.
  split("a,b", ',', target);
  EXPECT_EQ(target, (Strings{"x", "a", "b"}));
}

TEST(StringHelpersTest, JoinPutsTheSeparatorBetweenNeighbours) {
  // An empty element keeps the separators on both sides, which makes "a--b".
  EXPECT_EQ(join(Strings{"a", "", "b"}, "-"), "a--b");
  EXPECT_EQ(join(Strings{"a", "b"}, ", "), "a, b");
  EXPECT_EQ(join(Strings{"a", "b", "c"}, '/'), "a/b/c");
  EXPECT_EQ(join(Strings{}, "-"), "");
  EXPECT_EQ(join(Strings{"a"}, '-'), "a");
}

TEST(StringHelpersTest, ReplaceAllDoesNotSearchInsertedText) {
  // The replacement contains the search text, so searching from the start of the inserted part
  // would never finish.
  EXPECT_EQ(replaceAll("%1 und %1", "%1", "x%1"), "x%1 und x%1");
  // Matches are taken from the left without overlap: the first two letters become "b" and the
  // single "a" left over stays.
  EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(replaceAll("abc", "b", ""), "ac");
}

TEST(StringHelpersTest, ReplaceCharAndChars) {
  EXPECT_EQ(replaceChar("a.b.c", '.', ','), "a,b,c");
  // Each listed character is replaced by the whole string, so the text may grow.
  EXPECT_EQ(replaceChars("dd.MM-yyyy", {'.', '-'}, "(.)"), "dd(.)MM(.)yyyy");
  EXPECT_EQ(replaceChars("abc", {}, "x"), "abc");
}

// The text is a std::string and not a char pointer so that a case can contain a zero byte.
struct EscapeCase {
  std::string text;
  char quote;
  std::string expected;
};

class EscapeStringTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeStringTest, EscapesByteByByte) {
  EXPECT_EQ(escapeString(GetParam().text, GetParam().quote), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EscapeStringTest,
                         ::testing::Values(EscapeCase{"\t\\\"", '"', "\\t\\\\\\\""},
                                           EscapeCase{"\t\\\"", '\'', "\\t\\\\\""}, EscapeCase{"it's", '\'', "it\\'s"},
                                           EscapeCase{"\a\b\n\v\f\r", '"', "\\a\\b\\n\\v\\f\\r"},
                                           EscapeCase{std::string("\x00\x1B\x7F", 3), '"', "\\u0000\\u001B\\u007F"},
                                           EscapeCase{"\xC3\xBC", '"', "\\u00C3\\u00BC"},
                                           EscapeCase{"1,5 ~", '"', "1,5 ~"}));

}  // namespace
}  // namespace kelbonrules_54_0
