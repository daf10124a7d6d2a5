// The plug-in frame's query over generated transfer documents.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TransferDocument.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace vimo::util::xml {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

// The positions follow the order of the query's children: at the top level 0 is the blocks and 1
// the raw data part, and inside a block 0 is the header and 1 the payload.
TEST(TransferDocumentQueryTest, ReadsEveryBlockWithItsHeaderAndPayload) {
  const std::string doc = testsupport::makeTransferDocument(3);
  const XmlResultSet result =
      queryXml(doc.data(), doc.size(), testsupport::transferDocumentQuery(), "", nullptr, "UTF-8");
  ASSERT_EQ(result.getStatus(), 0) << result.getErrorText();
  EXPECT_TRUE(result.isEncodingDeclared());

  const char* data = nullptr;
  std::size_t length = 0;
  ASSERT_TRUE(result.getRaw(1, data, length));
  // The raw range points into the caller's buffer instead of a copy, so doc must outlive its use.
  // The 11 is the length of the tag "<DatenTeil>", which puts the start right behind it.
  EXPECT_EQ(data, doc.data() + doc.find("<DatenTeil>") + 11);

  const std::vector<XmlResultSet> blocks = result.getSubResults(0);
  ASSERT_EQ(blocks.size(), 3u);
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    const XmlResultSet& block = blocks[k];
    EXPECT_EQ(block.getCount(1), 1u);
    const XmlResultSet header = block.getSubResult(0);
    ASSERT_FALSE(header.hasError());
    // Values are found by the path text of the query, and tickets count from 1 while k counts from
    // 0.
    EXPECT_EQ(header.getValue("NutzdatenTicket[1]"), std::to_string(k + 1));
    EXPECT_EQ(header.getValue("@version"), testsupport::kHeaderVersion);
    EXPECT_EQ(header.getValue("Empfaenger[1]"), testsupport::kRecipient);
    EXPECT_EQ(header.getValue("Empfaenger[1]/@id"), "F");
    EXPECT_EQ(header.getValue("Hersteller[1]/ProduktName[1]"), testsupport::kProductName);
    EXPECT_EQ(header.getValue("Hersteller[1]/ProduktVersion[1]"), testsupport::kProductVersion);
    EXPECT_EQ(header.getValue("DatenLieferant[1]"), testsupport::kDataSupplier);
    // This child can match more than once, so its values are read as a list by position.
    EXPECT_THAT(header.getValues(7), ElementsAre("Block " + std::to_string(k + 1), "Monat 01"));
    ASSERT_TRUE(block.getRaw(1, data, length));
    // The range has a length and no terminator of its own, as the document simply continues behind
    // it. Line breaks and indentation around the element belong to the payload.
    const std::string payload(data, length);
    EXPECT_THAT(payload, StartsWith("\n        <Anmeldungssteuern xmlns="));
    EXPECT_THAT(payload, EndsWith("</Anmeldungssteuern>\n      "));
  }
}

}  // namespace
}  // namespace vimo::util::xml
