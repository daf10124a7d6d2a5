/*
 * Checks that a value is accepted when an expression matches it from the first to the last
 * character. Fixed tables run through parameterized suites, and random values for the Kennzahl 09
 * rule are compared with an oracle that uses no regular expression. Further tests cover whether
 * the DFA matcher is exact for an expression and how many code points a match can have. A refused
 * expression or an abandoned search must throw instead of passing for a mismatch.
 */
#include "rules-runtime/values/WholeValueExpression.hpp"

#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0 {
namespace {

// Five digits, or five digits and five groups of an asterisk and up to 85
// further characters.
const std::string kKennzahl09 = "([0-9]{5})|([0-9]{5}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85})";

std::string utf8Of(const std::u32string& codePoints) {
  std::ostringstream out;
  for (const char32_t c : codePoints) utf8::writeCodePoint(out, c);
  return out.str();
}

std::u32string repeat(char32_t c, std::size_t count) { return std::u32string(count, c); }
std::u32string repeat(const std::u32string& text, std::size_t count) {
  std::u32string out;
  for (std::size_t i = 0; i < count; ++i) out += text;
  return out;
}

// The Kennzahl 09 rule read directly: which end positions each group can
// reach.
bool kennzahl09Oracle(const std::u32string& value) {
  if (value.size() < 5) return false;
  for (std::size_t i = 0; i < 5; ++i) {
    if (value[i] < U'0' || value[i] > U'9') return false;
  }
  if (value.size() == 5) return true;
  // reach[i] says that the part before index i can be split into the digits and the groups read so
  // far. The extra element stands for the end of the value.
  std::vector<bool> reach(value.size() + 1, false);
  reach[5] = true;
  for (int group = 0; group < 5; ++group) {
    std::vector<bool> next(value.size() + 1, false);
    for (std::size_t start = 0; start < value.size(); ++start) {
      if (!reach[start] || value[start] != U'*') continue;
      next[start + 1] = true;
      // Filler stops at a line feed, as the dot does, but may itself be an asterisk. In
      // "12345*****" the first group reaches 6 to 10, the second 7 to 10, and the fifth exactly
      // 10, the size. With four asterisks the fifth round finds nowhere to start, so the answer is
      // false.
      for (std::size_t k = 1; k <= 85 && start + k < value.size() && value[start + k] != U'\n'; ++k) {
        next[start + 1 + k] = true;
      }
    }
    // Replacing the set instead of adding to it enforces exactly five groups; positions reached
    // with fewer are dropped.
    reach = std::move(next);
  }
  return reach[value.size()];
}

struct MatchCase {
  const char* name;
  std::string expression;
  std::string subject;
  bool matches;
};

// Printing the name alone keeps subjects of up to 99,999 code points out of the failure output.
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

class WholeValueAnswerTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WholeValueAnswerTest, GivesTheAnswerOfAFullMatch) {
  EXPECT_EQ(WholeValueExpression(GetParam().expression).matches(GetParam().subject), GetParam().matches);
}

// A full group has 86 code points, the asterisk and 85 of filler, which makes the longest value 5
// + 5 * 86 = 435.
const std::u32string kGroup85 = U"*" + repeat(U'x', 85);

// The rows sit on both sides of the limit of 435 code points. AsterisksThenTooLongTail has 5 + 340
// + 90 = 435, so its length alone does not refuse it: the matcher must find that 90 letters after
// the last asterisk exceed the 85 a group can hold.
INSTANTIATE_TEST_SUITE_P(
    Kennzahl09, WholeValueAnswerTest,
    ::testing::Values(MatchCase{"FiveDigits", kKennzahl09, "12345", true},
                      MatchCase{"FourDigits", kKennzahl09, "1234", false},
                      MatchCase{"SixDigits", kKennzahl09, "123456", false},
                      MatchCase{"FourGroups", kKennzahl09, "12345*a*b*c*d", false},
                      MatchCase{"FiveEmptyGroups", kKennzahl09, "12345*****", true},
                      MatchCase{"SixGroupsOfAsterisksFitInFive", kKennzahl09, "12345******", true},
                      // 96 code points: the pattern allows it, the field's length does not.
                      MatchCase{"Asterisks96", kKennzahl09, utf8Of(U"12345" + repeat(U'*', 91)), true},
                      MatchCase{"Longest435", kKennzahl09,
                                utf8Of(U"12345" + kGroup85 + kGroup85 + kGroup85 + kGroup85 + kGroup85), true},
                      MatchCase{"Asterisks435", kKennzahl09, utf8Of(U"12345" + repeat(U'*', 430)), true},
                      // 435 code points in 865 bytes: lengths count code points.
                      MatchCase{"Umlauts435", kKennzahl09, utf8Of(U"12345" + repeat(U"*" + repeat(U'\u00E4', 85), 5)),
                                true},
                      MatchCase{"Asterisks436", kKennzahl09, utf8Of(U"12345" + repeat(U'*', 431)), false},
                      MatchCase{"Letters436", kKennzahl09,
                                utf8Of(U"12345" + kGroup85 + kGroup85 + kGroup85 + kGroup85 + kGroup85 + U"x"), false},
                      // Many ways to place the first four groups, none for the fifth: the
                      // case that makes backtracking explode.
                      MatchCase{"AsterisksThenTooLongTail", kKennzahl09,
                                utf8Of(U"12345" + repeat(U'*', 340) + repeat(U'a', 90)), false},
                      MatchCase{"Asterisks99999", kKennzahl09, utf8Of(U"12345" + repeat(U'*', 99994)), false},
                      MatchCase{"Mixed99999", kKennzahl09, utf8Of(U"12345" + repeat(U"*\u00E4a", 33331)), false},
                      MatchCase{"LineFeedInAGroup", kKennzahl09, "12345*a\nb****", false},
                      MatchCase{"InvalidUtf8", kKennzahl09, "12345*\xFF****", false}),
    [](const auto& test) { return std::string(test.param.name); });

// Where the two matchers could differ, the answer is still the backtracking
// one.
INSTANTIATE_TEST_SUITE_P(
    Semantics, WholeValueAnswerTest,
    ::testing::Values(MatchCase{"ShortestAlternativeDoesNotEndTheSearch", "a|ab", "ab", true},
                      MatchCase{"LazyRepeat", "a+?", "aaa", true},
                      MatchCase{"AtomicGroupLocksItsFirstChoice", "(?>a|ab)c", "abc", false},
                      MatchCase{"PossessiveRepeatGivesNothingBack", "a++a", "aaa", false},
                      MatchCase{"PossessiveAfterWhiteSpaceInExtendedMode", "(?x)a+ +a", "aaa", false},
                      MatchCase{"BackReference", "(a|b)\\1", "bb", true},
                      MatchCase{"BackReferenceMismatch", "(a|b)\\1", "ab", false},
                      MatchCase{"Lookahead", "(?=.*b)a.*", "acb", true}, MatchCase{"EmptyExpression", "", "", true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WholeValueExpressionTest, AgreesWithTheKennzahl09RuleOnRandomValues) {
  const WholeValueExpression kennzahl09(kKennzahl09);
  std::mt19937 random(20260101);
  // The asterisk is listed twice to be drawn more often. The umlaut and the euro sign take two and
  // three bytes, and the line feed interrupts a group.
  const std::u32string alphabet = U"07**a\u00E4\u20AC\n";
  std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 440);
  std::uniform_int_distribution<int> digits(4, 6);
  for (int round = 0; round < 800; ++round) {
    std::u32string value = repeat(U'9', static_cast<std::size_t>(digits(random)));
    // Mostly asterisks, so that values come close to matching.
    for (std::size_t n = length(random); n > 0; --n) value += round % 2 == 0 ? U'*' : alphabet[letter(random)];
    // Every third round plants a letter at index 6 or later. The index stays below the size: round
    // 3 with 20 code points gives 6 + 3 % 14 = 9.
    if (round % 3 == 0 && value.size() > 10) value[6 + static_cast<std::size_t>(round) % (value.size() - 6)] = U'b';
    ASSERT_EQ(kennzahl09.matches(utf8Of(value)), kennzahl09Oracle(value))
        << "round " << round << ", " << value.size() << " code points";
  }
}

TEST(WholeValueExpressionTest, BacktrackingThatGivesUpThrowsInsteadOfFailing) {
  // The possessive quantifier keeps it from the DFA matcher, and the nested
  // alternatives reach PCRE2's match limit long before an answer.
  const std::string expression = "x?+(a|aa)+c";
  try {
    // The 60 letters split into ones and twos in about 2.5 * 10^12 ways, and the x behind them
    // keeps each split from reaching the c.
    WholeValueExpression(expression).matches(std::string(60, 'a') + "xc");
    FAIL() << "expected std::runtime_error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Pattern " + expression + " konnte nicht auf den Wert angewendet werden (PCRE2-Fehler -47)");
  }
}

TEST(WholeValueExpressionTest, RefusedExpressionThrowsEvenForAValueTooLongForIt) {
  // The group admits two digits, so "123" would be too long for it. A refusal by length must not
  // hide that the expression itself is invalid.
  for (const std::string subject : {"1", "123"}) {
    try {
      WholeValueExpression("([0-9]{2}").matches(subject);
      FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Pattern ([0-9]{2} nicht valide");
    }
  }
}

TEST(WholeValueExpressionTest, DfaExactnessReadsTheTextCoarsely) {
  EXPECT_TRUE(WholeValueExpression(kKennzahl09).isDfaExact());
  EXPECT_TRUE(WholeValueExpression("[+]+").isDfaExact());
  // Doubt counts as not exact: in "a+ +" the space separates the plus signs unless extended mode
  // is on, yet the answer is still no.
  for (const char* possessiveOrAtomic : {"a++", "a*+", "a?+", "a{2}+", "a+ +", "(?>a)", "(*atomic:a)", "a(*PRUNE)b"}) {
    EXPECT_FALSE(WholeValueExpression(possessiveOrAtomic).isDfaExact()) << possessiveOrAtomic;
  }
}

struct LongestCase {
  const char* name;
  std::string expression;
  std::optional<std::uint64_t> longest;
};

void PrintTo(const LongestCase& c, std::ostream* out) { *out << c.name; }

class LongestMatchTest : public ::testing::TestWithParam<LongestCase> {};

// A bound that is too small would refuse matching values, so every doubt
// must give none.
TEST_P(LongestMatchTest, IsABoundThatHoldsOrNone) {
  EXPECT_EQ(WholeValueExpression(GetParam().expression).longestMatch(), GetParam().longest);
}

// The nested repeat gives 3 * 2 + 1 = 7, and \R gives 2 because it also matches a carriage return
// with its line feed. (?=a)a matches one character at most, but still gets no bound.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongestMatchTest,
    ::testing::Values(
        LongestCase{"Kennzahl09", kKennzahl09, 435}, LongestCase{"Digits", "\\d{5}", 5},
        LongestCase{"LongerAlternative", "ab|c", 2}, LongestCase{"NestedRepeat", "(?:ab){2,3}c?", 7},
        LongestCase{"CodePointsNotBytes", "\xC3\xA4{3}", 3}, LongestCase{"Class", "[]a-z]{4}", 4},
        LongestCase{"PosixClass", "[[:alpha:]-]{2}", 2}, LongestCase{"QuotedText", "\\Qa|b\\E", 3},
        LongestCase{"LineBreakSequence", "\\R", 2}, LongestCase{"Anchors", "^a$", 1}, LongestCase{"Empty", "", 0},
        LongestCase{"Plus", "[0-9]+", std::nullopt}, LongestCase{"OpenRange", "x{2,}", std::nullopt},
        LongestCase{"BraceWithoutLowerBound", "a{,3}", std::nullopt}, LongestCase{"Lookahead", "(?=a)a", std::nullopt},
        LongestCase{"BackReference", "(a)\\1", std::nullopt}, LongestCase{"InlineOption", "(?x)a b", std::nullopt},
        LongestCase{"QuotedClass", "[\\Q]|\\E]{9}", std::nullopt}, LongestCase{"Unbalanced", "a)", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WholeValueExpressionTest, ValueLongerThanTheLongestMatchIsRefused) {
  // Two umlauts are four bytes, so comparing bytes with the bound of 2 would refuse a matching
  // value.
  const WholeValueExpression twoUmlauts("\xC3\xA4{2}");
  EXPECT_TRUE(twoUmlauts.matches("\xC3\xA4\xC3\xA4"));
  EXPECT_FALSE(twoUmlauts.matches("\xC3\xA4\xC3\xA4\xC3\xA4"));
}

}  // namespace
}  // namespace kelbonrules_54_0
