/*
 * Tests compiled regular expressions and the matcher that applies them to a subject. Most tests
 * compile a pattern, bind a matcher to it and a subject, run matches or find, and then read the
 * groups left by that search. They cover whole-value matching, refused expressions, searches that
 * give up, the matcher's position, and the ownership of compiled code when patterns are copied or
 * empty.
 */
#include "rules-runtime/values/Pattern.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/values/PatternMatcher.hpp"

namespace kelbonrules_54_0 {
namespace {

// Pattern and subject both outlive the matcher here, so the result does not depend on whether the
// matcher copies them.
bool wholeMatch(const std::string& expression, const std::string& subject) {
  const Pattern pattern = compilePattern(expression, 0);
  PatternMatcher matcher(pattern, subject);
  return matcher.matches();
}

struct MatchCase {
  const char* name;
  // std::string rather than a character pointer, because some rows contain zero bytes that a
  // pointer could not carry.
  std::string expression;
  std::string subject;
  bool matches;
};

class WholeValueMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WholeValueMatchTest, MatchesTheWholeSubjectOnly) {
  EXPECT_EQ(wholeMatch(GetParam().expression, GetParam().subject), GetParam().matches);
}

// A match must reach the last byte: for "a|ab" on "ab" the first alternative stops too early and
// the second has to be tried. An ordinary $ would accept the position before a final line feed,
// yet "1234\n" is refused. The dots in "Gr..e" each consume a two-byte character, so matching
// counts code points. A subject that is not valid UTF-8 simply does not match. Some literals are
// split after a hex escape, because the escape would otherwise swallow a following hex digit such
// as e.
INSTANTIATE_TEST_SUITE_P(Cases, WholeValueMatchTest,
                         ::testing::Values(MatchCase{"FourDigits", "[0-9]{4}", "1234", true},
                                           MatchCase{"FiveDigits", "[0-9]{4}", "12345", false},
                                           MatchCase{"LeadingBlank", "[0-9]{4}", " 1234", false},
                                           MatchCase{"TrailingLineFeed", "[0-9]{4}", "1234\n", false},
                                           MatchCase{"AnchorsAreHarmless", "^[0-9]{4}$", "1234", true},
                                           MatchCase{"AnchorsAndLineFeed", "^[0-9]{4}$", "1234\n", false},
                                           MatchCase{"AlternativeMustCoverAll", "a|ab", "ab", true},
                                           MatchCase{"EmptyExpressionEmptySubject", "", "", true},
                                           MatchCase{"EmptyExpressionOtherSubject", "", "x", false},
                                           MatchCase{"NotCaseless", "[a-z]+", "abC", false},
                                           MatchCase{"DotMatchesCodePoint", "Gr..e",
                                                     "Gr\xC3\xBC\xC3\x9F"
                                                     "e",
                                                     true},
                                           MatchCase{"DigitIsAsciiOnly", "\\d", "\xD9\xA3",
                                                     false},  // ARABIC-INDIC DIGIT THREE
                                           MatchCase{"DotStopsAtLineFeed", "a.b", "a\nb", false},
                                           MatchCase{"ZeroByteBelongsToSubject", "a", std::string("a\0", 2), false},
                                           MatchCase{"InvalidUtf8Subject", "[0-9]{4}",
                                                     "12\xFC"
                                                     "4",
                                                     false},
                                           MatchCase{"LoneInvalidByte", ".", "\xFC", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PatternTest, RefusedExpressionThrowsWithItsText) {
  // An unclosed group, an unclosed character class and a truncated UTF-8 sequence: the expression,
  // too, has to be valid UTF-8.
  for (const std::string expression : {"(", "[a-", "\xC3"}) {
    try {
      compilePattern(expression, 0);
      FAIL() << "expected std::runtime_error for " << expression;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Pattern " + expression + " nicht valide");
    }
  }
}

TEST(PatternTest, SearchThatGivesUpThrowsInsteadOfFailing) {
  // The nested alternatives need far more steps than PCRE2's default match
  // limit allows before they can answer.
  const std::string expression = "(a|aa)+c";
  const Pattern pattern = compilePattern(expression, 0);
  // The run of a can be divided into ones and twos in a number of ways that grows like the
  // Fibonacci numbers, and x makes every one fail. The final c matters: without it PCRE2 could see
  // at once that a required character is missing and answer without searching.
  const std::string subject = std::string(60, 'a') + "xc";
  const std::string message =
      "Pattern " + expression + " konnte nicht auf den Wert angewendet werden (PCRE2-Fehler -47)";
  PatternMatcher matcher(pattern, subject);
  // Both searches use the same matcher, so the second also shows that a thrown error leaves it
  // usable.
  for (const auto search : {&PatternMatcher::matches, &PatternMatcher::find}) {
    try {
      (matcher.*search)();
      FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  // No group text may remain from a search that was abandoned.
  EXPECT_EQ(matcher.group(0), "");
  // The same expression answers a value it can decide.
  const std::string decidable = "aaac";
  EXPECT_TRUE(PatternMatcher(pattern, decidable).matches());
}

// The length argument keeps the zero byte in the std::string, so it is compilation that cuts the
// expression to "ab". Subjects are different: they keep their full length.
TEST(PatternTest, ExpressionEndsAtItsFirstZeroByte) { EXPECT_TRUE(wholeMatch(std::string("ab\0c", 4), "ab")); }

TEST(PatternTest, GroupsOfTheLastMatch) {
  const Pattern bic = compilePattern("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?", 0);
  const std::string eight = "DEUTDEFF";
  PatternMatcher matcher(bic, eight);
  ASSERT_TRUE(matcher.matches());
  // Two capture groups plus the whole match as group 0, so the highest valid index is 2. Reading
  // index 3 gives an empty text, not an error.
  EXPECT_EQ(matcher.groupCount(), 3u);
  EXPECT_EQ(matcher.group(0), "DEUTDEFF");
  EXPECT_EQ(matcher.group(1), "DE");
  // An empty text alone does not tell whether a group was skipped, matched nothing or does not
  // exist.
  EXPECT_EQ(matcher.group(2), "");  // took no part
  EXPECT_EQ(matcher.group(3), "");  // not below the group count

  const std::string eleven = "DEUTDEFF500";
  PatternMatcher full(bic, eleven);
  ASSERT_TRUE(full.matches());
  EXPECT_EQ(full.group(2), "500");
}

// The count comes from the pattern, so it is available before any search has run.
TEST(PatternTest, GroupCountIsCaptureGroupsPlusOne) {
  const Pattern pattern = compilePattern("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", 0);
  const std::string subject = "x";
  EXPECT_EQ(PatternMatcher(pattern, subject).groupCount(), 2u);
}

TEST(PatternTest, GroupsAreEmptyBeforeAnyMatch) {
  const Pattern pattern = compilePattern("(a)", 0);
  const std::string subject = "b";
  PatternMatcher matcher(pattern, subject);
  EXPECT_FALSE(matcher.matches());
  EXPECT_EQ(matcher.group(0), "");
  EXPECT_EQ(matcher.group(1), "");
}

TEST(PatternTest, FindMovesThePositionToTheMatchEnd) {
  // Anchored at the position: the second search starts where the first ended.
  const Pattern pattern = compilePattern("[0-9]*", 0);
  const std::string subject = "123";
  PatternMatcher matcher(pattern, subject);
  ASSERT_TRUE(matcher.find());
  EXPECT_EQ(matcher.group(0), "123");
  // The position is now 3, the end of the subject. The star accepts zero digits there, so this
  // search succeeds without advancing, and a loop that runs until find fails would not end on such
  // a pattern.
  ASSERT_TRUE(matcher.find());  // the empty match at the end
  EXPECT_EQ(matcher.group(0), "");
  EXPECT_TRUE(matcher.matches());  // starts again at 0
  EXPECT_EQ(matcher.group(0), "123");
}

// A default-constructed pattern differs from a compiled empty expression: the latter matches the
// empty subject, this one does not, and it lacks even group 0.
TEST(PatternTest, NullPatternMatchesNothingAndHasNoGroups) {
  const Pattern null;
  EXPECT_EQ(null.code(), nullptr);
  const std::string empty;
  PatternMatcher matcher(null, empty);
  EXPECT_FALSE(matcher.matches());
  EXPECT_FALSE(matcher.find());
  EXPECT_EQ(matcher.groupCount(), 0u);
  EXPECT_EQ(matcher.group(0), "");
}

// Covers copy assignment, copy construction and assigning an empty pattern over a compiled one.
TEST(PatternTest, CopiesOwnTheirCode) {
  Pattern copy;
  {
    const Pattern original = compilePattern("[0-9]{2}", 0);
    copy = original;
    // Each copy needs compiled code of its own. The original is destroyed at the end of this
    // block, and a shared pointer value would be left dangling in the copy used below.
    EXPECT_NE(copy.code(), original.code());
  }
  const Pattern second(copy);
  Pattern assignedNull = compilePattern("x", 0);
  assignedNull = Pattern();
  EXPECT_EQ(assignedNull.code(), nullptr);
  EXPECT_EQ(Pattern(assignedNull).code(), nullptr);

  EXPECT_EQ(copy.expression(), "[0-9]{2}");
  EXPECT_EQ(second.expression(), "[0-9]{2}");
  EXPECT_EQ(assignedNull.expression(), "");

  const std::string subject = "42";
  EXPECT_TRUE(PatternMatcher(copy, subject).matches());
  EXPECT_TRUE(PatternMatcher(second, subject).matches());
}

}  // namespace
}  // namespace kelbonrules_54_0
