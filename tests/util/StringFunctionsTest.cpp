/*
 * Checks string helpers for replacing, cutting, joining, comparing and encoding against literal
 * expected texts. Much of it is about the edges: an absent or empty delimiter, a text shorter than
 * what is sought, and bytes above 0x7F. Percent encoding and scrambling are also run as round
 * trips, so each pair has to undo itself even for zero bytes and bytes that form no valid UTF-8.
 */
#include "util/StringFunctions.hpp"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vimo::util {
namespace {

TEST(StringFunctionsTest, ReplaceAndErase) {
  EXPECT_EQ(replaceAll("a.b.c", ".", ","), "a,b,c");
  // Inserted text is not searched again, or replacing "a" by "aa" would never end.
  EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(replaceAll("%t.pdf", "%t", "T1"), "T1.pdf");
  EXPECT_EQ(replaceAll("abab", "ab", ""), "");
  EXPECT_EQ(eraseAll("aabb", "ab"), "");
  EXPECT_EQ(eraseAll("abc", ""), "abc");
  // Erasing also catches matches that form when the rest closes up: "xaabbby" becomes "xabby" and
  // then "xby".
  EXPECT_EQ(eraseAll("xaabbby", "ab"), "xby");
  EXPECT_EQ(eraseAll("aababaa", "aba"), "a");  // "abaa" after the first erasure
  // The literal is split because a hex escape takes in every hex digit after it: "\xA4b" would be
  // one escape, too large for a char.
  EXPECT_EQ(utf8str::eraseAll("\xC3\xA4"
                              "b\xC3\xA4",
                              0x00E4),
            "b");
  EXPECT_EQ(utf8str::eraseAll("a-b-", '-'), "ab");
}

TEST(StringFunctionsTest, CuttingAtDelimiters) {
  const struct {
    const char* name;
    // An absent delimiter gives back the whole text in each of these functions. An empty one
    // counts as found at 0 for before, which leaves nothing, but as absent for beforeLast and
    // afterLast.
    std::string got, expected;
  } cases[] = {
      {"before", before("2026-01-31", "-"), "2026"},
      {"before absent", before("2026", "-"), "2026"},
      {"before empty delimiter", before("2026", ""), ""},
      {"beforeLast", beforeLast("2026-01-31", "-"), "2026-01"},
      {"beforeLast absent", beforeLast("2026", "-"), "2026"},
      {"beforeLast empty delimiter", beforeLast("2026", ""), "2026"},
      {"afterLast", afterLast("2026-01-31", "-"), "31"},
      {"afterLast long delimiter", afterLast("a::b::c", "::"), "c"},
      {"afterLast absent", afterLast("2026", "-"), "2026"},
      {"afterLast empty delimiter", afterLast("2026", ""), "2026"},
      {"afterLast at end", afterLast("2026-", "-"), ""},
      {"fromFirst", fromFirst("2026-01-31", "-"), "-01-31"},
      {"fromFirst absent", fromFirst("2026", "-"), "2026"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, c.expected) << c.name;
  }

  std::string head = "old", tail = "old";
  splitAt(" ", "31.01.2026 12:00:00", head, tail);
  EXPECT_EQ(head, "31.01.2026");
  EXPECT_EQ(tail, "12:00:00");
  // Without the delimiter the whole text goes to head and tail is emptied, so "12:00:00" from the
  // call above does not linger.
  splitAt(" ", "31.01.2026", head, tail);
  EXPECT_EQ(head, "31.01.2026");
  EXPECT_EQ(tail, "");
  splitAt("", "abc", head, tail);
  EXPECT_EQ(head, "");
  EXPECT_EQ(tail, "abc");
  splitAt("::", "a::b::c", head, tail);
  EXPECT_EQ(head, "a");
  EXPECT_EQ(tail, "b::c");
}

TEST(StringFunctionsTest, PrefixAndSuffixTests) {
  EXPECT_TRUE(contains("abc", ""));
  EXPECT_TRUE(contains("abc", "bc"));
  EXPECT_FALSE(contains("abc", "cb"));
  EXPECT_TRUE(startsWith("abc", ""));
  EXPECT_TRUE(startsWith("abc", "ab"));
  EXPECT_FALSE(startsWith("a", "ab"));
  EXPECT_TRUE(endsWith("aaa", "aa"));
  EXPECT_FALSE(endsWith("a", "aa"));
  EXPECT_TRUE(endsWith("", ""));

  EXPECT_FALSE(endsWithOccurrence("aaa", "aa"));  // occurrences at 0 only, not at 1
  // A lone occurrence at 0 does not count, even when it is the whole text. "aaaa" has occurrences
  // at 0 and 2, and the one at 2 reaches the end.
  EXPECT_FALSE(endsWithOccurrence("ab", "ab"));
  EXPECT_TRUE(endsWithOccurrence("aaaa", "aa"));
  EXPECT_TRUE(endsWithOccurrence("x.pdf", ".pdf"));
  EXPECT_FALSE(endsWithOccurrence("x.pdf.txt", ".pdf"));
  EXPECT_TRUE(endsWithOccurrence("x", ""));
  EXPECT_FALSE(endsWithOccurrence("", ""));

  EXPECT_EQ(ensurePrefix("path", "/"), "/path");
  EXPECT_EQ(ensurePrefix("/path", "/"), "/path");
  EXPECT_EQ(ensureSuffix("name", ".pdf"), "name.pdf");
  EXPECT_EQ(ensureSuffix("name.pdf", ".pdf"), "name.pdf");
}

TEST(StringFunctionsTest, Joining) {
  EXPECT_EQ(joinAlternatives({}), "{ leer! }");
  EXPECT_EQ(joinAlternatives({"1"}), "1");
  EXPECT_EQ(joinAlternatives({"1", "2"}), "1 oder 2");
  EXPECT_EQ(joinAlternatives({"1", "2", "3"}), "1, 2 oder 3");
  EXPECT_EQ(joinAlternatives({"1", "2", "3", "4"}), "1, 2, 3 oder 4");
  EXPECT_EQ(joinWithSeparator({}, ";"), "");
  // The separator also follows the last piece, and "a" comes out first although "b" is passed
  // first.
  EXPECT_EQ(joinWithSeparator({"b", "a"}, ";"), "a;b;");
}

// The text sits in a heap block of exactly its size, so that a read past the
// terminating zero is caught by the address sanitizer.
bool markOnExactBlock(const std::string& text) {
  const auto block = std::make_unique<char[]>(text.size() + 1);
  // The copy includes the terminating zero, the one bound the checked function has, since it gets
  // no length.
  std::memcpy(block.get(), text.c_str(), text.size() + 1);
  return startsWithByteOrderMark(block.get());
}

TEST(StringFunctionsTest, ByteOrderMarks) {
  const struct {
    std::string text;
    bool mark;
  } cases[] = {
      {"\xEF\xBB\xBF<?xml", true},
      {"\xFE\xFF", true},
      {"\xFF\xFE"
       "a",
       true},
      {"\xF7\x64\x4C", true},
      {"+/v8", true},
      {"+/v9-", true},
      {"+/v+", true},
      {"+/v/", true},
      {"\xDD\x73\x66\x73", true},
      {"<?xml", false},
      {"", false},
      {"\xEF", false},
      {"\xEF\xBB", false},
      {"+", false},
      {"+/v", false},
      {"\xDD\x73\x66", false},
      {"+/v7", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(markOnExactBlock(c.text), c.mark) << c.text;
  }
  EXPECT_FALSE(startsWithByteOrderMark(nullptr));
}

TEST(StringFunctionsTest, PercentEncoding) {
  EXPECT_EQ(percentEncode("a b/\xC3\xA4"), "a%20b%2F%C3%A4");
  EXPECT_EQ(percentEncode("~"), "~");
  EXPECT_EQ(percentEncode("$&+,/:;=?@ #%"), "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25");
  // The length is passed because the first byte is zero and would otherwise end the string at
  // once. 0x7F stays unescaped, unlike its neighbours here.
  EXPECT_EQ(percentEncode(std::string("\x00\x1F\x7F\x80", 4)), "%00%1F\x7F%80");

  EXPECT_EQ(percentDecode("a%20b"), "a b");
  EXPECT_EQ(percentDecode("%c3%A4"), "\xC3\xA4");
  EXPECT_EQ(percentDecode(""), "");
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(percentDecode(percentEncode(all)), all);
}

// Every '%' not followed by two hexadecimal digits fails in the same way; none of
// them silently drops or invents a byte.
TEST(StringFunctionsTest, PercentDecodeRejectsEveryMalformedEscape) {
  // A number parser that skips blanks and takes a sign would accept "% 1", "%-1" and "%+f", so
  // both characters have to be checked as digits. In "%1%20" the second '%' stands where a digit
  // is due and does not start a new escape.
  for (const char* text : {"100%", "%", "%1", "a%1", "%1g", "%g1", "%zz", "% 1", "%-1", "%+f", "%1%20"}) {
    try {
      percentDecode(text);
      ADD_FAILURE() << "no exception for " << text;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "invalid stoi argument") << text;
    }
  }
}

TEST(StringFunctionsTest, CompareIgnoreCase) {
  EXPECT_EQ(compareIgnoreCase("Abc", "aBC"), 0);
  EXPECT_LT(compareIgnoreCase("ab", "abc"), 0);
  EXPECT_GT(compareIgnoreCase("abc", "AB"), 0);
  EXPECT_EQ(compareIgnoreCase("\xC3\x84rger", "\xC3\xA4RGER"), 0);
  // As a signed char 0xC3 would be -61 and sort before 'a', which is 97.
  EXPECT_LT(compareIgnoreCase("a", "\xC3\xA4"), 0);  // bytes compare unsigned
  EXPECT_EQ(compareIgnoreCase("", ""), 0);
}

TEST(StringFunctionsTest, ScrambleIsReversibleAndDoublesTheLength) {
  std::vector<std::string> texts = {"", "a", "ab", "abc", "Steuerdaten-Test", std::string("\0\xFF\x80", 3)};
  for (std::size_t n : {255u, 256u, 257u, 600u}) {
    std::string text;
    // Since 37 is odd, the low byte takes 256 different values before it repeats, so the texts of
    // 256 bytes and more hold every byte value.
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>(i * 37 + 11);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    const std::string scrambled = scramble(text);
    EXPECT_EQ(scrambled.size(), 2 * text.size());
    EXPECT_EQ(unscramble(scrambled), text);
    // One or two bytes could turn up in the scrambled text by chance, and an empty text is found
    // in any string.
    if (text.size() > 2) {
      EXPECT_EQ(scrambled.find(text), std::string::npos);
    }
  }
  // Two characters stand for one byte, so an odd length gives an empty text.
  EXPECT_EQ(unscramble("abc"), "");
  EXPECT_EQ(unscramble(""), "");
  EXPECT_EQ(unscramble("abcd").size(), 2u);  // not produced by scramble: decoded anyway
}

}  // namespace
}  // namespace vimo::util
