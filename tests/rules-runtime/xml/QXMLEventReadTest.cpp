// The payload read from the events of its element inside a larger document:
// where it answers exact, its sinks hold what a read of the element's text
// gives; where such a read could differ, it says so and logs nothing.
#include "rules-runtime/xml/QXMLEventRead.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "rules-runtime/core/KelbonRulesException.hpp"
#include "tests/support/PayloadDocument.hpp"
#include "tests/support/ReaderTesting.hpp"
#include "util/xml/XmlQueryReader.hpp"
#include "util/xml/XmlSubtreeReceiver.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::Config;
using ::testing::IsEmpty;
using testing::ReadSinks;

// Hands the document's one Nutzdaten element to an event read into `sinks`.
class EventReadReceiver : public vimo::util::xml::XmlSubtreeReceiver {
 public:
  EventReadReceiver(const QXMLReader& reader, ReadSinks& sinks) : reader_(reader), sinks_(sinks) {}

  // The event read gets a pointer to targets_, so the sinks are kept in a member and not in a
  // local that would end with this call. The caller receives a plain pointer while `read` keeps
  // ownership. A reader without event reads gives null here.
  xercesc::ContentHandler* open(const vimo::util::xml::XPath&) override {
    targets_ = sinks_.sinks();
    read = reader_.newEventRead(&targets_, &sinks_.logger, &sinks_.errors);
    return read.get();
  }
  // Counted, so that the test can demand exactly one close for the one element.
  void close() override { ++closed; }

  // Public and kept after the parse, because exactness is asked only once all events are through.
  std::unique_ptr<QXMLEventRead> read;
  int closed = 0;

 private:
  const QXMLReader& reader_;
  ReadSinks& sinks_;
  ReaderSinks targets_;
};

// The payload inside a document whose root declares a default namespace and
// the prefix "o".
bool readFromEvents(Config config, const std::string& payload, ReadSinks& sinks) {
  // The payload inherits both namespace declarations from the root. A read of its text alone would
  // not see them, and this is the difference the prefix cases below probe.
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<d xmlns=\"urn:d\" xmlns:o=\"urn:o\">"
      "<Nutzdaten>" +
      payload + "</Nutzdaten></d>";
  // Declared before the receiver, which holds a reference to it.
  const std::unique_ptr<QXMLReader> reader = testing::makeReader(config);
  EventReadReceiver receiver(*reader, sinks);
  vimo::util::xml::XPathQuery query;
  query.addChild(vimo::util::xml::XPathQuery("/d/Nutzdaten", 1));
  const vimo::util::xml::XmlSubtreeHandOver handOver{"/d/Nutzdaten", &receiver};
  const auto result =
      vimo::util::xml::queryXml(document.data(), document.size(), query, "", nullptr, "UTF-8", &handOver);
  // The surrounding document must parse even in the cases that are not exact; a refusal by the
  // event read is no parse error.
  EXPECT_EQ(result.getStatus(), 0) << result.getErrorText();
  EXPECT_EQ(receiver.closed, 1);
  // The text is passed along with the question and has to be the very payload that was embedded.
  // No event read at all counts as not exact.
  return receiver.read != nullptr && receiver.read->isExact(payload);
}

std::string repeated(const std::string& text, std::size_t times) {
  std::string out;
  // The comparison uses the value before the decrement, so 0 gives an empty string without a pass.
  while (times-- > 0) {
    out += text;
  }
  return out;
}

// A payload whose one leaf lies `depth` elements below the first.
std::string nested(std::size_t depth) {
  // The first element adds a level of its own: nested(2) is R, e, e and so three deep. The bound
  // is therefore reached with kMaxNestingDepth - 1 and exceeded with kMaxNestingDepth.
  return "<R version=\"1\">" + repeated("<e>", depth) + "x" + repeated("</e>", depth) + "</R>";
}

// The payload without its XML declaration, which no content can hold.
std::string withoutDeclaration(const std::string& payload) { return payload.substr(payload.find("?>") + 2); }

// `exact` is the expected answer of the event read. The log levels are empty unless a case sets
// them, so nearly all cases run with logging off.
struct EventCase {
  const char* name;
  Config config;
  std::string payload;
  bool exact;
  std::set<std::string> logLevels = {};
};

void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class EventReadTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventReadTest, IsExactOnlyWhereItEqualsTheReadOfTheText) {
  const EventCase& c = GetParam();
  ReadSinks events(c.logLevels);
  EXPECT_EQ(readFromEvents(c.config, c.payload, events), c.exact);
  // Holds for refused payloads too: a caller that falls back to reading the text would otherwise
  // get lines from both reads.
  EXPECT_THAT(events.logger.lines, IsEmpty());
  // After a refusal the contents of the sinks mean nothing, so there is nothing to compare.
  if (!c.exact) {
    return;
  }
  // The second read goes through the text with sinks of its own and the same log levels. Its
  // results are the measure, so the cases need no expected values of their own.
  ReadSinks text(c.logLevels);
  text.read(c.config, c.payload);
  EXPECT_EQ(events.daten.values, text.daten.values);
  EXPECT_EQ(events.aliasDaten.values, text.aliasDaten.values);
  EXPECT_EQ(events.rabeDaten.calls, text.rabeDaten.calls);
  EXPECT_EQ(events.control.art, text.control.art);
  EXPECT_EQ(events.control.version, text.control.version);
  EXPECT_EQ(events.control.anhaengeVersion, text.control.anhaengeVersion);
  // Errors are compared as well: an exact read may report errors, provided that they are the same
  // ones in the same order.
  EXPECT_EQ(events.errors, text.errors);
  EXPECT_THAT(text.logger.lines, IsEmpty());
}

// The cases from PrefixedNames on mark the limits. Names with a prefix are refused even when it is
// declared inside the payload. White space around the element is accepted, but the reference &#32;
// is not, although it stands for a blank, because XML allows no reference after the root element.
// InfoLoggingOn is a payload that would be exact with logging off. The names become test names and
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Payloads, EventReadTest,
    ::testing::Values(
        EventCase{"TheFormsPayload", Config::PluginFrame, withoutDeclaration(vimo::testsupport::makePayload(25)), true},
        EventCase{"TheModelNamesTheFirstLevel", Config::MetaModel,
                  "<Erklaerung xmlns=\"urn:e\" version=\"1\"><L>v</L><L>w</L></Erklaerung>", true},
        EventCase{"ValuesWithReferencesCdataAndCharactersOutsideTheBasicPlane", Config::PluginFrame,
                  "<R version=\"1\"><e></e><f/><w> \n\t </w><m>a &amp; &#x20AC; <![CDATA[<x>]]>\xF0\x9F\x98\x80</m>"
                  "<!-- c --><?pi x?></R>",
                  true},
        EventCase{"NutzdatenInsideIsNoLevel", Config::PluginFrame,
                  "<R version=\"1\"><P><Nutzdaten><c>1</c></Nutzdaten><Nutzdaten a=\"x\"><c>2</c></Nutzdaten></P></R>",
                  true},
        EventCase{"DefaultNamespacesInside", Config::PluginFrame,
                  "<R version=\"1\" xmlns=\"urn:r\"><L xmlns=\"urn:l\">v</L><L xmlns=\"\">w</L></R>", true},
        EventCase{"AttachmentsOfALaterVersion", Config::MetaModel, "<Anhaenge version=\"3\"><X>a</X></Anhaenge>", true},
        EventCase{"FirstElementWithoutLevel", Config::NoRootLevel,
                  "<R version=\"1\"><A><L>v</L></A><A><L>w</L></A></R>", true},
        EventCase{"AliasAndRabeIdentifiers", Config::RabeReading,
                  "<R version=\"1\" rabeId=\"R-1\" verifikationsId=\"V-1\"><L referenzId=\"ref-1\" alias=\"K\">1</L>"
                  "<M referenzId=\"\">2</M></R>",
                  true},
        EventCase{"ReadErrors", Config::PluginFrame,
                  "<R art=\"A\" x=\"1\"><L y=\"2\">v</L><Anhaenge/><Anhaenge version=\"2\" z=\"3\"/></R>", true},
        EventCase{"PrefixedNames", Config::PluginFrame, "<p:R xmlns:p=\"urn:a\" version=\"1\"><p:L>v</p:L></p:R>",
                  false},
        EventCase{"APrefixDeclaredOutside", Config::PluginFrame, "<o:R version=\"1\"><L>v</L></o:R>", false},
        EventCase{"APrefixedAttribute", Config::PluginFrame, "<R version=\"1\"><L xml:lang=\"de\">v</L></R>", false},
        EventCase{"NestedDeeperThanTheReaderAllows", Config::PluginFrame, nested(QXMLReader::kMaxNestingDepth), false},
        EventCase{"NestedAsDeepAsTheReaderAllows", Config::PluginFrame, nested(QXMLReader::kMaxNestingDepth - 1), true},
        EventCase{"WhiteSpaceAroundTheElement", Config::PluginFrame, " \n\t<R version=\"1\"><L>v</L></R >\r\n ", true},
        EventCase{"AnEmptyElement", Config::PluginFrame, "<R version=\"1\"/>", true},
        EventCase{"NoElement", Config::PluginFrame, " ", false},
        EventCase{"TwoElements", Config::PluginFrame, "<R version=\"1\"/><R version=\"1\"/>", false},
        EventCase{"TextBeforeTheElement", Config::PluginFrame, "x<R version=\"1\"/>", false},
        EventCase{"AReferenceAfterTheElement", Config::PluginFrame, "<R version=\"1\"/>&#32;", false},
        EventCase{"ACommentBeforeTheElement", Config::PluginFrame, "<!-- c --><R version=\"1\"/>", false},
        EventCase{"AnInstructionAfterTheElement", Config::PluginFrame, "<R version=\"1\"><L>v</L></R><?pi x?>", false},
        EventCase{"InfoLoggingOn", Config::PluginFrame, "<R version=\"1\"><L>v</L></R>", false, {"info"}}),
    [](const ::testing::TestParamInfo<EventCase>& test) { return std::string(test.param.name); });

// The refused cases above are refused by the read of the text as well, or
// differ from it.
TEST(EventReadTest, TheTextReadFailsWhereAPrefixIsDeclaredOutsideOrTheNestingIsTooDeep) {
  // Read alone, the first payload uses a prefix that nothing declares. Inside the document the
  // root declares it, so the parser raises no error there and the event read has to refuse by
  // itself.
  for (const std::string& payload :
       {std::string("<o:R version=\"1\"><L>v</L></o:R>"), nested(QXMLReader::kMaxNestingDepth)}) {
    ReadSinks text;
    EXPECT_THROW(text.read(Config::PluginFrame, payload), XMLException);
  }
}

// Callers must expect null from newEventRead: a reader of this configuration offers only the read
// of the text.
TEST(EventReadTest, AReaderThatWrapsItsTextsHasNone) {
  ReadSinks sinks;
  ReaderSinks targets = sinks.sinks();
  EXPECT_EQ(testing::makeReader(Config::Wrapped)->newEventRead(&targets, &sinks.logger, &sinks.errors), nullptr);
}

}  // namespace
}  // namespace kelbonrules_54_0
