// The request steps that look at all payload blocks together: block count,
// tickets (unique, and file-safe with several blocks, hostile ones
// included), the PDF files' write access on real files, and the comparisons
// of every block with block 0.
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/checks/CheckMaxNumSammeldaten.hpp"
#include "comp/vimozym2/checks/CheckNutzdatenTickets.hpp"
#include "comp/vimozym2/checks/CheckPrintWriteAccess.hpp"
#include "comp/vimozym2/checks/CheckSammeldaten.hpp"
#include "comp/vimozym2/model/RequestNutzdaten.hpp"
#include "host/HostFactoryTable.hpp"
#include "host/HostServices.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/StepTesting.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

namespace iface = vimo::plugin2::iface;
namespace fs = std::filesystem;
using kamso::host::CheckMessage;
using kamso::host::HostLogger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace vimo::util;

class CollectiveCheckTest : public testing::LoggingTest {
 protected:
  // The tests expect lines of detail level as well as errors, so the threshold must let both
  // through.
  void SetUp() override { logWithThreshold(0); }

  // Calls list() first so that a request without tickets still has a block list. An empty list and
  // a missing one are different states, and the steps answer them differently.
  void addBlocks(const std::vector<std::string>& tickets) {
    scene_.list();
    for (const std::string& ticket : tickets) {
      scene_.addBlock(ticket);
    }
  }

  int run(IProcessingStep& step) { return step.execute(scene_.request, scene_.context, scene_.sink); }

  testing::StepScene scene_;
};

// ---------------------------------------------------------------- block count

struct BlockCountCase {
  // With messageNumber 0 the step answers an excess with a return code alone. With another number
  // it sends a check message for the first block beyond the maximum.
  const char* name;
  const char* maximum;
  int messageNumber;
  int blocks;
  int result;
  std::vector<CheckMessage> messages;
};

void PrintTo(const BlockCountCase& c, std::ostream* out) { *out << c.name; }

class BlockCountTest : public CollectiveCheckTest, public ::testing::WithParamInterface<BlockCountCase> {};

TEST_P(BlockCountTest, AllowsUpToTheMaximumOfBlocks) {
  const BlockCountCase& c = GetParam();
  // The blocks are named by position, T0, T1 and so on, so the ticket in an expected message tells
  // which block was singled out.
  for (int i = 0; i < c.blocks; ++i) {
    scene_.addBlock("T" + std::to_string(i));
  }
  CheckMaxNumSammeldaten step(DataProcessingInfo(ProcessingInformation{{kKeyAllowMultipleData, c.maximum}}),
                              c.messageNumber);
  EXPECT_EQ(run(step), c.result);
  EXPECT_EQ(scene_.sink.checkMessages, c.messages);
  EXPECT_THAT(lines(), IsEmpty());
}

// With a maximum of 2 and four blocks, the message names T2, the block at index 2, and T3 gets
// none. A maximum of 1 has its own return code and sends no message even when a number is given.
// 4294967295 is the largest unsigned 32-bit value and would not fit a signed one, so the limit
// must be read in a type wide enough for it.
INSTANTIATE_TEST_SUITE_P(
    Limits, BlockCountTest,
    ::testing::Values(BlockCountCase{"AtTheLimit", "2", 0, 2, VIMO_OK, {}},
                      BlockCountCase{"OneAllowed", "1", 7, 2, VIMO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE, {}},
                      BlockCountCase{"NoMessageNumber", "2", 0, 3, VIMO_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE, {}},
                      BlockCountCase{
                          "MessageForTheFirstBlockBeyond", "2", 7, 4, VIMO_GLOBAL_PRUEF_FEHLER, {{"T2", 7, "", false}}},
                      BlockCountCase{"TheFormsLimitLetsAllPass", "4294967295", 0, 5, VIMO_OK, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// A missing setting gives the same result as the maximum "1" in the rows above, not an unlimited
// count.
TEST_F(CollectiveCheckTest, BlockCountWithoutSettingAllowsOneBlock) {
  addBlocks({"T0", "T1"});
  CheckMaxNumSammeldaten step(DataProcessingInfo(ProcessingInformation{}), 0);
  EXPECT_EQ(run(step), VIMO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE);
}

// ------------------------------------------------- lists every step refuses

// Each request step with what it answers and logs for an empty list.
struct EmptyListCase {
  const char* name;
  // Shared because gtest copies its parameters, and a step that owns its comparisons through a
  // unique_ptr cannot be copied. The same step object also serves both tests below, so it must not
  // carry results over from one run to the next.
  std::shared_ptr<IProcessingStep> step;
  int emptyResult;
  std::vector<std::string> emptyLog;
};

void PrintTo(const EmptyListCase& c, std::ostream* out) { *out << c.name; }

// Puts the different steps through the same two questions: what happens without a usable list, and
// what happens with a list that holds no block.
class RefusedListTest : public CollectiveCheckTest, public ::testing::WithParamInterface<EmptyListCase> {
 protected:
  void SetUp() override {
    CollectiveCheckTest::SetUp();
    // The write check looks at the list only when a PDF file is wanted.
    scene_.parameters().pdfWanted = true;
    scene_.parameters().pdfFileName = folder_.windowsPath("Anmeldung.pdf");
  }

  kamso::testing::TemporaryFolder folder_;
};

// The first run has no list at all, the second one of a foreign class. Both give the same code and
// the same error line, hence two equal lines in the log.
TEST_P(RefusedListTest, AForeignOrMissingListIsAnInconsistentState) {
  EXPECT_EQ(run(*GetParam().step), VIMO_GLOBAL_ILLEGAL_STATE);
  scene_.request.setNutzdaten(new testing::ForeignNutzdaten());
  EXPECT_EQ(run(*GetParam().step), VIMO_GLOBAL_ILLEGAL_STATE);
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{kLogError, kNutzdatenNichtImFormat},
                                   HostLogger::Line{kLogError, kNutzdatenNichtImFormat}));
}

// Here the list exists but holds nothing, which the steps do not treat alike; the expected result
// and log therefore come from the row.
TEST_P(RefusedListTest, AnEmptyListIsAnsweredAsEachStepSays) {
  scene_.list();
  EXPECT_EQ(run(*GetParam().step), GetParam().emptyResult);
  EXPECT_EQ(texts(), GetParam().emptyLog);
}

// The write check accepts an empty list because there is no file to probe. The other three return
// an internal error, and the collective check does so without logging a line, not even its usual
// opening one.
INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedListTest,
    ::testing::Values(
        EmptyListCase{"BlockCount",
                      std::make_shared<CheckMaxNumSammeldaten>(DataProcessingInfo(ProcessingInformation{}), 0),
                      VIMO_GLOBAL_INTERNER_FEHLER,
                      {kKeineNutzdatenVorhanden}},
        EmptyListCase{
            "Tickets", std::make_shared<CheckNutzdatenTickets>(), VIMO_GLOBAL_INTERNER_FEHLER, {kKeineNutzdatenIntern}},
        EmptyListCase{"WriteAccess", std::make_shared<CheckPrintWriteAccess>(), VIMO_OK, {}},
        EmptyListCase{"Collective",
                      std::make_shared<CheckSammeldaten>(std::make_unique<NutzdatenComparisons>("Vergleich")),
                      VIMO_GLOBAL_INTERNER_FEHLER,
                      {}}),
    [](const auto& test) { return std::string(test.param.name); });

// -------------------------------------------------------------------- tickets

inline const std::string kUnzulaessigLine =
    "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen nicht zulaessig sind. "
    "Unzulaessig: <>?\":|\\/*";
// Tickets that contain a control character, or that are exactly "." or "..", get this text of
// their own, separate from the one for characters forbidden in file names.
inline const std::string kKeinDateinameLine =
    "Bei Sammeldaten duerfen die Nutzdatentickets keine Steuerzeichen enthalten und nicht '.' oder '..' lauten";

// The expected error is empty for accepted tickets; otherwise it is the one line that follows the
// opening line.
struct TicketCase {
  const char* name;
  std::vector<std::string> tickets;
  int result;
  // The line after "NutzdatenTickets-Checks", if any.
  std::string error;
};

void PrintTo(const TicketCase& c, std::ostream* out) { *out << c.name; }

class TicketTest : public CollectiveCheckTest, public ::testing::WithParamInterface<TicketCase> {};

// The opening detail line is expected in every row, so it must be logged before the first ticket
// is judged. At most one error may follow, because the check ends at the first fault.
TEST_P(TicketTest, TicketsAreUniqueAndWithSeveralBlocksFileSafe) {
  const TicketCase& c = GetParam();
  addBlocks(c.tickets);
  CheckNutzdatenTickets step;
  EXPECT_EQ(run(step), c.result);
  std::vector<HostLogger::Line> expected{{kLogDetail, "NutzdatenTickets-Checks"}};
  if (!c.error.empty()) {
    expected.push_back({kLogError, c.error});
  }
  EXPECT_EQ(lines(), expected);
}

// A single block may have a ticket like "a:b" or "..", since the file name rules start with the
// second block. The character test precedes the duplicate test, so "a*b" twice is a formal error.
// The path "../../etc/cron.d/x" fails by its slashes, not as "..". For the NUL byte the literal is
// split, because "\01" would be one octal escape, and the length 3 is given because a plain C
// string would end at the NUL. UTF-8 bytes above 0x7F are not control characters.
INSTANTIATE_TEST_SUITE_P(
    Tickets, TicketTest,
    ::testing::Values(
        TicketCase{"DistinctTickets", {"T1", "T2", "T3"}, VIMO_OK, ""},
        TicketCase{"OneBlockMayHoldAColon", {"a:b"}, VIMO_OK, ""}, TicketCase{"OneBlockMayBeDots", {".."}, VIMO_OK, ""},
        TicketCase{"ColonWithSeveralBlocks", {"a:b", "c"}, VIMO_IO_READER_FORMALE_FEHLER, kUnzulaessigLine},
        TicketCase{"DuplicateAtTheThirdBlock",
                   {"T1", "T2", "T1"},
                   VIMO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG,
                   "Nutzdatenticket T1 kommt mehrfach vor"},
        TicketCase{"EmptyTicketsAreDuplicates",
                   {"", ""},
                   VIMO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG,
                   "Nutzdatenticket  kommt mehrfach vor"},
        TicketCase{"CharacterTestComesFirst", {"a*b", "a*b"}, VIMO_IO_READER_FORMALE_FEHLER, kUnzulaessigLine},
        TicketCase{"ParentPathInTheSecondBlock",
                   {"T1", "../../etc/cron.d/x"},
                   VIMO_IO_READER_FORMALE_FEHLER,
                   kUnzulaessigLine},
        TicketCase{"Backslash", {"a\\b", "c"}, VIMO_IO_READER_FORMALE_FEHLER, kUnzulaessigLine},
        TicketCase{"ParentDirectory", {"T1", ".."}, VIMO_IO_READER_FORMALE_FEHLER, kKeinDateinameLine},
        TicketCase{"CurrentDirectory", {".", "T1"}, VIMO_IO_READER_FORMALE_FEHLER, kKeinDateinameLine},
        TicketCase{"LineFeed", {"T1", "T\n2"}, VIMO_IO_READER_FORMALE_FEHLER, kKeinDateinameLine},
        TicketCase{"NulByte",
                   {std::string("T\0"
                                "1",
                                3),
                    "T2"},
                   VIMO_IO_READER_FORMALE_FEHLER,
                   kKeinDateinameLine},
        TicketCase{"Delete", {"T1", "T\x7F"}, VIMO_IO_READER_FORMALE_FEHLER, kKeinDateinameLine},
        TicketCase{"DotsInsideAName", {"a..b", "...", "T.1"}, VIMO_OK, ""},
        TicketCase{"Utf8Ticket", {"B\xC3\xA4r", "T2"}, VIMO_OK, ""}),
    [](const auto& test) { return std::string(test.param.name); });

// --------------------------------------------------------------- write access

class WriteAccessTest : public CollectiveCheckTest {
 protected:
  // Sets up the case in which the probe really runs: a PDF is wanted, under a name in a folder
  // that belongs to this test. Tests that need another name or no PDF change the parameters
  // afterwards.
  void SetUp() override {
    CollectiveCheckTest::SetUp();
    scene_.parameters().pdfWanted = true;
    scene_.parameters().pdfFileName = folder_.windowsPath("Anmeldung.pdf");
  }
  // One test replaces the file system factory with unusable ones. Offering the standard factories
  // again here keeps that from reaching later tests, even when the test stops early.
  void TearDown() override {
    kamso::host::offerHostFactories();
    CollectiveCheckTest::TearDown();
  }

  // The same folder is seen in two ways: the step gets the name from windowsPath(), while the
  // tests look at the real path returned here.
  fs::path file(const std::string& name) const { return folder_.path() / name; }

  kamso::testing::TemporaryFolder folder_;
  CheckPrintWriteAccess step_;
};

// A foreign list would make the step return VIMO_GLOBAL_ILLEGAL_STATE if it were looked at, so
// VIMO_OK shows that the parameters are tested first. The first round wants no PDF. The second
// wants one but supplies a target, so there is no file name of its own to probe.
TEST_F(WriteAccessTest, NothingIsProbedUnlessAPdfFileOfItsOwnNameIsWanted) {
  scene_.request.setNutzdaten(new testing::ForeignNutzdaten());
  const iface::IPdfTarget target;
  for (const bool withTarget : {false, true}) {
    scene_.parameters().pdfWanted = withTarget;
    scene_.parameters().pdfTarget = withTarget ? &target : nullptr;
    EXPECT_EQ(run(step_), VIMO_OK);
  }
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_TRUE(fs::is_empty(folder_.path()));
}

// With one block the file name is used as it stands. With several, the ticket makes the names
// distinct: "%t.pdf" becomes T1.pdf and T2.pdf.
TEST_F(WriteAccessTest, MissingFilesAreCreatedByTheRuleOfTheBlockCount) {
  addBlocks({"T1"});
  EXPECT_EQ(run(step_), VIMO_OK);
  EXPECT_TRUE(fs::is_regular_file(file("Anmeldung.pdf")));

  // A second scene gives a fresh block list, and copying the parameters keeps the PDF settings
  // made in SetUp, so only the name pattern has to be changed.
  testing::StepScene several;
  several.parameters() = scene_.parameters();
  several.parameters().pdfFileName = folder_.windowsPath("%t.pdf");
  several.addBlock("T1");
  several.addBlock("T2");
  EXPECT_EQ(step_.execute(several.request, several.context, several.sink), VIMO_OK);
  EXPECT_TRUE(fs::is_regular_file(file("T1.pdf")));
  EXPECT_TRUE(fs::is_regular_file(file("T2.pdf")));
  EXPECT_THAT(lines(), IsEmpty());
}

// The file names of the system are UTF-8, the code page of the file
// functions: the probe creates each file under the bytes of its name, also
// where the transfer header of version 11 brings the tickets into that code
// page.
TEST_F(WriteAccessTest, NonAsciiNamesAreCreatedUnderTheirOwnBytes) {
  // C3 BC is the UTF-8 form of u-umlaut. A hex escape takes in all hex digits that follow it, so
  // the literals below are split before "f", "1" and "2"; here the next letter is "r", which is no
  // hex digit, and no split is needed.
  const std::string folder = "J\xC3\xBCrgen";
  fs::create_directory(file(folder));
  scene_.parameters().pdfFileName = folder_.windowsPath(folder +
                                                        "\\pr\xC3\xBC"
                                                        "f.pdf");
  scene_.parameters().headerVersionInfo.version = "11";
  addBlocks(
      {"\xC3\x84"
       "1 \xC3\xBC",
       "\xC3\x96"
       "2"});
  EXPECT_EQ(run(step_), VIMO_OK);
  // A directory is listed in no fixed order, so the names are gathered in a set, which sorts them
  // by byte: C3 84 comes before C3 96. The names also show the rule for a pattern without "%t": an
  // underscore and the ticket are put before the extension.
  std::set<std::string> created;
  for (const auto& entry : fs::directory_iterator(file(folder))) created.insert(entry.path().filename().string());
  EXPECT_THAT(created, ElementsAre("pr\xC3\xBC"
                                   "f_\xC3\x84"
                                   "1 \xC3\xBC.pdf",
                                   "pr\xC3\xBC"
                                   "f_\xC3\x96"
                                   "2.pdf"));
  EXPECT_THAT(lines(), IsEmpty());
}

// The temporary stream is closed at the end of its statement, so the content is on disk before the
// probe opens the file. Reading "alt" back shows that the probe neither truncates nor replaces an
// existing file.
TEST_F(WriteAccessTest, AnExistingWritableFileIsKept) {
  std::ofstream(file("Anmeldung.pdf")) << "alt";
  addBlocks({"T1"});
  EXPECT_EQ(run(step_), VIMO_OK);
  std::string content;
  std::ifstream(file("Anmeldung.pdf")) >> content;
  EXPECT_EQ(content, "alt");
}

// The two files fail for different reasons, T1 by its permissions and T2 by a lock, but must give
// the same code and wording. Each gets its own scene, with T3 as the second block to show where
// probing ends.
TEST_F(WriteAccessTest, AnExistingFileThatIsReadOnlyOrHeldByAnotherOpenCannotBeWritten) {
  std::ofstream(file("Anmeldung_T1.pdf")) << "x";
  std::ofstream(file("Anmeldung_T2.pdf")) << "x";
  fs::permissions(file("Anmeldung_T1.pdf"), fs::perms::owner_read | fs::perms::group_read);
  // A flock lock belongs to the open file description, so this one conflicts with a separate open
  // of the same file even within one process. The descriptor has to stay open until the loop is
  // done, since closing it releases the lock. LOCK_NB makes the setup fail at once instead of
  // waiting.
  const int holder = ::open(file("Anmeldung_T2.pdf").c_str(), O_RDWR);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

  for (const char* ticket : {"T1", "T2"}) {
    SCOPED_TRACE(ticket);
    // Starts the log afresh for each ticket; otherwise the second round would also see the line of
    // the first.
    logWithThreshold(0);
    testing::StepScene scene;
    scene.parameters() = scene_.parameters();
    scene.addBlock(ticket);
    scene.addBlock("T3");
    EXPECT_EQ(step_.execute(scene.request, scene.context, scene.sink), VIMO_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(texts(), ElementsAre("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " +
                                     folder_.windowsPath(std::string("Anmeldung_") + ticket + ".pdf")));
    EXPECT_FALSE(fs::exists(file("Anmeldung_T3.pdf"))) << "the probe ends at the first failure";
  }
  ::close(holder);
}

// The probe creates files but not directories. The text says "angelegt" for a file that could not
// be created, unlike "beschrieben" for an existing one that cannot be written.
TEST_F(WriteAccessTest, AFileInAMissingDirectoryCannotBeCreated) {
  scene_.parameters().pdfFileName = folder_.windowsPath("fehlt\\Anmeldung.pdf");
  addBlocks({"T1"});
  EXPECT_EQ(run(step_), VIMO_PRINT_UNGUELTIGER_DATEI_PFAD);
  EXPECT_THAT(texts(), ElementsAre("PDF-Datei fuer Ausdruck kann nicht angelegt werden: " +
                                   folder_.windowsPath("fehlt\\Anmeldung.pdf")));
}

// Without a name there is no path to try, so this is an internal error and not the invalid path
// code that a failed probe gives.
TEST_F(WriteAccessTest, AnEmptyFileNameCannotBeProbed) {
  scene_.parameters().pdfFileName = "";
  addBlocks({"T1"});
  EXPECT_EQ(run(step_), VIMO_GLOBAL_INTERNER_FEHLER);
  EXPECT_THAT(texts(), ElementsAre("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
}

// Stands for a factory that is registered but delivers no object, the second of the two ways in
// which the host's file system can be lacking.
iface::IFileSystemObject* noFileSystemObject(iface::IPluginContext*) { return nullptr; }

// First there is no factory, then one that returns null, and each has its own log text. The list
// is empty, so no file would be probed anyway: the step must obtain the file system before it goes
// through the blocks. With the standard factories back, the same empty list gives VIMO_OK.
TEST_F(WriteAccessTest, WithoutTheHostsFileSystemNothingIsProbedEvenForNoBlock) {
  scene_.list();
  kamso::host::offerFactory(iface::kFactoryFileSystem, nullptr);
  EXPECT_EQ(run(step_), VIMO_GLOBAL_INTERNER_FEHLER);
  // The table holds factories under one general function type. Calling through it is defined only
  // after a cast back to the function's real type, so the signature of noFileSystemObject must be
  // the one expected for this factory.
  kamso::host::offerFactory(iface::kFactoryFileSystem, reinterpret_cast<iface::FactoryFunc>(&noFileSystemObject));
  EXPECT_EQ(run(step_), VIMO_GLOBAL_INTERNER_FEHLER);
  EXPECT_THAT(texts(), ElementsAre("Factory fuer Dateisystemobjekt kann nicht instanziiert werden",
                                   "Dateisystemobjekt kann nicht instanziiert werden"));
  kamso::host::offerHostFactories();
  EXPECT_EQ(run(step_), VIMO_OK);
}

// This entry point takes the tickets as plain strings and needs neither a request nor a block
// list. The file's absence after the first call shows that the wish for a PDF is tested before
// anything is created.
TEST_F(WriteAccessTest, TheVariantProbesOnlyWhenAPdfFileIsWanted) {
  const std::vector<std::string> tickets{"T1"};
  scene_.parameters().pdfWanted = false;
  EXPECT_EQ(checkPdfWriteAccessIfWanted(scene_.hostContext, scene_.parameters(), tickets), VIMO_OK);
  EXPECT_FALSE(fs::exists(file("Anmeldung.pdf")));
  scene_.parameters().pdfWanted = true;
  EXPECT_EQ(checkPdfWriteAccessIfWanted(scene_.hostContext, scene_.parameters(), tickets), VIMO_OK);
  EXPECT_TRUE(fs::exists(file("Anmeldung.pdf")));
}

// ---------------------------------------------------------------- comparisons

class SammeldatenTest : public CollectiveCheckTest {
 protected:
  // The keys are the first two digits of a tax office number: 9198 leads to 91 and 9201 to 92,
  // both BY, while 2812 leads to 28 and BW. Numbers missing here, such as 55, have no Land.
  void SetUp() override {
    CollectiveCheckTest::SetUp();
    scene_.defdaten.laender = {{21, "NI"}, {91, "BY"}, {92, "BY"}, {28, "BW"}};
  }

  ZYMDaten& block(const std::string& ticket, const std::string& id, const std::string& empfaenger,
                  const std::string& version = "11") {
    ZYMDaten& added = scene_.addBlock(ticket);
    added.setEmpfaengerId(id);
    added.setEmpfaenger(empfaenger);
    added.setNutzdatenHeaderVersion(version);
    return added;
  }

  // The comparisons run in the order in which they are added, Bundesland before header version.
  // The check takes over ownership of the whole set, so each call builds a new one.
  CheckSammeldaten formsCheck() const {
    auto comparisons = std::make_unique<NutzdatenComparisons>("Kamso-Sammeldaten-Vergleich");
    comparisons->add(std::make_unique<CompareBundesland>(VIMO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH));
    comparisons->add(std::make_unique<CompareContent>("NutzdatenHeader/@version", &ZYMDaten::getNutzdatenHeaderVersion,
                                                      VIMO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH));
    return CheckSammeldaten(std::move(comparisons));
  }
};

// With nothing to compare, the log shows the opening and closing lines of the check but none of
// the comparison itself.
TEST_F(SammeldatenTest, ASingleBlockIsComparedWithNothing) {
  block("T0", "F", "9198");
  CheckSammeldaten check = formsCheck();
  EXPECT_EQ(run(check), VIMO_OK);
  EXPECT_THAT(texts(), ElementsAre("Beginne Sammeldaten-Checks", "Beende Sammeldaten-Checks, Rueckgabe: VIMO_OK"));
}

// T1 passes: 91 and 92 both give BY, and the versions are both "11". T2 passes the first
// comparison as Land BY but differs in version, "12" against "11", which ends the check. T3
// differs in both respects and would give the Bundesland code if it were reached. The queries 91,
// 92, 91 arise because block 0 is looked up again for each partner, while the Land recipient of T2
// needs no lookup.
TEST_F(SammeldatenTest, EveryBlockIsComparedWithBlockZeroUntilAStop) {
  block("T0", "F", "9198", "11");
  block("T1", "F", "9201", "11");
  block("T2", "L", "BY", "12");
  block("T3", "F", "2812", "13");
  CheckSammeldaten check = formsCheck();
  EXPECT_EQ(run(check), VIMO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH);
  EXPECT_THAT(
      texts(),
      ElementsAre("Beginne Sammeldaten-Checks", "Beginne Kamso-Sammeldaten-Vergleich",
                  "Beende Kamso-Sammeldaten-Vergleich, Ergebnis: VIMO_OK", "Beginne Kamso-Sammeldaten-Vergleich",
                  "Die angegebenen Werte \"11\" und: \"12\" in NutzdatenHeader/@version sind nicht einheitlich",
                  "Beende Kamso-Sammeldaten-Vergleich, Ergebnis: VIMO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH",
                  "Beende Sammeldaten-Checks, Rueckgabe: VIMO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH"));
  // Block 3 was never looked at: its Land (28) was not asked for.
  EXPECT_THAT(scene_.defdaten.landQueries, ElementsAre(91, 92, 91));
}

// An id and a recipient for each of the two blocks, followed by the expected code and the complete
// log.
struct LandCase {
  const char* name;
  std::string firstId;
  std::string first;
  std::string otherId;
  std::string other;
  int result;
  std::vector<std::string> log;
};

void PrintTo(const LandCase& c, std::ostream* out) { *out << c.name; }

class BundeslandTest : public SammeldatenTest, public ::testing::WithParamInterface<LandCase> {};

// Calls the comparison directly instead of through CheckSammeldaten, so the log holds just the
// comparison's own line, without the opening and closing lines.
TEST_P(BundeslandTest, TaxOfficesCountByTheLandOfTheirNumber) {
  const LandCase& c = GetParam();
  const ZYMDaten& first = block("T0", c.firstId, c.first);
  const ZYMDaten& other = block("T1", c.otherId, c.other);
  CompareBundesland comparison(VIMO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH);
  EXPECT_EQ(comparison.compare(scene_.context, first, other), c.result);
  EXPECT_EQ(texts(), c.log);
}

// An office is reduced to its Land, while a Land recipient is compared by its text: 2166 gives 21
// and NI, which equals "NI", but "BY" and "by" differ. A number that is not numeric is logged and
// the pair still passes. "9" is too short for two digits and is looked up as 9, which the table
// lacks. 55 and 56 are also missing from it, so they count as the same Land.
INSTANTIATE_TEST_SUITE_P(
    Recipients, BundeslandTest,
    ::testing::Values(
        LandCase{"SameLandOfTwoOffices", "F", "9198", "F", "9201", VIMO_OK, {}},
        LandCase{"OfficeAndItsLand", "F", "2166", "L", "NI", VIMO_OK, {}},
        LandCase{"DifferentLands",
                 "F",
                 "9198",
                 "F",
                 "2812",
                 VIMO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH,
                 {"Die angegebenen Werte \"9198\" und: \"2812\" im Empfaenger gehoeren nicht zum selben Bundesland"}},
        LandCase{"LandTextsCompareByteWise",
                 "L",
                 "BY",
                 "L",
                 "by",
                 VIMO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH,
                 {"Die angegebenen Werte \"BY\" und: \"by\" im Empfaenger gehoeren nicht zum selben Bundesland"}},
        LandCase{"OfficeNotNumeric",
                 "F",
                 "9198",
                 "F",
                 "ab12",
                 VIMO_OK,
                 {"Ein angegebender Empfaenger ist nicht numerisch (9198\" oder: \"ab12)"}},
        LandCase{"ShortOfficeNumberIsReadWhole", "F", "9", "L", "", VIMO_OK, {}},
        LandCase{"UnknownOfficesHaveTheEmptyLand", "F", "55", "F", "56", VIMO_OK, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// The check counts itself and passes the question on to its comparisons. The NutzdatenComparisons
// object between them is not counted, although the query goes through to the two comparisons it
// holds. The names come from typeid, so they must be compared with typeid names and not with
// written-out class names.
TEST_F(SammeldatenTest, TheCheckCountsItselfAndItsComparisons) {
  const CheckSammeldaten check = formsCheck();
  EXPECT_EQ(check.countByClassName(typeid(CheckSammeldaten).name()), 1);
  EXPECT_EQ(check.countByClassName(typeid(CompareContent).name()), 1);
  EXPECT_EQ(check.countByClassName(typeid(CompareBundesland).name()), 1);
  EXPECT_EQ(check.countByClassName(typeid(NutzdatenComparisons).name()), 0);
}

}  // namespace
}  // namespace vimo::zym2
