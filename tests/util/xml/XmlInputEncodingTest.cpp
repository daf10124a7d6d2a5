// The query reader over the first bytes of a document: a UTF-8 byte-order
// mark reads as if it were absent, with offsets still counted from the first
// byte of the input, and a document in a wide encoding is refused by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/xml/XmlQueryReader.hpp"

namespace vimo::util::xml {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::size_t kAll = XPathQuery::kUnlimited;
const std::string kMark = "\xEF\xBB\xBF";
const std::string kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Kelbon><TransferHeader version=\"11\"><DatenArt>Kamso</DatenArt>"
    "</TransferHeader><DatenTeil><Nutzdatenblock><NutzdatenTicket>T\xC3\x9C</NutzdatenTicket></Nutzdatenblock>"
    "</DatenTeil></Kelbon>";

// The order of the paths fixes the row numbers used below: 0 an element, 1 an attribute, 2 an
// element with markup inside, 3 a descendant search.
XPathQuery documentQuery() {
  XPathQuery root;
  for (const char* xpath : {"/Kelbon[1]/TransferHeader[1]/DatenArt[1]", "/Kelbon[1]/TransferHeader[1]/@version",
                            "/Kelbon[1]/DatenTeil[1]", "//NutzdatenTicket"}) {
    root.addChild(XPathQuery(xpath, kAll));
  }
  return root;
}

// Where each match lies in the input, as offsets from its first byte.
struct Placement {
  std::vector<std::string> raws;
  std::vector<std::size_t> offsets;
  std::vector<std::string> elements;
};

// Covers the first match of each of the four rows. The offsets are pointer differences, so input
// must be the very string the result was read from, not a copy of it.
Placement placementOf(const XmlResultSet& result, const std::string& input) {
  Placement placement;
  for (std::size_t row = 0; row < 4; ++row) {
    const char* data = nullptr;
    std::size_t length = 0;
    EXPECT_TRUE(result.getRaw(row, data, length)) << row;
    placement.raws.emplace_back(data, length);
    placement.offsets.push_back(static_cast<std::size_t>(data - input.data()));
    // This call overwrites data and length, so the raw slice has to be stored before it.
    if (result.getElementRaw(row, 0, data, length)) placement.elements.emplace_back(data, length);
  }
  return placement;
}

class ByteOrderMarkTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ByteOrderMarkTest, TheMarkedDocumentReadsAsTheUnmarkedOneWithOffsetsFromTheFirstByte) {
  const std::string& expectedEncoding = GetParam();
  const std::string marked = kMark + kDocument;
  // The unmarked document, read with the same expectation, supplies the values to compare with, so
  // the test holds no offsets of its own.
  const XmlResultSet plain =
      queryXml(kDocument.data(), kDocument.size(), documentQuery(), "", nullptr, expectedEncoding);
  const XmlResultSet withMark = queryXml(marked.data(), marked.size(), documentQuery(), "", nullptr, expectedEncoding);
  ASSERT_EQ(withMark.getStatus(), XmlResultSet::kStatusOk) << withMark.getErrorText();
  EXPECT_EQ(withMark.getValue(0), "Kamso");
  EXPECT_EQ(withMark.getValue(3), "T\xC3\x9C");
  EXPECT_EQ(withMark.isEncodingDeclared(), plain.isEncodingDeclared());

  const Placement expected = placementOf(plain, kDocument);
  const Placement found = placementOf(withMark, marked);
  EXPECT_EQ(found.raws, expected.raws);
  EXPECT_EQ(found.elements, expected.elements);
  std::vector<std::size_t> shifted;
  // The mark is 3 bytes long, and each match must move by exactly that much.
  for (const std::size_t offset : expected.offsets) shifted.push_back(offset + kMark.size());
  EXPECT_EQ(found.offsets, shifted);
  // Row 2 is the content of DatenTeil, which begins with this tag. The check ties one offset to
  // the input itself, independent of the unmarked run.
  EXPECT_EQ(found.offsets[2], marked.find("<Nutzdatenblock>"));
}

// Test names allow neither an empty text nor blanks and dashes, so the parameters cannot serve as
// names themselves.
std::string expectationName(const ::testing::TestParamInfo<std::string>& test) {
  return test.param.empty() ? "None" : test.param == "UTF-8" ? "Utf8" : "Utf8InOtherSpelling";
}

INSTANTIATE_TEST_SUITE_P(ExpectedEncodings, ByteOrderMarkTest, ::testing::Values("", "UTF-8", " utf-8"),
                         expectationName);

TEST(ByteOrderMarkTest, AttributesAndAContinuedCallCountFromTheFirstByte) {
  const std::string marked = kMark + "<r><a k=\"1\">x</a><b/><a k=\"2\">y</a></r>";
  std::unique_ptr<XmlParserContext> context;
  XPathQuery first;
  first.addChild(XPathQuery("/r/a/@k", kAll));
  // The stop path ends this call at the b element, before the second a, and the context keeps the
  // parser's place.
  EXPECT_THAT(queryXml(marked.data(), marked.size(), first, "/r/b", &context).getRaws(0), ElementsAre("1"));
  XPathQuery second;
  second.addChild(XPathQuery("/r/a", kAll));
  second.addChild(XPathQuery("/r/a/@k", kAll));
  // The continued call reports just what lies after b. The mark has to be allowed for here too, or
  // the slices would be cut 3 bytes off.
  const XmlResultSet rest = queryXml(marked.data(), marked.size(), second, "", &context);
  ASSERT_EQ(rest.getStatus(), XmlResultSet::kStatusOk);
  EXPECT_THAT(rest.getRaws(0), ElementsAre("y"));
  EXPECT_THAT(rest.getRaws(1), ElementsAre("2"));
}

TEST(ByteOrderMarkTest, TheConvenienceFunctionsKeepTheMark) {
  const std::string marked = kMark + "<r><v>old</v></r>";
  EXPECT_EQ(readXmlValue(marked, "/r/v"), "old");
  EXPECT_EQ(readXmlRaw(marked, "/r"), "<v>old</v>");
  // The mark is carried over to the output, not dropped.
  EXPECT_EQ(transformXml(marked, "/r/v", "new"), kMark + "<r><v>new</v></r>");
}

// The document's bytes in a wide encoding: each ASCII character of the text
// widened to `width` bytes, in the byte order given, behind the mark if any.
std::string widened(const std::string& text, std::size_t width, bool bigEndian, const std::string& mark) {
  std::string out = mark;
  for (const char c : text) {
    std::string unit(width, '\0');
    // The character goes into the lowest byte of its unit: at width 2 "<" becomes 00 3C in
    // big-endian and 3C 00 in little-endian order. This works for ASCII text only.
    unit[bigEndian ? width - 1 : 0] = c;
    out += unit;
  }
  return out;
}

struct WideCase {
  const char* name;
  std::string input;
  const char* encoding;
};

// Without this the test framework would print the members of a failing case, including input full
// of NUL bytes.
void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

// The declaration says just "UTF-16", yet the reader is expected to name the byte order too, which
// it can learn only from the bytes.
const std::string kDeclared = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><a>Kamso</a></r>";
const std::string kUndeclared = "<r><a>Kamso</a></r>";

class WideEncodingTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideEncodingTest, IsRefusedByNameWithoutBytesOfTheDocumentInTheText) {
  const WideCase& c = GetParam();
  XPathQuery query;
  query.addChild(XPathQuery("/r/a", kAll));
  // The document is refused with and without an expected encoding; only the wording of the message
  // differs.
  for (const std::string expected : {"", "UTF-8"}) {
    const XmlResultSet result = queryXml(c.input.data(), c.input.size(), query, "", nullptr, expected);
    EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusEncoding) << expected;
    EXPECT_FALSE(result.hasMatch(0));
    const std::string name = std::string("\"") + c.encoding + "\"";
    EXPECT_EQ(result.getErrorText(),
              expected.empty() ? "Nicht unterstuetztes Encoding der XML-Daten: " + name
                               : "Falsches Encoding der XML-Daten: " + name + ". Erwartetes Encoding ist \"UTF-8\"");
    // A NUL byte in the message would mean that wide text had been copied into it.
    EXPECT_THAT(result.getErrorText(), Not(HasSubstr(std::string(1, '\0'))));
  }
  EXPECT_THROW(readXmlValue(c.input, "/r/a"), std::runtime_error);
}

// The UTF-32LE mark begins with the two bytes of the UTF-16LE mark, so the longer one must be
// ruled out first. It contains NUL bytes, hence the explicit length of 4. The bare cases have
// neither mark nor declaration and are recognised by the pattern of NUL bytes around the first
// characters.
INSTANTIATE_TEST_SUITE_P(
    Documents, WideEncodingTest,
    ::testing::Values(WideCase{"Utf16LeWithMark", widened(kDeclared, 2, false, "\xFF\xFE"), "UTF-16LE"},
                      WideCase{"Utf16BeWithMark", widened(kDeclared, 2, true, "\xFE\xFF"), "UTF-16BE"},
                      WideCase{"Utf16LeDeclared", widened(kDeclared, 2, false, ""), "UTF-16LE"},
                      WideCase{"Utf16BeDeclared", widened(kDeclared, 2, true, ""), "UTF-16BE"},
                      WideCase{"Utf16LeBare", widened(kUndeclared, 2, false, ""), "UTF-16LE"},
                      WideCase{"Utf32LeWithMark", widened(kUndeclared, 4, false, std::string("\xFF\xFE\0\0", 4)),
                               "UTF-32LE"},
                      WideCase{"Utf32BeBare", widened(kUndeclared, 4, true, ""), "UTF-32BE"}),
    [](const auto& test) { return std::string(test.param.name); });

// A refused document finishes its context like any other failure.
TEST(WideEncodingTest, ALaterCallWithTheContextAnswersTheSame) {
  const std::string input = widened(kUndeclared, 2, false, "\xFF\xFE");
  XPathQuery query;
  query.addChild(XPathQuery("/r/a", kAll));
  std::unique_ptr<XmlParserContext> context;
  const XmlResultSet first = queryXml(input.data(), input.size(), query, "", &context, "UTF-8");
  // The same context is passed again, so this answer comes from the remembered failure.
  const XmlResultSet again = queryXml(input.data(), input.size(), query, "", &context, "UTF-8");
  EXPECT_EQ(again.getStatus(), XmlResultSet::kStatusEncoding);
  EXPECT_EQ(again.getErrorText(), first.getErrorText());
}

}  // namespace
}  // namespace vimo::util::xml
