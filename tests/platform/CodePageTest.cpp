/*
 * Checks the conversions between UTF-8, UTF-16 and the ANSI code page in both directions, on valid
 * and on damaged text. Valid text must survive the round trip unchanged, embedded NULs included.
 * Undecodable bytes become U+FFFD in UTF-16, while an unpaired surrogate becomes U+FFFD in UTF-8
 * but a replacement character of the caller's choice in ANSI text, where a flag reports it.
 * Damaged input is therefore still a successful result, so the tests look at the value and not at
 * an error.
 */
#include "platform/CodePage.hpp"

#include <string>

#include <gtest/gtest.h>

namespace kamso::platform {
namespace {

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

class Utf8Utf16RoundTrip : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Utf16RoundTrip, ConvertsBothWays) {
  const auto& c = GetParam();
  const auto wide = utf8ToUtf16(c.utf8);
  ASSERT_TRUE(wide);
  EXPECT_EQ(*wide.value, c.utf16);
  const auto narrow = utf16ToUtf8(c.utf16);
  ASSERT_TRUE(narrow);
  EXPECT_EQ(*narrow.value, c.utf8);
}

// The embedded NUL needs explicit lengths, as a literal alone would end at it. U+1F600 lies beyond
// 16 bits: four UTF-8 bytes on one side, the surrogate pair D83D DE00 on the other.
INSTANTIATE_TEST_SUITE_P(CodePage, Utf8Utf16RoundTrip,
                         ::testing::Values(Utf8Case{"empty", "", u""}, Utf8Case{"ascii", "a\\b", u"a\\b"},
                                           Utf8Case{"umlauts", "M\xC3\xBCller \xE2\x82\xAC", u"M\u00FCller \u20AC"},
                                           Utf8Case{"beyondBmp", "\xF0\x9F\x98\x80", u"\U0001F600"},
                                           Utf8Case{"embeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}),
                         [](const auto& test) { return std::string(test.param.name); });

// In C3 28 C3 A4 just the first byte is replaced: the "(" after it is kept and decoding resumes
// there, so the following ä comes out whole.
TEST(CodePage, Utf8ToUtf16ReplacesEachUndecodableByte) {
  struct {
    std::string utf8;
    std::u16string utf16;
  } const cases[] = {
      {"a\xFF"
       "b",
       u"a\uFFFDb"},
      {"\xC3", u"\uFFFD"},                  // cut off by the end
      {"\x80\x80x", u"\uFFFD\uFFFDx"},      // continuation bytes without lead
      {"\xC3(\xC3\xA4", u"\uFFFD(\u00E4"},  // lead byte without continuation
  };
  for (const auto& c : cases) {
    const auto wide = utf8ToUtf16(c.utf8);
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide.value, c.utf16) << c.utf8;
  }
}

TEST(CodePage, Utf16ToUtf8ReplacesUnpairedSurrogates) {
  const std::u16string loneHigh = u"a" + std::u16string(1, char16_t(0xD83D)) + u"b";
  const std::u16string loneLowAtEnd = u"a" + std::u16string(1, char16_t(0xDE00));
  EXPECT_EQ(*utf16ToUtf8(loneHigh).value,
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(*utf16ToUtf8(loneLowAtEnd).value, "a\xEF\xBF\xBD");
}

// The file functions' code page is UTF-8 here, as the system names files.
TEST(CodePage, AnsiIsUtf8BothWays) {
  struct {
    std::string ansi;
    std::u16string utf16;
  } const cases[] = {
      {"plain", u"plain"},
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84", u"\u00E4\u00F6\u00FC\u00DF\u00C4"},
      {"\xE2\x82\xAC \xC5\x82 \xE4\xB8\xAD", u"\u20AC \u0142 \u4E2D"},  // beyond every single-byte code page
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
  };
  for (const auto& c : cases) {
    const auto wide = ansiToUtf16(c.ansi);
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide.value, c.utf16) << c.ansi;
    const auto back = utf16ToAnsi(c.utf16);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value->text, c.ansi);
    EXPECT_FALSE(back.value->replaced) << c.ansi;
  }
  EXPECT_EQ(*ansiToUtf16("a\xE4").value, u"a\uFFFD");  // a byte of a single-byte code page is no UTF-8
}

TEST(CodePage, Utf16ToAnsiReplacesOnlyUnpairedSurrogates) {
  const char16_t high = 0xD83D;
  const char16_t low = 0xDE00;
  struct {
    std::u16string utf16;
    char replacement;
    std::string ansi;
  } const cases[] = {
      {u"a" + std::u16string(1, high) + u"b", '_', "a_b"},
      {u"a" + std::u16string(1, low), '?', "a?"},
      {std::u16string(1, low) + std::u16string(1, high), '_', "__"},
  };
  // A low surrogate before a high one is no pair, so the third case gives two replacements.
  for (const auto& c : cases) {
    const auto ansi = utf16ToAnsi(c.utf16, c.replacement);
    ASSERT_TRUE(ansi);
    EXPECT_EQ(ansi.value->text, c.ansi);
    EXPECT_TRUE(ansi.value->replaced);
  }
}

// The 3000 ä take 6000 bytes in UTF-8, so with the "?" and 3000 e the result has 9001 bytes from
// 6001 units. Without a second argument the replacement is "?".
TEST(CodePage, LongTextsConvertCompletely) {
  // Longer than the converter's internal buffer, with a replacement in the middle.
  const std::u16string wide =
      std::u16string(3000, u'\u00E4') + std::u16string(1, char16_t(0xDC00)) + std::u16string(3000, u'e');
  const auto ansi = utf16ToAnsi(wide);
  ASSERT_TRUE(ansi);
  std::string expected;
  for (int i = 0; i < 3000; ++i) expected += "\xC3\xA4";
  EXPECT_EQ(ansi.value->text, expected + "?" + std::string(3000, 'e'));
  const std::u16string valid = std::u16string(3000, u'\u00E4') + std::u16string(3000, u'e');
  const auto utf8 = utf16ToUtf8(valid);
  ASSERT_TRUE(utf8);
  EXPECT_EQ(*utf8ToUtf16(*utf8.value).value, valid);
}

}  // namespace
}  // namespace kamso::platform
