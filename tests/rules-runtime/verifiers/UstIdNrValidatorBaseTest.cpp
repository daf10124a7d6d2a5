/*
 * Pins down the static helpers of the validator base: strict number reading that answers nullopt
 * instead of throwing or cutting off, the digit sums with doubling, and the digits-only test. The
 * cases sit on the edges of each range, one value inside and one outside.
 */
#include "rules-runtime/verifiers/UstIdNrValidatorBase.hpp"

#include <optional>

#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

using Base = UstIdNrValidatorBase;

TEST(UstIdNrValidatorBase, ReadsSignedDigitsWithinTheRange) {
  EXPECT_EQ(Base::readInt("0042"), 42);
  EXPECT_EQ(Base::readInt("+1"), 1);
  EXPECT_EQ(Base::readInt("-07"), -7);
  EXPECT_EQ(Base::readInt("2147483647"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so a negated literal would
  // have a wider type.
  EXPECT_EQ(Base::readInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(Base::readInt64("9223372036854775807"), 9223372036854775807L);
  EXPECT_EQ(Base::readInt64("-9223372036854775808"), -9223372036854775807L - 1);
  EXPECT_EQ(Base::readUnsigned("4294967295"), 4294967295U);
  // A minus sign is refused for the unsigned type only when the value is not zero; compare "-5"
  // below.
  EXPECT_EQ(Base::readUnsigned("-0"), 0U);
}

TEST(UstIdNrValidatorBase, RefusesEverythingElse) {
  for (const char* text : {"", "+", "-", " 1", "1 ", "1.234", "1,234", "--1", "+-1", "0x1", "1A", "2147483648",
                           "-2147483649", "99999999999999999999"}) {
    EXPECT_EQ(Base::readInt(text), std::nullopt) << '"' << text << '"';
  }
  EXPECT_EQ(Base::readInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(Base::readInt64("-9223372036854775809"), std::nullopt);
  EXPECT_EQ(Base::readUnsigned("4294967296"), std::nullopt);
  EXPECT_EQ(Base::readUnsigned("-5"), std::nullopt);
}

TEST(UstIdNrValidatorBase, DoublesToTheCrossSum) {
  // Indexed by the digit: 7 doubles to 14, whose cross sum is 1 + 4 = 5.
  const int expected[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
  for (int d = 0; d <= 9; ++d) {
    EXPECT_EQ(Base::crossSumOfDoubled(d), expected[d]) << d;
  }
  // The flag says whether the first digit is doubled. With true, 1 and 3 double, giving 14; with
  // false, 2 and 4 double, giving 16.
  EXPECT_EQ(Base::alternateDoubledSum("1234", true), 2 + 2 + 6 + 4);
  EXPECT_EQ(Base::alternateDoubledSum("1234", false), 1 + 4 + 3 + 8);
}

TEST(UstIdNrValidatorBase, AllDigitsNeedsAtLeastOne) {
  EXPECT_TRUE(Base::allDigits("0123456789"));
  EXPECT_FALSE(Base::allDigits(""));
  EXPECT_FALSE(Base::allDigits("12a4"));
  // The two bytes are one digit in UTF-8, but only ASCII digits count.
  EXPECT_FALSE(Base::allDigits("\xD9\xA1"));  // ARABIC-INDIC DIGIT ONE
}

}  // namespace
}  // namespace kelbonrules_54_0
