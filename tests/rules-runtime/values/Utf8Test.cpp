/*
 * Tests UTF-8 handling at the level of bytes and code points. decodeAt is the base: it reads one
 * sequence at a cursor, moves the cursor past it and returns a validity flag with the code point.
 * length and substring count in code points and each have their own answer to malformed bytes.
 * writeCodePoint goes the opposite way, and a round trip through decodeAt ties the two together.
 */
#include "rules-runtime/values/Utf8.hpp"

#include <cstdint>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

// The literal is split because a hex escape takes in all hex digits that follow, and "e" is one;
// unsplit, \x9F would swallow it.
const std::string kGruesse =
    "Gr\xC3\xBC\xC3\x9F"
    "e";  // "Grüße", 7 bytes

// The name becomes part of the test name, so it has to be unique and made of letters and digits.
struct DecodeCase {
  const char* name;
  std::string bytes;
  bool valid;
  std::uint32_t codePoint;
  std::uint64_t cursorAfter;
};

class DecodeAtTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeAtTest, DecodesOneSequence) {
  const DecodeCase& c = GetParam();
  std::uint64_t cursor = 0;
  const auto [valid, codePoint] = utf8::decodeAt(c.bytes, cursor);
  EXPECT_EQ(valid, c.valid);
  // For malformed input only the flag is checked. The zeros in those rows are never compared, so
  // they promise nothing about the code point or cursor.
  if (c.valid) {
    EXPECT_EQ(codePoint, c.codePoint);
    EXPECT_EQ(cursor, c.cursorAfter);
  }
}

// For "\xC3\xBC" the payload bits are 3 and 0x3C, giving 3 * 64 + 0x3C = 0xFC. The bad rows
// include forms whose bits would add up but which are forbidden: overlong encodings, a surrogate
// (U+D800) and a value just above 0x10FFFF.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeAtTest,
                         ::testing::Values(DecodeCase{"Ascii", "A", true, 0x41, 1},
                                           DecodeCase{"TwoBytes", "\xC3\xBC", true, 0xFC, 2},
                                           DecodeCase{"ThreeBytes", "\xE2\x82\xAC", true, 0x20AC, 3},
                                           DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", true, 0x1F600, 4},
                                           DecodeCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", true, 0x10FFFF, 4},
                                           DecodeCase{"Overlong", "\xC0\x80", false, 0, 0},
                                           DecodeCase{"OverlongThree", "\xE0\x80\xAF", false, 0, 0},
                                           DecodeCase{"Surrogate", "\xED\xA0\x80", false, 0, 0},
                                           DecodeCase{"NoContinuation", "\xC3\x41", false, 0, 0},
                                           DecodeCase{"AboveUnicode", "\xF4\x90\x80\x80", false, 0, 0},
                                           DecodeCase{"ContinuationAsLead", "\x80", false, 0, 0},
                                           DecodeCase{"FiveByteLead", "\xF8\x88\x80\x80\x80", false, 0, 0},
                                           DecodeCase{"Truncated", "\xE2\x82", false, 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// A cursor exactly at the end and one far beyond it are treated alike: no code point, and the
// cursor becomes npos.
TEST(Utf8Test, DecodeAtEndSetsNpos) {
  std::uint64_t cursor = 1;
  EXPECT_FALSE(utf8::decodeAt("A", cursor).first);
  EXPECT_EQ(cursor, utf8::npos);
  cursor = 5;
  EXPECT_FALSE(utf8::decodeAt("A", cursor).first);
  EXPECT_EQ(cursor, utf8::npos);
}

TEST(Utf8Test, DecodeAtWalksAText) {
  // Byte 2 is the start of "ü", after "G" and "r". Two sequences of two bytes each move the cursor
  // to 4 and then to 6, where "e" is still unread.
  std::uint64_t cursor = 2;
  EXPECT_EQ(utf8::decodeAt(kGruesse, cursor), std::make_pair(true, std::uint32_t{0xFC}));
  EXPECT_EQ(utf8::decodeAt(kGruesse, cursor), std::make_pair(true, std::uint32_t{0xDF}));
  EXPECT_EQ(cursor, 6u);
}

TEST(Utf8Test, LengthCountsCodePointsOrFallsBackToBytes) {
  EXPECT_EQ(utf8::length(""), 0);
  EXPECT_EQ(utf8::length(kGruesse), 5);
  EXPECT_EQ(utf8::length("ab\xFF"
                         "cd"),
            5);
  // The fallback covers the whole text: three bytes give 3, although the intact "ü" would count as
  // one code point.
  EXPECT_EQ(utf8::length("\xC3\xBC\xC3"), 3);  // truncated last sequence
}

// Start and count are code points, not bytes.
struct SubstringCase {
  std::string text;
  std::uint64_t start;
  std::uint64_t count;
  std::string expected;
};

class SubstringTest : public ::testing::TestWithParam<SubstringCase> {};

TEST_P(SubstringTest, CutsByCodePoint) {
  const SubstringCase& c = GetParam();
  EXPECT_EQ(utf8::substring(c.text, c.start, c.count), c.expected);
}

// Start 2 and count 2 cut bytes 2 to 5 of the seven. A count that is too large stops at the end,
// and a start behind the end gives "". The first malformed byte reached ends the result with
// U+FFFD and drops the rest, even if it lies before the start: "a\xFF..." from 2 yields the
// replacement alone. In "abc\xFF" the cut is complete before the bad byte, so it has no effect.
INSTANTIATE_TEST_SUITE_P(Cases, SubstringTest,
                         ::testing::Values(SubstringCase{kGruesse, 2, 2, "\xC3\xBC\xC3\x9F"},
                                           SubstringCase{kGruesse, 0, 5, kGruesse},
                                           SubstringCase{kGruesse, 3, 100,
                                                         "\xC3\x9F"
                                                         "e"},
                                           SubstringCase{kGruesse, 1, utf8::npos,
                                                         "r\xC3\xBC\xC3\x9F"
                                                         "e"},
                                           SubstringCase{kGruesse, 9, 2, ""}, SubstringCase{kGruesse, 1, 0, ""},
                                           SubstringCase{"", 0, 3, ""},
                                           SubstringCase{"ab\xFF"
                                                         "cd",
                                                         0, 5, "ab\xEF\xBF\xBD"},
                                           SubstringCase{"a\xFF"
                                                         "bcd",
                                                         2, 2, "\xEF\xBF\xBD"},
                                           SubstringCase{"abc\xFF", 0, 2, "ab"}));

TEST(Utf8Test, WriteCodePointPicksTheShortestForm) {
  std::ostringstream out;
  // These are the values on either side of each length change, plus the largest code point; they
  // take 1, 1, 2, 2, 3, 3, 4 and 4 bytes.
  for (std::uint32_t cp : {0x41u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
    utf8::writeCodePoint(out, cp);
  }
  EXPECT_EQ(out.str(), "A\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
}

TEST(Utf8Test, WrittenCodePointsDecodeBack) {
  for (std::uint32_t cp : {0x0u, 0x41u, 0xE9u, 0x20ACu, 0xFFFDu, 0x1F600u}) {
    std::ostringstream out;
    utf8::writeCodePoint(out, cp);
    std::uint64_t cursor = 0;
    EXPECT_EQ(utf8::decodeAt(out.str(), cursor), std::make_pair(true, cp));
    // The cursor must reach the end, which shows that no extra bytes were written. This also holds
    // for code point 0, which is one real zero byte.
    EXPECT_EQ(cursor, out.str().size());
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
