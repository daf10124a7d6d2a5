// The tickets that the scan of a data part finds, against the program's
// read of the whole document with the XML query reader: the same list for
// every well-formed document, markup and references of every kind around
// and in the tickets included; and no answer where the scan cannot vouch.
#include "cli/BlockTickets.hpp"

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/PluginHost.hpp"
#include "cli/TransferFacts.hpp"
#include "tests/cli/KamsoProgram.hpp"
#include "util/ResultCodes.hpp"
#include "util/xml/XmlParserScope.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace kamso::cli {
namespace {

using testing::examplesDir;
using testing::readFileText;
using testing::replaced;

// Puts datenTeil in unescaped, so a case can place any markup there. The result has one Kelbon
// root with one DatenTeil, which is what the path in datenTeilOf selects.
std::string document(const std::string& datenTeil) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Kelbon version=\"11\"><TransferHeader version=\"11\">"
         "<DatenArt>Kamso</DatenArt></TransferHeader><DatenTeil>" +
         datenTeil + "</DatenTeil></Kelbon>";
}

// The header argument is markup and lands behind the start tag of NutzdatenHeader:
// block(ticket("A1")) has one ticket, block("") has a header without any.
std::string block(const std::string& header) {
  return "<Nutzdatenblock><NutzdatenHeader version=\"11\">" + header +
         "</NutzdatenHeader><Nutzdaten><Anmeldungssteuern/></Nutzdaten></Nutzdatenblock>";
}

// Takes markup, not plain characters, so the caller writes the references: ticket("A&amp;B")
// stands for the ticket A&B.
std::string ticket(const std::string& text) { return "<NutzdatenTicket>" + text + "</NutzdatenTicket>"; }

// The content of the document's data part, as the plug-in's read hands it
// to the request.
std::string_view datenTeilOf(const std::string& xml) {
  // The returned view outlives this result, so the function relies on getRaw pointing into the
  // bytes of xml. The caller has to keep xml alive and unchanged for as long as it uses the view.
  const vimo::util::xml::XmlResultSet result = vimo::util::xml::queryXml(
      xml.data(), xml.size(), vimo::util::xml::XPathQuery::forXPath("/Kelbon[1]/DatenTeil[1]"));
  // Start values for the case that getRaw sets nothing. The checks below are EXPECT and not ASSERT
  // because a fatal assertion can only stand in a function that returns void, so the return is
  // reached after a failed check too.
  const char* data = nullptr;
  std::size_t length = 0;
  EXPECT_FALSE(result.hasError()) << result.getErrorText();
  EXPECT_TRUE(result.getRaw(0, data, length));
  return {data, length};
}

// A case holds no expected tickets. The test takes them from readTransferFacts on the same
// document, so a new case needs only a name and a document that the whole read accepts.
struct SameTicketsCase {
  std::string name;
  std::string xml;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name for a parameter;
// without it the output would show the raw bytes of the struct.
void PrintTo(const SameTicketsCase& c, std::ostream* out) { *out << c.name; }

class BlockTicketsTest : public ::testing::TestWithParam<SameTicketsCase> {
 protected:
  // As a member it is constructed before the test body starts and destroyed after it ends, so it
  // spans both reads.
  vimo::util::xml::XmlParserScope parser_;
};

TEST_P(BlockTicketsTest, AreTheTicketsOfTheWholeRead) {
  const std::string& xml = GetParam().xml;
  TransferFacts whole;
  std::string reason;
  // The whole read comes first and has to succeed, since its tickets are the yardstick. A refused
  // document ends the test here, with the reason in the message.
  ASSERT_EQ(readTransferFacts(xml, whole, reason), vimo::util::VIMO_OK) << reason;
  const std::optional<std::vector<std::string>> scanned = readBlockTickets(datenTeilOf(xml));
  // Stops the test before the next line dereferences an empty optional.
  ASSERT_TRUE(scanned);
  EXPECT_EQ(*scanned, whole.tickets);
}

// The lambda at the end makes the case name part of the test name, so names must be unique and
// consist of letters, digits and underscores. Several cases place tag text where it is no tag,
// such as "<Nutzdatenblock>" in a comment or '>' in an attribute value; a scan that only searched
// for tag text would miscount the blocks there.
INSTANTIATE_TEST_SUITE_P(
    Documents, BlockTicketsTest,
    ::testing::Values(
        SameTicketsCase{"ManyBlocks", readFileText(examplesDir() / "many-blocks.xml")},
        SameTicketsCase{"Errors", readFileText(examplesDir() / "errors.xml")},
        SameTicketsCase{"NoTicketAnEmptyOneAndAnEmptyBlock",
                        document(block("") + block("<NutzdatenTicket/>") + "<Nutzdatenblock/>" + block(ticket("")) +
                                 block(ticket("A5")))},
        SameTicketsCase{"ReferencesCommentsAndCdata",
                        document(block(ticket("A&amp;B&#x41;&#66;&lt;")) + block(ticket("A<!-- x -->B")) +
                                 block(ticket("<![CDATA[C<D>]]>")) + block(ticket("<![CDATA[&unbekannt; &#x41;]]>")) +
                                 block(ticket(" mit\tLeer\nraum ")))},
        SameTicketsCase{"MultiByteCharacters", document(block(ticket("Ä1 ü")) + block(ticket("Ö2€")))},
        SameTicketsCase{"ElementsInsideTheTicket", document(block(ticket("A<b>B</b><c/>C")))},
        SameTicketsCase{"OnlyTheFirstHeaderAndItsFirstTicket",
                        document("<Nutzdatenblock><Vorspann>" + ticket("X") + "</Vorspann><NutzdatenHeader/>" +
                                 "<NutzdatenHeader>" + ticket("Y") + "</NutzdatenHeader></Nutzdatenblock>" +
                                 block("<Empfaenger id=\"F\">9198</Empfaenger>" + ticket("Z1") + ticket("Z2")))},
        SameTicketsCase{
            "TicketsElsewhereDoNotCount",
            document(block("<Zusatz>" + ticket("X") + "</Zusatz>") + "<Anderes>" + block(ticket("Y")) +
                     "</Anderes><Nutzdatenblock><Nutzdaten>" + block(ticket("Z")) + "</Nutzdaten></Nutzdatenblock>")},
        SameTicketsCase{"NamespacePrefixes",
                        document("<p:Nutzdatenblock xmlns:p=\"urn:p\"><p:NutzdatenHeader><q:NutzdatenTicket "
                                 "xmlns:q=\"urn:q\">P1</q:NutzdatenTicket></p:NutzdatenHeader></p:Nutzdatenblock>")},
        SameTicketsCase{
            "MarkupBetweenTheBlocks",
            document("<!-- <Nutzdatenblock> --><?pi <Nutzdatenblock>?>" + block(ticket("A1")) +
                     "<![CDATA[</Nutzdatenblock><Nutzdatenblock>]]>text &amp; more > " + block(ticket("A2")) + "\n")},
        SameTicketsCase{"TagsWithAttributesAndSpace",
                        document("<Nutzdatenblock\n art='x>y' leer=\"a/b\" ><NutzdatenHeader version = \"11\"\t>"
                                 "<NutzdatenTicket typ=\"&gt;/\" >T1</NutzdatenTicket\n></NutzdatenHeader >"
                                 "<Nutzdaten a=\"'\" b='\"'/></Nutzdatenblock >")},
        SameTicketsCase{"ByteOrderMark", "\xEF\xBB\xBF" + document(block(ticket("M1")) + block(ticket("M2")))}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Documents put together at random from the pieces above and more: the
// scan and the whole read agree on every one the whole read takes.
TEST(BlockTicketsMixTest, AgreeWithTheWholeReadOnDocumentsAtRandom) {
  const vimo::util::xml::XmlParserScope parser;
  // Contents for the elements of a header: plain and multi-byte text, references, a comment, a
  // child element, nothing, white space, CDATA and a processing instruction.
  const std::vector<std::string> texts = {"A1", "Ä ü",    "a&amp;b&#x41;",  "x<!-- c -->y", "<b>in</b>",
                                          "",   " \n\t ", "<![CDATA[<>]]>", "1<?pi x?>2",   "&lt;&gt;"};
  // Besides the plain ticket there is one with a prefix, an element that is no ticket, and a
  // header nested in the header.
  const std::vector<std::string> names = {"NutzdatenTicket", "p:NutzdatenTicket", "Empfaenger", "NutzdatenHeader"};
  // Filler for the gaps between elements. Some pieces contain the text of a block's tag or a '>'
  // that ends no tag, which the scan has to step over.
  const std::vector<std::string> between = {"",
                                            "\n  ",
                                            "<!-- <Nutzdatenblock> -->",
                                            "<?pi <a>?>",
                                            "<Anderes a='>'/>",
                                            "<![CDATA[</Nutzdatenblock>]]>",
                                            "text &amp; >"};
  // The fixed seed repeats the same documents from run to run. Another compiler or standard
  // library may produce others, because the results of uniform_int_distribution and the order in
  // which the operands of + are evaluated are not fixed by the language.
  std::mt19937 random(20260601);
  const auto pick = [&random](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  // The upper bound is included: count(4) gives 0 to 4, count(1) == 0 holds in about half of the
  // draws and count(3) == 0 in about a quarter.
  const auto count = [&random](std::size_t most) {
    return std::uniform_int_distribution<std::size_t>(0, most)(random);
  };
  for (int round = 0; round < 300; ++round) {
    std::string datenTeil;
    // The number of blocks is drawn once, in the loop's initialiser. A draw of 0 leaves the data
    // part empty, which is a document to compare as well.
    for (std::size_t b = count(4); b > 0; --b) {
      std::string header;
      for (std::size_t k = count(3); k > 0; --k) {
        // Drawn into a variable because the start tag and the end tag must carry the same name.
        const std::string name = pick(names);
        header +=
            pick(between) + "<" + name + (count(1) == 0 ? " art=\"x/y\"" : "") + ">" + pick(texts) + "</" + name + ">";
      }
      // Hides the function block() for the rest of the loop body, so the block is put together by
      // hand below.
      const std::string block = count(1) == 0 ? "Nutzdatenblock" : "p:Nutzdatenblock";
      // About one block in four gets an element Kopf in place of the header, with the same kind of
      // content, tickets included.
      const std::string headerName = count(3) == 0 ? "Kopf" : "NutzdatenHeader";
      datenTeil += pick(between) + "<" + block + ">" + pick(between) + "<" + headerName + ">" + header + "</" +
                   headerName + ">" + "<Nutzdaten><Anmeldungssteuern/></Nutzdaten></" + block + ">";
    }
    // Declares the prefix p on the root, so that the p: names drawn above have a namespace in
    // scope.
    const std::string xml = replaced(document(datenTeil), "<Kelbon ", "<Kelbon xmlns:p=\"urn:p\" ");
    TransferFacts whole;
    std::string reason;
    // The whole read decides which documents count; one that it refuses has no ticket list to
    // compare with.
    if (readTransferFacts(xml, whole, reason) != vimo::util::VIMO_OK) continue;
    // Comparing optionals also fails when the scan gives no answer, since an empty optional never
    // equals one with a value. The document is printed because it exists nowhere else.
    EXPECT_EQ(readBlockTickets(datenTeilOf(xml)), std::optional(whole.tickets)) << xml;
  }
}

struct NoAnswerCase {
  std::string name;
  std::string content;
};

void PrintTo(const NoAnswerCase& c, std::ostream* out) { *out << c.name; }

// Has no parser scope, unlike the fixture above, because its test calls the scan alone and makes
// no whole read.
class BlockTicketsNoAnswerTest : public ::testing::TestWithParam<NoAnswerCase> {};

TEST_P(BlockTicketsNoAnswerTest, LeavesItToTheWholeRead) {
  // No answer differs from an empty list: an empty list says that there are no tickets, nullopt
  // that the caller has to find out by other means.
  EXPECT_EQ(readBlockTickets(GetParam().content), std::nullopt);
}

// The content goes to the scan as it stands, without document() around it. In EndTagWithoutStart
// the "</DatenTeil>" therefore closes an element that the content never opened. In
// StartTagLeftOpen the '>' belongs to an attribute value whose quote is never closed, so the tag
// has no end.
INSTANTIATE_TEST_SUITE_P(Contents, BlockTicketsNoAnswerTest,
                         ::testing::Values(NoAnswerCase{"UndecodableTicket", block(ticket("<![CDATA[&#;]]>"))},
                                           NoAnswerCase{"Declaration", "<!ENTITY x \"y\">" + block(ticket("A1"))},
                                           NoAnswerCase{"ElementLeftOpen", "<Nutzdatenblock><NutzdatenHeader>"},
                                           NoAnswerCase{"EndTagWithoutStart",
                                                        block(ticket("A1")) + "</DatenTeil><DatenTeil>"},
                                           NoAnswerCase{"StartTagLeftOpen", "<Nutzdatenblock art=\">"},
                                           NoAnswerCase{"CommentLeftOpen", block(ticket("A1")) + "<!-- "},
                                           NoAnswerCase{"LessThanAtTheEnd", block(ticket("A1")) + "<"}),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace kamso::cli
