/*
 * Checks two helpers that turn raw XML content into plain text: decodeXmlEntities, which resolves
 * character and entity references in a slice of bytes, and removeXmlComments, which edits a string
 * in place. Both work on the bytes alone, without a parser, so they also have to cope with content
 * that is not well-formed. The decoder has two ways to fail, an empty result for a reference it
 * cannot resolve and an exception for a numeric one without digits.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/xml/XmlEntities.hpp"
#include "util/xml/XmlResultSet.hpp"

namespace vimo::util::xml {
namespace {

std::string decode(const std::string& raw) { return decodeXmlEntities(raw.data(), raw.size()); }

struct DecodeCase {
  std::string raw;
  std::string decoded;
};

class DecodeXmlEntitiesTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeXmlEntitiesTest, ResolvesReferences) { EXPECT_EQ(decode(GetParam().raw), GetParam().decoded); }

// Entity names are matched without regard to case, but the hexadecimal marker must be a small x.
// The NUL case builds its expected value with a length, since a literal would end at that byte. A
// bad reference discards text decoded before it as well: "ok &amp; a&" gives an empty string, not
// "ok & a". Numbers above 10FFFF, however long, count as unresolvable.
INSTANTIATE_TEST_SUITE_P(
    References, DecodeXmlEntitiesTest,
    ::testing::Values(DecodeCase{"", ""}, DecodeCase{"plain <b> text", "plain <b> text"},
                      DecodeCase{"x &amp; y", "x & y"}, DecodeCase{"&#65;&#x42;", "AB"}, DecodeCase{"a&#59;b", "a;b"},
                      DecodeCase{"&#228;&#x20AC;", "\xC3\xA4\xE2\x82\xAC"},
                      // Above U+FFFF: four bytes, up to the last code point.
                      DecodeCase{"&#x1F600;", "\xF0\x9F\x98\x80"}, DecodeCase{"&#128512;", "\xF0\x9F\x98\x80"},
                      DecodeCase{"&#x10FFFF;", "\xF4\x8F\xBF\xBF"}, DecodeCase{"&#x0;", std::string(1, '\0')},
                      DecodeCase{"&AMP;&Lt;&gT;&QUOT;&apos;", "&<>\"'"},
                      // Any other reference empties the whole result.
                      DecodeCase{"&#X42;", ""}, DecodeCase{"a &foo; b", ""}, DecodeCase{"a &amp b", ""},
                      DecodeCase{"ok &amp; a&", ""}, DecodeCase{"&#1a;", ""}, DecodeCase{"&#xG;", ""},
                      DecodeCase{"&#12", ""}, DecodeCase{"&#x110000;", ""},
                      DecodeCase{"&#99999999999999999999999;", ""}));

TEST(DecodeXmlEntitiesTest, ReferenceWithoutDigitsRaises) {
  for (const std::string raw : {"&#;", "a&#x;b"}) {
    try {
      decode(raw);
      FAIL() << raw;
    } catch (const XmlResultSet::ParseException& e) {
      EXPECT_STREQ(e.what(), "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
      // The decoder works without an XPath, so the field of the exception stays empty.
      EXPECT_EQ(e.xpath, "");
    }
  }
}

TEST(DecodeXmlEntitiesTest, ReadsOnlyTheSlice) {
  const std::string text = "a&amp;b&amp;c";
  // The first 7 bytes are "a&amp;b"; the second reference lies beyond the slice and must not be
  // touched.
  EXPECT_EQ(decodeXmlEntities(text.data(), 7), "a&b");
  EXPECT_EQ(decodeXmlEntities(text.data(), 5), "");  // "a&amp" lacks its ";"
}

struct CommentCase {
  std::string text;
  std::string withoutComments;
};

class RemoveXmlCommentsTest : public ::testing::TestWithParam<CommentCase> {};

TEST_P(RemoveXmlCommentsTest, RemovesComments) {
  std::string text = GetParam().text;
  removeXmlComments(text);
  EXPECT_EQ(text, GetParam().withoutComments);
}

// An unclosed comment runs to the end of the text, and comments do not nest. The closing mark may
// share its dashes with the opening one, so "<!-->" is already a complete comment. CDATA sections
// get no special treatment: a comment mark inside one starts a comment that ends at the next
// "-->".
INSTANTIATE_TEST_SUITE_P(Comments, RemoveXmlCommentsTest,
                         ::testing::Values(CommentCase{"x<!--c-->y", "xy"}, CommentCase{"x<!--c", "x"},
                                           CommentCase{"<!-->a", "a"}, CommentCase{"<!--->a", "a"},
                                           CommentCase{"a<!-- <!-- -->b<!---->c", "abc"},
                                           CommentCase{"<![CDATA[<!--]]>x-->y", "<![CDATA[y"},
                                           CommentCase{"a--><b", "a--><b"}, CommentCase{"x<!-", "x<!-"},
                                           CommentCase{"", ""}));

}  // namespace
}  // namespace vimo::util::xml
