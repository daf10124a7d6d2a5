// One document through the plug-in in process: the blocks with the codes
// they have or none, and the reason of a stop as the plug-in logged it.
#include "cli/DocumentRun.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/PluginLog.hpp"
#include "cli/ReportWriter.hpp"
#include "host/HostServices.hpp"
#include "host/print/TemplateRenderer.hpp"
#include "tests/cli/KamsoProgram.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::cli {
namespace {

namespace fs = std::filesystem;
using namespace vimo::util;
using testing::examplesDir;
using ::testing::HasSubstr;
using testing::readFileText;
using testing::replaced;
using testing::validDocument;
using testing::withoutElement;

// Already in the form that testDateSetting gives for 2026-06-01, because these tests fill
// RunSettings themselves and bypass the command line.
constexpr const char* kTestDate = "20260601000000";

struct ExpectedBlock {
  std::string ticket;
  // Empty when the run stopped before the block got a result, which is not the same as VIMO_OK.
  std::optional<int> code;
};

struct RunCase {
  std::string name;
  std::string document;
  // True makes settingsFor add a template and an output folder, which turns the run into a print.
  bool print = false;
  int code = VIMO_OK;
  // In document order, since the test compares them by position.
  std::vector<ExpectedBlock> blocks;
  // Parts of the failure; none for a processed document.
  std::vector<std::string> failure;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// The valid document with its transfer header moved behind the data part.
std::string headerAfterTheDataPart() {
  std::string text = validDocument();
  const std::size_t begin = text.find("<TransferHeader");
  const std::string end = "</TransferHeader>";
  // From the start tag up to and including the end tag. If the header begins at 100 and its end
  // tag, 17 characters long, is found at 300, the length is 300 + 17 - 100 = 217.
  const std::size_t length = text.find(end, begin) + end.size() - begin;
  // Copied before the erase below, which changes text in place.
  const std::string header = text.substr(begin, length);
  return replaced(text.erase(begin, length), "</Kelbon>", header + "</Kelbon>");
}

class DocumentRunTest : public ::testing::TestWithParam<RunCase> {
 protected:
  // Runs once before the first case, so the cases share one plug-in and one log. The logger is set
  // before the plug-in is created, so that it is in place for whatever the plug-in logs while
  // loading.
  static void SetUpTestSuite() {
    log_ = std::make_unique<PluginLog>(false);
    // Passes a plain pointer; log_ remains the owner and has to outlive its use by the host.
    host::setHostLogger(log_.get());
    plugin_ = std::make_unique<PluginHost>(defaultPluginPath());
  }
  static void TearDownTestSuite() {
    // The reverse of the set-up. The plug-in goes while the logger is still in place, then the
    // host's pointer is cleared, and only then is the log destroyed; in another order the host
    // could hold a pointer to a destroyed log.
    plugin_.reset();
    host::setHostLogger(nullptr);
    log_.reset();
  }

  // The case's document written to file_, and the settings of its run: the
  // test date, and for a print the template that stops it.
  RunSettings settingsFor(const RunCase& c) {
    testing::writeText(file_, c.document);
    RunSettings settings;
    settings.testDate = kTestDate;
    if (c.print) {
      // The text is no page description, so the print stops at the template after the document
      // itself has been processed.
      testing::writeText(folder_.path() / "garbage.tpl", "garbage");
      settings.templateFile = (folder_.path() / "garbage.tpl").string();
      settings.outDir = (folder_.path()).string();
    }
    return settings;
  }

  // Static because GoogleTest creates a new fixture object for each test, while the plug-in and
  // its log are to last for the whole suite.
  static std::unique_ptr<PluginLog> log_;
  static std::unique_ptr<PluginHost> plugin_;
  ::kamso::testing::TemporaryFolder folder_;
  // Must stay declared after folder_: members are initialised in the order of their declaration,
  // and this one asks folder_ for its path. Each test has its own fixture object and with it its
  // own folder member.
  const std::string file_ = (folder_.path() / "in.xml").string();
};

std::unique_ptr<PluginLog> DocumentRunTest::log_;
std::unique_ptr<PluginHost> DocumentRunTest::plugin_;

TEST_P(DocumentRunTest, BlocksWithTheirCodesAndTheReasonOfAStop) {
  const RunCase& c = GetParam();
  const RunSettings settings = settingsFor(c);
  const DocumentReport report = runDocument(*plugin_, file_, settings);
  EXPECT_EQ(report.code, c.code) << report.failure;
  // A case without failure parts must count as processed and a case with some must not, so the
  // list in the case also settles this flag.
  EXPECT_EQ(report.processed(), c.failure.empty()) << report.failure;
  for (const std::string& part : c.failure) EXPECT_THAT(report.failure, HasSubstr(part));
  // The loop below indexes both lists by the same position, so a different size has to end the
  // test here.
  ASSERT_EQ(report.blocks.size(), c.blocks.size());
  for (std::size_t i = 0; i < c.blocks.size(); ++i) {
    EXPECT_EQ(report.blocks[i].ticket, c.blocks[i].ticket) << i;
    EXPECT_EQ(report.blocks[i].code, c.blocks[i].code) << i;
  }
}

// The program reads a document whole before the plug-in only where the
// header read does not take it, and with --trace: the report is the same
// either way, for every document, refused or not.
TEST_P(DocumentRunTest, TheSameReportWhenTheWholeDocumentIsReadFirst) {
  // Not const, because the two runs differ in the trace flag alone and use the same file.
  RunSettings settings = settingsFor(GetParam());
  const DocumentReport afterTheHeader = runDocument(*plugin_, file_, settings);
  settings.trace = true;
  const DocumentReport wholeFirst = runDocument(*plugin_, file_, settings);
  // Comparing the JSON text covers whatever toJson writes without naming the fields here. The
  // indent of 1 spreads it over lines, so that a failure shows the lines that differ.
  EXPECT_EQ(toJson(afterTheHeader).dump(1), toJson(wholeFirst).dump(1));
}

// The blocks show how far a run came. BrokenPastTheHeader and UndecodableTicket have none, because
// the document was refused before any were listed. ReadFailure and DuplicateTickets list the
// tickets without codes. PrintTemplateNotAPageDescription keeps VIMO_OK for its block although the
// document's code is that of the failed print. DuplicateTickets renames R00002 and R00003, so
// R00001 stands there three times among twelve blocks, and the message names it.
INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentRunTest,
    ::testing::Values(
        RunCase{"Valid", validDocument(), false, VIMO_OK, {{"V1", VIMO_OK}}, {}},
        RunCase{"Errors",
                readFileText(examplesDir() / "errors.xml"),
                false,
                VIMO_GLOBAL_PRUEF_FEHLER,
                {{"E1", VIMO_GLOBAL_PRUEF_FEHLER}},
                {}},
        RunCase{"BlockWithoutTicket",
                withoutElement(validDocument(), "NutzdatenTicket"),
                false,
                VIMO_OK,
                {{"", VIMO_OK}},
                {}},
        RunCase{"ReadFailure",
                replaced(validDocument(), "<Kz81>", "<Kz81 zusatz=\"x\">"),
                false,
                VIMO_IO_PARSE_FEHLER,
                {{"V1", std::nullopt}},
                {"cannot be read as a transfer document: Das Einlesen durch den ZYM-Reader hat 1 Fehler geliefert; "
                 "Einlesefehler: Code invalidAttributesPresent",
                 "(610301006 VIMO_IO_PARSE_FEHLER)"}},
        RunCase{"DuplicateTickets",
                replaced(replaced(readFileText(examplesDir() / "many-blocks.xml"), "<NutzdatenTicket>R00002<",
                                  "<NutzdatenTicket>R00001<"),
                         "<NutzdatenTicket>R00003<", "<NutzdatenTicket>R00001<"),
                false,
                VIMO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG,
                {{"R00001", std::nullopt},
                 {"R00001", std::nullopt},
                 {"R00001", std::nullopt},
                 {"R00004", std::nullopt},
                 {"R00005", std::nullopt},
                 {"R00006", std::nullopt},
                 {"R00007", std::nullopt},
                 {"R00008", std::nullopt},
                 {"R00009", std::nullopt},
                 {"R00010", std::nullopt},
                 {"R00011", std::nullopt},
                 {"R00012", std::nullopt}},
                {"processing stopped: Nutzdatenticket R00001 kommt mehrfach vor"}},
        RunCase{"TestDateWithoutTestMarker",
                withoutElement(validDocument(), "Testmerker"),
                false,
                VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT,
                {{"V1", VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT}},
                {"--test-date is for a test case only, and the document has no Testmerker: Wenn in den "
                 "Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden."}},
        RunCase{"TestDateWithTheMarkerOfNoTest",
                replaced(validDocument(), "<Testmerker>700000004<", "<Testmerker>000000000<"),
                false,
                VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT,
                {{"V1", VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT}},
                {"the document's Testmerker \"000000000\" marks none"}},
        // Refused by the program's own read of the whole document, after
        // the header read took it.
        RunCase{"BrokenPastTheHeader",
                validDocument().substr(0, validDocument().find("<Kz81>")),
                false,
                VIMO_IO_PARSE_FEHLER,
                {},
                {"not a readable XML document: Fehler beim Einlesen der XML-Daten in Zeile",
                 "(610301006 VIMO_IO_PARSE_FEHLER)"}},
        RunCase{"UndecodableTicket",
                replaced(validDocument(), "<NutzdatenTicket>V1<", "<NutzdatenTicket><![CDATA[&#;]]><"),
                false,
                VIMO_IO_PARSE_FEHLER,
                {},
                {"not a readable transfer document: ", "(610301006 VIMO_IO_PARSE_FEHLER)"}},
        RunCase{"TicketWithReferenceAndComment",
                replaced(validDocument(), "<NutzdatenTicket>V1<", "<NutzdatenTicket>V&amp;1<!-- Kommentar --><"),
                false,
                VIMO_OK,
                {{"V&1", VIMO_OK}},
                {}},
        RunCase{"HeaderAfterTheDataPart", headerAfterTheDataPart(), false, VIMO_OK, {{"V1", VIMO_OK}}, {}},
        RunCase{"PrintTemplateNotAPageDescription",
                validDocument(),
                true,
                vimo::print2::kRenderPageDescriptionInvalid,
                {{"V1", VIMO_OK}},
                {"printing stopped: not a page description: ", "(620000001 RENDER_PAGE_DESCRIPTION_INVALID)"}}),
    [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace kamso::cli
