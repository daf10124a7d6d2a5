/*
 * Checks the result set of an XPath query and the query tree behind it. A fixture owns one text
 * buffer, and hand-built rows point into it with slices, so no document has to be parsed. Results
 * built from these rows are read by row index or by XPath text, as raw slices, decoded values or
 * nested results. Further tests cover parse errors, absent rows, lifetimes and unknown encodings.
 * The last test builds query trees directly and shows that adding a child stores a copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/xml/XPathQuery.hpp"
#include "util/xml/XmlResultSet.hpp"

namespace vimo::util::xml {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Row = XmlResultSet::Row;
using Slice = XmlResultSet::Slice;

// Rows over one buffer, built as the query reader builds them.
class XmlResultSetTest : public ::testing::Test {
 protected:
  // Takes the first occurrence of the text, so "&#;" gives the three characters at offset 10. A
  // text missing from the buffer is reported by a non-fatal check, because ASSERT_NE cannot be
  // used in a function that returns a value.
  Slice part(const std::string& text) const {
    const std::size_t at = buffer.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    return Slice(buffer).substr(at, text.size());
  }

  // Builds one row with one match per text. Each match gets its own namespace map, whose "p" leads
  // to "urn:" plus the text, so a test can tell which match a map came from.
  Row row(const std::string& xpath, const std::vector<std::string>& matches) const {
    Row r;
    r.xpath = std::make_shared<const std::string>(xpath);
    for (const std::string& match : matches) {
      r.matches.push_back(
          {part(match),
           std::make_shared<const XmlResultSet::NamespaceMap>(XmlResultSet::NamespaceMap{{"p", "urn:" + match}}),
           Slice(buffer).substr(0, 0)});
    }
    return r;
  }

  // The rows point into this string, so it must outlive the results and stay unchanged while they
  // are read. "x &amp; y" has to remain in front because a test compares its address with the
  // start of the buffer.
  std::string buffer = "x &amp; y|&#;|a<!--c-->b|&lt;!--c--&gt;z|second|plain";
};

TEST_F(XmlResultSetTest, ReadsRawAndDecodedValues) {
  const XmlResultSet result(
      {row("NutzdatenTicket[1]", {"x &amp; y"}), row("Zusatz/Info", {"a<!--c-->b", "&lt;!--c--&gt;z", "plain"})},
      "UTF-8", true);
  ASSERT_FALSE(result.hasError());
  EXPECT_TRUE(result.isEncodingDeclared());
  const char* data = nullptr;
  std::size_t length = 0;
  ASSERT_TRUE(result.getRaw("NutzdatenTicket[1]", data, length));
  EXPECT_EQ(std::string(data, length), "x &amp; y");
  EXPECT_EQ(data, buffer.data());  // a slice of the buffer, not a copy
  EXPECT_EQ(result.getValue("NutzdatenTicket[1]"), "x & y");
  // By default a comment inside the value is dropped and the text around it joined: "a<!--c-->b"
  // gives "ab". With false as the last argument the comment stays.
  EXPECT_EQ(result.getValue(1), "ab");
  EXPECT_EQ(result.getValue(1, false, false), "a<!--c-->b");
  EXPECT_EQ(result.getValue(1, true, false), "a<!--c-->b");
  // Unlike getValue with its defaults, the list keeps comments, while references are still
  // decoded: "&lt;!--c--&gt;z" becomes "<!--c-->z".
  EXPECT_THAT(result.getValues("Zusatz/Info"), ElementsAre("a<!--c-->b", "<!--c-->z", "plain"));
  EXPECT_THAT(result.getRaws(1), ElementsAre("a<!--c-->b", "&lt;!--c--&gt;z", "plain"));
  EXPECT_EQ(result.getCount("Zusatz/Info"), 3u);
  EXPECT_EQ(result.getNamespaces(0).at(0).at("p"), "urn:x &amp; y");
  EXPECT_EQ(result.getXPath(1), "Zusatz/Info");
}

TEST_F(XmlResultSetTest, CommentWrittenWithReferencesIsRemovedToo) {
  // References are decoded before comments are removed: the text first becomes "<!--c-->z" and
  // then "z".
  const XmlResultSet result({row("v", {"&lt;!--c--&gt;z"})}, "UTF-8", false);
  EXPECT_EQ(result.getValue("v"), "z");
}

TEST_F(XmlResultSetTest, ParseExceptionNamesTheValue) {
  const XmlResultSet result({row("NutzdatenTicket[1]", {"&#;"})}, "UTF-8", false);
  // Both ways of naming the row must report its XPath, also when the caller passed just the index.
  for (const auto& read : std::vector<std::function<std::string()>>{
           [&] { return result.getValue("NutzdatenTicket[1]"); }, [&] { return result.getValue(0); }}) {
    try {
      read();
      FAIL() << "no exception";
    } catch (const XmlResultSet::ParseException& e) {
      EXPECT_EQ(e.xpath, "NutzdatenTicket[1]");
    }
  }
  try {
    result.getValues(0);
    FAIL() << "no exception";
  } catch (const XmlResultSet::ParseException& e) {
    // The list form raises the same exception without naming the row.
    EXPECT_EQ(e.xpath, "");
  }
}

TEST_F(XmlResultSetTest, MissingRowsGiveEmptyResults) {
  Row unmatched;  // a node that has not matched in this scope has no XPath text
  const XmlResultSet result({unmatched, row("v", {"plain"})}, "UTF-8", false);
  EXPECT_EQ(result.findRow("v"), 1u);
  EXPECT_EQ(result.findRow("/v"), XmlResultSet::kNotFound);
  // The row without XPath text must not be found by an empty name.
  EXPECT_EQ(result.findRow(""), XmlResultSet::kNotFound);
  // An unmatched row, an index one past the two rows and the not-found value have to behave alike,
  // so a result of findRow can be passed on unchecked.
  for (const std::size_t index : {std::size_t{0}, std::size_t{2}, XmlResultSet::kNotFound}) {
    EXPECT_FALSE(result.hasMatch(index));
    EXPECT_EQ(result.getCount(index), 0u);
    // Sentinels show that a failing read leaves both output arguments as they were.
    const char* data = "untouched";
    std::size_t length = 9;
    EXPECT_FALSE(result.getRaw(index, data, length));
    EXPECT_FALSE(result.getElementRaw(index, 0, data, length));
    EXPECT_STREQ(data, "untouched");
    EXPECT_EQ(length, 9u);
    EXPECT_THAT(result.getRaws(index), IsEmpty());
    EXPECT_THAT(result.getNamespaces(index), IsEmpty());
    EXPECT_EQ(result.getValue(index), "");
    EXPECT_THAT(result.getValues(index), IsEmpty());
    EXPECT_THAT(result.getSubResults(index), IsEmpty());
    const XmlResultSet sub = result.getSubResult(index);
    EXPECT_EQ(sub.getStatus(), XmlResultSet::kStatusNoResults);
    EXPECT_EQ(sub.getErrorText(), "No results");
  }
  const char* data = nullptr;
  std::size_t length = 0;
  EXPECT_FALSE(result.getElementRaw(1, 1, data, length));
  EXPECT_EQ(result.getValue("missing"), "");
}

TEST_F(XmlResultSetTest, SubResultsFollowTheMatches) {
  Row block = row("block", {"x &amp; y", "second"});
  // The sub-rows pair with the matches by position: the first list belongs to "x &amp; y", the
  // other to "second".
  block.subRows = {{row("v", {"plain"})}, {row("v", {"second"})}};
  const XmlResultSet result({block}, "UTF-8", true);
  const std::vector<XmlResultSet> blocks = result.getSubResults("block");
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[1].getValue("v"), "second");
  EXPECT_TRUE(blocks[1].isEncodingDeclared());
  EXPECT_EQ(result.getSubResult(0).getValue("v"), "plain");
  EXPECT_FALSE(result.getSubResult(0).hasError());
}

TEST_F(XmlResultSetTest, CopyOutlivesTheOriginal) {
  std::optional<XmlResultSet> original(XmlResultSet({row("v", {"second"})}, "UTF-8", false));
  const XmlResultSet copy = *original;
  // Destroys the original before the copy is read; the buffer belongs to the fixture and lives on.
  original.reset();
  EXPECT_EQ(copy.getValue("v"), "second");
}

// Sub-result sets share their parent's rows; they keep them alive.
TEST_F(XmlResultSetTest, SubResultsOutliveTheirParent) {
  Row block = row("block", {"x &amp; y", "second"});
  block.subRows = {{row("v", {"plain"})}, {row("v", {"second"})}};
  std::optional<XmlResultSet> original(XmlResultSet({block}, "UTF-8", false));
  const std::vector<XmlResultSet> blocks = original->getSubResults(0);
  const XmlResultSet first = original->getSubResult(0);
  original.reset();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[1].getValue("v"), "second");
  EXPECT_EQ(first.getValue("v"), "plain");
}

TEST_F(XmlResultSetTest, UnknownEncodingKeepsTheRows) {
  const XmlResultSet result({row("v", {"plain"})}, "NO-SUCH-ENCODING", false);
  EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusEncoding);
  EXPECT_EQ(result.getErrorText(), "Konnte Transcoder fuer \"NO-SUCH-ENCODING\" nicht initialisieren");
  EXPECT_EQ(result.getValue("v"), "plain");
  // A given status stays whatever the transcoder.
  const XmlResultSet failed(XmlResultSet::kStatusParseError, "broken", {row("v", {"plain"})}, "NO-SUCH-ENCODING",
                            false);
  EXPECT_EQ(failed.getStatus(), XmlResultSet::kStatusParseError);
  EXPECT_EQ(failed.getErrorText(), "broken");
  EXPECT_TRUE(failed.hasMatch("v"));
}

TEST_F(XmlResultSetTest, DefaultAndFailureResults) {
  const XmlResultSet empty;
  EXPECT_FALSE(empty.hasError());
  EXPECT_EQ(empty.getErrorText(), "");
  const XmlResultSet failed(XmlResultSet::kStatusXmlError, "text", true);
  EXPECT_TRUE(failed.hasError());
  EXPECT_EQ(failed.getStatus(), XmlResultSet::kStatusXmlError);
  EXPECT_TRUE(failed.isEncodingDeclared());
  // Even a set without rows hands its encoding flag to the sub-result.
  EXPECT_EQ(failed.getSubResult(0).isEncodingDeclared(), true);
}

TEST(XPathQueryTest, BuildsATreeOfCopies) {
  const XPathQuery root;
  EXPECT_EQ(root.getXPath(), "/");
  EXPECT_EQ(root.getMaxMatches(), XPathQuery::kUnlimited);

  XPathQuery block("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock", XPathQuery::kUnlimited);
  XPathQuery header("NutzdatenHeader", 3);
  EXPECT_EQ(block.addChild(header), 0u);
  EXPECT_EQ(block.pushChild(XPathQuery("Nutzdaten", XPathQuery::kUnlimited)), 1u);
  header.addChild(XPathQuery("@version", 1));  // does not reach the tree
  ASSERT_EQ(block.getChildren().size(), 2u);
  EXPECT_THAT(block.getChildren()[0].getChildren(), IsEmpty());
  EXPECT_EQ(block.getChildren()[0].getMaxMatches(), 3u);

  // The given query becomes the single child of a new root, so "Nutzdaten" is found two levels
  // down.
  const XPathQuery wrapped = XPathQuery::forQuery(block);
  ASSERT_EQ(wrapped.getChildren().size(), 1u);
  EXPECT_EQ(wrapped.getChildren()[0].getChildren()[1].getXPath(), "Nutzdaten");
  const XPathQuery single = XPathQuery::forXPath("/a/b");
  EXPECT_EQ(single.getXPath(), "/");
  ASSERT_EQ(single.getChildren().size(), 1u);
  EXPECT_EQ(single.getChildren()[0].getXPath(), "/a/b");
  EXPECT_EQ(single.getChildren()[0].getMaxMatches(), XPathQuery::kUnlimited);
}

}  // namespace
}  // namespace vimo::util::xml
