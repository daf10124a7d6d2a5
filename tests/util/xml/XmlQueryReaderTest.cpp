/*
 * Checks the reader that evaluates a tree of XPath queries in one pass over a document. Each query
 * under the root owns a row, numbered in the order of adding, and each match is a slice of the
 * input buffer, so the buffer must outlive the result. Child queries are matched inside each match
 * of their parent and appear as nested result sets. A stop path ends a call early, and a context
 * lets a later call go on from there. Failures of the document come back as a status with the rows
 * read so far, while invalid queries and exceptions of caller code are thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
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
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Slice = XmlResultSet::Slice;

constexpr std::size_t kAll = XPathQuery::kUnlimited;

// Builds a flat query: row k of the result belongs to xpaths[k], and the limit applies to each
// path separately.
XPathQuery queryOf(const std::vector<std::string>& xpaths, std::size_t limit = kAll) {
  XPathQuery root;
  for (const std::string& xpath : xpaths) {
    root.addChild(XPathQuery(xpath, limit));
  }
  return root;
}

// The result points into doc, so the tests keep the document in a named variable for as long as
// they read slices. Without a context each call starts at the beginning.
XmlResultSet query(const std::string& doc, const XPathQuery& tree, const std::string& stop = "",
                   const std::string& encoding = "") {
  return queryXml(doc.data(), doc.size(), tree, stop, nullptr, encoding);
}

std::string elementOf(const XmlResultSet& result, std::size_t row, std::size_t k) {
  const char* data = nullptr;
  std::size_t length = 0;
  // The marker keeps a missing match apart from a match whose element slice is empty, as it is for
  // attributes.
  return result.getElementRaw(row, k, data, length) ? std::string(data, length) : "<none>";
}

TEST(XmlQueryReaderTest, PositionsCountSameNamedSiblings) {
  const std::string doc = "<r><a/><b/><a>2</a></r>";
  // The b between the two a elements does not count for a[2], because positions run separately for
  // each name. a[3] finds nothing and leaves its row without a match.
  const XmlResultSet result = query(doc, queryOf({"/r/a[2]", "/r/a", "/r/b[1]", "/r/a[3]"}));
  ASSERT_EQ(result.getStatus(), 0);
  EXPECT_THAT(result.getRaws(0), ElementsAre("2"));
  EXPECT_THAT(result.getRaws(1), ElementsAre("", "2"));
  EXPECT_EQ(elementOf(result, 1, 0), "<a/>");
  EXPECT_EQ(elementOf(result, 1, 1), "<a>2</a>");
  EXPECT_EQ(result.getCount(2), 1u);
  EXPECT_FALSE(result.hasMatch(3));
}

TEST(XmlQueryReaderTest, SlicesAreTheBytesOfTheInput) {
  const std::string doc =
      "<?xml version=\"1.0\"?>\n<!-- c -->\n<r><a> x </a><e/><f></f><g "
      "k=\"1\">t&amp;<!--c--><i/></g></r>";
  const XmlResultSet result = query(doc, queryOf({"/r/a", "/r/e", "/r/f", "/r/g", "/r"}));
  const char* data = nullptr;
  std::size_t length = 0;
  ASSERT_TRUE(result.getRaw(0, data, length));
  EXPECT_EQ(std::string(data, length), " x ");
  // Comparing pointers, not just text, proves that the slice was not copied.
  EXPECT_EQ(data, doc.data() + doc.find(" x "));
  ASSERT_TRUE(result.getRaw(1, data, length));  // right after "<e/>"
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(data, doc.data() + doc.find("<f>"));
  EXPECT_EQ(result.getCount(2), 1u);
  EXPECT_EQ(result.getValue(2), "");
  EXPECT_EQ(result.getRaws(3).at(0), "t&amp;<!--c--><i/>");
  // getValue resolves the entity and removes the comment but keeps the child's markup, whereas
  // getRaws above returns the bytes unchanged.
  EXPECT_EQ(result.getValue(3), "t&<i/>");
  EXPECT_EQ(elementOf(result, 3, 0), "<g k=\"1\">t&amp;<!--c--><i/></g>");
  // The slice of the root element starts behind the declaration and the comment, and here reaches
  // to the end of the document.
  EXPECT_EQ(elementOf(result, 4, 0), doc.substr(doc.find("<r>")));
}

TEST(XmlQueryReaderTest, AttributesAreReadRawFromTheStartTag) {
  const std::string doc = "<a k='1' xmlns:p=\"u\" m=\"x&amp;y\"><b k=\"2\"/>text</a>";
  // A path without a leading slash starts at the root as well. "a/@p" finds xmlns:p through its
  // local name, and "/a/k" finds nothing because it asks for an element, not an attribute.
  const XmlResultSet result = query(doc, queryOf({"a/@k", "a/@m", "//@k", "a/@p", "/a/k"}));
  EXPECT_THAT(result.getRaws(0), ElementsAre("1"));
  EXPECT_THAT(result.getRaws(1), ElementsAre("x&amp;y"));
  EXPECT_EQ(result.getValue(1), "x&y");
  EXPECT_THAT(result.getRaws(2), ElementsAre("1", "2"));
  EXPECT_THAT(result.getRaws(3), ElementsAre("u"));  // namespace declarations are attributes too
  EXPECT_FALSE(result.hasMatch(4));
  EXPECT_EQ(elementOf(result, 0, 0), "");
}

struct StartTagCase {
  std::string name;
  std::string doc;
  std::vector<std::string> values;  // of "/r/a/@k" then "/r/a/@version"
};

void PrintTo(const StartTagCase& c, std::ostream* out) { *out << c.doc; }

class RawAttributeScanTest : public ::testing::TestWithParam<StartTagCase> {};

// White space other than the blank separates names and attributes, and the
// values never come from the content or from past the buffer.
TEST_P(RawAttributeScanTest, ValueComesFromTheTag) {
  const StartTagCase& c = GetParam();
  const XmlResultSet result = query(c.doc, queryOf({"/r/a/@k", "/r/a/@version"}));
  std::vector<std::string> values;
  // The values of both rows go into one list, those of k before those of version, which is the
  // order the cases use.
  for (std::size_t row = 0; row < 2; ++row) {
    for (const Slice raw : result.getRaws(row)) {
      values.emplace_back(raw);
      // The slice must lie between the start of the tag and the end of the buffer.
      EXPECT_GE(raw.data(), c.doc.data() + c.doc.find("<a"));
      EXPECT_LE(raw.data() + raw.size(), c.doc.data() + c.doc.size());
    }
  }
  EXPECT_EQ(values, c.values);
}

// Several contents repeat the attribute with the value "bad", so a scan that runs on past the end
// of the tag is noticed. Quotes of the other kind and ">" inside a value must not end it. In
// DocumentEndsAfterTheTag the buffer stops right behind the tag, leaving nothing to read beyond
// it.
INSTANTIATE_TEST_SUITE_P(
    StartTags, RawAttributeScanTest,
    ::testing::Values(
        StartTagCase{"TabAfterName", "<r><a\tk=\"1\">k=\"bad\"</a></r>", {"1"}},
        StartTagCase{"LineBreakAfterName", "<r><a\r\nk='1'>k='bad'</a></r>", {"1"}},
        StartTagCase{"VersionAfterLineBreak", "<r><a k=\"1\"\n  version=\"11\">version=\"bad\"</a></r>", {"1", "11"}},
        StartTagCase{"BlanksAroundEquals", "<r><a k \t= \n'1' version\t=\"2\"/></r>", {"1", "2"}},
        StartTagCase{"OtherQuotesAndMarkupInValues",
                     "<r><a k=\"it's > 1\" version='say \"2\"'>x</a></r>",
                     {"it's > 1", "say \"2\""}},
        StartTagCase{"DocumentEndsAfterTheTag", "<r><a\tversion=\"11\">", {"11"}},
        StartTagCase{"EmptyValue", "<r><a k=\"\"\tversion=\"\"/></r>", {"", ""}}),
    [](const auto& test) { return test.param.name; });

// Attributes are recorded when the start tag is read, so the row survives although the missing end
// tags make the parse fail afterwards.
TEST(XmlQueryReaderTest, DocumentEndingInATagKeepsItsAttributes) {
  const std::string doc = "<r><a\tk=\"1\">";
  const XmlResultSet result = query(doc, queryOf({"/r/a/@k"}));
  EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusParseError);
  EXPECT_THAT(result.getRaws(0), ElementsAre("1"));
}

// The limit cuts off later matches: of three v elements, limit 1 keeps "1" and limit 2 keeps "1"
// and "2".
TEST(XmlQueryReaderTest, MatchLimitRecordsTheFirstMatches) {
  const std::string doc = "<r><v>1</v><v>2</v><v>3</v></r>";
  EXPECT_THAT(query(doc, queryOf({"/r/v"}, 1)).getRaws(0), ElementsAre("1"));
  EXPECT_THAT(query(doc, queryOf({"/r/v"}, 2)).getRaws(0), ElementsAre("1", "2"));
}

TEST(XmlQueryReaderTest, ReadingOneValueStopsAfterItsMatch) {
  // The oops element is never closed, so parsing this document to its end would fail. Each path
  // finds its match before that point, and the reader must stop there.
  const std::string broken = "<r><v>a &amp; b</v><w k=\"x\"/><v>2</v><oops></r>";
  EXPECT_EQ(readXmlValue(broken, "/r/v"), "a & b");
  EXPECT_EQ(readXmlRaw(broken, "/r/v"), "a &amp; b");
  EXPECT_EQ(readXmlValue(broken.data(), broken.size(), "/r/w/@k"), "x");
  EXPECT_EQ(readXmlRaw(broken.data(), broken.size(), "/r/w"), "");
  // A path without a match makes the reader go through the whole document; if that is well-formed,
  // the answer is an empty string, not an exception.
  EXPECT_EQ(readXmlValue("<r/>", "/r/none"), "");
}

TEST(XmlQueryReaderTest, ReadingOneValueReportsFailures) {
  try {
    // The v element is not closed before the wrong end tag, so there is no complete match to
    // return and the error of the parser is raised, prefixed with the path.
    readXmlValue("<r><v>1</r>", "/r/v");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), StartsWith("Fehler beim Lesen der XML-Daten (XPath: /r/v): Fehler beim "
                                     "Einlesen der XML-Daten in Zeile 1 Spalte "));
  }
  try {
    readXmlValue("<r><v>&#x;</v></r>", "/r/v");  // not well-formed: the parser refuses it
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), StartsWith("Fehler beim Lesen der XML-Daten (XPath: /r/v): "));
  }
  try {
    // Inside CDATA the broken reference is plain text to the parser, so the document is
    // well-formed. The decoder works on the raw bytes, meets "&#;" and raises its own error, which
    // gets the same prefix.
    readXmlValue("<r><v><![CDATA[&#;]]></v></r>", "/r/v");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Fehler beim Lesen der XML-Daten (XPath: /r/v): Fehler beim Aufloesen einer "
                 "XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
  }
  EXPECT_THROW(readXmlRaw("<r>", "/r/v"), std::runtime_error);
}

TEST(XmlQueryReaderTest, StopPathEndsTheParseAtTheStartTag) {
  const std::string doc = "<r><a/><b x=\"1\"><c/></b><d/></r>";
  // Parsing ends when the start tag of b is seen and before anything of it is recorded, so even
  // its attribute has no row. Stopping early is no error, hence status 0.
  const XmlResultSet result = query(doc, queryOf({"/r/a", "/r/b/@x", "/r/b/c", "/r/d", "/r/b"}), "/r/b");
  EXPECT_EQ(result.getStatus(), 0);
  EXPECT_EQ(result.getCount(0), 1u);
  for (std::size_t row = 1; row < 5; ++row) {
    EXPECT_FALSE(result.hasMatch(row)) << row;
  }
}

TEST(XmlQueryReaderTest, BrokenDocumentKeepsTheRowsReadSoFar) {
  const std::string doc =
      "<Kelbon><DatenTeil><Nutzdatenblock><NutzdatenTicket>1</NutzdatenTicket></Nutzdatenblock>"
      "<Nutzdatenblock><NutzdatenTicket>2</NutzdatenTicket><oops></Nutzdatenblock></DatenTeil></"
      "Kelbon>";
  // The child path is relative to the block, and forQuery puts the block under a root of its own,
  // so the block is row 0 of the result.
  XPathQuery block("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock", kAll);
  block.addChild(XPathQuery("NutzdatenTicket[1]", kAll));
  const XmlResultSet result = query(doc, XPathQuery::forQuery(block));
  EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusParseError);
  EXPECT_THAT(result.getErrorText(), StartsWith("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte "));
  EXPECT_THAT(result.getErrorText(), HasSubstr(". Nachricht: \""));
  // An element counts as a match at its end tag: the first block is complete, while the second is
  // cut off by the open oops element.
  ASSERT_EQ(result.getCount(0), 1u);
  EXPECT_EQ(result.getSubResult(0).getValue("NutzdatenTicket[1]"), "1");
  // The ticket of the broken block was found, but its block never ended.
  EXPECT_EQ(result.getSubResults(0).size(), 2u);
}

TEST(XmlQueryReaderTest, BrokenDocumentWithoutMatchesHasNoRows) {
  const std::string doc = "<r><a></r>";
  const XmlResultSet result = query(doc, queryOf({"/r/a"}));
  EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusParseError);
  EXPECT_FALSE(result.hasMatch(0));
  // Asking for the nested result of a match that does not exist gives an empty result set with its
  // own status.
  EXPECT_EQ(result.getSubResult(0).getStatus(), XmlResultSet::kStatusNoResults);
  // An empty input is not well-formed, so it is a parse error and not a document without matches.
  EXPECT_EQ(query("", queryOf({"/r"})).getStatus(), XmlResultSet::kStatusParseError);
}

TEST(XmlQueryReaderTest, NothingMatchedIsNoError) {
  const std::string doc = "<r><a/></r>";
  const XmlResultSet result = query(doc, queryOf({"/r/b", "/x"}));
  // The status describes the reading of the document; whether a path was found is told by
  // hasMatch. A lookup by path then returns an empty string.
  EXPECT_EQ(result.getStatus(), 0);
  EXPECT_EQ(result.getValue("/r/b"), "");
  EXPECT_EQ(result.getSubResult(0).getStatus(), XmlResultSet::kStatusNoResults);
  EXPECT_EQ(result.getSubResult(0).getErrorText(), "No results");
}

TEST(XmlQueryReaderTest, ChecksTheExpectedEncoding) {
  const std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>x</a></r>";
  // The mismatch is found at the declaration, before the first element, so no row is filled; that
  // an encoding was declared is still reported.
  const XmlResultSet wrong = query(latin, queryOf({"/r/a"}), "", "UTF-8");
  EXPECT_EQ(wrong.getStatus(), XmlResultSet::kStatusEncoding);
  EXPECT_EQ(wrong.getErrorText(), "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\"");
  EXPECT_FALSE(wrong.hasMatch(0));
  EXPECT_TRUE(wrong.isEncodingDeclared());

  // Without an expected encoding the same document is read normally.
  const XmlResultSet unchecked = query(latin, queryOf({"/r/a"}));
  EXPECT_EQ(unchecked.getStatus(), 0);
  EXPECT_TRUE(unchecked.isEncodingDeclared());

  // A document without a declaration passes the check for UTF-8, and its bytes are returned
  // unchanged.
  const std::string plain = "<r><a>\xC3\xA4</a></r>";
  const XmlResultSet undeclared = query(plain, queryOf({"/r/a"}), "", "UTF-8");
  EXPECT_EQ(undeclared.getStatus(), 0);
  EXPECT_FALSE(undeclared.isEncodingDeclared());
  EXPECT_EQ(undeclared.getValue(0), "\xC3\xA4");
}

TEST(XmlQueryReaderTest, UnknownExpectedEncodingFails) {
  const std::string doc = "<r/>";
  // An encoding the library cannot convert is a failure of its own kind, with a different status
  // from a mismatch between declared and expected encoding.
  const XmlResultSet result = query(doc, queryOf({"/r"}), "", "NO-SUCH-ENCODING");
  EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusXmlError);
  EXPECT_THAT(result.getErrorText(), StartsWith("Fehler beim Einlesen der XML-Daten. Code: "));
  EXPECT_THAT(result.getErrorText(), HasSubstr(" Nachricht: \"unable to create converter for"));
  EXPECT_FALSE(result.hasMatch(0));
}

TEST(XmlQueryReaderTest, RecordsTheNamespacesDeclaredOnTheMatch) {
  const std::string doc = "<p:a xmlns:p=\"u\"><b xmlns=\"v\" k=\"1\"/><c/></p:a>";
  // Element names are compared by their local part: "/a" finds p:a, while "/p:a" finds nothing.
  const XmlResultSet result = query(doc, queryOf({"/a", "/a/b", "/a/b/@k", "/a/c", "/p:a"}));
  using Map = XmlResultSet::NamespaceMap;
  EXPECT_THAT(result.getNamespaces(0), ElementsAre(Map{{"p", "u"}}));
  EXPECT_THAT(result.getNamespaces(1), ElementsAre(Map{{"", "v"}}));
  // An attribute reports the declarations of the element it stands on. The default namespace is
  // stored under an empty prefix.
  EXPECT_THAT(result.getNamespaces(2), ElementsAre(Map{{"", "v"}}));
  // Declarations of enclosing elements are not inherited: c lies inside p:a but has no entry for
  // p.
  EXPECT_THAT(result.getNamespaces(3), ElementsAre(Map{}));
  EXPECT_FALSE(result.hasMatch(4));
}

TEST(XmlQueryReaderTest, ChildrenAreMatchedInsideEachMatchOfTheirParent) {
  const std::string doc =
      "<k><b><NutzdatenHeader><Zusatz><Info>1</Info><Info>2</Info></Zusatz><Info>no</Info>"
      "</NutzdatenHeader></b><b><Zusatz><Info>no</Info></Zusatz></b>"
      "<b><NutzdatenHeader><Zusatz><Info>3</Info></Zusatz></NutzdatenHeader><x>4</x></b></k>";
  // The paths are relative at each level: Info counts only below Zusatz, and Zusatz only inside a
  // NutzdatenHeader. The entries with the text "no" break one of these conditions each.
  XPathQuery header("NutzdatenHeader", kAll);
  header.addChild(XPathQuery("Zusatz/Info", kAll));
  XPathQuery block("/k/b", kAll);
  block.addChild(header);
  block.addChild(XPathQuery("x", kAll));
  const XmlResultSet result = query(doc, XPathQuery::forQuery(block));
  const std::vector<XmlResultSet> blocks = result.getSubResults(0);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_THAT(blocks[0].getSubResult(0).getValues("Zusatz/Info"), ElementsAre("1", "2"));
  // The second block has no header, so its nested result reports that nothing was found. Reading a
  // value through it is still allowed and gives an empty string.
  EXPECT_EQ(blocks[1].getSubResult(0).getStatus(), XmlResultSet::kStatusNoResults);
  EXPECT_EQ(blocks[1].getSubResult(0).getValue("Zusatz/Info"), "");
  EXPECT_THAT(blocks[2].getSubResult(0).getValues("Zusatz/Info"), ElementsAre("3"));
  EXPECT_EQ(blocks[2].getValue("x"), "4");
  EXPECT_FALSE(blocks[0].hasMatch("x"));
}

// Every row of a result set, nested, as text: raw slices, whole elements and
// namespaces per match.
std::string dump(const XmlResultSet& result) {
  std::string out = std::to_string(result.getStatus()) + ":";
  // At least 16 rows are visited, and unmatched ones are written as "[-]". Stopping at the first
  // row without a match would hide differences in the rows behind it.
  for (std::size_t row = 0; result.hasMatch(row) || row < 16; ++row) {
    if (!result.hasMatch(row)) {
      out += "[-]";
      continue;
    }
    out += "[" + result.getXPath(row);
    const std::vector<XmlResultSet::NamespaceMap> maps = result.getNamespaces(row);
    for (std::size_t k = 0; k < result.getCount(row); ++k) {
      out += "|" + std::string(result.getRaws(row)[k]) + "|" + elementOf(result, row, k);
      for (const auto& [prefix, uri] : maps[k]) {
        out += "|" + prefix + "=" + uri;
      }
    }
    // Nested sets are written by the same function, so two dumps are equal only if all levels
    // agree. A nested set without matches ends the recursion.
    for (const XmlResultSet& sub : result.getSubResults(row)) {
      out += "{" + dump(sub) + "}";
    }
    out += "]";
  }
  return out;
}

struct SkipCase {
  const char* name;
  std::string doc;
  XPathQuery tree;
};

void PrintTo(const SkipCase& c, std::ostream* out) { *out << c.doc; }

// Gives one outer query with the inner paths as its children, so the inner rows appear in the
// nested results of row 0.
XPathQuery nested(const std::string& outer, const std::vector<std::string>& inner) {
  XPathQuery node(outer, kAll);
  for (const std::string& xpath : inner) {
    node.addChild(XPathQuery(xpath, kAll));
  }
  return XPathQuery::forQuery(node);
}

class UnmatchableSubtreeTest : public ::testing::TestWithParam<SkipCase> {};

// Subtrees in which no query can match are passed over; a stop path that never
// matches makes the reader look at every element, so both must agree.
TEST_P(UnmatchableSubtreeTest, ReadsAsIfEveryElementWereExamined) {
  const SkipCase& c = GetParam();
  const std::string passedOver = dump(query(c.doc, c.tree));
  // No document here has an element at this path, so the stop never takes effect on the result; it
  // merely keeps the reader from passing over subtrees.
  EXPECT_EQ(passedOver, dump(query(c.doc, c.tree, "/never")));
  // A "|" is written only for a match. Without this check two results that are both empty would
  // pass as equal.
  EXPECT_THAT(passedOver, ::testing::HasSubstr("|"));
}

// In AttributesOfLiveElements the last two paths ask for c on s and b on r, where those attributes
// do not stand, so their rows must stay empty. NestedBlocks has an h below "deep" that must not be
// taken for a child of the block.
INSTANTIATE_TEST_SUITE_P(
    Subtrees, UnmatchableSubtreeTest,
    ::testing::Values(
        // The first b cannot match b[2] but still counts as a sibling.
        SkipCase{"SkippedSiblingCounts", "<r><b><c>no</c></b><b><c>v</c></b><b/></r>", queryOf({"r/b[2]/c", "r/b[3]"})},
        // Same-named elements inside a skipped subtree are no siblings.
        SkipCase{"InnerNamesNotCounted", "<r><x><a>in</a><a/></x><a>1</a><a>2</a></r>",
                 queryOf({"/r[1]/a[2]", "/r/a"})},
        SkipCase{"NamespacesAroundSkipped", "<r xmlns:p=\"u\"><x xmlns:q=\"w\"><y xmlns=\"z\"/></x><z k=\"1\"/></r>",
                 queryOf({"/r", "/r/z", "/r/z/@k"})},
        SkipCase{"AttributesOfLiveElements", "<r a=\"1\"><s b=\"2\"><t c=\"3\"/></s></r>",
                 queryOf({"r/@a", "r/s/@b", "r/s/t/@c", "r/s/@c", "r/@b"})},
        // A child with an empty XPath has its parent's steps: the parent
        // takes the items.
        SkipCase{"ChildWithTheParentsSteps", "<r><a>1</a><a>2</a></r>", nested("/r/a", {"", "x"})},
        SkipCase{"NestedBlocks",
                 "<k><b><h v=\"1\"><i>1</i><i>2</i></h><d><deep><h>no</h></deep></d></b>"
                 "<b><d/></b></k>",
                 nested("/k/b", {"h", "h/@v", "h/i", "d"})}),
    [](const ::testing::TestParamInfo<SkipCase>& test) { return std::string(test.param.name); });

TEST(XmlQueryReaderTest, InvalidPositionFailsBeforeParsing) {
  const std::string doc = "<r/>";
  // Paths are parsed before the document is touched, so a bad position in a query or in the stop
  // path is thrown to the caller as it is, not turned into a status.
  EXPECT_THROW(query(doc, queryOf({"/r/a[x]"})), boost::bad_lexical_cast);
  EXPECT_THROW(query(doc, queryOf({"/r"}), "/r[]"), boost::bad_lexical_cast);
  auto context = XmlParserContext::create();
  EXPECT_THROW(queryXml(doc.data(), doc.size(), queryOf({"/r[y]"}), "", &context), boost::bad_lexical_cast);
  // The failed call left the context unused: the next one starts the document.
  EXPECT_TRUE(queryXml(doc.data(), doc.size(), queryOf({"/r"}), "", &context).hasMatch(0));
}

TEST(XmlQueryReaderTest, ContextContinuesTheDocumentInALaterCall) {
  const std::string doc = "<r><a>1</a><b k=\"2\"><a>3</a></b><a>4</a></r>";
  std::unique_ptr<XmlParserContext> context;
  // The context pointer is still null; the call creates the context and leaves it with the caller,
  // who has to pass the same document again.
  const XmlResultSet first = queryXml(doc.data(), doc.size(), queryOf({"/r/a", "/r/b"}), "/r/b", &context);
  ASSERT_TRUE(context);
  EXPECT_THAT(first.getRaws(0), ElementsAre("1"));
  EXPECT_FALSE(first.hasMatch(1));

  const XmlResultSet second =
      queryXml(doc.data(), doc.size(), queryOf({"/r/a[2]", "/r/b", "/r/b/a", "/r/b/@k"}), "", &context);
  EXPECT_EQ(second.getStatus(), 0);
  // The first a was counted during the first call, and the a inside b is no sibling, so "4" is the
  // second one under r.
  EXPECT_THAT(second.getRaws(0), ElementsAre("4"));  // positions count from the start
  EXPECT_THAT(second.getRaws(1), ElementsAre("<a>3</a>"));
  // The end tag of b is read by this call, so b matches here, and its slice reaches back to the
  // start tag that the earlier call had read.
  EXPECT_EQ(elementOf(second, 1, 0), "<b k=\"2\"><a>3</a></b>");
  EXPECT_THAT(second.getRaws(2), ElementsAre("3"));
  EXPECT_FALSE(second.hasMatch(3));  // its start tag was read by the first call

  // Once the document has been read to its end, a further call succeeds and finds nothing.
  const XmlResultSet done = queryXml(doc.data(), doc.size(), queryOf({"/r/a"}), "", &context);
  EXPECT_EQ(done.getStatus(), 0);
  EXPECT_FALSE(done.hasMatch(0));
}

// A failure leaves the parser unable to go on: every later call with the
// context answers the failure again instead of reading the parser's remains.
TEST(XmlQueryReaderTest, AFailedCallFinishesItsContext) {
  // The input ends inside a start tag, so the very first call fails.
  const std::string doc = "<a";
  std::unique_ptr<XmlParserContext> context;
  const XmlResultSet first = queryXml(doc.data(), doc.size(), queryOf({"/a"}), "", &context);
  ASSERT_EQ(first.getStatus(), XmlResultSet::kStatusParseError);
  for (int call = 0; call < 2; ++call) {
    // The query "//" would match any element, so a reader that resumed the broken parse would be
    // likely to show a row here.
    const XmlResultSet again = queryXml(doc.data(), doc.size(), queryOf({"/a", "//"}), "", &context);
    EXPECT_EQ(again.getStatus(), XmlResultSet::kStatusParseError);
    EXPECT_EQ(again.getErrorText(), first.getErrorText());
    EXPECT_FALSE(again.hasMatch(0));
  }
}

TEST(XmlQueryReaderTest, AContinuedCallThatFailsFinishesTheContext) {
  // After b comes one more a, then c, which is never closed. The first call stops at b and
  // succeeds; the second one runs into the error.
  const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><a>1</a><b/><a>2</a><c>";
  std::unique_ptr<XmlParserContext> context;
  const XmlResultSet first = queryXml(doc.data(), doc.size(), queryOf({"/r/a"}), "/r/b", &context, "UTF-8");
  ASSERT_EQ(first.getStatus(), 0);
  EXPECT_THAT(first.getRaws(0), ElementsAre("1"));
  const XmlResultSet failed = queryXml(doc.data(), doc.size(), queryOf({"/r/a"}), "", &context, "UTF-8");
  EXPECT_EQ(failed.getStatus(), XmlResultSet::kStatusParseError);
  EXPECT_THAT(failed.getRaws(0), ElementsAre("2"));  // read before the error
  // The repeated answer carries the status, the text and the declared flag of the failed call, but
  // not its rows: the "2" was already delivered.
  const XmlResultSet again = queryXml(doc.data(), doc.size(), queryOf({"/r/a"}), "", &context, "UTF-8");
  EXPECT_EQ(again.getStatus(), XmlResultSet::kStatusParseError);
  EXPECT_EQ(again.getErrorText(), failed.getErrorText());
  EXPECT_EQ(again.isEncodingDeclared(), failed.isEncodingDeclared());
  EXPECT_FALSE(again.hasMatch(0));
}

// A transformation that throws (the caller's code) stops the parser midway;
// a later call raises the same exception without calling it again.
TEST(XmlQueryReaderTest, AnExceptionThroughTheParserFinishesTheContext) {
  // Counts its calls before throwing, so the test can tell a second run of the function from a
  // remembered exception.
  struct Throwing : ITransformationFunction {
    std::string apply(const std::string&) override {
      ++calls;
      throw std::runtime_error("kaputt");
    }
    int calls = 0;
  } function;
  const std::string doc = "<r><v>1</v><v>2</v></r>";
  TransformationSet transformations;
  transformations.add("/r/v", &function);
  std::unique_ptr<XmlParserContext> context;
  std::string output;
  for (int call = 0; call < 2; ++call) {
    try {
      // The query is empty; the transformation alone makes the parser stop at v. The first round
      // creates the context and the second one reuses it.
      parseXml(doc.data(), doc.size(), XPathQuery(), transformations, &output, "", &context);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "kaputt");
    }
  }
  // Two rounds both raised the exception, but the function ran once, so the second exception came
  // from the context.
  EXPECT_EQ(function.calls, 1);
}

}  // namespace
}  // namespace vimo::util::xml
