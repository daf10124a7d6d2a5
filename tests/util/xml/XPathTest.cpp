/*
 * Checks the XPath subset that the reader uses: cutting a text into steps, matching a pattern
 * against the path of a node, and printing steps for messages. A match has three outcomes: the
 * pattern covers the whole path, covers only its beginning, or does not fit. Hand-written cases
 * fix the rules, a slow recursive matcher serves as the reference for all small inputs, and very
 * deep paths show that the real matcher stays fast and does not use the stack per step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/lexical_cast.hpp>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/util/xml/XmlTesting.hpp"
#include "util/xml/XPath.hpp"

namespace vimo::util::xml {
namespace {

// Index -1 stands for any position. It is the default here because a pattern usually leaves the
// position open, while the path of a real element carries a concrete one.
XPathStep element(const std::string& name, std::int64_t index = -1) { return {name, index, XPathStep::Element}; }
XPathStep attribute(const std::string& name) { return {name, -1, XPathStep::Attribute}; }
const XPathStep descendant{"", -1, XPathStep::Descendant};

struct ParseCase {
  std::string text;
  XPath steps;
};

class ParseXPathTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseXPathTest, CutsTheTextIntoSteps) { EXPECT_EQ(parseXPath(GetParam().text), GetParam().steps); }

// One leading slash changes nothing and a single trailing one is dropped, but each further empty
// piece between slashes becomes a descendant step, so "a///b" holds two. A position is cut off
// only when its bracket is closed: "a[1" stays a plain name, while whatever follows the first "]"
// is ignored. In an attribute step the brackets remain part of the name.
INSTANTIATE_TEST_SUITE_P(Paths, ParseXPathTest,
                         ::testing::Values(ParseCase{"", {}}, ParseCase{"/", {}}, ParseCase{"a", {element("a")}},
                                           ParseCase{"/a", {element("a")}}, ParseCase{"a/", {element("a")}},
                                           ParseCase{"//a", {descendant, element("a")}},
                                           ParseCase{"a//b", {element("a"), descendant, element("b")}},
                                           ParseCase{"a///b", {element("a"), descendant, descendant, element("b")}},
                                           ParseCase{"//", {descendant}}, ParseCase{"a//", {element("a"), descendant}},
                                           ParseCase{"/Kelbon[1]/DatenTeil[1]/Nutzdatenblock",
                                                     {element("Kelbon", 1), element("DatenTeil", 1),
                                                      element("Nutzdatenblock")}},
                                           ParseCase{"Empfaenger[1]/@id", {element("Empfaenger", 1), attribute("id")}},
                                           ParseCase{"a[-1]", {element("a", -1)}}, ParseCase{"a[0]", {element("a", 0)}},
                                           ParseCase{"[3]", {element("", 3)}}, ParseCase{"@a[1]", {attribute("a[1]")}},
                                           ParseCase{"a[1][2]", {element("a", 1)}},
                                           ParseCase{"a[1]x", {element("a", 1)}}, ParseCase{"a[1", {element("a[1")}},
                                           ParseCase{"ns:a", {element("ns:a")}}, ParseCase{"*", {element("*")}}));

TEST(ParseXPathStepTest, PositionMustBeA32BitInteger) {
  // No blanks, no empty brackets and nothing above 2147483647 are accepted; the exception of the
  // conversion reaches the caller unchanged, also through parseXPath.
  for (const std::string text : {"a[x]", "a[]", "a[ 1]", "a[1 ]", "a[2147483648]"}) {
    EXPECT_THROW(parseXPathStep(text), boost::bad_lexical_cast) << text;
    EXPECT_THROW(parseXPath("/r/" + text + "/b"), boost::bad_lexical_cast) << text;
  }
  // The lower end of the 32-bit range and an explicit plus sign still convert.
  EXPECT_EQ(parseXPathStep("a[-2147483648]"), element("a", -2147483648LL));
  EXPECT_EQ(parseXPathStep("a[+7]"), element("a", 7));
}

struct MatchCase {
  XPath pattern;
  XPath path;
  XPathMatch expected;
};

class MatchXPathTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchXPathTest, ComparesPatternAndPath) {
  EXPECT_EQ(matchXPath(GetParam().pattern, GetParam().path), GetParam().expected);
  // isFullMatch has to agree with matchXPath in each case; a prefix match does not count as full.
  EXPECT_EQ(isFullMatch(GetParam().pattern, GetParam().path), GetParam().expected == FullMatch);
}

// A descendant step followed by a name may stand for no step at all, so "//x" fits a lone x[3]. At
// the end of a pattern it needs at least one step: "a//" does not fit the path a[1], but it does
// fit a[1]/b[1] and an attribute of a. The empty pattern is a prefix of each path that has steps
// and a full match of the empty one.
INSTANTIATE_TEST_SUITE_P(
    Patterns, MatchXPathTest,
    ::testing::Values(
        MatchCase{{}, {}, FullMatch}, MatchCase{{}, {element("a", 1)}, PrefixMatch},
        MatchCase{{element("a")}, {}, NoMatch}, MatchCase{{element("a"), descendant}, {element("a", 1)}, NoMatch},
        MatchCase{{element("a"), descendant}, {element("a", 1), element("b", 1)}, FullMatch},
        MatchCase{{element("a"), descendant}, {element("a", 1), element("b", 1), element("c", 1)}, FullMatch},
        MatchCase{{element("a"), descendant}, {element("a", 1), attribute("id")}, FullMatch},
        MatchCase{{descendant, element("x")}, {element("a", 1), element("x", 1)}, FullMatch},
        MatchCase{{descendant, element("x")}, {element("a", 1), element("x", 1), element("y", 1)}, PrefixMatch},
        MatchCase{{descendant, element("x")}, {element("a", 1), element("y", 1)}, NoMatch},
        MatchCase{{descendant, element("x")}, {element("x", 3)}, FullMatch},
        MatchCase{{descendant}, {element("a", 1), attribute("id")}, FullMatch},
        MatchCase{{element("a", 2)}, {element("a", 1)}, NoMatch},
        MatchCase{{element("a", 2)}, {element("a", 2)}, FullMatch},
        MatchCase{{element("a")}, {element("a", 7)}, FullMatch},
        MatchCase{{element("a", 0)}, {element("a", 1)}, NoMatch}, MatchCase{{element("A")}, {element("a", 1)}, NoMatch},
        MatchCase{{element("a"), attribute("id")}, {element("a", 1), attribute("id")}, FullMatch},
        MatchCase{{element("a"), element("id")}, {element("a", 1), attribute("id")}, NoMatch},
        MatchCase{{element("ns:a")}, {element("a", 1)}, NoMatch},
        MatchCase{{element("a")}, {element("a", 1), element("b", 2)}, PrefixMatch}));

// The matching rules written as plain recursion: the reference for small
// cases, where its exponential time does not matter.
XPathMatch referenceMatch(const XPath& pattern, std::size_t i, const XPath& path, std::size_t j) {
  // The end of the path is tested before the end of the pattern, so that both ending together
  // gives FullMatch. Pattern steps left over, even a descendant step, give NoMatch.
  if (j == path.size()) {
    return i == pattern.size() ? FullMatch : NoMatch;
  }
  if (i == pattern.size()) {
    return PrefixMatch;
  }
  if (pattern[i].kind == XPathStep::Descendant || path[j].kind == XPathStep::Descendant) {
    // The three branches let the descendant step take this path step and stay, take it and end, or
    // end without taking it. Taking the maximum relies on the enumerators ranking NoMatch below
    // PrefixMatch below FullMatch. For "//a" against a[1]/a[2], ending at once gives PrefixMatch,
    // while taking a[1] first gives FullMatch, which wins.
    return std::max({referenceMatch(pattern, i, path, j + 1), referenceMatch(pattern, i + 1, path, j + 1),
                     referenceMatch(pattern, i + 1, path, j)});
  }
  const XPathStep& want = pattern[i];
  const XPathStep& have = path[j];
  // An open position on either side accepts the other one, whereas kind and name must be equal.
  const bool same = (want.index == -1 || have.index == -1 || want.index == have.index) && want.kind == have.kind &&
                    want.name == have.name;
  return same ? referenceMatch(pattern, i + 1, path, j + 1) : NoMatch;
}

// Every list of up to `length` steps drawn from the alphabet.
std::vector<XPath> allPaths(const std::vector<XPathStep>& alphabet, std::size_t length) {
  std::vector<XPath> paths{{}};
  // The range from begin to end holds the lists of the previous length. Each round extends just
  // those by one step, so no list is produced twice.
  for (std::size_t begin = 0, end = 1; length > 0; --length) {
    for (std::size_t k = begin; k < end; ++k) {
      for (const XPathStep& step : alphabet) {
        // A copy is extended because push_back may reallocate the vector and would invalidate a
        // reference into it.
        XPath longer = paths[k];
        longer.push_back(step);
        paths.push_back(std::move(longer));
      }
    }
    begin = end;
    end = paths.size();
  }
  return paths;
}

TEST(MatchXPathTest, AgreesWithTheRulesOnEverySmallPatternAndPath) {
  // Five steps and lengths 0 to 4 give 1 + 5 + 25 + 125 + 625 = 781 lists on each side, about
  // 610,000 pairs. That is why the check below is an ASSERT, which ends the test at the first
  // disagreement.
  const std::vector<XPath> patterns =
      allPaths({element("a"), element("a", 2), element("b"), attribute("a"), descendant}, 4);
  const std::vector<XPath> paths =
      allPaths({element("a", 1), element("a", 2), element("b", 1), attribute("a"), descendant}, 4);
  for (const XPath& pattern : patterns) {
    for (const XPath& path : paths) {
      ASSERT_EQ(matchXPath(pattern, path), referenceMatch(pattern, 0, path, 0))
          << xpathToString(pattern) << " against " << xpathToString(path);
    }
  }
}

XPath nested(std::size_t depth, const std::string& name) { return XPath(depth, element(name, 1)); }

// Paths as deep as a hostile document can make them: no recursion per step
// (the first would overflow the stack) and no search that tries every split
// of the path between the descendant steps (the second would take minutes).
TEST(MatchXPathTest, DeepPathsAreMatchedWithoutRecursionOrBacktracking) {
  XPath deep = nested(100000, "a");
  EXPECT_EQ(matchXPath(parseXPath("//a"), deep), FullMatch);
  EXPECT_EQ(matchXPath(parseXPath("//b"), deep), NoMatch);
  EXPECT_EQ(matchXPath(parseXPath("a//a/a"), deep), FullMatch);
  // With c[1] as the last step, "//a" still fits the a steps before it but no longer reaches the
  // end of the path, so the answer drops from full to prefix.
  deep.push_back(element("c", 1));
  EXPECT_EQ(matchXPath(parseXPath("//c"), deep), FullMatch);
  EXPECT_EQ(matchXPath(parseXPath("//a"), deep), PrefixMatch);

  // Four descendant steps over 200 equal names offer a huge number of ways to split the path, and
  // without a c none of them succeeds, which is the worst case for a matcher that backtracks.
  const XPath pattern = parseXPath("//a//a//a//c");
  XPath path = nested(200, "a");
  EXPECT_EQ(matchXPath(pattern, path), NoMatch);
  path.push_back(element("c", 1));
  EXPECT_EQ(matchXPath(pattern, path), FullMatch);
  path.push_back(element("d", 1));
  EXPECT_EQ(matchXPath(pattern, path), PrefixMatch);
  path = nested(200, "a");
  path.push_back(element("d", 1));
  EXPECT_EQ(matchXPath(pattern, path), NoMatch);
}

TEST(XPathToStringTest, PrintsEveryKindOfStep) {
  EXPECT_EQ(xpathToString({element("a", 1), attribute("b")}), "/a[1]/@b");
  // The printed text is for reading, not for parsing back: a descendant step adds its own two
  // slashes to the one before the next name, although "//x" is the text that parses to this list.
  EXPECT_EQ(xpathToString({descendant, element("x")}), "///x");
  EXPECT_EQ(xpathToString({element("Kelbon", 1), element("DatenTeil", 12), element("N")}),
            "/Kelbon[1]/DatenTeil[12]/N");
  EXPECT_EQ(xpathToString({}), "");
}

}  // namespace
}  // namespace vimo::util::xml
