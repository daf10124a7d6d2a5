// The multi-buffer input source and its stream: reads across buffer
// boundaries, and parses that see one document.
#include "rules-runtime/xml/MemBufSequenceInputSource.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLString.hpp>

#include "rules-runtime/xml/UniversalStringTranscoder.hpp"

namespace kelbonrules_54_0 {
namespace {

// Returns a pointer into the string and copies nothing, so the string must stay alive and
// unchanged while the bytes are in use. The tests declare their strings before the source, which
// makes them outlive it.
const XMLByte* bytesOf(const std::string& text) { return reinterpret_cast<const XMLByte*>(text.data()); }

// The entries of maxima and expected belong together by index, so both lists need the same length.
struct ReadCase {
  const char* name;
  std::vector<std::string> buffers;
  std::vector<XMLSize_t> maxima;      // one read per entry
  std::vector<std::string> expected;  // what each read delivers
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class SequenceReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SequenceReadTest, DeliversTheConcatenationInReadsOfTheAskedSize) {
  const ReadCase& c = GetParam();
  MemBufSequenceInputSource source("test");
  for (const std::string& buffer : c.buffers) {
    source.addBuffer(bytesOf(buffer), buffer.size());
  }
  std::unique_ptr<xercesc::BinInputStream> stream(source.makeStream());
  std::string all;
  for (std::size_t i = 0; i < c.maxima.size(); ++i) {
    // The string is first as long as the allowed maximum, giving the stream room to write, and is
    // then cut to the number of bytes delivered.
    std::string got(c.maxima[i], '\0');
    got.resize(stream->readBytes(reinterpret_cast<XMLByte*>(got.data()), c.maxima[i]));
    EXPECT_EQ(got, c.expected[i]) << "read " << i;
    all += got;
    // The position counts bytes delivered across all buffers, not the offset within the current
    // one.
    EXPECT_EQ(stream->curPos(), all.size()) << "read " << i;
  }
  EXPECT_EQ(stream->getContentType(), nullptr);
}

// In the second case a read of 5 takes "abc" and "de", the next takes "fg", and a request for 10
// gets only the remaining "hij". A parser takes a read of 0 bytes as the end of input, so an empty
// buffer in the middle must be skipped within the read. A request for 0 bytes delivers nothing and
// loses nothing.
INSTANTIATE_TEST_SUITE_P(
    Reads, SequenceReadTest,
    ::testing::Values(
        ReadCase{"EmptyMiddleBufferReadAtOnce",
                 {"<Nutzdaten>", "", "</Nutzdaten>"},
                 {100, 100},
                 {"<Nutzdaten></Nutzdaten>", ""}},
        ReadCase{"ReadEndingInsideTheSecondBuffer", {"abc", "defgh", "ij"}, {5, 2, 10, 1}, {"abcde", "fg", "hij", ""}},
        ReadCase{"ExactBufferBoundaries", {"ab", "cd"}, {2, 2, 2}, {"ab", "cd", ""}},
        ReadCase{"EmptyBuffersAroundOneByte", {"", "x", ""}, {0, 1, 1}, {"", "x", ""}},
        ReadCase{"NoBuffers", {}, {8}, {""}}),
    [](const ::testing::TestParamInfo<ReadCase>& test) { return std::string(test.param.name); });

// Collects what a parse reports: element names and character data.
class TextCollector : public xercesc::DefaultHandler {
 public:
  // Only start tags are recorded, which is why the expected texts below have no end tags.
  void startElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const,
                    const xercesc::Attributes&) override {
    events += "<" + transcoder_.toUtf8(localName) + ">";
  }
  // A parser may report one run of text in several calls; appending makes the result independent
  // of where it was split.
  void characters(const XMLCh* const chars, const XMLSize_t length) override {
    transcoder_.appendUtf8(chars, length, events);
  }
  // Leaves the parse by exception, so a malformed document fails the test instead of returning the
  // events seen so far.
  void fatalError(const xercesc::SAXParseException& e) override { throw e; }

  std::string events;

 private:
  UniversalStringTranscoder transcoder_;
};

// Each call uses a new reader and collector, so nothing carries over from one parse to the next.
std::string parse(const MemBufSequenceInputSource& source) {
  std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
  TextCollector collector;
  reader->setContentHandler(&collector);
  reader->setErrorHandler(&collector);
  reader->parse(source);
  return collector.events;
}

TEST(MemBufSequenceInputSourceTest, BuffersCutInsideATagAndACharacterParseAsOneDocument) {
  // The literal is split before "e" because a hex escape takes all hex digits that follow, and
  // "\x9Fe" would be read as one escape.
  const std::string whole =
      "<a><b>Gr\xC3\xB6\xC3\x9F"
      "e</b></a>";
  // Cuts after "<a><b" and inside the two bytes of the first umlaut.
  const std::vector<std::string> parts{whole.substr(0, 5), whole.substr(5, 4), whole.substr(9)};
  MemBufSequenceInputSource source("test");
  for (const std::string& part : parts) {
    source.addBuffer(bytesOf(part), part.size());
  }
  EXPECT_EQ(parse(source),
            "<a><b>Gr\xC3\xB6\xC3\x9F"
            "e");
}

TEST(MemBufSequenceInputSourceTest, AnEncodingSetBeforeOrAfterTheBuffersIsTheDocumentsEncoding) {
  const std::string open = "<a>";
  const std::string latin1 = "\xE4\xDF";  // ä ß in ISO-8859-1, invalid as UTF-8
  const std::string close = "</a>";
  UniversalStringTranscoder transcoder;
  const std::u16string encoding = transcoder.fromUtf8("ISO-8859-1");
  // In the second round the encoding arrives after two of the three buffers, so it must apply to
  // bytes that were added earlier. Read as ISO-8859-1, E4 and DF become U+00E4 and U+00DF, which
  // the collector writes as C3 A4 and C3 9F.
  for (const bool before : {true, false}) {
    MemBufSequenceInputSource source("test");
    if (before) {
      source.setEncoding(encoding.c_str());
    }
    source.addBuffer(bytesOf(open), open.size());
    source.addBuffer(bytesOf(latin1), latin1.size());
    if (!before) {
      source.setEncoding(encoding.c_str());
    }
    source.addBuffer(bytesOf(close), close.size());
    EXPECT_EQ(parse(source), "<a>\xC3\xA4\xC3\x9F") << (before ? "set before" : "set after");
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
