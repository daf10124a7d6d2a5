// The program's own read of a transfer document's header and blocks.
#include "cli/TransferFacts.hpp"

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/ResultCodes.hpp"
#include "util/xml/XmlParserScope.hpp"

namespace kamso::cli {
namespace {

using namespace vimo::util;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Puts small transfer documents together from strings and reads them in two ways.
// readTransferFacts takes the header facts and one ticket per block, readTransferHeader the header
// facts alone. Both return a result code and give a reason on failure. The first tests look at the
// whole read by itself; the parameterized one runs both reads on the same document and compares
// them as far as their codes allow. The fixtures hold an XmlParserScope around the reads.
std::string document(const std::string& header, const std::string& blocks) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Kelbon version=\"11\"><TransferHeader version=\"11\">" + header +
         "</TransferHeader><DatenTeil>" + blocks + "</DatenTeil></Kelbon>";
}

// An empty ticket leaves the element out instead of writing an empty one. The ticket goes in
// unescaped, which lets a case below pass a CDATA section.
std::string block(const std::string& ticket) {
  const std::string header = ticket.empty() ? "" : "<NutzdatenTicket>" + ticket + "</NutzdatenTicket>";
  return "<Nutzdatenblock><NutzdatenHeader version=\"11\">" + header +
         "</NutzdatenHeader><Nutzdaten/></Nutzdatenblock>";
}

class TransferFactsTest : public ::testing::Test {
 protected:
  // Declared first, so it is constructed before the other members and destroyed after them.
  vimo::util::xml::XmlParserScope parser_;
  TransferFacts facts_;
  std::string reason_;
};

TEST_F(TransferFactsTest, TheHeaderAndEveryBlockWithItsTicketOrNone) {
  // Two kinds of block without ticket: one whose header lacks it and one with no header at all.
  // Each must still give an empty entry, so that an index in the tickets remains the block's
  // position.
  const std::string xml =
      document("<DatenArt>Kamso</DatenArt><HerstellerID>74931</HerstellerID><Testmerker>700000004</Testmerker>",
               block("A1") + block("") + "<Nutzdatenblock/>" + block("A3"));
  ASSERT_EQ(readTransferFacts(xml, facts_, reason_), VIMO_OK) << reason_;
  EXPECT_EQ(facts_.datenart, "Kamso");
  EXPECT_EQ(facts_.version, "11");
  EXPECT_EQ(facts_.herstellerId, "74931");
  EXPECT_EQ(facts_.testmerker, "700000004");
  EXPECT_THAT(facts_.tickets, ElementsAre("A1", "", "", "A3"));
}

TEST_F(TransferFactsTest, NotXmlAndNoDataKindAreTheirCodes) {
  // The element is never closed, so this is not well-formed XML. The second document below parses,
  // but its empty header has no DatenArt and gets a different code.
  EXPECT_EQ(readTransferFacts("<Kelbon>", facts_, reason_), VIMO_IO_PARSE_FEHLER);
  EXPECT_THAT(reason_, HasSubstr("not a readable XML document"));
  EXPECT_EQ(readTransferFacts(document("", block("A1")), facts_, reason_), VIMO_TRANSFER_ERR_XML_THEADER);
  EXPECT_THAT(reason_, HasSubstr("no TransferHeader with a DatenArt"));
}

// The header read against the whole read: the same header facts where it
// takes the document; where it does not, what the whole read answers, when
// the fault lies in the header. Past the header it does not look.
struct HeaderReadCase {
  std::string name;
  std::string xml;
  // Result expected of readTransferHeader.
  int headerCode;
  // Result expected of readTransferFacts for the same document; it differs from the header's where
  // the two reads see different parts.
  int wholeCode;
};

void PrintTo(const HeaderReadCase& c, std::ostream* out) { *out << c.name; }

class TransferHeaderTest : public ::testing::TestWithParam<HeaderReadCase> {
 protected:
  vimo::util::xml::XmlParserScope parser_;
};

const std::string kHeader =
    "<DatenArt>Kamso</DatenArt><HerstellerID>74931</HerstellerID><Testmerker>700000004</Testmerker>";

TEST_P(TransferHeaderTest, TakesWhatTheWholeReadTakesOfTheHeader) {
  const HeaderReadCase& c = GetParam();
  TransferFacts header;
  TransferFacts whole;
  std::string headerReason;
  std::string wholeReason;
  EXPECT_EQ(readTransferHeader(c.xml, header, headerReason), c.headerCode) << headerReason;
  EXPECT_EQ(readTransferFacts(c.xml, whole, wholeReason), c.wholeCode) << wholeReason;
  // The header read leaves the tickets empty whatever its result is.
  EXPECT_THAT(header.tickets, ElementsAre());
  // With both reads successful the facts must match, and with the same failure the reasons must.
  // Where the codes differ, as in BrokenPastTheHeader with VIMO_OK against VIMO_IO_PARSE_FEHLER,
  // there is nothing more to compare.
  if (c.headerCode == VIMO_OK && c.wholeCode == VIMO_OK) {
    EXPECT_EQ(header.datenart, whole.datenart);
    EXPECT_EQ(header.version, whole.version);
    EXPECT_EQ(header.herstellerId, whole.herstellerId);
    EXPECT_EQ(header.testmerker, whole.testmerker);
  } else if (c.headerCode == c.wholeCode) {
    EXPECT_EQ(headerReason, wholeReason);
  }
}

// Inside CDATA the characters &#; are well-formed XML, so those two documents get past the parser
// and fail when the value is decoded: in a ticket for the whole read alone, in the header for
// both. BrokenHeader fails earlier, since XML names are case-sensitive and Datenart does not close
// DatenArt.
INSTANTIATE_TEST_SUITE_P(
    Documents, TransferHeaderTest,
    ::testing::Values(
        HeaderReadCase{"Valid", document(kHeader, block("A1")), VIMO_OK, VIMO_OK},
        HeaderReadCase{"WithoutTestMarker", document("<DatenArt>Kamso</DatenArt>", block("A1")), VIMO_OK, VIMO_OK},
        HeaderReadCase{"BrokenPastTheHeader", document(kHeader, "<Nutzdatenblock>"), VIMO_OK, VIMO_IO_PARSE_FEHLER},
        HeaderReadCase{"UndecodableTicket", document(kHeader, block("<![CDATA[&#;]]>")), VIMO_OK, VIMO_IO_PARSE_FEHLER},
        HeaderReadCase{"NotXml", "<Kelbon>", VIMO_IO_PARSE_FEHLER, VIMO_IO_PARSE_FEHLER},
        HeaderReadCase{"BrokenHeader", document("<DatenArt>Kamso</Datenart>", block("A1")), VIMO_IO_PARSE_FEHLER,
                       VIMO_IO_PARSE_FEHLER},
        HeaderReadCase{"UndecodableHeaderValue",
                       document("<DatenArt>Kamso</DatenArt><HerstellerID><![CDATA[&#;]]></HerstellerID>", block("A1")),
                       VIMO_IO_PARSE_FEHLER, VIMO_IO_PARSE_FEHLER},
        HeaderReadCase{"NoDataKind", document("", block("A1")), VIMO_TRANSFER_ERR_XML_THEADER,
                       VIMO_TRANSFER_ERR_XML_THEADER},
        // The header after the data part is the whole read's to find.
        HeaderReadCase{"HeaderAfterTheDataPart",
                       "<Kelbon><DatenTeil>" + block("A1") + "</DatenTeil><TransferHeader>" + kHeader +
                           "</TransferHeader></Kelbon>",
                       VIMO_TRANSFER_ERR_XML_THEADER, VIMO_OK}),
    [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace kamso::cli
