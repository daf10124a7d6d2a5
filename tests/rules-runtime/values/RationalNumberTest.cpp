/*
 * Tests exact fractions of arbitrary size: parsing, construction, arithmetic, powers, comparison,
 * rounding and output. Expected values are mostly built by fraction from separate integer texts,
 * so the decimal parser is checked against a different route. Many cases come in a small and a
 * large form, since results have to stay exact when terms pass 64 bits and when they shrink back
 * again. NaN runs through all groups: it spreads through arithmetic, but its comparisons depend on
 * what it is compared with.
 */
#include "rules-runtime/values/RationalNumber.hpp"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using Integer = RationalNumber::Integer;

// numerator / denominator given as decimal texts, so that values beyond
// 64 bits read as plainly as small ones.
RationalNumber fraction(const char* numerator, const char* denominator = "1") {
  // Goes through the two-argument constructor, which reduces the fraction, so callers may pass
  // terms that share a factor or a negative denominator.
  return RationalNumber(Integer(numerator), Integer(denominator));
}

// Numerator and denominator are the expected value, written in lowest terms.
struct ParseCase {
  const char* name;
  std::string text;
  const char* numerator;
  const char* denominator;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsExactValue) {
  const ParseCase& c = GetParam();
  const RationalNumber expected = fraction(c.numerator, c.denominator);
  EXPECT_EQ(RationalNumber(c.text), expected);
  // Repeats the check for the character pointer constructor. This works for the whole table
  // because no row contains a zero byte, where the two constructors part ways.
  EXPECT_EQ(RationalNumber(c.text.c_str()), expected);
}

// Comma and point both separate decimals, and digits may be missing on either side; a text without
// any digit, such as "-" or ".", reads as 0. Results are reduced: "007.10" is 710/100 and becomes
// 71/10. In "-98765432109876543210.125" the fraction .125 is 1/8, so the numerator is 8 times the
// integer part plus 1, which ends in 681.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTest,
    ::testing::Values(ParseCase{"Empty", "", "0", "1"}, ParseCase{"LoneMinus", "-", "0", "1"},
                      ParseCase{"Zero", "0", "0", "1"}, ParseCase{"MinusZero", "-0", "0", "1"},
                      ParseCase{"Zeros", "000", "0", "1"}, ParseCase{"LoneSeparator", ".", "0", "1"},
                      ParseCase{"ZeroFraction", "-0,000", "0", "1"}, ParseCase{"CommaHalf", ",5", "1", "2"},
                      ParseCase{"DotHalfTrailingZero", ".50", "1", "2"},
                      ParseCase{"TrailingSeparator", "12.", "12", "1"}, ParseCase{"ZeroCents", "12,00", "12", "1"},
                      ParseCase{"NegativeQuarter", "-0,25", "-1", "4"}, ParseCase{"LeadingZeros", "007.10", "71", "10"},
                      ParseCase{"Normalised", "20.50", "41", "2"}, ParseCase{"ZerosAfterSeparator", "-.05", "-1", "20"},
                      ParseCase{"Amount", "190.00", "190", "1"}, ParseCase{"Rate", "0.19", "19", "100"},
                      ParseCase{"EighteenDigits", "999999999999999999", "999999999999999999", "1"},
                      ParseCase{"BeyondSixtyFourBits", "123456789012345678901234567,5", "246913578024691357802469135",
                                "2"},
                      ParseCase{"ManyDecimals", "0.0000000000000000000001", "1", "10000000000000000000000"},
                      ParseCase{"NegativeLong", "-98765432109876543210.125", "-790123456879012345681", "8"}),
    [](const auto& test) { return std::string(test.param.name); });

struct ParseErrorCase {
  const char* name;
  std::string text;
  // The complete exception text, so any change of wording in the parser has to be repeated in the
  // table.
  const char* message;
};

class ParseErrorTest : public ::testing::TestWithParam<ParseErrorCase> {};

// describe puts the wrongly accepted value into the failure message, which shows how the parser
// read the text.
TEST_P(ParseErrorTest, NamesTextCharacterCodeAndIndex) {
  const ParseErrorCase& c = GetParam();
  try {
    RationalNumber number(c.text);
    FAIL() << "parsed as " << describe(number);
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), c.message);
  }
}

// The index counts from 0 and names the first character that cannot continue the number: the
// second separator of "1.2.3" is at 3, the second minus of "--1" at 1. Blanks and a plus sign are
// refused as well, so callers must trim first. Quoting depends on the place: a double quote is
// escaped inside the quoted text but not as the single character, and an apostrophe the other way
// round. A zero byte is written as an escape, so it does not cut the message short.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseErrorTest,
    ::testing::Values(
        ParseErrorCase{"Letter", "1x", "RationalNumber(\"1x\"): unexpected character 'x' (U+0078) at index 1."},
        ParseErrorCase{"PlusSign", "+5", "RationalNumber(\"+5\"): unexpected character '+' (U+002B) at index 0."},
        ParseErrorCase{"LeadingBlank", " 5", "RationalNumber(\" 5\"): unexpected character ' ' (U+0020) at index 0."},
        ParseErrorCase{"TrailingBlank", "5 ", "RationalNumber(\"5 \"): unexpected character ' ' (U+0020) at index 1."},
        ParseErrorCase{"SecondSeparator", "1.2.3",
                       "RationalNumber(\"1.2.3\"): unexpected character '.' (U+002E) at index 3."},
        ParseErrorCase{"Exponent", "1e3", "RationalNumber(\"1e3\"): unexpected character 'e' (U+0065) at index 1."},
        ParseErrorCase{"AfterLeadingSeparator", "-.0x",
                       "RationalNumber(\"-.0x\"): unexpected character 'x' (U+0078) at index 3."},
        ParseErrorCase{"SignAfterMinus", "--1",
                       "RationalNumber(\"--1\"): unexpected character '-' (U+002D) at index 1."},
        ParseErrorCase{"Umlaut", "1\xC3\xA4",
                       "RationalNumber(\"1\\u00C3\\u00A4\"): unexpected character '\\u00C3' (U+FFFFFFC3) at index 1."},
        ParseErrorCase{"Tab", "2\t", "RationalNumber(\"2\\t\"): unexpected character '\\t' (U+0009) at index 1."},
        ParseErrorCase{"DoubleQuote", "3\"",
                       "RationalNumber(\"3\\\"\"): unexpected character '\"' (U+0022) at index 1."},
        ParseErrorCase{"Apostrophe", "4'", "RationalNumber(\"4'\"): unexpected character '\\'' (U+0027) at index 1."},
        ParseErrorCase{"EmbeddedNul", std::string("5\0", 2),
                       "RationalNumber(\"5\\u0000\"): unexpected character '\\u0000' (U+0000) at index 1."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RationalNumberTest, CharacterPointerStopsAtNulAndNullIsZero) {
  EXPECT_EQ(RationalNumber(static_cast<const char*>(nullptr)), RationalNumber());
  // The x after the zero byte would raise a parse error if it were read, so equality with 12
  // proves that reading stopped before it.
  const char text[] = {'1', '2', '\0', 'x', '\0'};
  EXPECT_EQ(RationalNumber(text), RationalNumber(12));
}

// A zero denominator gives NaN whatever the numerator is, including 0. Otherwise the fraction is
// reduced and the sign moves to the numerator: 2 over -4 becomes -1 over 2.
TEST(RationalNumberTest, NumeratorDenominatorConstructorNormalises) {
  EXPECT_TRUE(RationalNumber(Integer(0), Integer(0)).isNaN());
  EXPECT_TRUE(RationalNumber(Integer(7), Integer(0)).isNaN());
  EXPECT_EQ(RationalNumber(Integer(2), Integer(-4)).toString(2, 0, '.'), "-0.50");
  EXPECT_EQ(RationalNumber(Integer(2), Integer(-4)), RationalNumber("-0.5"));
  // Both terms are negative and beyond 64 bits; the signs cancel and the common factor leaves 1/2.
  EXPECT_EQ(fraction("-300000000000000000000", "-600000000000000000000"), RationalNumber(",5"));
  EXPECT_TRUE(RationalNumber::NAN_VALUE.isNaN());
  EXPECT_EQ(RationalNumber::ZERO, RationalNumber(0));
}

TEST(RationalNumberTest, IntegerConstructorsAreExact) {
  EXPECT_EQ(RationalNumber(-7), fraction("-7"));
  // Above the range of a signed 32-bit int, so a constructor that narrowed the argument would turn
  // it into -1.
  EXPECT_EQ(RationalNumber(4294967295u), fraction("4294967295"));
  EXPECT_EQ(RationalNumber(INT64_MAX), fraction("9223372036854775807"));
  // The smallest 64-bit value has no positive counterpart in that type, so code that negates it
  // before widening would overflow.
  EXPECT_EQ(RationalNumber(INT64_MIN), fraction("-9223372036854775808"));
  EXPECT_EQ(RationalNumber(INT64_MIN) + RationalNumber(1), RationalNumber(-INT64_MAX));
}

// Operands are ready-made numbers, not texts, so a row can use NaN or a fraction such as 1/3 that
// has no finite decimal form.
struct ArithmeticCase {
  const char* name;
  RationalNumber left;
  char operation;
  RationalNumber right;
  RationalNumber expected;
};

// Division is the default branch, so an operation character missing from the cases above would be
// computed as a quotient.
RationalNumber apply(const RationalNumber& left, char operation, const RationalNumber& right) {
  switch (operation) {
    case '+':
      return left + right;
    case '-':
      return left - right;
    case '*':
      return left * right;
    default:
      return left / right;
  }
}

class ArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

// A NaN expectation needs its own branch, because comparing two NaN numbers with == gives false
// and the row could never pass.
TEST_P(ArithmeticTest, IsExact) {
  const ArithmeticCase& c = GetParam();
  const RationalNumber result = apply(c.left, c.operation, c.right);
  if (c.expected.isNaN()) {
    EXPECT_TRUE(result.isNaN()) << describe(result);
  } else {
    EXPECT_EQ(result, c.expected);
  }
}

// The small rows check reduction and signs: -2/3 times -9/4 is 18/12 and must equal 3/2. The rows
// past 64 bits check that no intermediate result wraps: twice INT64_MAX is 18446744073709551614,
// and adding 1/4294967311 and 1/4294967357 needs their product as denominator. BackFromBeyond
// divides a large square by its root and must equal a number built directly from the 64-bit value,
// so equality may not depend on how a result came about.
INSTANTIATE_TEST_SUITE_P(
    Operations, ArithmeticTest,
    ::testing::Values(
        ArithmeticCase{"SumOfFractions", RationalNumber("0.1"), '+', RationalNumber("0.2"), RationalNumber("0.3")},
        ArithmeticCase{"SumCancels", fraction("1", "3"), '+', fraction("-1", "6"), fraction("1", "6")},
        ArithmeticCase{"Difference", RationalNumber("190"), '-', RationalNumber("190.00"), RationalNumber(0)},
        ArithmeticCase{"Product", RationalNumber("1000"), '*', RationalNumber("0.19"), RationalNumber(190)},
        ArithmeticCase{"ProductOfNegatives", fraction("-2", "3"), '*', fraction("-9", "4"), fraction("3", "2")},
        ArithmeticCase{"ProductWithZero", RationalNumber(0), '*', fraction("-9", "4"), RationalNumber(0)},
        ArithmeticCase{"Quotient", RationalNumber(1), '/', RationalNumber(3), fraction("1", "3")},
        ArithmeticCase{"QuotientByNegative", RationalNumber(3), '/', fraction("-3", "4"), RationalNumber(-4)},
        ArithmeticCase{"DivisionByZero", RationalNumber(5), '/', RationalNumber(0), RationalNumber::NAN_VALUE},
        ArithmeticCase{"NaNLeft", RationalNumber::NAN_VALUE, '+', RationalNumber(1), RationalNumber::NAN_VALUE},
        ArithmeticCase{"NaNRight", RationalNumber(1), '*', RationalNumber::NAN_VALUE, RationalNumber::NAN_VALUE},
        ArithmeticCase{"NaNDifference", RationalNumber::NAN_VALUE, '-', RationalNumber::NAN_VALUE,
                       RationalNumber::NAN_VALUE},
        ArithmeticCase{"NaNDivisor", RationalNumber(1), '/', RationalNumber::NAN_VALUE, RationalNumber::NAN_VALUE},
        ArithmeticCase{"SumBeyondSixtyFourBits", RationalNumber(INT64_MAX), '+', RationalNumber(INT64_MAX),
                       fraction("18446744073709551614")},
        ArithmeticCase{"ProductBeyondSixtyFourBits", RationalNumber(INT64_MAX), '*', RationalNumber(INT64_MAX),
                       fraction("85070591730234615847396907784232501249")},
        ArithmeticCase{"DenominatorsBeyondSixtyFourBits", fraction("1", "4294967311"), '+', fraction("1", "4294967357"),
                       fraction("8589934668", "18446744400127067027")},
        ArithmeticCase{"BackFromBeyond", fraction("85070591730234615847396907784232501249"), '/',
                       RationalNumber(INT64_MAX), RationalNumber(INT64_MAX)},
        ArithmeticCase{"BigMinusSmall", fraction("100000000000000000000"), '-', fraction("1", "2"),
                       fraction("199999999999999999999", "2")}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RationalNumberTest, AbsReciprocalAndPower) {
  EXPECT_EQ(RationalNumber("-2.5").abs(), RationalNumber("2.5"));
  EXPECT_EQ(fraction("-100000000000000000000", "3").abs(), fraction("100000000000000000000", "3"));
  EXPECT_TRUE(RationalNumber::NAN_VALUE.abs().isNaN());
  // Swapping the terms would leave the minus sign in the denominator, so it has to be carried over
  // to the new numerator.
  EXPECT_EQ(fraction("-3", "4").reciprocal(), fraction("-4", "3"));
  EXPECT_EQ(fraction("-100000000000000000000", "3").reciprocal(), fraction("-3", "100000000000000000000"));
  EXPECT_EQ(fraction("100000000000000000000") / fraction("-300000000000000000000"), fraction("-1", "3"));
  EXPECT_TRUE(RationalNumber(0).reciprocal().isNaN());
  EXPECT_TRUE(RationalNumber::NAN_VALUE.reciprocal().isNaN());

  EXPECT_EQ(fraction("2", "3").pow(3), fraction("8", "27"));
  // A negative exponent takes the reciprocal, and the odd exponent keeps the sign: -2 cubed is -8,
  // which gives -1/8.
  EXPECT_EQ(RationalNumber(-2).pow(-3), fraction("-1", "8"));
  EXPECT_EQ(fraction("1", "2").pow(-2), RationalNumber(4));
  // Zero to the power 0 is defined as 1, whereas zero to a negative power would divide by zero and
  // gives NaN.
  EXPECT_EQ(RationalNumber(0).pow(0), RationalNumber(1));
  EXPECT_EQ(RationalNumber(10).pow(20), fraction("100000000000000000000"));
  EXPECT_TRUE(RationalNumber(0).pow(-1).isNaN());
  // NaN takes precedence over the rule that a zero exponent gives 1.
  EXPECT_TRUE(RationalNumber::NAN_VALUE.pow(0).isNaN());
}

// Expected digits would be too long to write down, so the powers are checked against each other
// through multiplication and division.
TEST(RationalNumberTest, PowersOfBigFractionsAreExact) {
  std::string digits(40, '7');
  // The separator splits forty sevens into twenty digits before and twenty after it, so the
  // numerator and the integer part both exceed 64 bits.
  digits.insert(20, ".");
  const RationalNumber base(digits);
  EXPECT_EQ(base.pow(50), base.pow(49) * base);
  EXPECT_EQ(base.pow(50) / base, base.pow(49));
  // The exponent is odd, so the minus sign has to survive both the power and the reciprocal.
  EXPECT_EQ(RationalNumber("-" + digits).pow(-3), RationalNumber(-1) / (base * base * base));
}

// 1 + 10^-299 to the power 1000: numerator and denominator have about 300,000
// digits each, where a gcd of the two takes many seconds; the power needs
// none. Only tests that stay cheap at that size look at the result.
TEST(RationalNumberTest, APowerWithHugeTermsNeedsNoReduction) {
  // 298 zeros followed by a 1 make 299 decimals, so the denominator of the base is 10 to the power
  // 299.
  const RationalNumber base("1." + std::string(298, '0') + "1");
  const RationalNumber power = base.pow(1000);
  EXPECT_EQ(power.getInt(), 1);
  // The power exceeds 1 by roughly 10^-296, far below the third decimal, and the mode passed here
  // must not round that remainder up.
  EXPECT_EQ(power.toString(3, 2, ','), "1,000");
  // Consecutive powers differ by only about 10^-299, so this holds only if the comparison is
  // exact.
  EXPECT_GT(power, base.pow(999));
  EXPECT_LT(base.pow(-1000), RationalNumber(1));
}

// Two orders are tested here. The operators between two numbers are false as soon as one side is
// NaN, != included. compare instead gives a total order in which NaN equals itself and lies below
// the numbers, which is what sorting needs.
TEST(RationalNumberTest, ComparisonsOfNumbersAreFalseWithNaN) {
  const RationalNumber& nan = RationalNumber::NAN_VALUE;
  const RationalNumber one(1);
  EXPECT_FALSE(nan == nan);
  EXPECT_FALSE(nan != nan);
  EXPECT_FALSE(nan == one);
  EXPECT_FALSE(one != nan);
  EXPECT_FALSE(nan < one);
  EXPECT_FALSE(one <= nan);
  EXPECT_FALSE(nan > one);
  EXPECT_FALSE(one >= nan);

  // Different texts for the same amount reduce to the same fraction.
  EXPECT_TRUE(RationalNumber("100") == RationalNumber("100.00"));
  EXPECT_TRUE(fraction("1", "3") < fraction("1", "2"));
  EXPECT_TRUE(fraction("-1", "2") <= fraction("-1", "3"));
  EXPECT_TRUE(fraction("100000000000000000000") > RationalNumber(INT64_MAX));
  // The left numerator and the right denominator are both too large for 64 bits, so the comparison
  // cannot rely on products that fit a machine word.
  EXPECT_TRUE(fraction("-100000000000000000000") < fraction("-1", "100000000000000000000"));
  // Zero here, although == on the same pair is false above; the two must not be used
  // interchangeably.
  EXPECT_EQ(nan.compare(nan), 0);
  EXPECT_LT(nan.compare(one), 0);
  EXPECT_GT(one.compare(nan), 0);
  EXPECT_LT(fraction("1", "3").compare(fraction("1", "2")), 0);
}

// Comparing with a plain int follows a different rule from comparing two numbers: NaN behaves as a
// value below INT_MIN. Replacing the literal 0 by RationalNumber(0) would therefore change the
// answer for NaN, for instance from true to false in nan <= 0.
TEST(RationalNumberTest, NaNSortsBelowEveryInt) {
  const RationalNumber& nan = RationalNumber::NAN_VALUE;
  EXPECT_TRUE(nan < INT_MIN);
  EXPECT_TRUE(nan <= 0);
  EXPECT_TRUE(nan != 0);
  EXPECT_FALSE(nan == 0);
  EXPECT_FALSE(nan > INT_MIN);
  EXPECT_FALSE(nan >= 0);

  EXPECT_TRUE(RationalNumber("0.5") > 0);
  EXPECT_TRUE(RationalNumber("-0.5") < 0);
  EXPECT_TRUE(RationalNumber("-0") == 0);
  // The number lies outside the range of int, so it may not be narrowed for the comparison.
  EXPECT_TRUE(fraction("100000000000000000000") > INT_MAX);
}

// Cuts off towards zero, so -7/2 gives -3 and not -4. Values outside the range of int stop at its
// limits instead of wrapping.
TEST(RationalNumberTest, GetIntTruncatesAndSaturates) {
  EXPECT_EQ(fraction("7", "2").getInt(), 3);
  EXPECT_EQ(fraction("-7", "2").getInt(), -3);
  EXPECT_EQ(fraction("100000000000000000000").getInt(), INT_MAX);
  EXPECT_EQ(fraction("-100000000000000000000").getInt(), INT_MIN);
  EXPECT_EQ(RationalNumber(INT64_MAX).getInt(), INT_MAX);
  // Both terms are beyond 64 bits while the quotient is just under -1. Saturation must depend on
  // the quotient, not on the size of the terms.
  EXPECT_EQ(fraction("-100000000000000000001", "100000000000000000000").getInt(), -1);
  try {
    RationalNumber::NAN_VALUE.getInt();
    FAIL() << "no exception";
  } catch (const DivisionByZero& error) {
    // NaN has no int to return, so this call throws, unlike the arithmetic, which passes NaN on.
    EXPECT_STREQ(error.what(), "RationalNumber::getInt() called on NaN.");
  }
}

struct RoundingCase {
  const char* name;
  RationalNumber value;
  // Number of decimals kept. The value is scaled by that power of ten, rounded to an integer and
  // scaled back: 1/3 with 2 decimals is 33.33 hundredths, so HALF_UP gives 33/100 and UP gives
  // 34/100.
  int decimals;
  RoundingMode mode;
  RationalNumber expected;
};

// For negative values the modes separate: -5/2 becomes -3 with HALF_UP, UP and FLOOR, but -2 with
// DOWN and CEILING.
class RoundingTest : public ::testing::TestWithParam<RoundingCase> {};

// Plain equality is enough, as no row expects NaN. A value that already fits the decimals must
// come back unchanged in every mode, as 1/4 does with 2 decimals and UP.
TEST_P(RoundingTest, RoundsByMode) {
  const RoundingCase& c = GetParam();
  EXPECT_EQ(c.value.round(c.decimals, c.mode), c.expected);
}

// Each mode on a positive and a negative half, plus a value that is not a
// half, a value without fraction and values beyond the machine words.
INSTANTIATE_TEST_SUITE_P(
    Modes, RoundingTest,
    ::testing::Values(
        RoundingCase{"HalfUpPositive", fraction("5", "2"), 0, rounding::HALF_UP, RationalNumber(3)},
        RoundingCase{"AwayPositive", fraction("5", "2"), 0, rounding::UP, RationalNumber(3)},
        RoundingCase{"TruncatePositive", fraction("5", "2"), 0, rounding::DOWN, RationalNumber(2)},
        RoundingCase{"CeilingPositive", fraction("5", "2"), 0, rounding::CEILING, RationalNumber(3)},
        RoundingCase{"FloorPositive", fraction("5", "2"), 0, rounding::FLOOR, RationalNumber(2)},
        RoundingCase{"HalfUpNegative", fraction("-5", "2"), 0, rounding::HALF_UP, RationalNumber(-3)},
        RoundingCase{"AwayNegative", fraction("-5", "2"), 0, rounding::UP, RationalNumber(-3)},
        RoundingCase{"TruncateNegative", fraction("-5", "2"), 0, rounding::DOWN, RationalNumber(-2)},
        RoundingCase{"CeilingNegative", fraction("-5", "2"), 0, rounding::CEILING, RationalNumber(-2)},
        RoundingCase{"FloorNegative", fraction("-5", "2"), 0, rounding::FLOOR, RationalNumber(-3)},
        RoundingCase{"ThirdHalfUp", fraction("1", "3"), 2, rounding::HALF_UP, fraction("33", "100")},
        RoundingCase{"ThirdAway", fraction("1", "3"), 2, rounding::UP, fraction("34", "100")},
        RoundingCase{"NegativeThirdHalfUp", fraction("-1", "3"), 2, rounding::HALF_UP, fraction("-33", "100")},
        RoundingCase{"NegativeThirdFloor", fraction("-1", "3"), 2, rounding::FLOOR, fraction("-34", "100")},
        RoundingCase{"TwoThirdsHalfUp", fraction("2", "3"), 1, rounding::HALF_UP, fraction("7", "10")},
        RoundingCase{"BelowHalfStaysDown", fraction("249", "100"), 1, rounding::HALF_UP, fraction("5", "2")},
        RoundingCase{"ExactStays", fraction("1", "4"), 2, rounding::UP, fraction("1", "4")},
        RoundingCase{"HalfCentUp", RationalNumber("0.005"), 2, rounding::HALF_UP, RationalNumber("0.01")},
        RoundingCase{"ManyDecimals", fraction("1", "3"), 20, rounding::DOWN,
                     fraction("33333333333333333333", "100000000000000000000")},
        RoundingCase{"BigHalfUp", fraction("200000000000000000001", "2"), 0, rounding::HALF_UP,
                     fraction("100000000000000000001")},
        RoundingCase{"BigFloorNegative", fraction("-200000000000000000001", "2"), 0, rounding::FLOOR,
                     fraction("-100000000000000000001")},
        RoundingCase{"ScaledBeyondSixtyFourBits", RationalNumber(INT64_MAX), 18, rounding::HALF_UP,
                     RationalNumber(INT64_MAX)}),
    [](const auto& test) { return std::string(test.param.name); });

// Expected output text for a number, with the decimals, the rounding mode and the separator to
// use.
struct TextCase {
  const char* name;
  RationalNumber value;
  int decimals;
  RoundingMode mode;
  char separator;
  const char* expected;
};

class ToStringTest : public ::testing::TestWithParam<TextCase> {};

// Rounding and writing are checked together, since toString rounds to the requested decimals
// itself.
TEST_P(ToStringTest, WritesExactlyThatManyDecimals) {
  const TextCase& c = GetParam();
  EXPECT_EQ(c.value.toString(c.decimals, c.mode, c.separator), c.expected);
}

// Decimals are padded with zeros: 5/1000 with 3 decimals has the digit 5 and is written "0,005".
// The minus sign belongs to the rounded result, so -1/1000 with 2 decimals becomes "0.00" and not
// "-0.00". With 0 decimals the separator disappears as well. NaN is answered before the arguments
// are looked at, so even -1 decimals and mode 9 do not throw for it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToStringTest,
    ::testing::Values(TextCase{"Cents", fraction("1234", "100"), 2, rounding::HALF_UP, ',', "12,34"},
                      TextCase{"PaddedFraction", fraction("5", "1000"), 3, rounding::HALF_UP, ',', "0,005"},
                      TextCase{"PaddedNegative", fraction("-5", "1000"), 3, rounding::HALF_UP, ',', "-0,005"},
                      TextCase{"ZeroCents", RationalNumber(0), 2, rounding::HALF_UP, ',', "0,00"},
                      TextCase{"NoDecimalsRounds", fraction("5", "2"), 0, rounding::HALF_UP, '.', "3"},
                      TextCase{"NoDecimalsFloorNegative", fraction("-5", "2"), 0, rounding::FLOOR, '.', "-3"},
                      TextCase{"NegativeRoundedToZero", fraction("-1", "1000"), 2, rounding::HALF_UP, '.', "0.00"},
                      TextCase{"IntegerWithDecimals", RationalNumber(-42), 1, rounding::DOWN, '.', "-42.0"},
                      TextCase{"ManyDecimals", fraction("1", "3"), 25, rounding::HALF_UP, '.',
                               "0.3333333333333333333333333"},
                      TextCase{"BigValue", fraction("-123456789012345678901234567", "100"), 2, rounding::HALF_UP, ',',
                               "-1234567890123456789012345,67"},
                      TextCase{"NaN", RationalNumber::NAN_VALUE, 2, rounding::HALF_UP, ',', "NaN"},
                      TextCase{"NaNIgnoresBadArguments", RationalNumber::NAN_VALUE, -1, 9, ',', "NaN"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RationalNumberTest, BadRoundingArgumentsThrow) {
  const RationalNumber value("1.5");
  // The values just below and just above the accepted modes.
  for (const RoundingMode mode : {-1, 5}) {
    try {
      value.round(0, mode);
      FAIL() << "mode " << mode;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
    }
    EXPECT_THROW(value.toString(0, mode, '.'), std::runtime_error);
  }
  // A negative number of decimals raises a different type than a bad mode. std::invalid_argument
  // derives from std::logic_error, so a handler for std::runtime_error does not catch it.
  EXPECT_THROW(value.round(-1, 0), std::invalid_argument);
  EXPECT_THROW(value.toString(-1, 0, '.'), std::invalid_argument);
  // NaN is returned before the mode is checked, just as in toString, so a bad mode can go
  // unnoticed until a real number arrives.
  EXPECT_TRUE(RationalNumber::NAN_VALUE.round(0, 7).isNaN());
}

}  // namespace
}  // namespace kelbonrules_54_0
