// The query reader's hand-over of the elements at one path: which elements
// reach the receiver, every event inside them in order, and what stays as
// without a hand-over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/XmlQueryReader.hpp"
#include "util/xml/XmlSubtreeReceiver.hpp"
#include "util/xml/XmlTranscoding.hpp"

namespace vimo::util::xml {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every call as a line: "open /a[1]/b[2]", "<qName k=v ...>", "text",
// "</qName>", "close".
class RecordingReceiver : public XmlSubtreeReceiver, public xercesc::DefaultHandler {
 public:
  explicit RecordingReceiver(bool accept = true) : accept_(accept) {}

  // The object is receiver and content handler in one, so opens, events and closes land in one
  // list in their order. Returning null instead refuses the element.
  xercesc::ContentHandler* open(const XPath& path) override {
    calls.push_back("open " + xpathToString(path));
    return accept_ ? this : nullptr;
  }
  // Keeps the view, not a copy, so that a test can compare addresses; the views are valid just as
  // long as the document passed to the query.
  void close(std::string_view content) override {
    calls.push_back("close");
    closedWith.push_back(content);
  }

  void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qName,
                    const xercesc::Attributes& attributes) override {
    std::string line = "<" + utf8(qName);
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      line += " " + utf8(attributes.getQName(i)) + "=" + utf8(attributes.getValue(i));
    }
    calls.push_back(line + ">");
  }
  // SAX passes a length and promises no terminating zero, so the text is copied into a string
  // first. A parser may also split one text into several calls, and each would become its own
  // line.
  void characters(const XMLCh* const chars, const XMLSize_t length) override {
    calls.push_back(utf8(std::u16string(chars, length).c_str()));
  }
  void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qName) override {
    calls.push_back("</" + utf8(qName) + ">");
  }

  std::vector<std::string> calls;
  std::vector<std::string_view> closedWith;

 private:
  std::string utf8(const XMLCh* text) const { return toUtf8(text, transcoder_, TranscodeFailure::Lenient); }

  TranscoderHandle transcoder_ = createUtf8Transcoder();
  bool accept_;
};

// Selects the b elements, with their h children at row 0 and n children at row 1, the indexes the
// tests read. addChild stores a copy, so the block must have its children before it joins the
// root.
XPathQuery blocksQuery() {
  XPathQuery block("/d/b", XPathQuery::kUnlimited);
  block.addChild(XPathQuery("h", XPathQuery::kUnlimited));
  block.addChild(XPathQuery("n", XPathQuery::kUnlimited));
  XPathQuery root;
  root.addChild(block);
  return root;
}

// Runs the query with a hand-over for the n elements, which the query itself also selects. The
// result holds slices of the document, so a caller that reads values has to keep the document
// alive; callers passing a temporary read just the status of the result.
XmlResultSet handingOver(const std::string& document, XmlSubtreeReceiver& receiver) {
  const XmlSubtreeHandOver handOver{"/d/b/n", &receiver};
  return queryXml(document.data(), document.size(), blocksQuery(), "", nullptr, "", &handOver);
}

const std::string kDocument =
    "<d xmlns=\"urn:d\"><b><h>1</h><n><p:x xmlns:p=\"urn:p\" a=\"1\">v<y/>w</p:x></n></b>"
    "<b><h>2</h><n>t<n>u</n></n><n/></b></d>";

TEST(XmlSubtreeHandOverTest, EveryElementAtThePathReachesTheReceiverWithAllItHolds) {
  RecordingReceiver receiver;
  const XmlResultSet result = handingOver(kDocument, receiver);
  ASSERT_EQ(result.getStatus(), 0);
  // The inner n lies at /d/b/n/n, so it arrives as an event of the outer one and is not opened
  // itself. Positions start again in each parent, hence b[2]/n[1], and <n/> still yields a start
  // and an end.
  EXPECT_THAT(receiver.calls,
              ElementsAre("open /d[1]/b[1]/n[1]", "<n>", "<p:x xmlns:p=urn:p a=1>", "v", "<y>", "</y>", "w", "</p:x>",
                          "</n>", "close", "open /d[1]/b[2]/n[1]", "<n>", "t", "<n>", "u", "</n>", "</n>", "close",
                          "open /d[1]/b[2]/n[2]", "<n>", "</n>", "close"));
}

TEST(XmlSubtreeHandOverTest, TheResultIsTheSameAsWithoutAHandOver) {
  RecordingReceiver receiver;
  const XmlResultSet handedOver = handingOver(kDocument, receiver);
  const XmlResultSet plain = queryXml(kDocument.data(), kDocument.size(), blocksQuery());
  const std::vector<XmlResultSet> blocks = handedOver.getSubResults(0);
  const std::vector<XmlResultSet> expected = plain.getSubResults(0);
  ASSERT_EQ(blocks.size(), 2u);
  ASSERT_EQ(expected.size(), 2u);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i].getRaws(1), expected[i].getRaws(1));
    EXPECT_EQ(blocks[i].getValues(0), expected[i].getValues(0));
  }
}

// The very slices of the input that the query's matches of the elements
// hold, not only equal texts.
TEST(XmlSubtreeHandOverTest, EachElementClosesWithTheContentItsMatchRecords) {
  RecordingReceiver receiver;
  const XmlResultSet result = handingOver(kDocument, receiver);
  const std::vector<XmlResultSet> blocks = result.getSubResults(0);
  ASSERT_EQ(blocks.size(), 2u);
  // Joining the matches block by block gives document order, which is also the order of the close
  // calls.
  std::vector<std::string_view> matched;
  for (const XmlResultSet& block : blocks) {
    for (const XmlResultSet::Slice& content : block.getRaws(1)) {
      matched.push_back(content);
    }
  }
  ASSERT_EQ(receiver.closedWith.size(), matched.size());
  for (std::size_t i = 0; i < matched.size(); ++i) {
    EXPECT_EQ(receiver.closedWith[i], matched[i]) << i;
    EXPECT_EQ(receiver.closedWith[i].data(), matched[i].data()) << i;
  }
}

TEST(XmlSubtreeHandOverTest, AnElementWithoutHandlerIsPassedBy) {
  RecordingReceiver receiver(/*accept=*/false);
  ASSERT_EQ(handingOver(kDocument, receiver).getStatus(), 0);
  // A refused element gets neither events nor a close, but later elements are still offered.
  EXPECT_THAT(receiver.calls, ElementsAre("open /d[1]/b[1]/n[1]", "open /d[1]/b[2]/n[1]", "open /d[1]/b[2]/n[2]"));
}

// A text cut out of a document of another version would be read under the
// rules of version 1.0.
TEST(XmlSubtreeHandOverTest, OnlyDocumentsOfVersionOneZeroHandOn) {
  // A declaration in double quotes, one after a UTF-8 byte order mark with single quotes and
  // spaces around the equals sign, and none at all count as version 1.0.
  for (const char* declaration : {"<?xml version=\"1.0\"?>", "\xEF\xBB\xBF<?xml version = '1.0' ?>", ""}) {
    RecordingReceiver receiver;
    ASSERT_EQ(handingOver(std::string(declaration) + "<d><b><n/></b></d>", receiver).getStatus(), 0) << declaration;
    EXPECT_THAT(receiver.calls, ElementsAre("open /d[1]/b[1]/n[1]", "<n>", "</n>", "close")) << declaration;
  }
  RecordingReceiver receiver;
  // The document still parses without error; just the hand-over is left out.
  ASSERT_EQ(handingOver("<?xml version=\"1.1\"?><d><b><n/></b></d>", receiver).getStatus(), 0);
  EXPECT_THAT(receiver.calls, IsEmpty());
}

TEST(XmlSubtreeHandOverTest, AFailedParseStopsTheEventsWhereItFails) {
  RecordingReceiver receiver;
  const XmlResultSet result = handingOver("<d><b><n><x>1</y></n></b></d>", receiver);
  EXPECT_EQ(result.getStatus(), XmlResultSet::kStatusParseError);
  // The mismatched end tag </y> stops the parse after "1" was delivered. No close follows, so a
  // receiver may take an element as complete only once close has been called.
  EXPECT_THAT(receiver.calls, ElementsAre("open /d[1]/b[1]/n[1]", "<n>", "<x>", "1"));
}

}  // namespace
}  // namespace vimo::util::xml
