/*
 * Tests which expressions the bit-parallel matcher takes over and which stay with PCRE2, and that
 * the answers are the same either way. A table of expressions states the expected engine, and a
 * helper compares the answers with those of backtracking on generated values. Further tests cover
 * expressions that PCRE2 refuses and the matcher's own limit on positions. An expression moved
 * from one engine to the other has to move between the two tables as well.
 */
#include "rules-runtime/values/detail/LinearExpression.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/values/WholeValueExpression.hpp"
#include "rules-runtime/values/detail/BitParallelMatcher.hpp"
#include "tests/support/PatternAgreement.hpp"

namespace kelbonrules_54_0 {
namespace {

struct ReadingCase {
  const char* name;
  std::string expression;
  // Whether the bit-parallel matcher takes it, or PCRE2 keeps it.
  bool linear;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// ReadingCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.name; }

class LinearReadingTest : public ::testing::TestWithParam<ReadingCase> {};

// Whichever engine takes an expression, its answers are the backtracking
// ones, on values of its language, near misses and random texts.
TEST_P(LinearReadingTest, AnswersAsBacktrackingDoes) {
  EXPECT_EQ(WholeValueExpression(GetParam().expression).isLinear(), GetParam().linear);
  // Holds a value on which the two answers differ, or nothing if they agree throughout.
  const std::optional<std::string> differs = kamso::testsupport::firstDisagreement(GetParam().expression, 3000, 2026);
  EXPECT_FALSE(differs.has_value()) << "value \"" << differs.value_or("") << "\"";
}

// Lazy quantifiers can be taken because a match has to cover the whole value, which leaves no
// choice of length to observe. OptionalRunAcrossWords needs 1 + 100 + 1 + 70 = 172 positions, more
// than a 64-bit word has bits. The last alternative of "a|ab|" is empty and accepts the empty
// value.
INSTANTIATE_TEST_SUITE_P(
    Linear, LinearReadingTest,
    ::testing::Values(
        ReadingCase{"Literals", "DE-12", true}, ReadingCase{"EscapedPunctuation", "\\*\\.\\+\\-\\(", true},
        ReadingCase{"Dot", "a.b", true}, ReadingCase{"ClassWithRanges", "[a-cx0-9]{2}", true},
        ReadingCase{"NegatedClass", "[^a-c]x", true}, ReadingCase{"DashesAtTheEdges", "[-a][a-]", true},
        ReadingCase{"EscapesInAClass", "[\\d.\\-\\]]+", true}, ReadingCase{"ShortClasses", "\\d\\D\\w\\W", true},
        ReadingCase{"Quantifiers", "a*b?c+d{2}e{1,3}f{2,}", true},
        ReadingCase{"LazyQuantifiers", "a+?b??c{0,2}?", true}, ReadingCase{"ZeroRepeats", "ax{0}b", true},
        ReadingCase{"OptionalRunsBackToBack", "a?b*c?d", true},
        ReadingCase{"OptionalRunAcrossWords", "x[0-9]{0,100}y?[0-9]{0,70}", true},
        ReadingCase{"LoopAfterOptionalRun", "a{0,3}b*", true}, ReadingCase{"Alternatives", "a|ab|", true},
        ReadingCase{"GroupedAlternativesInASequence", "(?:a|bc)-(d|ef)x", true},
        ReadingCase{"OptionalGroupOfOne", "(a)?b", true}, ReadingCase{"ExactRepeatOfAGroup", "(?:ab|c){2}", true},
        ReadingCase{"OptionalGroup", "(ab)?c", true}, ReadingCase{"BoundedRepeatOfAGroup", "(?:ab|c){1,3}?d", true},
        ReadingCase{"EmptyGroup", "a()b", true}, ReadingCase{"Anchors", "^a$|^b|c$", true},
        ReadingCase{"NonAscii", "\xC3\xA4{2}[\xC3\xA0-\xC3\xBC]", true}, ReadingCase{"Empty", "", true},
        ReadingCase{"Kennzahl09", "([0-9]{5})|([0-9]{5}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85})", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Some of these depend on the order of backtracking: "(?>a|ab)c" refuses "abc", as the group
// settles on "a" and does not come back for "ab". Others are simply outside what the reader takes,
// such as a group repeated without bound. The last case has few positions, but its seven groups of
// two combine to 128 sequences.
INSTANTIATE_TEST_SUITE_P(
    KeptByPcre2, LinearReadingTest,
    ::testing::Values(ReadingCase{"Possessive", "a++b", false}, ReadingCase{"AtomicGroup", "(?>a|ab)c", false},
                      ReadingCase{"InlineOption", "(?i)ab", false}, ReadingCase{"RepeatedGroup", "(ab)+", false},
                      ReadingCase{"RepeatedGroupWithoutBound", "(ab){2,}", false},
                      ReadingCase{"BackReference", "(a|b)\\1", false}, ReadingCase{"Lookahead", "(?=a)a", false},
                      ReadingCase{"WhiteSpaceClass", "\\s", false}, ReadingCase{"PosixClass", "[[:alpha:]]", false},
                      ReadingCase{"LeadingBracketInAClass", "[]a]", false},
                      ReadingCase{"BraceWithoutLowerBound", "a{,3}", false}, ReadingCase{"LiteralBrace", "a{x}", false},
                      ReadingCase{"HexEscape", "\\x41", false}, ReadingCase{"AnchorInside", "a^b", false},
                      ReadingCase{"DollarInAGroup", "(a$)", false}, ReadingCase{"Verb", "(*ACCEPT)a", false},
                      ReadingCase{"TooManyPositions", "a{3000}", false},
                      ReadingCase{"TooManyAlternatives", "(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)(a|b)", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinearReadingTest, ExpressionThatPcre2RefusesStillThrowsAtEveryTest) {
  // In turn: reversed bounds, a reversed range, a repeat count above PCRE2's limit of 65535, and a
  // class escape as the end of a range.
  for (const std::string expression : {"a{2,1}", "[z-a]", "a{70000}", "[\\d-z]"}) {
    const WholeValueExpression refused(expression);
    EXPECT_FALSE(refused.isLinear()) << expression;
    // Construction does not throw; the failure comes with matches. The second call shows that it
    // is reported again and not just once.
    for (int call = 0; call < 2; ++call) {
      try {
        refused.matches("a");
        ADD_FAILURE() << expression << ": expected std::runtime_error";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Pattern " + expression + " nicht valide");
      }
    }
  }
}

TEST(LinearReadingTest, MatcherRefusesAnExpressionBeyondItsPositions) {
  // The limit of 4000 lets the reader accept 3000 positions, which the table above shows it
  // refusing by default, so the matcher's own check is reached.
  const std::optional<detail::LinearExpression> wide = detail::readLinearExpression("a{3000}", 4000);
  ASSERT_TRUE(wide.has_value());
  // The braces matter: with parentheses the statement would declare a pointer named wide instead
  // of constructing a matcher.
  EXPECT_THROW(detail::BitParallelMatcher{*wide}, std::invalid_argument);
}

}  // namespace
}  // namespace kelbonrules_54_0
