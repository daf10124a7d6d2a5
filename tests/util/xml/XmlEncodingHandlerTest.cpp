/*
 * Checks the handler that compares the encoding named in an XML declaration with the one the
 * caller expects. The tests call XMLDecl directly, as the parser would on reaching the
 * declaration, and then ask the handler what it has stored. A mismatch raises
 * WrongEncodingException, whose text names both encodings.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/xml/XmlEncodingHandler.hpp"

namespace vimo::util::xml {
namespace {

// The declared encoding is UTF-16 text because the parser passes its strings in that form.
struct EncodingCase {
  std::string expected;
  std::u16string declared;  // empty: the declaration names no encoding
  bool passes;
  std::string encoding;  // getEncoding afterwards
  bool encodingDeclared;
};

class XmlEncodingHandlerTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(XmlEncodingHandlerTest, ChecksTheDeclaredEncoding) {
  const EncodingCase& c = GetParam();
  XmlEncodingHandler handler(c.expected, createUtf8Transcoder());
  if (c.passes) {
    EXPECT_NO_THROW(handler.XMLDecl(u"1.0", c.declared.c_str(), u"", u"UTF-8"));
  } else {
    EXPECT_THROW(handler.XMLDecl(u"1.0", c.declared.c_str(), u"", u"UTF-8"), WrongEncodingException);
  }
  // These checks also run after the exception, so the handler has to store the declared name
  // before it throws.
  EXPECT_EQ(handler.getEncoding(), c.encoding);
  EXPECT_EQ(handler.isEncodingDeclared(), c.encodingDeclared);
}

// The comparison ignores case and surrounding white space on both sides, but knows no aliases:
// "UTF8" is not "UTF-8". getEncoding returns the name as it was spelled, blanks included. With an
// empty expectation nothing is compared, and a declared ISO-8859-15 leaves getEncoding at "UTF-8"
// while still counting as declared.
INSTANTIATE_TEST_SUITE_P(Declarations, XmlEncodingHandlerTest,
                         ::testing::Values(EncodingCase{"UTF-8", u"utf-8", true, "utf-8", true},
                                           EncodingCase{"UTF-8", u" Utf-8 ", true, " Utf-8 ", true},
                                           EncodingCase{"utf-8\t", u"UTF-8", true, "UTF-8", true},
                                           EncodingCase{"UTF-8", u"UTF8", false, "UTF8", true},
                                           EncodingCase{"UTF-8", u"ISO-8859-15", false, "ISO-8859-15", true},
                                           EncodingCase{"UTF-8", u"", true, "UTF-8", false},
                                           EncodingCase{"", u"ISO-8859-15", true, "UTF-8", true},
                                           EncodingCase{"", u"", true, "UTF-8", false}));

TEST(WrongEncodingExceptionTest, NamesBothEncodings) {
  XmlEncodingHandler handler("UTF-8", createUtf8Transcoder());
  try {
    // The standalone and actual encoding arguments may be null; the check does not depend on them.
    handler.XMLDecl(u"1.0", u"ISO-8859-15", nullptr, nullptr);
    FAIL() << "no exception";
  } catch (const WrongEncodingException& e) {
    EXPECT_STREQ(e.what(), "Falsches Encoding der XML-Daten: \"ISO-8859-15\". Erwartetes Encoding ist \"UTF-8\"");
  }
}

TEST(XmlEncodingHandlerDefaultsTest, NothingDeclaredBeforeTheDeclaration) {
  const XmlEncodingHandler handler("UTF-8", createUtf8Transcoder());
  EXPECT_EQ(handler.getEncoding(), "UTF-8");
  EXPECT_FALSE(handler.isEncodingDeclared());
}

}  // namespace
}  // namespace vimo::util::xml
