// Documents from outside must not make the reader open files, fetch anything
// or expand entities without bound: every document type declaration is
// refused before any of it is processed. Nor may they take the reader's time
// or memory far beyond their size: deep nesting and documents that need more
// memory than a few times their size are refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/CountingMemoryManager.hpp"
#include "tests/support/HostileDocuments.hpp"
#include "tests/support/TransferDocument.hpp"
#include "tests/support/WatchedFile.hpp"
#include "tests/util/xml/HeapMeter.hpp"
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

std::string nestedDocument(std::size_t depth, const std::string& innermost) {
  std::string doc;
  doc.reserve(depth * 7 + innermost.size());
  for (std::size_t i = 0; i < depth; ++i) {
    doc += "<a>";
  }
  doc += innermost;
  for (std::size_t i = 0; i < depth; ++i) {
    doc += "</a>";
  }
  return doc;
}

std::size_t countOf(const std::string& doc, const std::string& xpath) {
  const XmlResultSet result = queryXml(doc.data(), doc.size(), XPathQuery::forXPath(xpath));
  EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusOk) << result.getErrorText();
  return result.getCount(0);
}

TEST(HostileXmlNestingTest, NestingUpToTheLimitIsRead) {
  EXPECT_EQ(countOf(nestedDocument(kMaxElementDepth, ""), "//a"), kMaxElementDepth);
  // Every end tag matches the path of its element against the pattern: with
  // a search over every split of the path this takes minutes.
  const std::string doc = nestedDocument(200, "<c/>");
  EXPECT_EQ(countOf(doc, "//a//a//a//c"), 1u);
  EXPECT_EQ(countOf(doc, "//a//a//a//d"), 0u);
}

TEST(HostileXmlNestingTest, DeeperNestingIsRefusedAsAParseError) {
  const std::string message =
      ". Nachricht: \"Die Elemente sind tiefer als " + std::to_string(kMaxElementDepth) + " Ebenen verschachtelt\"";
  for (const std::size_t depth : {kMaxElementDepth + 1, std::size_t{100000}}) {
    const std::string doc = nestedDocument(depth, "<c/>");
    for (const XPathQuery& query :
         {XPathQuery::forXPath("//a"), XPathQuery::forXPath("//c"), testsupport::transferDocumentQuery()}) {
      const XmlResultSet result = queryXml(doc.data(), doc.size(), query, "", nullptr, "UTF-8");
      EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusParseError) << depth;
      EXPECT_THAT(result.getErrorText(), StartsWith("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte "));
      EXPECT_THAT(result.getErrorText(), EndsWith(message));
    }
    EXPECT_THROW(readXmlValue(doc, "//c"), std::runtime_error);
  }
}

constexpr const char* kMemoryRefusal =
    ". Nachricht: \"Das Einlesen braucht mehr Speicher als fuer ein Dokument dieser Groesse zulaessig\"";
// Just past a power of two, where the parser's buffers have doubled.
constexpr std::size_t kLarge = std::size_t{9} << 20;

std::string attributes(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += " a" + std::to_string(i) + "=\"\"";
  }
  return text;
}

std::string repeated(std::size_t times, char c, const std::string& before, const std::string& after) {
  return before + std::string(times, c) + after;
}

std::string repeated(const std::string& piece, std::size_t times, const std::string& before, const std::string& after) {
  std::string doc = before;
  doc.reserve(before.size() + piece.size() * times + after.size());
  for (std::size_t i = 0; i < times; ++i) {
    doc += piece;
  }
  return doc += after;
}

std::string distinctChildren(std::size_t count) {
  std::string doc = "<r>";
  for (std::size_t i = 0; i < count; ++i) {
    doc += "<e" + std::to_string(i) + "/>";
  }
  return doc + "</r>";
}

std::string namespaceDeclarations(std::size_t count) {
  std::string doc = "<r";
  for (std::size_t i = 0; i < count; ++i) {
    doc += " xmlns:p" + std::to_string(i) + "=\"u\"";
  }
  return doc + "/>";
}

struct MemoryCase {
  const char* name;
  std::string (*make)();
  bool accepted;
};

// Documents that take the parser or the reader's own structures many times
// their size, each refused before it does, and large documents that do not.
class HostileXmlMemoryTest : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(HostileXmlMemoryTest, PeakMemoryStaysWithinFourTimesTheDocument) {
  const std::string doc = GetParam().make();
  auto& parser = vimo::testsupport::parserMemory();
  const std::size_t before = parser.heldBytes();
  parser.resetPeak();
  std::size_t heapPeak = 0;
  {
    const testing::HeapMeter heap;
    const XmlResultSet result =
        queryXml(doc.data(), doc.size(), testsupport::transferDocumentQuery(), "", nullptr, "UTF-8");
    heapPeak = heap.peakBytes();
    if (GetParam().accepted) {
      EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusOk) << result.getErrorText();
    } else {
      EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusParseError);
      EXPECT_THAT(result.getErrorText(), StartsWith("Fehler beim Einlesen der XML-Daten in Zeile "));
      EXPECT_THAT(result.getErrorText(), EndsWith(kMemoryRefusal));
    }
  }
  const std::size_t bound = kMemoryBaseBytes + 4 * doc.size();
  EXPECT_LE(parser.peakBytes() - before, bound) << doc.size();
  if (testing::HeapMeter::available()) {
    EXPECT_LE(heapPeak, bound) << doc.size();
    // The heap holds the parser's memory besides the reader's.
    EXPECT_GE(heapPeak, parser.peakBytes() - before);
  }
  EXPECT_EQ(parser.heldBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, HostileXmlMemoryTest,
    ::testing::Values(
        MemoryCase{"OneMillionAttributes", [] { return "<r" + attributes(1000000) + "/>"; }, false},
        // The reader looks at these: the query asks for the header's attributes.
        MemoryCase{"OneMillionAttributesOfAQueriedElement",
                   [] {
                     return "<Kelbon><DatenTeil><Nutzdatenblock><NutzdatenHeader" + attributes(1000000) +
                            "/></Nutzdatenblock></DatenTeil></Kelbon>";
                   },
                   false},
        MemoryCase{"CdataSection", [] { return repeated(kLarge, 'x', "<r><![CDATA[", "]]></r>"); }, false},
        MemoryCase{"Comment", [] { return repeated(kLarge, 'x', "<r><!--", "--></r>"); }, false},
        MemoryCase{"ProcessingInstruction", [] { return repeated(kLarge, 'x', "<r><?p ", "?></r>"); }, false},
        MemoryCase{"AttributeValue", [] { return repeated(kLarge, 'x', "<r a=\"", "\"/>"); }, false},
        MemoryCase{"ElementName", [] { return repeated(kLarge, 'x', "<r", "/>"); }, false},
        MemoryCase{"DistinctElementNames", [] { return distinctChildren(1000000); }, false},
        MemoryCase{"NamespaceDeclarations", [] { return namespaceDeclarations(300000); }, false},
        // Small blocks, each a match with its list of rows.
        MemoryCase{
            "EmptyBlocks",
            [] { return repeated("<Nutzdatenblock/>", 1000000, "<Kelbon><DatenTeil>", "</DatenTeil></Kelbon>"); },
            false},
        MemoryCase{"CharacterData", [] { return repeated(kLarge, 'x', "<r>", "</r>"); }, true},
        MemoryCase{"TransferDocument", [] { return testsupport::makeTransferDocument(10000); }, true}),
    [](const ::testing::TestParamInfo<MemoryCase>& test) { return std::string(test.param.name); });

// The rows a query asks for are the caller's: a document of many small
// elements, each selected with two values inside, is read whole although its
// rows take many times its size; the parse's own memory stays in budget.
TEST(HostileXmlMemoryRowsTest, RowsTheQueryAsksForAreNotRefused) {
  constexpr std::size_t kElements = 20000;
  std::string doc = "<Liste>";
  for (std::size_t i = 0; i < kElements; ++i) {
    const std::string number = std::to_string(100000 + i);
    doc += "<P><a>" + number + "</a><b>" + number + "</b></P>";
  }
  doc += "</Liste>";
  ASSERT_GT(doc.size(), std::size_t{650000});
  XPathQuery posten("/Liste/P", XPathQuery::kUnlimited);
  posten.addChild(XPathQuery("a", 1));
  posten.addChild(XPathQuery("b", 1));
  XPathQuery query;
  query.addChild(posten);
  auto& parser = vimo::testsupport::parserMemory();
  const std::size_t before = parser.heldBytes();
  parser.resetPeak();

  const XmlResultSet result = queryXml(doc.data(), doc.size(), query, "", nullptr, "UTF-8");

  ASSERT_EQ(result.getStatus(), XmlResultSet::kStatusOk) << result.getErrorText();
  const std::vector<XmlResultSet> rows = result.getSubResults(0);
  ASSERT_EQ(rows.size(), kElements);
  EXPECT_EQ(rows.back().getValue(0), std::to_string(100000 + kElements - 1));
  EXPECT_EQ(rows.back().getValue(1), std::to_string(100000 + kElements - 1));
  EXPECT_LE(parser.peakBytes() - before, kMemoryBaseBytes + kMemoryPerInputByte * doc.size());
}

// A refused document finishes its context: the parser and its memory go at
// once, and the next call gives the refusal again.
TEST(HostileXmlMemoryContextTest, TheRefusedParserGoesAtOnce) {
  const std::string doc = repeated(kLarge, 'x', "<r><!--", "--></r>");
  auto& parser = vimo::testsupport::parserMemory();
  std::unique_ptr<XmlParserContext> context = XmlParserContext::create();
  const std::size_t before = parser.heldBytes();
  const XmlResultSet first = queryXml(doc.data(), doc.size(), XPathQuery::forXPath("/r"), "", &context);
  EXPECT_THAT(first.getErrorText(), EndsWith(kMemoryRefusal));
  EXPECT_EQ(parser.heldBytes(), before);
  const XmlResultSet second = queryXml(doc.data(), doc.size(), XPathQuery::forXPath("/r"), "", &context);
  EXPECT_EQ(second.getStatus(), XmlResultSet::kStatusParseError);
  EXPECT_EQ(second.getErrorText(), first.getErrorText());
}

}  // namespace
}  // namespace vimo::util::xml
