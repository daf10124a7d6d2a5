/*
 * Checks how numbers that carry flags behave in arithmetic and comparison. Table rows give an
 * operation, its operands and the expected value and flags; apply runs the operation, and one
 * parameterised test compares value and flags separately. The letters say how the true amount may
 * differ from the stored value: it may be greater (G) or less (L), it was not evaluable (N) or
 * there is no value (V). The expected G and L follow from asking where the result could move if
 * the operands moved as their letters allow. The NaN rows all expect no flags. The last test
 * compares numbers directly, without the tables.
 */
#include "rules-runtime/values/ZYMRationalNumber.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

// The default makes a number without flags, so a row spells out letters only for the operand they
// matter to.
ZYMRationalNumber number(const char* value, const std::string& flags = "") { return flaggedNumber(value, flags); }

// One table row. The operands are held by value, so a row stays valid after the temporaries it was
// built from are gone.
struct FlagCase {
  const char* name;
  const char* operation;
  ZYMRationalNumber a;
  ZYMRationalNumber b;  // second operand or exponent; unused by unary operations
  const char* value;    // decimal text or "NaN"
  // Expected letters. They are turned into a number and read back with flagsOf, not compared as
  // text with the result.
  const char* flags;
};

// The operation is chosen by its text, and a text without its own line here ends in pow. A new
// operation therefore needs a line above the last return, or its rows will be computed as powers.
ZYMRationalNumber apply(const FlagCase& c) {
  const std::string op = c.operation;
  if (op == "+") return c.a + c.b;
  // Subtraction swaps G and L of the right operand: 5 G minus 3 L gives 2 G, because taking away
  // less leaves more.
  if (op == "-") return c.a - c.b;
  if (op == "*") return c.a * c.b;
  // A larger positive divisor makes the quotient smaller, so 6 divided by 3 G gives 2 L. With -3 G
  // the divisor may move to -2, giving -3, or past zero, giving a positive quotient, hence GL.
  if (op == "/") return c.a / c.b;
  if (op == "abs") return c.a.abs();
  if (op == "reciprocal") return c.a.reciprocal();
  // max and min return one operand's value, but the flags of both can count, since the other
  // operand might really have been the larger or smaller one.
  if (op == "max") return c.a.max(c.b);
  if (op == "min") return c.a.min(c.b);
  if (op == "halfUp2") return c.a.roundHalfUp(2);
  if (op == "ceiling0") return c.a.roundCeiling(0);
  if (op == "floor0") return c.a.roundFloor(0);
  // The exponent must be an integer: 4 to the power 0.5 gives NaN although the root is exact. 1000
  // is still accepted and 1001 is not, even for base 1. Zero to a negative power is NaN too.
  return c.a.pow(c.b);
}

class FlagTableTest : public ::testing::TestWithParam<FlagCase> {};

// NaN never compares equal, not even to itself, so a NaN row asks isNaN on both sides. The flags
// are compared in either case, which also proves that operand flags are dropped when the result is
// NaN.
TEST_P(FlagTableTest, ValueAndFlags) {
  const FlagCase& c = GetParam();
  const ZYMRationalNumber result = apply(c);
  const ZYMRationalNumber expected = number(c.value, c.flags);
  if (expected.value().isNaN()) {
    EXPECT_TRUE(result.value().isNaN()) << describe(result.value());
  } else {
    EXPECT_EQ(result.value(), expected.value());
  }
  EXPECT_EQ(flagsOf(result), flagsOf(expected));
}

// A reference rather than a copy: binding it reads nothing, so it does not matter whether the
// object, defined elsewhere, has been initialised by then.
const ZYMRationalNumber& EMPTY = ZYMRationalNumber::EMPTY;
// Zero without flags. It fills the unused second operand of unary rows and is the divisor in the
// division by zero row.
const ZYMRationalNumber NONE = number("0");

// EMPTY counts as 0 with G, L and V. V survives a sum only if both operands have it, so EMPTY
// minus 5 is -5 with GL, while G, L and N are joined from both sides.
INSTANTIATE_TEST_SUITE_P(
    Sums, FlagTableTest,
    ::testing::Values(FlagCase{"EmptyPlusEmpty", "+", EMPTY, EMPTY, "0", "GLV"},
                      FlagCase{"EmptyMinusFive", "-", EMPTY, number("5"), "-5", "GL"},
                      FlagCase{"SumOrsFlags", "+", number("3", "N"), number("4", "G"), "7", "NG"},
                      FlagCase{"SumNoValueNeedsBoth", "+", number("1", "V"), number("2"), "3", ""},
                      FlagCase{"SumOfNoValues", "+", number("1", "V"), number("2", "V"), "3", "V"},
                      FlagCase{"DifferenceSwapsRight", "-", number("5", "G"), number("3", "L"), "2", "G"},
                      FlagCase{"DifferenceSwapsRightOther", "-", number("5", "L"), number("3", "G"), "2", "L"},
                      FlagCase{"SumWithNaN", "+", number("NaN"), number("1", "G"), "NaN", ""},
                      FlagCase{"DifferenceWithNaN", "-", number("1", "N"), number("NaN"), "NaN", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// The sign of one factor decides what the other's G and L mean: 100 times 0 G gives G, -100 times
// 0 G gives L. Two negative factors with L give G, as -3 times -4 exceeds -2 times -3. In 2 G
// times 3 L each factor pulls its own way, so the product has both letters.
INSTANTIATE_TEST_SUITE_P(
    Products, FlagTableTest,
    ::testing::Values(FlagCase{"PositiveTimesEmptyLike", "*", number("100"), number("0", "G"), "0", "G"},
                      FlagCase{"NegativeTimesEmptyLike", "*", number("-100"), number("0", "G"), "0", "L"},
                      FlagCase{"BothMayBeGreater", "*", number("2", "G"), number("3", "G"), "6", "G"},
                      FlagCase{"GreaterTimesNegative", "*", number("2", "G"), number("-3"), "-6", "L"},
                      FlagCase{"GreaterTimesLess", "*", number("2", "G"), number("3", "L"), "6", "GL"},
                      FlagCase{"TwoNegativesMayBeLess", "*", number("-2", "L"), number("-3", "L"), "6", "G"},
                      FlagCase{"ProductKeepsNotEvaluable", "*", number("2", "NV"), number("3", "V"), "6", "NV"},
                      FlagCase{"ProductWithNaN", "*", number("NaN"), number("3"), "NaN", ""},
                      FlagCase{"QuotientByZero", "/", number("1", "G"), NONE, "NaN", ""},
                      FlagCase{"QuotientOfGreater", "/", number("6", "G"), number("3"), "2", "G"},
                      FlagCase{"QuotientByGreater", "/", number("6"), number("3", "G"), "2", "L"},
                      FlagCase{"QuotientByNegativeGreater", "/", number("6"), number("-3", "G"), "-2", "GL"},
                      FlagCase{"QuotientFlags", "/", number("6", "N"), number("2", "V"), "3", "N"},
                      FlagCase{"QuotientOfNaN", "/", number("NaN"), number("2"), "NaN", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// abs folds the line at zero. From -3 G the true amount may be -1, giving 1, or 10, giving 10, so
// both letters appear; from -3 L it can only move away from zero, so G remains. EMPTY already sits
// at zero and loses L. The reciprocal of 2 L may be that of 1, which is greater, or that of -1,
// which is less.
INSTANTIATE_TEST_SUITE_P(
    Unary, FlagTableTest,
    ::testing::Values(FlagCase{"AbsOfNegativeGreater", "abs", number("-3", "G"), NONE, "3", "GL"},
                      FlagCase{"AbsOfPositiveLess", "abs", number("3", "L"), NONE, "3", "GL"},
                      FlagCase{"AbsOfNegativeLess", "abs", number("-3", "L"), NONE, "3", "G"},
                      FlagCase{"AbsOfEmpty", "abs", EMPTY, NONE, "0", "GV"},
                      FlagCase{"AbsOfNaN", "abs", number("NaN", "G"), NONE, "NaN", ""},
                      FlagCase{"ReciprocalOfGreater", "reciprocal", number("2", "G"), NONE, "0.5", "L"},
                      FlagCase{"ReciprocalOfNegativeGreater", "reciprocal", number("-2", "G"), NONE, "-0.5", "GL"},
                      FlagCase{"ReciprocalOfLess", "reciprocal", number("2", "LN"), NONE, "0.5", "GLN"},
                      FlagCase{"ReciprocalOfZero", "reciprocal", number("0", "G"), NONE, "NaN", ""},
                      FlagCase{"ReciprocalOfNaN", "reciprocal", number("NaN", "G"), NONE, "NaN", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// The maximum may be greater if either operand may be, so 3 G against 5 L gives 5 with GL. With
// equal values the maximum may be less only if both operands may be: 5 L against 5 G gives G
// alone. The minimum mirrors this with G and L exchanged.
INSTANTIATE_TEST_SUITE_P(
    Extremes, FlagTableTest,
    ::testing::Values(FlagCase{"MaxTakesChosenLess", "max", number("3", "G"), number("5", "L"), "5", "GL"},
                      FlagCase{"MaxOfEqualAndsLess", "max", number("5", "L"), number("5", "G"), "5", "G"},
                      FlagCase{"MaxOfLeft", "max", number("7", "LN"), number("5", "V"), "7", "LN"},
                      FlagCase{"MaxNoValueNeedsBoth", "max", number("7", "V"), number("5", "V"), "7", "V"},
                      FlagCase{"MaxWithNaN", "max", number("1"), number("NaN"), "NaN", ""},
                      FlagCase{"MinTakesChosenGreater", "min", number("3", "G"), number("5", "L"), "3", "GL"},
                      FlagCase{"MinOfEqualAndsGreater", "min", number("5", "G"), number("5", "GL"), "5", "GL"},
                      FlagCase{"MinOfEqualWithoutCommonGreater", "min", number("5", "G"), number("5", "L"), "5", "L"},
                      FlagCase{"MinWithNaN", "min", number("NaN"), number("1"), "NaN", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// Rounding settles a missing value: V disappears, while G, L and N stay. Halves go away from zero,
// so -0.125 becomes -0.13, whereas ceiling takes -2.9 up to -2.
INSTANTIATE_TEST_SUITE_P(Rounding, FlagTableTest,
                         ::testing::Values(FlagCase{"EmptyGetsValue", "halfUp2", EMPTY, NONE, "0", "GL"},
                                           FlagCase{"HalfUpKeepsNotEvaluable", "halfUp2", number("0.125", "NV"), NONE,
                                                    "0.13", "N"},
                                           FlagCase{"HalfUpNegative", "halfUp2", number("-0.125"), NONE, "-0.13", ""},
                                           FlagCase{"Ceiling", "ceiling0", number("2.1", "G"), NONE, "3", "G"},
                                           FlagCase{"CeilingNegative", "ceiling0", number("-2.9"), NONE, "-2", ""},
                                           FlagCase{"Floor", "floor0", number("-2.1", "L"), NONE, "-3", "L"},
                                           FlagCase{"FloorOfNaN", "floor0", number("NaN", "V"), NONE, "NaN", ""}),
                         [](const auto& test) { return std::string(test.param.name); });

// With a plain exponent, parity decides: -2 G squared may be 1 or 9, hence GL, but -2 L cubed only
// falls. With a plain base, its size decides: 3 to 2 G grows, 0.5 to 2 G shrinks, 1 stays. A
// negative base flips sign with each step: -0.5 to 2 G may be -0.125 or 0.0625, both below 0.25,
// so L; -3 to 3 L may be 9, -3 or 1, all above -27, so G. V stays only on a zero base.
INSTANTIATE_TEST_SUITE_P(
    Powers, FlagTableTest,
    ::testing::Values(FlagCase{"Plain", "pow", number("2"), number("3"), "8", ""},
                      FlagCase{"ExponentTooLarge", "pow", number("1"), number("1001"), "NaN", ""},
                      FlagCase{"ExponentLimit", "pow", number("1", "G"), number("1000"), "1", "G"},
                      FlagCase{"ExponentNotInteger", "pow", number("4"), number("0.5"), "NaN", ""},
                      FlagCase{"ExponentNaN", "pow", number("4"), number("NaN"), "NaN", ""},
                      FlagCase{"ZeroToNegative", "pow", number("0", "G"), number("-1"), "NaN", ""},
                      FlagCase{"NegativeExponent", "pow", number("2"), number("-1"), "0.5", ""},
                      FlagCase{"NegativeFlaggedExponent", "pow", number("2"), number("-2", "G"), "0.25", "G"},
                      FlagCase{"NoValueOnlyForZero", "pow", number("0", "V"), number("2"), "0", "V"},
                      FlagCase{"NoValueDroppedForNonZero", "pow", number("3", "V"), number("2"), "9", ""},
                      FlagCase{"ExponentNotEvaluable", "pow", number("2"), number("3", "N"), "8", "N"},
                      // Exponent without flags.
                      FlagCase{"ZeroExponentClearsFlags", "pow", number("5", "GL"), number("0"), "1", ""},
                      FlagCase{"EvenPowerOfGreater", "pow", number("2", "G"), number("2"), "4", "G"},
                      FlagCase{"EvenPowerOfNegativeGreater", "pow", number("-2", "G"), number("2"), "4", "GL"},
                      FlagCase{"OddPowerOfNegativeLess", "pow", number("-2", "L"), number("3"), "-8", "L"},
                      FlagCase{"EvenPowerOfNegativeLess", "pow", number("-2", "L"), number("2"), "4", "G"},
                      FlagCase{"EvenPowerOfPositiveLess", "pow", number("2", "L"), number("2"), "4", "GL"},
                      // Both flagged.
                      FlagCase{"BothGreaterAboveOne", "pow", number("2", "G"), number("2", "G"), "4", "G"},
                      FlagCase{"BothFlaggedBaseLess", "pow", number("2", "L"), number("2", "G"), "4", "GL"},
                      FlagCase{"BothFlaggedSmallBase", "pow", number("0.5", "G"), number("2", "G"), "0.25", "GL"},
                      // Only the exponent flagged.
                      FlagCase{"BaseAboveOne", "pow", number("3"), number("2", "G"), "9", "G"},
                      FlagCase{"BaseOne", "pow", number("1"), number("2", "GL"), "1", ""},
                      FlagCase{"BaseBetweenZeroAndOne", "pow", number("0.5"), number("2", "G"), "0.25", "L"},
                      FlagCase{"ZeroToFlaggedZero", "pow", number("0"), number("0", "G"), "1", "L"},
                      FlagCase{"ZeroToExponentThatMayBeLess", "pow", number("0"), number("2", "L"), "0", "G"},
                      FlagCase{"ZeroToExponentThatMayBeGreater", "pow", number("0"), number("2", "G"), "0", ""},
                      FlagCase{"MinusOneEven", "pow", number("-1"), number("2", "G"), "1", "L"},
                      FlagCase{"MinusOneOdd", "pow", number("-1"), number("3", "L"), "-1", "G"},
                      FlagCase{"SmallNegativeExponentMayBeLess", "pow", number("-0.5"), number("2", "L"), "0.25", "GL"},
                      FlagCase{"SmallNegativeExponentMayBeGreater", "pow", number("-0.5"), number("2", "G"), "0.25",
                               "L"},
                      FlagCase{"LargeNegativeExponentMayBeGreater", "pow", number("-3"), number("3", "G"), "-27", "GL"},
                      FlagCase{"LargeNegativeExponentMayBeLess", "pow", number("-3"), number("3", "L"), "-27", "G"}),
    [](const auto& test) { return std::string(test.param.name); });

// The two hundreds differ in flags and in written decimals and must still be equal, so equality
// says nothing about whether two numbers carry the same flags.
TEST(NumberComparisonTest, ComparesValuesOnlyAndIsFalseWithNaN) {
  const ZYMRationalNumber hundred = number("100", "GLV");
  const ZYMRationalNumber sameHundred = number("100.00", "N");
  EXPECT_TRUE(hundred == sameHundred);
  EXPECT_FALSE(hundred != sameHundred);
  EXPECT_TRUE(hundred <= sameHundred);
  EXPECT_TRUE(hundred >= sameHundred);
  EXPECT_TRUE(number("-1") < hundred);
  EXPECT_TRUE(hundred > number("99.99"));

  const ZYMRationalNumber& nan = ZYMRationalNumber::NAN_VALUE;
  EXPECT_FALSE(nan == nan);
  // != is false here as well, so it is not the negation of ==. Code that needs to detect NaN has
  // to ask isNaN.
  EXPECT_FALSE(nan != hundred);
  EXPECT_FALSE(nan < hundred);
  EXPECT_FALSE(hundred <= nan);
  EXPECT_FALSE(nan > hundred);
  EXPECT_FALSE(hundred >= nan);
}

}  // namespace
}  // namespace kelbonrules_54_0
