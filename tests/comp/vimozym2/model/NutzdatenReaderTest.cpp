// The transfer document reader through its whole read operation: what reaches
// the host request, the progress reports and the result code and log line of
// every read failure, hostile documents included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/NutzdatenReader.hpp"
#include "comp/vimozym2/model/ZYMEErklDaten.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/model/ZYMNutzdatenListe.hpp"
#include "host/HostContext.hpp"
#include "host/HostRequest.hpp"
#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "tests/support/HostileDocuments.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/TransferDocument.hpp"
#include "tests/support/WatchedFile.hpp"
#include "util/ResultCodes.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::ProgressReport;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::Matcher;
using ::testing::StartsWith;

constexpr int kPhase = kProgressPhaseLesen;

// A document of the given blocks inside "/Kelbon/DatenTeil", after the
// prologue.
std::string transferDocument(const std::string& blocks,
                             const std::string& prologue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") {
  // The four elements from Kelbon down to Nutzdaten count towards the depth of a document, which
  // matters for the nesting limits below. Callers replace the prologue to bring in a DOCTYPE or
  // XML 1.1.
  return prologue + "<Kelbon><TransferHeader/><DatenTeil>" + blocks + "</DatenTeil></Kelbon>";
}

// A payload of one amount.
std::string payload(const std::string& amount = "100") {
  // The version attribute is needed for a clean read; without it the payload reader reports
  // versionNotSet.
  return "<Anmeldungssteuern art=\"Kamso\" version=\"2026\"><Kz81>" + amount + "</Kz81></Anmeldungssteuern>";
}

std::string block(const std::string& ticket, const std::string& nutzdaten) {
  // Both texts go in unescaped, so a ticket can hold an entity reference or a CDATA section. The
  // second text is the complete element, which lets a case pass two Nutzdaten elements or none.
  return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
         "</NutzdatenTicket></NutzdatenHeader>" + nutzdaten + "</Nutzdatenblock>";
}

std::string nutzdaten(const std::string& content) { return "<Nutzdaten>" + content + "</Nutzdaten>"; }

// Elements nested `depth` deep around one leaf.
std::string nested(std::size_t depth) {
  // Opening and closing tags grow in step, so the result is well formed for each depth; a depth of
  // 2 gives "<e><e>x</e></e>".
  std::string open;
  std::string close;
  for (std::size_t i = 0; i < depth; ++i) {
    open += "<e>";
    close += "</e>";
  }
  return open + "x" + close;
}

// A payload reader that does what the test tells it to.
class ScriptedReader : public kelbonrules_54_0::IXMLReader {
 public:
  using Script = std::function<void(kelbonrules_54_0::ReaderSinks&, std::vector<kelbonrules_54_0::ReadError>&)>;
  explicit ScriptedReader(Script script) : script_(std::move(script)) {}
  // The text itself is ignored. The class overrides nothing else, so the frame's sessions for it
  // are those the interface provides.
  void read(const std::string&, kelbonrules_54_0::ReaderSinks* sinks, kelbonrules_54_0::ILogger*,
            std::vector<kelbonrules_54_0::ReadError>* errors) const override {
    script_(*sinks, *errors);
  }

 private:
  Script script_;
};

class NutzdatenReaderTest : public testing::LoggingTest {
 protected:
  void SetUp() override { logWithThreshold(0); }

  int read(const std::string& document, const kelbonrules_54_0::IXMLReader* reader, bool qxml = false) {
    // Each read gets a new request and destroys the previous one, so lists and blocks taken from
    // an earlier read must not be used after it.
    request_ = std::make_unique<kamso::host::HostRequest>(document);
    return readNutzdaten(&context_, *request_, reader, qxml);
  }
  int read(const std::string& document) { return read(document, &reader_); }

  kamso::host::HostRequest& request() { return *request_; }
  // Null if the read handed over no list. Before the first read there is no request, and neither
  // this nor request() may be called.
  ZYMNutzdatenListe* liste() { return dynamic_cast<ZYMNutzdatenListe*>(request_->getNutzdaten()); }
  const std::vector<ProgressReport>& progress() const { return record_.progress; }
  // The frame's own level-4 lines, without those of the rules runtime.
  std::vector<std::string> errorLines() const {
    std::vector<std::string> out;
    for (const auto& line : lines()) {
      // Calling rfind with position 0 can match at the start alone, so this drops the lines that
      // begin with "ZYM  " and keeps those with that text further inside.
      if (line.level == kLogError && line.text.rfind("ZYM  ", 0) != 0) {
        out.push_back(line.text);
      }
    }
    return out;
  }

  // The reader the data-processing service makes.
  const kelbonrules_54_0::QXMLReader reader_{true};

 private:
  // Declared before the context, which gets its address. It lives as long as the fixture, so the
  // progress reports of several reads in one test add up.
  kamso::host::ContextRecord record_;
  kamso::host::HostContext context_{nullptr, &record_};
  std::unique_ptr<kamso::host::HostRequest> request_;
};

TEST_F(NutzdatenReaderTest, EveryBlockReachesTheRequestWithItsHeaderAndValues) {
  const std::string document = testsupport::makeTransferDocument(3);
  ASSERT_EQ(read(document), util::VIMO_OK);

  // The assertions end the test here, because the loop below would use a missing list or block.
  ASSERT_NE(liste(), nullptr);
  ASSERT_EQ(liste()->size(), 3u);
  const ZYMIdentifier kz81("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz81", {1, 1, 1, 1});
  for (std::size_t i = 0; i < 3; ++i) {
    ZYMDaten& daten = liste()->at(i);
    // Tickets, positions in the XML and the texts in the block count from 1, the list from 0.
    const std::string n = std::to_string(i + 1);
    SCOPED_TRACE("block " + n);
    EXPECT_EQ(daten.getTicket(), n);
    EXPECT_EQ(daten.getNutzdatenHeaderVersion(), testsupport::kHeaderVersion);
    EXPECT_EQ(daten.getEmpfaenger(), testsupport::kRecipient);
    EXPECT_EQ(daten.getEmpfaengerId(), "F");
    EXPECT_EQ(daten.getProduktName(), testsupport::kProductName);
    EXPECT_EQ(daten.getProduktVersion(), testsupport::kProductVersion);
    EXPECT_EQ(daten.getDatenLieferant(), testsupport::kDataSupplier);
    EXPECT_THAT(daten.getZusatzInfos(), ElementsAre("Block " + n, "Monat 01"));
    EXPECT_EQ(daten.getNutzdatenVersion(), "2026");
    EXPECT_EQ(daten.getNutzdatenArt(), "Kamso");
    // Multiplication and remainder come before the addition, so the three blocks hold 1037, 1074
    // and 1111.
    EXPECT_EQ(daten.getWert(&kz81), std::to_string(1000 + (i + 1) * 37 % 9000));
    // The text for a value names its place in the whole transfer document and not just in its
    // payload, with the number of the block in it.
    EXPECT_THAT(daten.getIdentifierText(&kz81),
                StartsWith("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock[" + n + "]/Nutzdaten[1]/Anmeldungssteuern[1]"));
    EXPECT_TRUE(daten.getRabeDaten().isEmpty());
  }
  // One report comes before the first block and one after each block, so three blocks give four
  // reports.
  EXPECT_THAT(progress(), ElementsAre(ProgressReport{kPhase, 0, 3}, ProgressReport{kPhase, 1, 3},
                                      ProgressReport{kPhase, 2, 3}, ProgressReport{kPhase, 3, 3}));
  EXPECT_THAT(errorLines(), ::testing::IsEmpty());

  // Position and length cover what lies between the DatenTeil tags, including the white space but
  // neither of the tags.
  const std::string datenTeil = document.substr(request().datenTeilPosition, request().datenTeilLength);
  EXPECT_THAT(document.substr(0, request().datenTeilPosition), EndsWith("<DatenTeil>"));
  EXPECT_THAT(datenTeil, AllOf(StartsWith("\n    <Nutzdatenblock>"), EndsWith("</Nutzdatenblock>\n  ")));
}

// The header is optional. The version is still "2026" because it comes from the root element of
// the payload.
TEST_F(NutzdatenReaderTest, BlockWithoutHeaderIsReadWithEmptyHeaderValues) {
  ASSERT_EQ(read(transferDocument("<Nutzdatenblock>" + nutzdaten(payload()) + "</Nutzdatenblock>")), util::VIMO_OK);
  ASSERT_EQ(liste()->size(), 1u);
  const ZYMDaten& daten = liste()->at(0);
  EXPECT_EQ(daten.getTicket(), "");
  EXPECT_EQ(daten.getNutzdatenHeaderVersion(), "");
  EXPECT_EQ(daten.getEmpfaenger(), "");
  EXPECT_EQ(daten.getDatenLieferant(), "");
  EXPECT_TRUE(daten.getZusatzInfos().empty());
  EXPECT_EQ(daten.getNutzdatenVersion(), "2026");
}

TEST_F(NutzdatenReaderTest, QxmlBlocksTakeRabeDataAndPrivateKennnummern) {
  // Two things have to come together here: a reader made with the second flag, and the qxml
  // argument of the read, with which the blocks are expected to be ZYMEErklDaten. The alias
  // attribute then becomes the private Kennnummer of its field, and rabeId goes to the Rabe data.
  const kelbonrules_54_0::QXMLReader rabeReader(true, true);
  const std::string qxml =
      "<Erklaerung art=\"E\" version=\"3\" rabeId=\"R1\"><Vorsatz><StNr alias=\"P7\">123</StNr></Vorsatz>"
      "</Erklaerung>";
  ASSERT_EQ(read(transferDocument(block("1", nutzdaten(qxml))), &rabeReader, true), util::VIMO_OK);
  auto* daten = dynamic_cast<ZYMEErklDaten*>(&liste()->at(0));
  ASSERT_NE(daten, nullptr);
  const ZYMIdentifier stNr("/Erklaerung/Vorsatz/StNr", {1, 1, 1});
  EXPECT_EQ(daten->getWert(&stNr), "123");
  EXPECT_EQ(daten->getPrivateKennnummer(stNr), "P7");
  EXPECT_EQ(daten->getRabeDaten().getRabeId(), "R1");
}

// One read failure: the document, the reader, the result, the one level-4
// line (or the first of several) and what the request and the progress show.
struct FailureCase {
  std::string name;
  // A function, so that the text is built when a test asks for it.
  std::function<std::string()> document;
  // The fixture's reader does not exist yet when the cases are made, so the test passes it in and
  // the case returns that one, another one or null.
  std::function<const kelbonrules_54_0::IXMLReader*(const kelbonrules_54_0::IXMLReader&)> reader;
  int code;
  Matcher<std::string> logLine;
  // Whether the failure came after the DatenTeil had been located; the test takes a position other
  // than 0 as the sign for it.
  bool datenTeilSet;
  std::vector<ProgressReport> progress;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

const kelbonrules_54_0::IXMLReader* serviceReader(const kelbonrules_54_0::IXMLReader& reader) { return &reader; }

const kelbonrules_54_0::IXMLReader* noReader(const kelbonrules_54_0::IXMLReader&) { return nullptr; }

const kelbonrules_54_0::IXMLReader* throwingReader(const kelbonrules_54_0::IXMLReader&) {
  // The reader is static because the caller gets its address and uses it after this function has
  // returned.
  static const ScriptedReader reader([](auto&, auto&) { throw std::runtime_error("Speicher voll"); });
  return &reader;
}

const testsupport::WatchedFile& secretFile() {
  // Created on first use and shared by all cases, so that the URI in the document and the check
  // for an opened file concern the same file.
  static const testsupport::WatchedFile file("geheim");
  return file;
}

Matcher<std::string> queryRefusal(const std::string& message) {
  // An empty message accepts any refusal by the query reader, as each text contains the empty one;
  // NotWellFormed uses this.
  return AllOf(StartsWith("Fehler beim Lesen der XML-Daten: Fehler beim Einlesen der XML-Daten in Zeile "),
               HasSubstr(message));
}

const std::string kDoctypeRefused = "Eine Dokumenttypdeklaration (DOCTYPE) ist nicht zulaessig";

using Reports = std::vector<ProgressReport>;
using Text = Matcher<std::string>;

// The last two values of a case tell how far the read came. Without a DatenTeil position the
// document was refused as a whole or had no DatenTeil. With the position but no report, the
// blocks, their Nutzdaten elements or their headers were at fault. A report of 0 means that the
// reading of the blocks had begun: SecondOfThreeWithoutNutzdaten stops at 0 of 3, while two
// Nutzdaten elements in the first block are refused before that report.
std::vector<FailureCase> failureCases() {
  const std::string good = block("1", nutzdaten(payload()));
  const Text xmlException = StartsWith("XMLException aufgetreten, Nachricht: Fehler beim Parsen des qXMLs: ");
  return {
      {"ExternalEntity",
       [] {
         // The ticket refers to an entity that points to the watched file. The DOCTYPE is refused
         // before the entity is resolved, and the file must stay unopened.
         return transferDocument(block("&x;", nutzdaten(payload())),
                                 "<!DOCTYPE Kelbon [<!ENTITY x SYSTEM \"" + secretFile().uri() + "\">]>");
       },
       serviceReader, util::VIMO_IO_PARSE_FEHLER, queryRefusal(kDoctypeRefused), false, Reports{}},
      {"NestedEntityExpansion",
       [] {
         // The same refusal applies to entities that refer to each other, so nothing is expanded.
         return testsupport::nestedEntityDocument(
             "Kelbon", "<Kelbon><DatenTeil>" + block("&lol9;", nutzdaten(payload())) + "</DatenTeil></Kelbon>");
       },
       serviceReader, util::VIMO_IO_PARSE_FEHLER, queryRefusal(kDoctypeRefused), false, Reports{}},
      {"NestingBeyondTheQueryReader",
       [] { return transferDocument(block("1", nutzdaten(nested(util::xml::kMaxElementDepth)))); }, serviceReader,
       util::VIMO_IO_PARSE_FEHLER, queryRefusal("Die Elemente sind tiefer als 1000 Ebenen verschachtelt"), false,
       Reports{}},
      {"NestingBeyondThePayloadReader",
       [] {
         // One level more than the payload reader takes, but still within the limit of the query
         // reader. The DatenTeil is therefore found and 0 of 1 reported before the payload fails.
         return transferDocument(block("1", nutzdaten(nested(kelbonrules_54_0::QXMLReader::kMaxNestingDepth + 1))));
       },
       serviceReader, util::VIMO_IO_PARSE_FEHLER,
       Text(Eq("XMLException aufgetreten, Nachricht: Fehler beim Parsen des qXMLs: " +
               kelbonrules_54_0::QXMLReader::nestingRefusedMessage())),
       true, Reports{{kPhase, 0, 1}}},
      {"NotWellFormed", [] { return transferDocument(block("1", nutzdaten(payload()))).substr(0, 90); }, serviceReader,
       util::VIMO_IO_PARSE_FEHLER, queryRefusal(""), false, Reports{}},
      {"PayloadOfTwoRoots", [] { return transferDocument(block("1", nutzdaten(payload() + payload()))); },
       serviceReader, util::VIMO_IO_PARSE_FEHLER, xmlException, true, Reports{{kPhase, 0, 1}}},
      {"NoDatenTeil", [] { return std::string("<Kelbon><Nutzdatenblock/></Kelbon>"); }, serviceReader,
       util::VIMO_IO_DATENTEILNOTFOUND, Text(Eq("Keinen DatenTeil in den XML-Daten gefunden")), false, Reports{}},
      {"NoBlock", [] { return transferDocument(""); }, serviceReader, util::VIMO_IO_PARSE_FEHLER,
       Text(Eq("Kein Nutzdatenblock in den XML-Daten gefunden")), true, Reports{}},
      {"TwoNutzdatenBeforeAMissingOne",
       [] { return transferDocument(block("1", nutzdaten(payload()) + nutzdaten(payload())) + block("2", "")); },
       serviceReader, util::VIMO_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE,
       Text(Eq("Mehrere Nutzdaten-Elemente innerhalb des 1. Nutzdatenblocks gefunden")), true, Reports{}},
      {"SecondOfThreeWithoutNutzdaten", [good] { return transferDocument(good + block("2", "") + good); },
       serviceReader, util::VIMO_IO_PARSE_FEHLER,
       Text(Eq("Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden")), true, Reports{{kPhase, 0, 3}}},
      {"UndecodableHeaderValue", [] { return transferDocument(block("<![CDATA[&#;]]>", nutzdaten(payload()))); },
       serviceReader, util::VIMO_IO_PARSE_FEHLER,
       Text(AllOf(StartsWith("Fehler beim Einlesen des XML-Daten: Fehler beim Aufloesen einer XML-Entitaet: "),
                  EndsWith("NutzdatenTicket[1]"))),
       true, Reports{}},
      {"NoReaderAfterTheHeader", [good] { return transferDocument(good + good); }, noReader, util::VIMO_IO_FEHLER,
       Text(Eq("Kein ZYM-Reader vorhanden")), true, Reports{{kPhase, 0, 2}}},
      {"EmptyNutzdaten", [] { return transferDocument(block("1", "<Nutzdaten/>")); }, serviceReader,
       util::VIMO_GLOBAL_UNKNOWN,
       Text(Eq("Laufzeitfehler aufgetreten, Nachricht: Die uebergebenen Nutzdaten duerfen nicht leer sein")), true,
       Reports{{kPhase, 0, 1}}},
      {"ReaderRuntimeError", [good] { return transferDocument(good); }, throwingReader, util::VIMO_GLOBAL_UNKNOWN,
       Text(Eq("Laufzeitfehler aufgetreten, Nachricht: Speicher voll")), true, Reports{{kPhase, 0, 1}}},
  };
}

class NutzdatenReaderFailureTest : public NutzdatenReaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(NutzdatenReaderFailureTest, AnswersWithItsCodeAndLogLineAndHandsNoList) {
  const FailureCase& c = GetParam();
  EXPECT_EQ(read(c.document(), c.reader(reader_)), c.code);

  // A failed read hands over no list at all, not even the blocks that were read before the
  // failure.
  EXPECT_EQ(request().getNutzdaten(), nullptr);
  // An assertion, because front() on an empty vector is undefined.
  ASSERT_FALSE(errorLines().empty());
  EXPECT_THAT(errorLines().front(), c.logLine);
  EXPECT_EQ(errorLines().size(), 1u);
  EXPECT_EQ(request().datenTeilPosition != 0, c.datenTeilSet);
  EXPECT_EQ(progress(), c.progress);
  // Checked after each case, not just after the one that names the file.
  EXPECT_FALSE(secretFile().wasOpened());
}

INSTANTIATE_TEST_SUITE_P(Documents, NutzdatenReaderFailureTest, ::testing::ValuesIn(failureCases()),
                         [](const auto& test) { return test.param.name; });

TEST_F(NutzdatenReaderTest, ReadErrorsAreListedAfterTheBlockWasRead) {
  // The payload has two defects, the missing version and the unknown attribute x. Neither stops
  // the payload reader, so both are collected, and the frame then logs their number followed by
  // one line for each. A single one is enough to withhold the list.
  const std::string document =
      transferDocument(block("1", nutzdaten("<Anmeldungssteuern art=\"Kamso\"><Kz81 x=\"1\">5</Kz81>"
                                            "</Anmeldungssteuern>")));
  EXPECT_EQ(read(document), util::VIMO_IO_PARSE_FEHLER);
  EXPECT_EQ(request().getNutzdaten(), nullptr);
  EXPECT_THAT(errorLines(),
              ElementsAre("Das Einlesen durch den ZYM-Reader hat 2 Fehler geliefert: ",
                          "Einlesefehler: Code versionNotSet; Text \"The version information for the model is not "
                          "set.\"",
                          "Einlesefehler: Code invalidAttributesPresent; Text \"There are XML elements with additional "
                          "invalid attributes.\""));
}

TEST_F(NutzdatenReaderTest, ExceptionsOfOtherKindsPassThrough) {
  // The script stores a value before it throws, so the check for a missing list also covers a
  // block that was partly filled. std::invalid_argument is a logic_error and is not turned into a
  // result code, unlike the std::runtime_error of the failure cases.
  const ScriptedReader invalid([](auto& sinks, auto&) {
    sinks.daten->addWert(nullptr, "1");
    throw std::invalid_argument("kein Index");
  });
  // std::bad_alloc derives directly from std::exception and reaches the caller as well.
  const ScriptedReader exhausted([](auto&, auto&) { throw std::bad_alloc(); });
  const std::string document = transferDocument(block("1", nutzdaten(payload())) + block("2", nutzdaten(payload())));
  EXPECT_THROW(read(document, &invalid), std::invalid_argument);
  // The request was made before the read began, so it can still be asked after the exception.
  EXPECT_EQ(request().getNutzdaten(), nullptr);
  EXPECT_THROW(read(document, &exhausted), std::bad_alloc);
  EXPECT_EQ(request().getNutzdaten(), nullptr);
}

// ---------------------------------------------------------------------------
// The payloads are read from the events of the document's own parse where
// that gives what a read of their texts gives; every observable result must
// be the same as with a reader that reads the texts.

// Reads only texts, so that the transfer document reader parses every
// payload's text again.
class TextOnlyReader : public kelbonrules_54_0::IXMLReader {
 public:
  // Keeps a reference, so the wrapped reader has to outlive this one.
  explicit TextOnlyReader(const kelbonrules_54_0::IXMLReader& reader) : reader_(reader) {}
  void read(const std::string& text, kelbonrules_54_0::ReaderSinks* sinks, kelbonrules_54_0::ILogger* logger,
            std::vector<kelbonrules_54_0::ReadError>* errors) const override {
    reader_.read(text, sinks, logger, errors);
  }
  // Passing on the session keeps the results those of the wrapped reader. Since read and
  // newSession are all that is forwarded, anything else that reader can do stays hidden from the
  // frame.
  std::unique_ptr<kelbonrules_54_0::IXMLReadSession> newSession() const override { return reader_.newSession(); }

 private:
  const kelbonrules_54_0::IXMLReader& reader_;
};

// Everything a read leaves observable, one text per line.
std::vector<std::string> blockLines(const ZYMDaten& block) {
  // The order is fixed, so two blocks can be compared line by line.
  std::vector<std::string> out{block.getTicket(),           block.getNutzdatenHeaderVersion(),
                               block.getNutzdatenVersion(), block.getNutzdatenArt(),
                               block.getEmpfaenger(),       block.getEmpfaengerId(),
                               block.getProduktName(),      block.getProduktVersion(),
                               block.getDatenLieferant(),   block.getAnhaengeVersion()};
  out.insert(out.end(), block.getZusatzInfos().begin(), block.getZusatzInfos().end());
  for (const auto& [key, value] : block.getReaderMap()) {
    out.push_back("map " + key + "=" + value);
  }
  // createIterator returns a plain pointer that the caller has to delete.
  const std::unique_ptr<kelbonrules_54_0::IDatenIterator> values(block.createIterator());
  // The iterator stands on its current value until next() is called, so name, indices and value
  // are read before the step.
  for (; values->hasNext(); values->next()) {
    std::string line = values->getIdentifier()->getName();
    for (const int index : values->getIdentifier()->getIndices()) {
      // The indices keep repeated elements apart; a field looks like "/Erklaerung/Vorsatz/StNr 1 1
      // 1=123".
      line += " " + std::to_string(index);
    }
    out.push_back(line + "=" + values->getWert());
  }
  return out;
}

struct ReadOutcome {
  int code = 0;
  std::vector<kamso::host::HostLogger::Line> log;
  std::vector<ProgressReport> progress;
  std::size_t datenTeilPosition = 0;
  std::vector<std::vector<std::string>> blocks;

  // The generated comparison covers all members, so a member added later takes part in the tests
  // without further work.
  bool operator==(const ReadOutcome&) const = default;
};

void PrintTo(const ReadOutcome& outcome, std::ostream* out) {
  *out << "code " << outcome.code << ", " << outcome.log.size() << " log lines, " << outcome.blocks.size() << " blocks";
  // The log lines are printed in full because they show best where two reads parted; of the blocks
  // just the number is given.
  for (const auto& line : outcome.log) {
    *out << "\n  " << line.level << " " << line.text;
  }
}

struct DocumentCase {
  std::string name;
  std::string document;
};

void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }

class OnePassReadTest : public NutzdatenReaderTest, public ::testing::WithParamInterface<DocumentCase> {
 protected:
  // Runs one read of the case's document and gathers its traces, with nothing left over from reads
  // before it in the same test.
  ReadOutcome outcome(const kelbonrules_54_0::IXMLReader& reader, bool qxml) {
    // The whole of lines() goes into the result, so each read has to begin with an empty log.
    logWithThreshold(0);
    // The record of progress is not reset between reads; the number of reports so far marks where
    // those of this read begin.
    const std::size_t reports = progress().size();
    ReadOutcome result;
    result.code = read(GetParam().document, &reader, qxml);
    result.log = lines();
    result.progress.assign(progress().begin() + static_cast<std::ptrdiff_t>(reports), progress().end());
    result.datenTeilPosition = request().datenTeilPosition;
    // After a failed read there is no list, and the blocks of the result stay empty.
    if (liste() != nullptr) {
      for (std::size_t i = 0; i < liste()->size(); ++i) {
        result.blocks.push_back(blockLines(liste()->at(i)));
      }
    }
    return result;
  }
};

TEST_P(OnePassReadTest, ReadsAsFromThePayloadTexts) {
  const kelbonrules_54_0::QXMLReader rabeReader(true, true);
  // Two readers and two values of qxml give four comparisons. The read from the texts comes first
  // each time and serves as the expected result.
  for (const auto* reader : {&reader_, &rabeReader}) {
    const TextOnlyReader texts(*reader);
    for (const bool qxml : {false, true}) {
      const ReadOutcome fromTexts = outcome(texts, qxml);
      EXPECT_EQ(outcome(*reader, qxml), fromTexts) << "qxml " << qxml;
    }
  }
}

std::vector<DocumentCase> onePassDocuments() {
  const std::string good = block("1", nutzdaten(payload()));
  // The documents vary what can make an event read differ from a text read. In
  // APrefixDeclaredOutsideTheNutzdaten the payload's own text lacks the declaration of the prefix
  // o. In TextAndCommentsAroundThePayload the reference "&#32;" and the "x" are allowed inside
  // Nutzdaten, but not beside the root element of a document of its own. NutzdatenBeforeTheHeader
  // brings the payload before the header values are known.
  std::vector<DocumentCase> documents{
      {"GeneratedBlocks", testsupport::makeTransferDocument(3)},
      {"PrefixedNamesInTheSecondBlock",
       transferDocument(good + block("2", nutzdaten("<p:R xmlns:p=\"urn:p\" version=\"1\"><p:L>v</p:L></p:R>")) +
                        block("3", nutzdaten(payload("7"))))},
      {"APrefixDeclaredOutsideTheNutzdaten", "<Kelbon xmlns=\"urn:k\" xmlns:o=\"urn:o\"><DatenTeil>" +
                                                 block("1", nutzdaten("<o:R version=\"1\"/>")) + good +
                                                 "</DatenTeil></Kelbon>"},
      {"VersionOneOne", transferDocument(good + good, "<?xml version=\"1.1\" encoding=\"UTF-8\"?>\n")},
      {"ReadErrorsAndAttachments",
       transferDocument(
           block("1", nutzdaten("<Anmeldungssteuern art=\"Kamso\"><Kz81 x=\"1\">5</Kz81>"
                                "<Anhaenge version=\"2\"><A><B>b</B></A></Anhaenge></Anmeldungssteuern>")))},
      {"AliasRabeAndAPrefixedAttribute",
       transferDocument(block("1", nutzdaten("<R version=\"1\" rabeId=\"R\"><Vorsatz><StNr alias=\"P7\" "
                                             "referenzId=\"r\">123</StNr></Vorsatz><L xml:lang=\"de\">x</L></R>")))},
      {"NestedTooDeepBeforeAGoodBlock",
       transferDocument(block("1", nutzdaten(nested(kelbonrules_54_0::QXMLReader::kMaxNestingDepth + 1))) + good)},
      {"NutzdatenBeforeTheHeader",
       transferDocument(good + "<Nutzdatenblock><Nutzdaten>" + payload("2") +
                        "</Nutzdaten><NutzdatenHeader><NutzdatenTicket>2</NutzdatenTicket></NutzdatenHeader>"
                        "</Nutzdatenblock>")},
      {"TextAndCommentsAroundThePayload",
       transferDocument(block("1", nutzdaten("\n  " + payload() + "\n")) +
                        block("2", nutzdaten("<!--c-->" + payload())) + block("3", nutzdaten(payload() + "&#32;")) +
                        block("4", nutzdaten("x" + payload())))},
  };
  // More distinct names than the blocks' reads share.
  std::string manyNames;
  // The block number is part of the names: block 1 has N1x0 to N1x1999, block 2 starts with N2x0.
  // That makes 6000 different leaves, while R and Kz81 occur in all three blocks.
  for (int b = 1; b <= 3; ++b) {
    std::string leaves;
    for (int i = 0; i < 2000; ++i) {
      leaves += "<N" + std::to_string(b) + "x" + std::to_string(i) + ">" + std::to_string(i) + "</N" +
                std::to_string(b) + "x" + std::to_string(i) + ">";
    }
    manyNames += block(std::to_string(b), nutzdaten("<R version=\"1\">" + leaves + "<Kz81>1</Kz81></R>"));
  }
  documents.push_back({"ManyDistinctNames", transferDocument(manyNames)});
  // The failure documents are taken without their readers. Those of NoReaderAfterTheHeader and
  // ReaderRuntimeError are therefore good documents here.
  for (const FailureCase& c : failureCases()) {
    documents.push_back({c.name, c.document()});
  }
  return documents;
}

INSTANTIATE_TEST_SUITE_P(Documents, OnePassReadTest, ::testing::ValuesIn(onePassDocuments()),
                         [](const auto& test) { return test.param.name; });

// The service's reader, counting the payload texts it is given to parse.
class CountingReader : public kelbonrules_54_0::QXMLReader {
 public:
  // The same flag as for reader_ in the fixture, so the counts hold for the service's reader.
  CountingReader() : QXMLReader(true) {}
  std::unique_ptr<kelbonrules_54_0::IXMLReadSession> newSession() const override {
    class Counting : public kelbonrules_54_0::IXMLReadSession {
     public:
      Counting(std::unique_ptr<kelbonrules_54_0::IXMLReadSession> session, int& texts)
          : session_(std::move(session)), texts_(texts) {}
      void read(const char* text, std::size_t length, kelbonrules_54_0::ReaderSinks* sinks,
                kelbonrules_54_0::ILogger* logger, std::vector<kelbonrules_54_0::ReadError>* errors) override {
        // Counted before the call, so a text whose parse throws is counted too.
        ++texts_;
        session_->read(text, length, sinks, logger, errors);
      }

     private:
      std::unique_ptr<kelbonrules_54_0::IXMLReadSession> session_;
      // Refers to the counter of the reader, so a session must not outlive the reader that made
      // it.
      int& texts_;
    };
    // The class name in front calls the base version; without it the function would call itself.
    return std::make_unique<Counting>(QXMLReader::newSession(), texts);
  }

  // Mutable because newSession is const and still hands out a reference through which the sessions
  // count.
  mutable int texts = 0;
};

TEST_F(NutzdatenReaderTest, OnlyPayloadsThatTheEventsCannotReadAreParsedAgain) {
  const CountingReader reader;
  ASSERT_EQ(read(testsupport::makeTransferDocument(3), &reader), util::VIMO_OK);
  EXPECT_EQ(reader.texts, 0);
  EXPECT_EQ(liste()->size(), 3u);
  const std::string prefixed = nutzdaten("<p:R xmlns:p=\"urn:p\" version=\"1\"><p:L>v</p:L></p:R>");
  ASSERT_EQ(read(transferDocument(block("1", nutzdaten(payload())) + block("2", prefixed)), &reader), util::VIMO_OK);
  // The counter runs on over both reads. The first added nothing, so the 1 belongs to the second
  // block with its prefixed names, while the plain block before it was read from the events.
  EXPECT_EQ(reader.texts, 1);
}

}  // namespace
}  // namespace vimo::zym2
