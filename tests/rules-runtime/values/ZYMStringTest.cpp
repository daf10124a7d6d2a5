/*
 * Tests a text that carries an empty flag and a not-evaluable flag. The flags are independent of
 * the text: hasValue, equality and order look at the text alone. Concatenation joins the texts and
 * combines the flags by separate rules, which a table of flag pairs spells out.
 */
#include "rules-runtime/values/ZYMString.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

TEST(ZYMStringTest, HasValueLooksAtTheTextOnly) {
  EXPECT_FALSE(ZYMString("", false, false).hasValue());
  EXPECT_FALSE(ZYMString("", false, false).isEmpty());
  // The empty flag does not hide a text that is there.
  EXPECT_TRUE(ZYMString("x", true, false).hasValue());
  EXPECT_TRUE(ZYMString::EMPTY.isEmpty());
  EXPECT_FALSE(ZYMString::EMPTY.isNotEvaluable());
  EXPECT_FALSE(ZYMString::EMPTY.hasValue());
  EXPECT_TRUE(ZYMString::NOT_EVALUABLE.isNotEvaluable());
  EXPECT_FALSE(ZYMString::NOT_EVALUABLE.isEmpty());
}

TEST(ZYMStringTest, TakesTheTextOver) {
  // Forty characters exceed the small-string buffers of the common libraries, so an allocated
  // buffer changes hands. A constructor that copied would leave text filled.
  std::string text(40, 'a');
  const ZYMString value(std::move(text), false, false);
  EXPECT_EQ(value.value(), std::string(40, 'a'));
  EXPECT_TRUE(text.empty());
}

TEST(ZYMStringTest, EqualityAndOrderIgnoreFlags) {
  EXPECT_TRUE(ZYMString("a", true, false) == ZYMString("a", false, true));
  EXPECT_FALSE(ZYMString("A", false, false) == ZYMString("a", false, false));
  EXPECT_EQ(ZYMString("a", true, true).compare(ZYMString("a", false, false)), 0);
  EXPECT_LT(ZYMString("ab", false, false).compare(ZYMString("b", false, false)), 0);
  EXPECT_LT(ZYMString("a", false, false).compare(ZYMString("ab", false, false)), 0);
  // The order goes by unsigned bytes: the umlaut starts with C3, which is greater than 7A for z.
  // Compared as signed characters it would come first.
  EXPECT_GT(ZYMString("\xC3\xA4", false, false).compare(ZYMString("z", false, false)), 0);
}

struct ConcatenationCase {
  const char* name;
  bool leftEmpty, leftNotEvaluable, rightEmpty, rightNotEvaluable;
  bool empty, notEvaluable;
};

class ConcatenationTest : public ::testing::TestWithParam<ConcatenationCase> {};

TEST_P(ConcatenationTest, CombinesFlags) {
  const ConcatenationCase& c = GetParam();
  const ZYMString sum =
      ZYMString("ab", c.leftEmpty, c.leftNotEvaluable) + ZYMString("cd", c.rightEmpty, c.rightNotEvaluable);
  EXPECT_EQ(sum.value(), "abcd");
  EXPECT_EQ(sum.isEmpty(), c.empty);
  EXPECT_EQ(sum.isNotEvaluable(), c.notEvaluable);
}

// Empty needs both sides to be empty, while one side that is not evaluable is enough to make the
// sum not evaluable.
INSTANTIATE_TEST_SUITE_P(
    Flags, ConcatenationTest,
    ::testing::Values(ConcatenationCase{"NoFlags", false, false, false, false, false, false},
                      ConcatenationCase{"LeftEmpty", true, false, false, false, false, false},
                      ConcatenationCase{"RightEmpty", false, false, true, false, false, false},
                      ConcatenationCase{"BothEmpty", true, false, true, false, true, false},
                      ConcatenationCase{"LeftNotEvaluable", false, true, false, false, false, true},
                      ConcatenationCase{"RightNotEvaluable", false, false, false, true, false, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ZYMStringTest, AppendingTextKeepsEmptyOnlyForEmptyText) {
  const ZYMString empty = ZYMString::EMPTY + std::string();
  EXPECT_TRUE(empty.isEmpty());
  // A plain string brings no flags of its own, so its content decides: one character is enough to
  // clear the empty flag of the left side.
  const ZYMString filled = ZYMString::EMPTY + std::string("x");
  EXPECT_EQ(filled.value(), "x");
  EXPECT_FALSE(filled.isEmpty());
  EXPECT_TRUE((ZYMString::NOT_EVALUABLE + std::string("x")).isNotEvaluable());
  EXPECT_FALSE((ZYMString("a", false, false) + std::string()).isEmpty());
}

}  // namespace
}  // namespace kelbonrules_54_0
