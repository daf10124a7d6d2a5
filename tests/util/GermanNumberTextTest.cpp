/*
 * Checks text functions for numbers in German notation, with a comma before the decimals and dots
 * between thousands, and the conversions from such text to floating-point and integer values. The
 * formatting and testing functions are driven by tables of literals, the parsers by single calls
 * that include the limits of their result types. Malformed text gives zero or comes back in a
 * defined form; no test expects an exception. One test changes the process-wide locale and has to
 * put it back.
 */
#include "util/GermanNumberText.hpp"

#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include <gtest/gtest.h>

namespace vimo::util {
namespace {

struct TextCase {
  const char* text;
  const char* expected;
};

// Dots go only into the part before the comma, so "1234,5678" keeps its four decimals together.
// Blanks and a plain prefix before the sign are dropped, as "x-1234" shows, while text with two
// commas is returned unchanged.
TEST(GermanNumberTextTest, GroupThousands) {
  const TextCase cases[] = {
      {"1234567,89", "1.234.567,89"},
      {"-1234", "-1.234"},
      {"+12345", "+12.345"},
      {"123", "123"},
      {"1234,5678", "1.234,5678"},
      {"x-1234", "-1.234"},
      {"", ""},
      {"123456", "123.456"},
      {",5", ",5"},
      {"1,2,3456", "1,2,3456"},
      {" 1234 ", "1.234"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(groupThousands(c.text), c.expected) << c.text;
  }
}

// Leading zeros are removed until one digit is left before the comma, so "-000,5" becomes "-0,5".
// Missing digits count as zero, which turns "" into "0" and "-" into "-0". A plus sign and blanks
// vanish; existing thousands dots stay.
TEST(GermanNumberTextTest, NormalizeDecimal) {
  const TextCase cases[] = {
      {"0012,50", "12,50"}, {"-000,5", "-0,5"},       {"000", "0"},   {"", "0"},        {" +7 ", "7"},
      {"-", "-0"},          {"1.234,50", "1.234,50"}, {"0,0", "0,0"}, {"- 012", "-12"}, {"100", "100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalizeDecimal(c.text), c.expected) << c.text;
  }
}

TEST(GermanNumberTextTest, SignsAndPadding) {
  EXPECT_EQ(padNumber("5", 2), "05");
  // The width counts digits without the sign: "-5" with width 3 gives "-005", four characters.
  // Longer numbers are not cut.
  EXPECT_EQ(padNumber("-5", 3), "-005");
  EXPECT_EQ(padNumber("+5", 2), "05");
  EXPECT_EQ(padNumber("12345", 2), "12345");
  EXPECT_EQ(padNumber("", 2), "00");
  EXPECT_EQ(padNumber(" 7 ", 5), "00007");
  EXPECT_EQ(zeroPadUnsigned("-7", 3), "007");
  EXPECT_EQ(normalizeSigned("  - 42"), "-42");
  EXPECT_EQ(normalizeSigned("+42"), "42");
  EXPECT_EQ(unsignedPart("+"), "0");
  EXPECT_EQ(unsignedPart(" - 3 "), "3");
  EXPECT_EQ(removeSign(" -  3 "), "3");
  // Just one sign is taken off, so a second one survives as part of the rest.
  EXPECT_EQ(removeSign("--3"), "-3");
}

// A decimal may lack digits on either side of the comma, or altogether: "+" and "," both pass
// isDecimal although they hold no digit. Thousands dots and exponents are refused. hasTwoDecimals
// needs exactly two digits after a comma, so a plain "12" fails it.
TEST(GermanNumberTextTest, Tests) {
  const struct {
    const char* text;
    bool integer, decimal, twoDecimals;
  } cases[] = {
      {" 42 ", true, true, false},  {"- 42", true, true, false}, {"+", false, true, false},
      {"4,2", false, true, false},  {"-,5", false, true, false}, {"1,2,3", false, false, false},
      {"1.5", false, false, false}, {"", false, false, false},   {"12,50", false, true, true},
      {"12,5", false, true, false}, {"12", true, true, false},   {"-12,50 ", false, true, true},
      {",", false, true, false},    {",50", false, true, true},  {"1e5", false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isInteger(c.text), c.integer) << c.text;
    EXPECT_EQ(isDecimal(c.text), c.decimal) << c.text;
    EXPECT_EQ(hasTwoDecimals(c.text), c.twoDecimals) << c.text;
  }
}

TEST(GermanNumberTextTest, ParseDecimal) {
  EXPECT_DOUBLE_EQ(parseDecimal("1,5"), 1.5);
  // A thousands dot makes the text invalid for the parser, and the result is 0 instead of the
  // leading 1. Grouped text must lose its dots before it is parsed.
  EXPECT_DOUBLE_EQ(parseDecimal("1.234,5"), 0.0);
  EXPECT_DOUBLE_EQ(parseDecimal(" -,25 "), -0.25);
  EXPECT_DOUBLE_EQ(parseDecimal("+"), 0.0);
  EXPECT_DOUBLE_EQ(parseDecimal("- 12"), -12.0);
  EXPECT_DOUBLE_EQ(parseDecimal("abc"), 0.0);
  EXPECT_FLOAT_EQ(parseDecimalAsFloat("2,5"), 2.5f);
  // 1 followed by 50 zeros fits a double but exceeds the float range, which ends near 3.4e38. The
  // narrowing has to give infinity with the right sign.
  EXPECT_EQ(parseDecimalAsFloat("1" + std::string(50, '0')), std::numeric_limits<float>::infinity());
  EXPECT_EQ(parseDecimalAsFloat("-1" + std::string(50, '0')), -std::numeric_limits<float>::infinity());
}

TEST(GermanNumberTextTest, ParseDecimalFollowsTheGlobalDecimalPoint) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The new locale takes ownership of the facet, so nothing deletes it here. The global locale
  // belongs to the whole process and must be restored below, or later tests would run with a comma
  // as decimal point.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
  EXPECT_EQ(localeDecimalPoint(), ",");
  EXPECT_DOUBLE_EQ(parseDecimal("1,5"), 1.5);
  std::locale::global(previous);
  EXPECT_EQ(localeDecimalPoint(), ".");
}

// Decimals are cut off towards zero, so "-12,7" gives -12 and "-,5" gives 0. Text that is no
// decimal gives 0, so the caller can't tell it from a real zero.
TEST(GermanNumberTextTest, ParseDecimalAsInt64) {
  EXPECT_EQ(parseDecimalAsInt64("-12,7"), -12);
  EXPECT_EQ(parseDecimalAsInt64("+42"), 42);
  EXPECT_EQ(parseDecimalAsInt64("1e5"), 0);
  EXPECT_EQ(parseDecimalAsInt64("-,5"), 0);
  EXPECT_EQ(parseDecimalAsInt64(" 9223372036854775807 "), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(parseDecimalAsInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // Held at the limits, not wrapped.
  EXPECT_EQ(parseDecimalAsInt64("99999999999999999999"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(parseDecimalAsInt64("-99999999999999999999,5"), std::numeric_limits<std::int64_t>::min());
}

// Reading skips leading white space, takes one sign and stops at the first character that is no
// digit: "12.5" gives 12, and "- 5" gives 0 because the blank follows the sign. Values outside 32
// bits are held at the nearest limit, for toLong as well, whatever the width of long.
TEST(GermanNumberTextTest, ToIntAndToLongReadTheLeadingIntegerWithin32Bits) {
  const struct {
    const char* text;
    long value;
  } cases[] = {
      {"42", 42},
      {"  -17abc", -17},
      {"\t+8", 8},
      {"abc", 0},
      {"", 0},
      {"- 5", 0},
      {"12.5", 12},
      {"2147483647", 2147483647L},
      {"-2147483648", -2147483648L},
      {"2147483648", 2147483647L},
      {"-9999999999999999999999", -2147483648L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toInt(c.text), c.value) << c.text;
    EXPECT_EQ(toLong(c.text), c.value) << c.text;
  }
}

TEST(GermanNumberTextTest, DigitSum) {
  EXPECT_EQ(utf8str::digitSum("a1b2c3"), 6u);
  // The literal is split because a hex escape takes in all hex digits that follow, so the 9 would
  // join it. Neither the two-byte letter nor the invalid byte FF adds to the sum: 9 + 9 = 18.
  EXPECT_EQ(utf8str::digitSum("\xC3\xA4"
                              "9\xFF"
                              "9"),
            18u);
  EXPECT_EQ(utf8str::digitSum("none"), 0u);
}

}  // namespace
}  // namespace vimo::util
