#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <string>
#include <vector>

#include "tests/util/xml/XmlTesting.hpp"
#include "util/xml/XPath.hpp"

namespace vimo::util::xml {
namespace {

XPathStep element(const std::string& name, std::int64_t index = -1) { return {name, index, XPathStep::Element}; }
XPathStep attribute(const std::string& name) { return {name, -1, XPathStep::Attribute}; }
const XPathStep descendant{"", -1, XPathStep::Descendant};

struct ParseCase {
  std::string text;
  XPath steps;
};

class ParseXPathTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseXPathTest, CutsTheTextIntoSteps) { EXPECT_EQ(parseXPath(GetParam().text), GetParam().steps); }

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
  for (const std::string text : {"a[x]", "a[]", "a[ 1]", "a[1 ]", "a[2147483648]"}) {
    EXPECT_THROW(parseXPathStep(text), boost::bad_lexical_cast) << text;
    EXPECT_THROW(parseXPath("/r/" + text + "/b"), boost::bad_lexical_cast) << text;
  }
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
  EXPECT_EQ(isFullMatch(GetParam().pattern, GetParam().path), GetParam().expected == FullMatch);
}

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

TEST(XPathToStringTest, PrintsEveryKindOfStep) {
  EXPECT_EQ(xpathToString({element("a", 1), attribute("b")}), "/a[1]/@b");
  EXPECT_EQ(xpathToString({descendant, element("x")}), "///x");
  EXPECT_EQ(xpathToString({element("Kelbon", 1), element("DatenTeil", 12), element("N")}),
            "/Kelbon[1]/DatenTeil[12]/N");
  EXPECT_EQ(xpathToString({}), "");
}

}  // namespace
}  // namespace vimo::util::xml
