/*
 * Checks the conversions between values and text in both directions. Floating-point values are
 * written with a decimal comma, whatever the global locale says, and read with comma or point.
 * Integers are read strictly, without blanks or overflow, floating-point texts more loosely. A
 * text that cannot be read throws boost::bad_lexical_cast, or gives the passed default through
 * fromStringOrDefault.
 */
#include "util/TextConversion.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace vimo::util {
namespace {

TEST(TextConversionTest, WritingIntegersAndBooleans) {
  EXPECT_EQ(toString<int>(-42), "-42");
  EXPECT_EQ(toString(1234567), "1234567");
  EXPECT_EQ(toString<short>(-32768), "-32768");
  EXPECT_EQ(toString<unsigned short>(65535), "65535");
  EXPECT_EQ(toString<unsigned int>(4294967295u), "4294967295");
  // This value and the 20-digit maximum below need a long of 64 bits.
  EXPECT_EQ(toString<long>(-9000000000L), "-9000000000");
  EXPECT_EQ(toString<unsigned long>(std::numeric_limits<unsigned long>::max()), "18446744073709551615");
  EXPECT_EQ(toString<long long>(std::numeric_limits<long long>::min()), "-9223372036854775808");
  EXPECT_EQ(toString<unsigned long long>(18446744073709551615ull), "18446744073709551615");
  EXPECT_EQ(toString<std::size_t>(12), "12");
  EXPECT_EQ(toString<bool>(true), "true");
  EXPECT_EQ(toString<bool>(false), "false");
}

// The written text does not depend on the global locale.
TEST(TextConversionTest, WritingIgnoresTheGlobalLocale) {
  struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return '\''; }
    std::string do_grouping() const override { return "\3"; }
    char do_decimal_point() const override { return '#'; }
  };
  // The locale owns the facet and deletes it, so no delete follows. Streams created from now on
  // would print 1'234'567 unless they are given another locale.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
  EXPECT_EQ(toString<int>(1234567), "1234567");
  EXPECT_EQ(toString<double>(1234567.25), "1234567,25");
  // Put back so that later tests in this process do not inherit the grouping. The EXPECT macros
  // carry on after a failure and so reach this line; an ASSERT would return before it.
  std::locale::global(previous);
}

TEST(TextConversionTest, WritingFloatingPointWithComma) {
  // A float is written with four significant digits: 3.14159 gives 3,142, and 1234567 with its
  // seven digits needs an exponent.
  EXPECT_EQ(toString<float>(3.14159f), "3,142");
  EXPECT_EQ(toString<float>(1234567.0f), "1,235e+06");
  EXPECT_EQ(toString<double>(0.1), "0,1");
  EXPECT_EQ(toString<double>(1234567.25), "1234567,25");
  EXPECT_EQ(toString<double>(-2.5), "-2,5");
  EXPECT_EQ(toString<double>(1e20), "1e+20");
}

TEST(TextConversionTest, HexStringsHaveTheWidthOfTheirType) {
  // Each byte of the type gives two digits, so 0xAB is "AB" in 8 bits and "00ab" in 16.
  EXPECT_EQ(toHexString(std::uint8_t{0xAB}, true), "AB");
  EXPECT_EQ(toHexString(std::uint8_t{0x05}, false), "05");
  EXPECT_EQ(toHexString(std::uint16_t{0xAB}, false), "00ab");
  EXPECT_EQ(toHexString(std::uint32_t{0xDEADBEEF}, false), "deadbeef");
  EXPECT_EQ(toHexString(std::uint64_t{1}, true), "0000000000000001");
  EXPECT_EQ(toHexString(0xFFFFFFFFFFul, true), "000000FFFFFFFFFF");
  EXPECT_EQ(toHexString(0x1234567890ABCDEFull, false), "1234567890abcdef");
}

TEST(TextConversionTest, FormatFixed) {
  EXPECT_EQ(formatFixed(2.5, 2), "2,50");
  // The sign stays although the value rounds to zero.
  EXPECT_EQ(formatFixed(-0.125, 0), "-0");
  EXPECT_EQ(formatFixed(1234.5678, 3), "1234,568");
}

// A fixed buffer of 256 bytes would be cut or overrun here; the text has the
// length the value needs.
TEST(TextConversionTest, FormatFixedNeitherTruncatesNorOverflows) {
  const std::string huge = formatFixed(1e300, 2);
  // 1e300 has 301 digits before the comma; the comma and two decimals make 304 characters.
  EXPECT_EQ(huge.size(), 301u + 3u);
  EXPECT_EQ(huge.substr(0, 1), "1");
  EXPECT_EQ(huge.substr(huge.size() - 3), ",00");

  const std::string manyDecimals = formatFixed(1.0 / 3.0, 400);
  EXPECT_EQ(manyDecimals.size(), 402u);
  EXPECT_EQ(manyDecimals.substr(0, 6), "0,3333");

  const std::string maximum = formatFixed(-std::numeric_limits<double>::max(), 50);
  // Sign, 309 digits, comma and 50 decimals: 361 characters.
  EXPECT_EQ(maximum.size(), 1u + 309u + 1u + 50u);
}

TEST(TextConversionTest, FormatCutsToTheMaximumLength) {
  EXPECT_EQ(format(5, "%d", 1234567), "12345");
  EXPECT_EQ(format(10, "%s", ""), "");
  EXPECT_EQ(format(10, "%s-%02d", "ab", 7), "ab-07");
  EXPECT_EQ(format(0, "%d", 1), "");
  // One more for a terminating zero would turn the largest size into 0.
  EXPECT_EQ(format(std::numeric_limits<std::size_t>::max(), "%d", 42), "42");  // no wrap of the size
  const char* noFormat = nullptr;
  EXPECT_EQ(format(10, noFormat, 1), "");
}

TEST(TextConversionTest, ReadingIntegers) {
  EXPECT_EQ(fromString<int>("+17"), 17);
  EXPECT_EQ(fromString<int>("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_EQ(fromString<long>("-2147483648"), -2147483648L);
  EXPECT_EQ(fromString<long>("2147483647"), 2147483647L);
  EXPECT_EQ(fromString<long long>("-9223372036854775808"), std::numeric_limits<long long>::min());
  EXPECT_EQ(fromString<unsigned int>("4294967295"), 4294967295u);
  EXPECT_EQ(fromString<unsigned long long>("18446744073709551615"), 18446744073709551615ull);
  EXPECT_EQ(fromString<unsigned int>("+5"), 5u);

  // Two of these lie one past either end of the 32-bit range, 2147483647 + 1 and -2147483648 - 1.
  // A text with blanks, a hex prefix or a bare sign is refused as a whole rather than read in
  // part.
  for (const char* text : {" 17", "17 ", "", "2147483648", "-2147483649", "1.5", "0x10", "1 000", "+", "-"}) {
    EXPECT_THROW(fromString<int>(text), boost::bad_lexical_cast) << text;
  }
  // long keeps the signed 32-bit range of the texts it reads.
  for (const char* text : {"2147483648", "-2147483649", "9000000000"}) {
    EXPECT_THROW(fromString<long>(text), boost::bad_lexical_cast) << text;
  }
  EXPECT_THROW(fromString<long long>("9223372036854775808"), boost::bad_lexical_cast);
  EXPECT_THROW(fromString<unsigned int>("4294967296"), boost::bad_lexical_cast);
  EXPECT_THROW(fromString<unsigned long long>("18446744073709551616"), boost::bad_lexical_cast);
}

TEST(TextConversionTest, UnsignedTargetsRejectASign) {
  // The C library's strtoul accepts "-1" and wraps it to the largest value, so a sign has to be
  // ruled out separately. "-0" is refused too, although 0 would fit.
  for (const char* text : {"-1", "  -1", "-0"}) {
    EXPECT_THROW(fromString<unsigned int>(text), boost::bad_lexical_cast) << text;
    EXPECT_THROW(fromString<unsigned long long>(text), boost::bad_lexical_cast) << text;
  }
  EXPECT_EQ(fromStringOrDefault<unsigned int>("-1", 7), 7u);
  try {
    // The loop above already requires the throw; this call looks at the types the exception
    // carries.
    fromString<unsigned int>("-1");
  } catch (const boost::bad_lexical_cast& e) {
    EXPECT_EQ(e.source_type(), typeid(std::string));
    EXPECT_EQ(e.target_type(), typeid(unsigned int));
  }
}

TEST(TextConversionTest, ReadingYesNoWords) {
  for (const char* text : {"true", "YES", "JA", "Ok", "1"}) EXPECT_TRUE(fromString<bool>(text)) << text;
  for (const char* text : {"false", "No", "Nein", "0"}) EXPECT_FALSE(fromString<bool>(text)) << text;
  // Upper and lower case do not matter for the words above, but blanks are not trimmed, so " ja"
  // fails.
  for (const char* text : {" ja", "wahr", "", "2"}) {
    EXPECT_THROW(fromString<bool>(text), boost::bad_lexical_cast) << text;
  }
  EXPECT_TRUE(fromStringOrDefault<bool>("vielleicht", true));
  EXPECT_TRUE(isTrue("1"));
  EXPECT_TRUE(isTrue("Ja"));
  // An unknown word is false for isTrue, where fromString throws.
  EXPECT_FALSE(isTrue("wahr"));
  EXPECT_FALSE(isTrue(" ja"));
}

TEST(TextConversionTest, ReadingFloatingPoint) {
  EXPECT_DOUBLE_EQ(fromString<double>("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(fromString<double>("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(fromString<double>(" -,5 "), -0.5);
  EXPECT_DOUBLE_EQ(fromString<double>("+ 2"), 2.0);
  EXPECT_FLOAT_EQ(fromString<float>("0,25"), 0.25f);
  // Digit grouping is not understood: "1.000,5" has two separators and is refused rather than read
  // as 1000.5 or cut to 1.
  for (const char* text : {"1.000,5", "nan", "", "1,2,3", "abc"}) {
    EXPECT_THROW(fromString<double>(text), boost::bad_lexical_cast) << text;
  }
  EXPECT_DOUBLE_EQ(fromStringOrDefault<double>("1.000,5", -1.0), -1.0);
}

TEST(TextConversionTest, PrepareNumberText) {
  // Outer blanks, a plus and blanks after a minus are dropped, and a 0 is put before a rest that
  // starts with no digit: " - ,5" is a minus and ",5", which gives "-0,5". Nothing is validated:
  // in "--1" the first minus is the sign and the rest "-1" gets the 0, hence "-0-1". A blank text
  // stays empty instead of becoming 0.
  const struct {
    const char* text;
    const char* prepared;
  } cases[] = {
      {" - ,5", "-0,5"}, {"+", "0"},      {"  ", ""},     {"", ""},        {"-", "-0"},
      {" +12 ", "12"},   {"abc", "0abc"}, {"-\t7", "-7"}, {"--1", "-0-1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(prepareNumberText(c.text), c.prepared) << c.text;
  }
  EXPECT_EQ(decimalComma(), ",");
  EXPECT_EQ(decimalPoint(), ".");
}

}  // namespace
}  // namespace vimo::util
