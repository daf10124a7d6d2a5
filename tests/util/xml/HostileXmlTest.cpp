// Documents from outside must not make the reader open files, fetch anything
// or expand entities without bound: every document type declaration is
// refused before any of it is processed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/CountingMemoryManager.hpp"
#include "tests/support/HostileDocuments.hpp"
#include "tests/support/WatchedFile.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace vimo::util::xml {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

constexpr const char* kRefusal = ". Nachricht: \"Eine Dokumenttypdeklaration (DOCTYPE) ist nicht zulaessig\"";

// A local file that the documents point at, watched for any opening.
class HostileXmlTest : public ::testing::Test {
 protected:
  // Queries the document and checks that it is refused within a small,
  // fixed amount of parser memory, without touching the file.
  void expectRefused(const std::string& doc) {
    auto& memory = testsupport::parserMemory();
    const std::size_t before = memory.heldBytes();
    memory.resetPeak();
    XPathQuery query;
    query.addChild(XPathQuery("/r", XPathQuery::kUnlimited));
    query.addChild(XPathQuery("//", XPathQuery::kUnlimited));
    const XmlResultSet result = queryXml(doc.data(), doc.size(), query, "", nullptr, "UTF-8");
    EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusParseError);
    EXPECT_THAT(result.getErrorText(), StartsWith("Fehler beim Einlesen der XML-Daten in Zeile "));
    EXPECT_THAT(result.getErrorText(), EndsWith(kRefusal));
    EXPECT_FALSE(result.hasMatch(0));
    EXPECT_FALSE(result.hasMatch(1));
    EXPECT_LT(memory.peakBytes() - before, std::size_t{4} << 20);
    EXPECT_EQ(memory.heldBytes(), before);
    EXPECT_FALSE(file.wasOpened());
    EXPECT_THROW(readXmlValue(doc, "/r"), std::runtime_error);
    EXPECT_FALSE(file.wasOpened());
  }

  std::string uri() const { return file.uri(); }

  testsupport::WatchedFile file{"<!ENTITY secret \"geheim\">geheim"};
  const std::string& path = file.path();
};

TEST_F(HostileXmlTest, ExternalEntityOnALocalFile) {
  expectRefused("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r [\n  <!ENTITY x SYSTEM \"" + uri() +
                "\">\n]>\n<r>&x;</r>");
  expectRefused("<!DOCTYPE r [<!ENTITY x SYSTEM \"" + path + "\">]><r a=\"&x;\">&x;</r>");
}

TEST_F(HostileXmlTest, ExternalDtdAndParameterEntity) {
  expectRefused("<!DOCTYPE r SYSTEM \"" + uri() + "\"><r>&secret;</r>");
  expectRefused("<!DOCTYPE r PUBLIC \"-//x//y\" \"" + uri() + "\"><r/>");
  expectRefused("<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + uri() + "\"> %p;]><r>&secret;</r>");
}

TEST_F(HostileXmlTest, NestedEntityExpansion) {
  expectRefused(testsupport::nestedEntityDocument("r", "<r>&lol9;</r>"));
}

TEST_F(HostileXmlTest, EmptyDeclarationIsRefusedToo) { expectRefused("<!DOCTYPE r><r/>"); }

TEST_F(HostileXmlTest, DeclarationInAPrologCommentIsNoDeclaration) {
  const std::string doc = "<?xml version=\"1.0\"?><!-- <!DOCTYPE r> --><?pi <!DOCTYPE r>?><r/>";
  EXPECT_EQ(queryXml(doc.data(), doc.size(), XPathQuery::forXPath("/r")).getStatus(), 0);
}

TEST_F(HostileXmlTest, UndeclaredEntityIsAParseError) {
  const std::string doc = "<r>&secret;</r>";
  const XmlResultSet result = queryXml(doc.data(), doc.size(), XPathQuery::forXPath("/r"));
  EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusParseError);
  EXPECT_FALSE(file.wasOpened());
}

}  // namespace
}  // namespace vimo::util::xml
