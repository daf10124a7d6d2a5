// Input the program cannot process, and command lines it cannot follow: one
// clear line on stderr naming the file and the reason (for a document the
// plug-in stops, the reason it logged), the exit code, and no output file or
// folder left behind.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/ExitCodes.hpp"
#include "tests/cli/KamsoProgram.hpp"

namespace kamso::cli {
namespace {

namespace fs = std::filesystem;
using testing::examplesDir;
using ::testing::HasSubstr;
using testing::readFileText;
using testing::replaced;
using testing::runKamso;
using testing::validDocument;
using testing::withoutElement;
using testing::writeText;

// Opens all the elements first and then closes them, so each lies inside the one before: nested(2)
// gives "<Tief><Tief></Tief></Tief>". A depth of 0 gives an empty text.
std::string nested(std::size_t depth) {
  std::string elements;
  for (std::size_t i = 0; i < depth; ++i) elements += "<Tief>";
  for (std::size_t i = 0; i < depth; ++i) elements += "</Tief>";
  return elements;
}

// One bad input: how to set it up, and the exit code and message parts the program must answer
// with.
struct BadInputCase {
  std::string name;
  // Prepares the folder and answers the arguments.
  std::function<std::string(const fs::path& folder)> arrange;
  // kExitNotProcessed where the input or output is at fault, kExitUsage where the command line is.
  int exitCode;
  // What the one stderr line holds besides "kamso: ".
  std::vector<std::string> reason;
};

// Shows the case name in failure messages, as the struct holds a function that has no readable
// form.
void PrintTo(const BadInputCase& c, std::ostream* out) { *out << c.name; }

// Builds the arrange step for cases whose only fault is the text of the document. The returned
// function holds its own copies of text and verb, because it runs in the test body, long after the
// arguments given here are gone.
std::function<std::string(const fs::path&)> documentOf(const std::string& text, const std::string& verb = "check") {
  return [text, verb](const fs::path& folder) {
    writeText(folder / "in.xml", text);
    // print needs an output folder, or it would end as a usage error before it looked at the
    // document. The folder "out" is named but not created, so the test can tell whether the
    // program made it.
    return verb + (verb == "print" ? " --out out" : "") + " in.xml";
  };
}

// A reason a reader takes in at once.
constexpr std::size_t kLongestLine = 400;

class KamsoBadInputTest : public ::testing::TestWithParam<BadInputCase> {
 protected:
  ::kamso::testing::TemporaryFolder folder_;
};

// Shared by all the cases below: arrange the folder, count its entries, run the program there,
// then check the exit code, the single line on stderr and that the folder is unchanged.
TEST_P(KamsoBadInputTest, OneLineOnStderrTheExitCodeAndNoOutputFile) {
  const BadInputCase& c = GetParam();
  // Must come before the count, because it writes the input files. Counted earlier, they would
  // look like something the program left behind.
  const std::string args = c.arrange(folder_.path());
  // Counts the entries directly in the folder and does not go into subfolders.
  const auto before = std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator());
  const testing::ProgramRun run = runKamso(args, folder_.path());
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  EXPECT_THAT(run.err, ::testing::StartsWith("kamso: "));
  // Exactly one line break, so a reason that a library reports over several lines must have been
  // joined into one.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  // The length counts the whole line, with its "kamso: " prefix and the line break.
  EXPECT_LE(run.err.size(), kLongestLine) << run.err;
  // The parts are searched one by one, so the wording between them may vary, such as the detail a
  // parser adds.
  for (const std::string& part : c.reason) EXPECT_THAT(run.err, HasSubstr(part));
  // Nothing new, not even the output folder.
  EXPECT_FALSE(fs::exists(folder_.path() / "out")) << run.err;
  // Catches files under other names too, for example a temporary file left next to the input.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), before);
}

// Most document cases change one thing in a valid document, so that the reason can only come from
// that change. In InvalidUtf8 the byte C3 opens a two-byte character, but 28 is no continuation
// byte. PayloadNestedTooDeep puts in 300 levels against the limit of 256, and DuplicateTickets
// gives the second block the ticket of the first. The numbers in --format 1 and --rules 2 must not
// pass as positions in the list of choices, and 2026-02-30 has the form of a date but is not in
// the calendar.
INSTANTIATE_TEST_SUITE_P(
    Inputs, KamsoBadInputTest,
    ::testing::Values(
        BadInputCase{"MissingFile",
                     [](const fs::path&) { return "check fehlt.xml"; },
                     kExitNotProcessed,
                     {"fehlt.xml: No such file or directory (610001014 VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN)"}},
        BadInputCase{"Directory",
                     [](const fs::path& folder) {
                       // The path exists, so the message must name the kind of entry and not claim
                       // that the file is missing.
                       fs::create_directory(folder / "ordner");
                       return "check ordner";
                     },
                     kExitNotProcessed,
                     {"ordner: is a directory (610301005 VIMO_IO_DATEI_INKORREKT)"}},
        BadInputCase{
            "EmptyFile", documentOf(""), kExitNotProcessed, {"in.xml: is empty (610301005 VIMO_IO_DATEI_INKORREKT)"}},
        BadInputCase{"NotXml",
                     documentOf("Umsatzsteuer, aber kein XML\n"),
                     kExitNotProcessed,
                     {"in.xml: not a readable XML document", "VIMO_IO_PARSE_FEHLER"}},
        BadInputCase{
            "DocumentType",
            documentOf(replaced(validDocument(), "<Kelbon ", "<!DOCTYPE Kelbon [<!ENTITY x \"y\">]>\n<Kelbon ")),
            kExitNotProcessed,
            {"in.xml: not a readable XML document", "VIMO_IO_PARSE_FEHLER"}},
        BadInputCase{"Truncated",
                     documentOf(validDocument().substr(0, validDocument().size() / 2)),
                     kExitNotProcessed,
                     {"in.xml: not a readable XML document", "VIMO_IO_PARSE_FEHLER"}},
        BadInputCase{
            "AnotherDataKind",
            documentOf(replaced(validDocument(), "<DatenArt>Kamso<", "<DatenArt>Lohnsteuer<")),
            kExitNotProcessed,
            {"in.xml: data kind \"Lohnsteuer\" is not the plug-in's \"Kamso\"", "VIMO_IO_UNBEKANNTE_DATENART"}},
        BadInputCase{"InvalidUtf8",
                     documentOf(replaced(validDocument(), "Kiel", "Ki\xC3\x28l")),
                     kExitNotProcessed,
                     {"in.xml: ", "VIMO_IO_"}},
        BadInputCase{"NoPayloadBlock",
                     documentOf(withoutElement(validDocument(), "Nutzdatenblock")),
                     kExitNotProcessed,
                     {"in.xml: cannot be read as a transfer document: Kein Nutzdatenblock in den XML-Daten gefunden",
                      "(610301006 VIMO_IO_PARSE_FEHLER)"}},
        BadInputCase{"AttributeOnAField",
                     documentOf(replaced(validDocument(), "<Kz81>", "<Kz81 zusatz=\"x\">")),
                     kExitNotProcessed,
                     {"in.xml: cannot be read as a transfer document: ", "Code invalidAttributesPresent",
                      "(610301006 VIMO_IO_PARSE_FEHLER)"}},
        BadInputCase{"WrongEncodingDeclaration",
                     documentOf(replaced(validDocument(), "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"")),
                     kExitNotProcessed,
                     {"Falsches Encoding der XML-Daten: \"ISO-8859-1\"", "(610301006 VIMO_IO_PARSE_FEHLER)"}},
        BadInputCase{"PayloadNestedTooDeep",
                     documentOf(replaced(validDocument(), "</Anmeldungssteuern>", nested(300) + "</Anmeldungssteuern>")),
                     kExitNotProcessed,
                     {"tiefer als 256 Ebenen verschachtelt", "(610301006 VIMO_IO_PARSE_FEHLER)"}},
        BadInputCase{"DuplicateTickets",
                     documentOf(replaced(readFileText(examplesDir() / "many-blocks.xml"),
                                         "<NutzdatenTicket>R00002<", "<NutzdatenTicket>R00001<")),
                     kExitNotProcessed,
                     {"in.xml: processing stopped: Nutzdatenticket R00001 kommt mehrfach vor",
                      "(610001865 VIMO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG)"}},
        BadInputCase{"TestDateWithoutTestMarker",
                     [](const fs::path& folder) {
                       // The element is gone altogether, while the next case keeps it with a value
                       // that marks no test.
                       writeText(folder / "in.xml", withoutElement(validDocument(), "Testmerker"));
                       // The date itself is a good one. Only together with a document that is no
                       // test case does it stop the processing.
                       return "check --test-date 2026-06-01 in.xml";
                     },
                     kExitNotProcessed,
                     {"in.xml: processing stopped: --test-date is for a test case only, and the document has no "
                      "Testmerker: Wenn in den Einstellungen ein Test-Datum gesetzt ist",
                      "(610001019 VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT)"}},
        // The plug-in's print takes "0" for no test case; so does the host.
        BadInputCase{"TestDateWithTheMarkerOfNoTest",
                     [](const fs::path& folder) {
                       // Changes only the value from 700000004 to 0, so the presence of the
                       // element alone must not be enough to allow a test date.
                       writeText(folder / "in.xml", replaced(validDocument(), "<Testmerker>700000004<",
                                                             "<Testmerker>0<"));
                       return "check --test-date 2026-06-01 in.xml";
                     },
                     kExitNotProcessed,
                     {"the document's Testmerker \"0\" marks none", "(610001019 VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT)"}},
        BadInputCase{"PrintTemplateNotAPageDescription",
                     [](const fs::path& folder) {
                       // The document is valid, so the run gets as far as printing and the
                       // template is the only thing left to fail.
                       writeText(folder / "in.xml", validDocument());
                       writeText(folder / "garbage.tpl", "garbage");
                       // The failure comes late, after the document was accepted, and still no
                       // "out" folder may remain.
                       return "print --test-date 2026-06-01 --template garbage.tpl --out out in.xml";
                     },
                     kExitNotProcessed,
                     {"in.xml: printing stopped: not a page description: ",
                      "(620000001 RENDER_PAGE_DESCRIPTION_INVALID)"}},
        BadInputCase{"PrintOfABadDocument",
                     documentOf("kein XML", "print"),
                     kExitNotProcessed,
                     {"in.xml: not a readable XML document"}},
        BadInputCase{"OutputFolderCannotBeCreated",
                     [](const fs::path& folder) {
                       writeText(folder / "in.xml", validDocument());
                       // A regular file takes the place of the parent folder, so "datei/pdf"
                       // cannot be created below it, whatever the user's rights.
                       writeText(folder / "datei", "");
                       return "print --out datei/pdf in.xml";
                     },
                     kExitNotProcessed,
                     {"datei/pdf: output folder cannot be created"}},
        BadInputCase{"OutputFolderNotWritable",
                     [](const fs::path& folder) {
                       writeText(folder / "in.xml", validDocument());
                       // /proc/self is a folder that exists but takes no new files, not even from
                       // root. A folder with its write permission removed would not stop a test
                       // run as root.
                       return "print --out /proc/self in.xml";
                     },
                     kExitNotProcessed,
                     {"/proc/self: output folder is not writable"}},
        BadInputCase{
            "UnknownOption", [](const fs::path&) { return "check --schnell in.xml"; }, kExitUsage, {"--schnell"}},
        BadInputCase{"NoDocument", [](const fs::path&) { return "check"; }, kExitUsage, {"files"}},
        BadInputCase{"NoSubcommand", [](const fs::path&) { return ""; }, kExitUsage, {"subcommand"}},
        BadInputCase{"UnknownSubcommand",
                     [](const fs::path&) { return "frobnicate in.xml"; },
                     kExitUsage,
                     {"unknown subcommand \"frobnicate\""}},
        BadInputCase{"TestDateNotADate",
                     [](const fs::path&) { return "check --test-date 2026-02-30 in.xml"; },
                     kExitUsage,
                     {"2026-02-30"}},
        BadInputCase{"TestDateBeforeTheRuntimeReadsDates",
                     [](const fs::path& folder) {
                       // The document is there and valid, so the date is the only thing the
                       // program can object to.
                       writeText(folder / "in.xml", validDocument());
                       // 1399-12-31 is a real calendar date, unlike 2026-02-30 above. It is
                       // refused for its range, and as a usage error, not as a fault of the
                       // document.
                       return "check --test-date 1399-12-31 in.xml";
                     },
                     kExitUsage,
                     {"--test-date", "1399-12-31"}},
        BadInputCase{"UnknownFormat",
                     [](const fs::path&) { return "check --format xml in.xml"; },
                     kExitUsage,
                     {"--format", "xml"}},
        BadInputCase{"FormatAsANumber",
                     [](const fs::path&) { return "check --format 1 in.xml"; },
                     kExitUsage,
                     {"--format: not one of text, json: 1"}},
        BadInputCase{"UnknownRules",
                     [](const fs::path&) { return "check --rules 2 in.xml"; },
                     kExitUsage,
                     {"--rules: not one of all, errors, hints: 2"}},
        BadInputCase{"NoJobs", [](const fs::path&) { return "check --jobs 0 in.xml"; }, kExitUsage, {"--jobs"}},
        BadInputCase{"PrintWithoutFolder", [](const fs::path&) { return "print in.xml"; }, kExitUsage, {"--out"}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(KamsoBadInput, UnreadableFile) {
  // Permission bits do not hold root back, so the file would be read and the test would fail
  // without a fault in the program.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  ::kamso::testing::TemporaryFolder folder;
  writeText(folder.path() / "in.xml", validDocument());
  // Takes away all rights to the file only. The folder keeps its own, so the file can still be
  // removed with it.
  fs::permissions(folder.path() / "in.xml", fs::perms::none);
  const testing::ProgramRun run = runKamso("check in.xml", folder.path());
  EXPECT_EQ(run.exitCode, kExitNotProcessed);
  // The reason is the system's own text for the refused access, not a general message about an
  // unreadable document.
  EXPECT_THAT(run.err, HasSubstr("in.xml: cannot be read: Permission denied"));
}

// The plug-in's log holds nothing of a document the program refuses, though
// the fault lies past the header.
TEST(KamsoBadInput, TheTraceOfARefusedDocumentHoldsNoReadOfIt) {
  ::kamso::testing::TemporaryFolder folder;
  writeText(folder.path() / "valid.xml", validDocument());
  // Cuts the document just before its first <Kz81>. Everything ahead of that, the header included,
  // stays well formed, so the fault only shows at the end of the text. The document must contain
  // <Kz81>, since without it the cut would keep the whole text.
  writeText(folder.path() / "in.xml", validDocument().substr(0, validDocument().find("<Kz81>")));
  // The counter-check: a valid document does write this trace line. Without it, the missing line
  // further down would prove nothing, for instance if the wording of the trace had changed.
  const testing::ProgramRun valid = runKamso("check --trace valid.xml", folder.path());
  EXPECT_THAT(valid.err, HasSubstr("trace: Lese DatenTeil..."));
  const testing::ProgramRun run = runKamso("check --trace in.xml", folder.path());
  EXPECT_EQ(run.exitCode, kExitNotProcessed);
  EXPECT_THAT(run.err, HasSubstr("kamso: in.xml: not a readable XML document"));
  // Searches for less than the line above, without the dots, so that a slightly different ending
  // would be found too.
  EXPECT_THAT(run.err, ::testing::Not(HasSubstr("Lese DatenTeil")));
}

// A PDF another process holds locked stays as it was, and the print stops
// before any block.
TEST(KamsoBadInput, LockedPdfIsLeftAlone) {
  ::kamso::testing::TemporaryFolder folder;
  writeText(folder.path() / "in.xml", validDocument());
  // Unlike in the cases above, the output folder exists beforehand, because the locked file has to
  // lie in it.
  fs::create_directory(folder.path() / "out");
  // The name print derives from in.xml, so the program must want to write this very file.
  const fs::path pdf = folder.path() / "out" / "in.pdf";
  writeText(pdf, "alter Inhalt");
  // Reading rights are enough for flock. O_CLOEXEC keeps the descriptor out of the program started
  // below, so the lock stays with this process alone.
  const int descriptor = ::open(pdf.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  // The lock must be held for the whole run and is given up only by the close after it. It is
  // advisory: it stops a program that asks for the lock itself, not one that simply writes.
  ASSERT_EQ(::flock(descriptor, LOCK_EX), 0);
  const testing::ProgramRun run = runKamso("print --out out in.xml", folder.path());
  ::close(descriptor);
  EXPECT_EQ(run.exitCode, kExitNotProcessed);
  EXPECT_THAT(run.err, HasSubstr("kamso: in.xml: processing stopped: PDF-Datei fuer Ausdruck kann nicht beschrieben "
                                 "werden: out/in.pdf (610501004 VIMO_PRINT_UNGUELTIGER_DATEI_PFAD)"));
  // The old text must be complete, so the program may not empty the file before it has found out
  // about the lock.
  EXPECT_EQ(readFileText(pdf), "alter Inhalt");
  // The PDF is still the only entry, with no temporary file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "out"), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kamso::cli
