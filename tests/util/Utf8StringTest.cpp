/*
 * Checks functions that walk UTF-8 text by code point. Counts, such as a length or a padding
 * width, are in code points, while positions are byte offsets, with npos for the end or for
 * nothing found. Sets of characters are matched by code point, so a multi-byte character matches
 * as a whole or not at all. Undecodable bytes run through many cases because the functions treat
 * them differently: some keep the byte, some write U+FFFF in its place, some drop it.
 */
#include "util/Utf8String.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vimo::util::utf8str {
namespace {

constexpr std::size_t npos = std::string::npos;

TEST(Utf8StringTest, NextCodePointDecodesAndAdvances) {
  const struct {
    std::string text;
    std::size_t from;
    CodePoint cp;
    // A sequence that cannot be decoded moves on by one byte, not by the length its first byte
    // announces, so decoding resumes right behind that byte. U+FFFF itself moves by three, which
    // tells it from a bad byte.
    std::size_t next;
  } cases[] = {
      {"a", 0, 'a', 1},
      {"\xC3\xA4", 0, 0x00E4, 2},
      {"\xE2\x82\xAC", 0, 0x20AC, 3},
      {"\xEF\xBF\xBF", 0, 0xFFFF, 3},
      {"\xC3", 0, kNoCharacter, 1},  // cut off by the end
      {"\xE2\x82", 0, kNoCharacter, 1},
      {"\xC3x", 0, kNoCharacter, 1},  // no continuation byte
      {"\xE2\x82x", 0, kNoCharacter, 1},
      {"\xA4", 0, kNoCharacter, 1},              // stray continuation byte
      {"\xF0\x9F\x98\x80", 0, kNoCharacter, 1},  // four-byte sequences are not handled
      {"ab", 2, kNoCharacter, npos},
      {"ab", npos, kNoCharacter, npos},
  };
  for (const auto& c : cases) {
    std::size_t position = c.from;
    EXPECT_EQ(nextCodePoint(position, c.text), c.cp) << c.text;
    EXPECT_EQ(position, c.next) << c.text;
  }
}

TEST(Utf8StringTest, PutCodePointWritesOneToThreeBytes) {
  std::ostringstream out;
  // putCodePoint returns its stream, so the calls nest and the innermost writes first: 'A' in one
  // byte, then a character of two bytes, then one of three.
  putCodePoint(putCodePoint(putCodePoint(out, 'A'), 0x00DF), 0x20AC);
  EXPECT_EQ(out.str(), "A\xC3\x9F\xE2\x82\xAC");
}

TEST(Utf8StringTest, NextAndPreviousPosition) {
  const std::string text =
      "a\xC3\xA4\xE2\x82\xAC"
      "b";  // a ä € b at 0, 1, 3, 6
  EXPECT_EQ(nextPosition(0, text), 1u);
  EXPECT_EQ(nextPosition(1, text), 3u);
  EXPECT_EQ(nextPosition(3, text), 6u);
  EXPECT_EQ(nextPosition(2, text), 3u);  // judged by its first byte alone
  EXPECT_EQ(nextPosition(7, text), npos);
  EXPECT_EQ(nextPosition(npos, text), npos);
  // 0xE2 announces three bytes, so the result is 0 + 3 on a text of size 1. A caller has to
  // compare it with the size before indexing.
  EXPECT_EQ(nextPosition(0, "\xE2"), 3u);  // may lie past the end

  // npos stands for the end, so a backward walk can start with it. It is also the result at 0, so
  // the walk has to stop there, or the next step would begin again at the last character.
  EXPECT_EQ(previousPosition(npos, text), 6u);
  EXPECT_EQ(previousPosition(7, text), 6u);
  EXPECT_EQ(previousPosition(6, text), 3u);
  EXPECT_EQ(previousPosition(3, text), 1u);
  EXPECT_EQ(previousPosition(1, text), 0u);
  EXPECT_EQ(previousPosition(0, text), npos);
  EXPECT_EQ(previousPosition(3, ""), npos);
  EXPECT_EQ(previousPosition(100, "ab"), 1u);  // past the end means the end
}

TEST(Utf8StringTest, LengthCountsCodePointsOrBytesWhenUndecodable) {
  EXPECT_EQ(length(""), 0u);
  EXPECT_EQ(length("\xC3\xA4"
                   "b"),
            2u);
  EXPECT_EQ(length("\xE2\x82\xAC"), 1u);
  EXPECT_EQ(length("a\xFF"
                   "b"),
            3u);
  // One undecodable byte switches the whole count to bytes: ä and a cut-off 0xC3 give 3, not 2.
  EXPECT_EQ(length("\xC3\xA4\xC3"), 3u);
  EXPECT_EQ(length("x\xEF\xBF\xBF"), 4u);  // U+FFFF reads like an undecodable byte
}

TEST(Utf8StringTest, IsValidUtf8ReportsTheFaultyByte) {
  const struct {
    std::string text;
    bool valid;
    // For a valid text this is the index of the last byte, or npos when it is empty. For a faulty
    // one it is the byte where decoding fails: 2 in "\xE2\x82x", where 'x' stands in place of a
    // continuation byte.
    std::size_t index;
  } cases[] = {
      {"", true, npos},
      {"abc", true, 2},
      {"\xC3\xA4\xE2\x82\xAC", true, 4},
      {"\xC0\x80", true, 1},      // overlong forms are not rejected
      {"\xED\xA0\x80", true, 2},  // nor surrogates
      {"a\xFF"
       "b",
       false, 1},
      {"ab\x80", false, 2},
      {"\xC3x", false, 1},
      {"\xE2\x82x", false, 2},
      {"ab\xE2\x82", false, 3},  // cut off by the end: the last byte
      {"\xF0\x9F\x98\x80", false, 0},
  };
  for (const auto& c : cases) {
    // A start value that no case expects, so an index left unwritten would show.
    std::size_t index = 12345;
    EXPECT_EQ(isValidUtf8(c.text, index), c.valid) << c.text;
    EXPECT_EQ(index, c.index) << c.text;
    EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
  }
}

TEST(Utf8StringTest, CuttingByCodePoints) {
  // Three code points in four bytes, so a count of 2 from the left covers three bytes.
  const std::string aeBc =
      "\xC3\xA4"
      "bc";
  EXPECT_EQ(left(aeBc, 2),
            "\xC3\xA4"
            "b");
  EXPECT_EQ(left(aeBc, 10), aeBc);
  EXPECT_EQ(left(aeBc, 0), "");
  EXPECT_EQ(right(aeBc, 2), "bc");
  EXPECT_EQ(right("abc", 5), "abc");
  EXPECT_EQ(right(aeBc, 3), aeBc);
  EXPECT_EQ(dropLeft("abc", 1), "bc");
  EXPECT_EQ(dropLeft(aeBc, 1), "bc");
  EXPECT_EQ(dropLeft("abc", 3), "");
  EXPECT_EQ(dropRight("abc", 3), "");
  EXPECT_EQ(dropRight(aeBc, 2), "\xC3\xA4");
  EXPECT_EQ(dropRight("abc", 0), "abc");
}

TEST(Utf8StringTest, RebuildingWritesUndecodableBytesAsReplacement) {
  const std::string bad =
      "a\xFF"
      "b";
  // Three bytes come back as five, since U+FFFF takes three bytes in place of 0xFF. left rebuilds
  // the text even when the count covers all of it.
  EXPECT_EQ(left(bad, 3),
            "a\xEF\xBF\xBF"
            "b");
  EXPECT_EQ(dropLeft(bad, 1),
            "\xEF\xBF\xBF"
            "b");
  EXPECT_EQ(right(bad, 3), bad);  // the whole text comes back unchanged
}

TEST(Utf8StringTest, TakeLeavesTheRemainder) {
  std::string text = "abab";
  EXPECT_EQ(takeLeft(text, 2), "ab");
  EXPECT_EQ(text, "ab");

  text = "12\xC3\xA4\xC3\xB6";
  EXPECT_EQ(takeRight(text, 2), "\xC3\xA4\xC3\xB6");
  EXPECT_EQ(text, "12");

  text = "abc";
  // A count of -1 takes everything, as does one past the end.
  EXPECT_EQ(takeLeft(text, -1), "abc");
  EXPECT_EQ(text, "");
  text = "abc";
  EXPECT_EQ(takeRight(text, 5), "abc");
  EXPECT_EQ(text, "");
}

TEST(Utf8StringTest, PaddingCountsCodePoints) {
  EXPECT_EQ(padLeft("7", 5, '0'), "00007");
  EXPECT_EQ(padLeft("123456", 5, '0'), "123456");
  // ä is one code point in two bytes, so two blanks fill it to 3; counting bytes would add just
  // one.
  EXPECT_EQ(padLeft("\xC3\xA4", 3, ' '), "  \xC3\xA4");
  EXPECT_EQ(padRight("\xC3\xA4", 3, 0x00B7), "\xC3\xA4\xC2\xB7\xC2\xB7");
  EXPECT_EQ(padRight("", 2, 'x'), "xx");
}

TEST(Utf8StringTest, SearchingWithSets) {
  const std::string text = "a:\xC3\xA4:b";  // a : ä : b at 0, 1, 2, 4, 5
  const struct {
    const char* name;
    // With an empty set findFirstOf finds nothing and findFirstNotOf the first character, while
    // findLastOf gives 0 and findLastNotOf the start of the last character. An undecodable set
    // gives npos in the cases here. Given 0, the last searches still look through the whole text:
    // ":" in "a:b:c" is found at 3, where std::string::find_last_of with 0 would look at byte 0
    // alone.
    std::size_t got;
    std::size_t expected;
  } cases[] = {
      {"first of empty set", findFirstOf("abc", "", 0), npos},
      {"first of invalid set", findFirstOf("abc", "\xFF", 0), npos},
      {"first of", findFirstOf(text, ":", 0), 1},
      {"first of from", findFirstOf(text, ":", 2), 4},
      {"first of multibyte",
       findFirstOf(text,
                   "\xC3\xA4"
                   "b",
                   0),
       2},
      {"first of none", findFirstOf(text, "x", 0), npos},
      {"first not of empty set", findFirstNotOf("abc", "", 0), 0},
      {"first not of", findFirstNotOf(text, "a:", 0), 2},
      {"first not of all in set", findFirstNotOf("::", ":", 0), npos},
      {"first not of past end", findFirstNotOf("abc", "x", 3), npos},
      {"first not of invalid set", findFirstNotOf("abc", "\xC3", 0), npos},
      {"last of empty set", findLastOf("abc", "", 0), 0},
      {"last of", findLastOf("a:b:c", ":", 0), 3},
      {"last of at start", findLastOf(":ab", ":", 0), 0},
      {"last of multibyte", findLastOf(text, "\xC3\xA4", 0), 2},
      {"last of invalid set", findLastOf("a:b", "\xE2\x82", 0), npos},
      {"last not of", findLastNotOf("ab  ", " ", 0), 1},
      {"last not of multibyte", findLastNotOf(text, ":b", 0), 2},
      {"last not of all in set", findLastNotOf("  ", " ", 0), npos},
      {"last not of empty set", findLastNotOf("a\xC3\xA4", "", 0), 1},
      {"last not of empty set, empty text", findLastNotOf("", "", 0), npos},
      // An undecodable byte occurs in no set, not even in one holding U+FFFF.
      {"undecodable in no set",
       findFirstOf("\xFF"
                   "a",
                   "\xEF\xBF\xBF"
                   "a",
                   0),
       1},
      {"undecodable counts as outside", findLastNotOf("a\xFF ", " ", 0), 1},
      {"undecodable is not of", findFirstNotOf("\xFF", "a", 0), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, c.expected) << c.name;
  }
}

TEST(Utf8StringTest, FindInLeftSearchesTheFirstCodePoints) {
  // The limit counts code points but the result is a byte offset: the first three are ä, b and c,
  // so "c" is found at byte 3 and "d" lies outside.
  EXPECT_EQ(findInLeft("\xC3\xA4"
                       "bcd",
                       "c", 3),
            3u);
  EXPECT_EQ(findInLeft("\xC3\xA4"
                       "bcd",
                       "d", 3),
            npos);
  EXPECT_EQ(findInLeft("abc", "", 2), 0u);
  EXPECT_EQ(findInLeft("", "a", 2), npos);
  EXPECT_EQ(findInLeft("abc", "a", 0), npos);
}

TEST(Utf8StringTest, SplitKeepsEmptyPieces) {
  using Pieces = std::vector<std::string>;
  // There is one piece more than there are delimiters, so "a," gives two and an empty text gives
  // one.
  EXPECT_EQ(split("a,,b", ","), (Pieces{"a", "", "b"}));
  EXPECT_EQ(split("", ","), (Pieces{""}));
  EXPECT_EQ(split("a,", ","), (Pieces{"a", ""}));
  EXPECT_EQ(split("a;b,c", ",;"), (Pieces{"a", "b", "c"}));
  // The delimiter has two bytes but counts once; splitting at each byte would add empty pieces.
  EXPECT_EQ(split("x\xC2\xA7y\xC2\xA7", "\xC2\xA7"), (Pieces{"x", "y", ""}));
  EXPECT_EQ(split("a,b", ""), (Pieces{"a,b"}));
  EXPECT_EQ(split("a,b", "\xC3"), (Pieces{"a,b"}));
}

TEST(Utf8StringTest, RemoveAnyOf) {
  EXPECT_EQ(removeAnyOf("a-b_c-", "-_"), "abc");
  EXPECT_EQ(removeAnyOf("\xC3\xA4x\xC3\xA4", "\xC3\xA4"), "x");
  EXPECT_EQ(removeAnyOf("abc", ""), "abc");
  EXPECT_EQ(removeAnyOf("", "a"), "");
}

TEST(Utf8StringTest, CutAfterLast) {
  std::string text = "12:30:45";
  EXPECT_EQ(cutAfterLast(text, ":"), "45");
  EXPECT_EQ(text, "12:30");

  // The text left here is empty, just as it is when no delimiter occurs, so it does not tell
  // whether one was found.
  text = ":30";
  EXPECT_EQ(cutAfterLast(text, ":"), "30");
  EXPECT_EQ(text, "");

  text = "1230";
  EXPECT_EQ(cutAfterLast(text, ":"), "1230");
  EXPECT_EQ(text, "");

  text =
      "a\xC2\xA7"
      "b";
  EXPECT_EQ(cutAfterLast(text, "\xC2\xA7"), "b");
  EXPECT_EQ(text, "a");
}

TEST(Utf8StringTest, NextToken) {
  std::string text = "key=value";
  EXPECT_EQ(util::nextToken(text, "="), "key");
  EXPECT_EQ(text, "value");
  // Without a delimiter the whole rest is the token and the text becomes empty. Further calls give
  // empty tokens, so the end shows in the empty text; an empty token can also come from two
  // delimiters in a row.
  EXPECT_EQ(util::nextToken(text, "="), "value");
  EXPECT_EQ(text, "");
  EXPECT_EQ(util::nextToken(text, "="), "");
  EXPECT_EQ(text, "");

  // Only the delimiter's first code point is removed with the token.
  text =
      "a\xC2\xA7\xC2\xA7"
      "b";
  EXPECT_EQ(util::nextToken(text, "\xC2\xA7\xC2\xA7"), "a");
  EXPECT_EQ(text,
            "\xC2\xA7"
            "b");
}

TEST(Utf8StringTest, Filters) {
  EXPECT_EQ(germanLettersAndDigitsOnly("Stra\xC3\x9F"
                                       "e 1-3"),
            "Stra\xC3\x9F"
            "e13");
  // The last character, é, is dropped, while the umlauts before it pass.
  EXPECT_EQ(germanLettersAndDigitsOnly("\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA9"),
            "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC");
  EXPECT_EQ(lettersAndDigitsOnly("Stra\xC3\x9F"
                                 "e 1-3"),
            "Strae13");
  // The undecodable byte is dropped and does not end the filtering, so the 5 behind it is kept.
  EXPECT_EQ(digitsOnly("DE 12-34\xFF"
                       "5"),
            "12345");
  EXPECT_TRUE(isAsciiLetterOrDigit('z'));
  EXPECT_FALSE(isAsciiLetter('@'));
  EXPECT_FALSE(isAsciiDigit(0x0660));
}

TEST(Utf8StringTest, TrimmingBothSides) {
  const struct {
    std::string text;
    std::string set;
    // Trimming stops at the first character outside the set, so the blank inside "x y" stays, and
    // "00120" gives 12, 120 and 0012.
    std::string both, left, right;
  } cases[] = {
      {" \t x y \r\n", " \t\r\n", "x y", "x y \r\n", " \t x y"},
      {" \t\r\n", " \t\r\n", "", "", ""},
      {"", " ", "", "", ""},
      {"xx", "", "xx", "xx", "xx"},
      {"00120", "0", "12", "120", "0012"},
      {"\xC2\xA7"
       "a\xC2\xA7",
       "\xC2\xA7", "a", "a\xC2\xA7",
       "\xC2\xA7"
       "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(util::trim(c.text, c.set), c.both) << c.text;
    EXPECT_EQ(util::trimLeft(c.text, c.set), c.left) << c.text;
    EXPECT_EQ(util::trimRight(c.text, c.set), c.right) << c.text;
    // The in-place functions change their argument, so each one starts from a fresh copy.
    std::string inPlace = c.text;
    EXPECT_EQ(util::trimInPlace(inPlace, c.set), c.both) << c.text;
    inPlace = c.text;
    EXPECT_EQ(util::trimLeftInPlace(inPlace, c.set), c.left) << c.text;
    inPlace = c.text;
    EXPECT_EQ(util::trimRightInPlace(inPlace, c.set), c.right) << c.text;
  }
  EXPECT_EQ(util::trim("  a  "), "a");  // the blank set by default
}

// A byte table would strip the lead byte C3 that ä and Ö share and leave half a
// character; the left trim works by code points.
TEST(Utf8StringTest, LeftTrimNeverCutsAMultiByteCharacter) {
  EXPECT_EQ(util::trimLeft("\xC3\x96l", "\xC3\xA4"), "\xC3\x96l");
  // Both ä (C3 A4) go, and Ö (C3 96) stays whole although it begins with the same byte.
  EXPECT_EQ(util::trimLeft("\xC3\xA4\xC3\xA4\xC3\x96", "\xC3\xA4"), "\xC3\x96");
  // The set holds two code points, € and the blank, and they are stripped in whatever order they
  // stand at the ends.
  EXPECT_EQ(util::trim("\xE2\x82\xAC 5 \xE2\x82\xAC", "\xE2\x82\xAC "), "5");
  EXPECT_EQ(util::trimLeft("\xE2\x80\x93x", "\xE2\x82\xAC"), "\xE2\x80\x93x");
  std::string text =
      "\xC3\x9C"
      "ber";
  EXPECT_EQ(util::trimLeftInPlace(text, "\xC3\xA4 "),
            "\xC3\x9C"
            "ber");
  // An undecodable byte ends the leading run; the text after it is kept.
  EXPECT_EQ(util::trimLeft(" \xFF x", " "), "\xFF x");
}

}  // namespace
}  // namespace vimo::util::utf8str
