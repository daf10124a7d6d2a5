// The program's own read of a transfer document's header and blocks.
#include "cli/TransferFacts.hpp"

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

std::string document(const std::string& header, const std::string& blocks) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Kelbon version=\"11\"><TransferHeader version=\"11\">" + header +
         "</TransferHeader><DatenTeil>" + blocks + "</DatenTeil></Kelbon>";
}

std::string block(const std::string& ticket) {
  const std::string header = ticket.empty() ? "" : "<NutzdatenTicket>" + ticket + "</NutzdatenTicket>";
  return "<Nutzdatenblock><NutzdatenHeader version=\"11\">" + header +
         "</NutzdatenHeader><Nutzdaten/></Nutzdatenblock>";
}

class TransferFactsTest : public ::testing::Test {
 protected:
  vimo::util::xml::XmlParserScope parser_;
  TransferFacts facts_;
  std::string reason_;
};

TEST_F(TransferFactsTest, TheHeaderAndEveryBlockWithItsTicketOrNone) {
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
  EXPECT_EQ(readTransferFacts("<Kelbon>", facts_, reason_), VIMO_IO_PARSE_FEHLER);
  EXPECT_THAT(reason_, HasSubstr("not a readable XML document"));
  EXPECT_EQ(readTransferFacts(document("", block("A1")), facts_, reason_), VIMO_TRANSFER_ERR_XML_THEADER);
  EXPECT_THAT(reason_, HasSubstr("no TransferHeader with a DatenArt"));
}

}  // namespace
}  // namespace kamso::cli
