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

INSTANTIATE_TEST_SUITE_P(CodePage, Utf8Utf16RoundTrip,
                         ::testing::Values(Utf8Case{"empty", "", u""}, Utf8Case{"ascii", "a\\b", u"a\\b"},
                                           Utf8Case{"umlauts", "M\xC3\xBCller \xE2\x82\xAC", u"M\u00FCller \u20AC"},
                                           Utf8Case{"beyondBmp", "\xF0\x9F\x98\x80", u"\U0001F600"},
                                           Utf8Case{"embeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}),
                         [](const auto& test) { return std::string(test.param.name); });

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

TEST(CodePage, AnsiIsWindows1252BothWays) {
  struct {
    std::string ansi;
    std::u16string utf16;
  } const cases[] = {
      {"plain", u"plain"},
      {"\xE4\xF6\xFC\xDF\xC4", u"\u00E4\u00F6\u00FC\u00DF\u00C4"},
      {"\x80 \x8A \x9F", u"\u20AC \u0160 \u0178"},                  // the block where 1252 differs from Latin-1
      {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},  // undefined: kept as C1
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
}

TEST(CodePage, Utf16ToAnsiReplacesWhatTheCodePageLacks) {
  struct {
    std::u16string utf16;
    char replacement;
    std::string ansi;
  } const cases[] = {
      {u"a\u0101b", '?', "a?b"},  // no best fit: a-macron does not become "a"
      {u"\u4E2D\u6587", '_', "__"},
      {u"x\U0001F600y", '_', "x_y"},  // one replacement for a surrogate pair
      {std::u16string(1, char16_t(0xDC00)), '?', "?"},
  };
  for (const auto& c : cases) {
    const auto ansi = utf16ToAnsi(c.utf16, c.replacement);
    ASSERT_TRUE(ansi);
    EXPECT_EQ(ansi.value->text, c.ansi);
    EXPECT_TRUE(ansi.value->replaced);
  }
}

TEST(CodePage, LongTextsConvertCompletely) {
  // Longer than the converter's internal buffer, with a replacement in the middle.
  const std::u16string wide = std::u16string(3000, u'\u00E4') + u"\u0101" + std::u16string(3000, u'e');
  const auto ansi = utf16ToAnsi(wide);
  ASSERT_TRUE(ansi);
  EXPECT_EQ(ansi.value->text, std::string(3000, '\xE4') + "?" + std::string(3000, 'e'));
  const auto utf8 = utf16ToUtf8(wide);
  ASSERT_TRUE(utf8);
  EXPECT_EQ(*utf8ToUtf16(*utf8.value).value, wide);
}

}  // namespace
}  // namespace kamso::platform
