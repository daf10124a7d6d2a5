// The program's other subcommands, its help, and documents from standard
// input and on a terminal.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/ExitCodes.hpp"
#include "tests/cli/KamsoProgram.hpp"

namespace kamso::cli {
namespace {

namespace fs = std::filesystem;
using testing::examplesDir;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::runKamso;
using ::testing::StartsWith;

TEST(KamsoCommands, SchemaListsTheBuiltInSchemasAndWritesOne) {
  // Without a URI the command lists the schemas. The whole output is compared, so the order
  // counts, and a schema added to the program must be added here as well.
  const testing::ProgramRun list = runKamso("schema", examplesDir());
  EXPECT_EQ(list.exitCode, kExitNoErrors) << list.err;
  EXPECT_EQ(list.out,
            "vimo://Kamso-2026-Nutzdaten.xsd\n"
            "vimo://Kamso-2026.xsd\n"
            "vimo://th11/kelbon11_Kamso_2026_extern.xsd\n"
            "vimo://th12/kelbon12_Kamso_2026_extern.xsd\n");
  const testing::ProgramRun one = runKamso("schema vimo://Kamso-2026.xsd", examplesDir());
  EXPECT_EQ(one.exitCode, kExitNoErrors);
  // The schema comes out exactly as it is in the source tree, with no line added before or after
  // it.
  EXPECT_EQ(one.out, testing::readFileText(testing::sourceDir() / "resources" / "Kamso-2026.xsd"));
  const testing::ProgramRun unknown = runKamso("schema vimo://Fehlt.xsd", examplesDir());
  // An unknown URI is a mistake on the command line, so it gives the usage code and not the one
  // for input that could not be processed.
  EXPECT_EQ(unknown.exitCode, kExitUsage);
  EXPECT_THAT(unknown.err, HasSubstr("vimo://Fehlt.xsd: no built-in schema"));
}

TEST(KamsoCommands, InfoShowsVersionsLabelsAndProcessingInformation) {
  const testing::ProgramRun run = runKamso("info", examplesDir());
  EXPECT_EQ(run.exitCode, kExitNoErrors) << run.err;
  // Only selected lines are checked, so others may be added to the output. Each text ends with its
  // line break, which pins the end of the value: "4.0;;;6.0;;" with something after it would not
  // match. 4294967295 is the largest unsigned 32-bit number.
  for (const char* expected :
       {"plug-in: 2026;Kamso;4.0;;;6.0;;\n", "product version: 43, 4, 4, 0\n",
        "service 2 vimo_plugin_get_dataprocessing_service_kamso\n", "  Datenart = Kamso\n",
        "  Druckvorlage-Information = 2026_kamso.xml*6.0\n", "  allowMultipleData = 4294967295\n"}) {
    EXPECT_THAT(run.out, HasSubstr(expected));
  }
}

// The form has no field whose values are an open list: the plug-in answers
// that it has no data.
TEST(KamsoCommands, SelectListAnswersTheFormHasNoOpenList) {
  const testing::ProgramRun run = runKamso("select-list", examplesDir());
  EXPECT_EQ(run.exitCode, kExitNotProcessed);
  // Standard output stays empty, so a script that reads the list does not take the message for an
  // entry.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "kamso: select list: 610001008 VIMO_GLOBAL_KEINE_DATEN_VORHANDEN\n");
}

// A help call with texts that must and must not appear in its output.
struct HelpCase {
  std::string args;
  // What the help holds, and what it leaves out.
  std::vector<std::string> holds;
  // Options that belong to another subcommand, or an exit code this one does not name in its help.
  std::vector<std::string> leavesOut;
};

// The arguments serve as the name of the case in failure messages.
void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.args; }

class KamsoHelpTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(KamsoHelpTest, NamesTheProgramAndWhatTheCommandUses) {
  const HelpCase& c = GetParam();
  const testing::ProgramRun run = runKamso(c.args, examplesDir());
  EXPECT_EQ(run.exitCode, kExitNoErrors) << run.err;
  for (const std::string& text : c.holds) EXPECT_THAT(run.out, HasSubstr(text));
  for (const std::string& text : c.leavesOut) EXPECT_THAT(run.out, Not(HasSubstr(text)));
}

// The help of each level offers only what applies there: check has --jobs but no --out, print the
// other way round. The subcommands that check no document leave out the code for errors found.
INSTANTIATE_TEST_SUITE_P(
    Levels, KamsoHelpTest,
    ::testing::Values(
        HelpCase{"--help", {"Usage: kamso [OPTIONS] SUBCOMMAND", "1   errors found", "64  usage error"}, {}},
        HelpCase{"check --help",
                 {"Usage: kamso check [OPTIONS] files...", "no formal errors are reported", "--jobs",
                  "1   errors found", "64  usage error"},
                 {"--template", "--out"}},
        HelpCase{"print --help",
                 {"Usage: kamso print [OPTIONS] file", "--out", "--template", "1   errors found"},
                 {"--jobs"}},
        HelpCase{"schema --help", {"Usage: kamso schema", "64  usage error"}, {"errors found"}},
        HelpCase{"select-list --help", {"Usage: kamso select-list"}, {"errors found"}},
        HelpCase{"info --help", {"Usage: kamso info"}, {"errors found"}}),
    [](const auto& testInfo) {
      // The test name comes from the first word, as googletest does not accept blanks or hyphens
      // in names: "select-list --help" gives "selectlist". Without a blank, find answers npos and
      // substr keeps the whole text, so "--help" gives "help".
      std::string name = testInfo.param.args.substr(0, testInfo.param.args.find(' '));
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      // An empty name is not accepted either, so arguments with nothing but hyphens before the
      // first blank are named "program".
      return name.empty() ? std::string("program") : name;
    });

TEST(KamsoCommands, VersionOnEveryLevel) {
  for (const char* args : {"--version", "check --version", "print --version", "schema --version",
                           "select-list --version", "info --version"}) {
    const testing::ProgramRun run = runKamso(args, examplesDir());
    EXPECT_EQ(run.exitCode, kExitNoErrors) << args << ": " << run.err;
    // The version macro must be a string literal, as it is joined to its neighbours at compile
    // time. Each level answers with the same line, which names the program and not the subcommand.
    EXPECT_EQ(run.out, "kamso " KAMSO_VERSION_TEXT "\n") << args;
  }
}

// A report that cannot be written is no success.
TEST(KamsoCommands, AFailedWriteOfTheReportIsOneLineAndExitTwo) {
  // Three kinds of output go through the same check: a report, a list and the help text.
  for (const char* args : {"check --test-date 2026-06-01 valid.xml", "schema", "--help"}) {
    // /dev/full can be opened like any file, but each write to it fails with "No space left on
    // device". The error may show only when buffered output is flushed, so the program has to
    // check for it at the end as well.
    const testing::ProgramRun run = runKamso(args, examplesDir(), "", "/dev/full");
    EXPECT_EQ(run.exitCode, kExitNotProcessed) << args;
    EXPECT_EQ(run.err, "kamso: standard output: the report could not be written: No space left on device\n") << args;
  }
}

TEST(KamsoCommands, StandardInputIsADocument) {
  // The third argument is the file fed to standard input, and "-" in the arguments tells the
  // program to read the document from there.
  const testing::ProgramRun run =
      runKamso("check --quiet --test-date 2026-06-01 -", examplesDir(), (examplesDir() / "errors.xml").string());
  EXPECT_EQ(run.exitCode, kExitErrorsFound) << run.err;
  // With no file name to show, the report uses the "-" from the command line.
  EXPECT_THAT(run.out, StartsWith("-: 1 block, "));
}

TEST(KamsoCommands, TraceWritesTheRuleTraceToStderr) {
  const testing::ProgramRun run = runKamso("check --quiet --trace --test-date 2026-06-01 valid.xml", examplesDir());
  EXPECT_EQ(run.exitCode, kExitNoErrors);
  // --quiet does not silence the trace, as both options are given here.
  EXPECT_THAT(run.err, HasSubstr("trace: "));
  const testing::ProgramRun quiet = runKamso("check --quiet --test-date 2026-06-01 valid.xml", examplesDir());
  // The same call without --trace leaves stderr empty, so the lines above come from that option
  // alone.
  EXPECT_EQ(quiet.err, "");
}

// A document of more than 100 blocks shows its progress on stderr when that
// is a terminal, and nothing in a pipe.
TEST(KamsoCommands, AProgressLineOnATerminalOnly) {
  const ::kamso::testing::TemporaryFolder folder;
  const std::string document = (folder.path() / "150.xml").string();
  // The document is generated because it needs more than 100 blocks. -B keeps Python from writing
  // its bytecode cache into the source tree. ASSERT ends the test here, since nothing below means
  // anything without the document.
  ASSERT_EQ(std::system(("python3 -B " + (testing::sourceDir() / "tools" / "gen_examples.py").string() +
                         " --blocks 150 --out " + document)
                            .c_str()),
            0);
  // One string for the whole command, with the document's full path, because script takes it as a
  // single argument and does not run it in the examples folder.
  const std::string check = KAMSO_PROGRAM_PATH " check --quiet --test-date 2026-06-01 " + document;
  // script runs the command on a pseudo-terminal: -e passes on its exit code, -q leaves out
  // script's own messages, and /dev/null takes the recording. A terminal merges stdout and stderr,
  // so the progress and the report are both looked for in one output.
  const ::kamso::testing::CommandResult terminal =
      ::kamso::testing::runCommand("script -qec " + ::kamso::testing::quoted(check) + " /dev/null");
  EXPECT_EQ(terminal.exitCode, kExitNoErrors) << terminal.output;
  EXPECT_THAT(terminal.output, HasSubstr(": block 150 of 150"));
  EXPECT_THAT(terminal.output, HasSubstr("150 blocks, 0 errors, 0 hints: 0 VIMO_OK"));
  // The same document and options without a terminal. With 150 blocks it is still past the limit
  // of 100, so an empty stderr can only be due to the pipe.
  const testing::ProgramRun piped = runKamso("check --quiet --test-date 2026-06-01 " + document, examplesDir());
  EXPECT_EQ(piped.exitCode, kExitNoErrors);
  EXPECT_EQ(piped.err, "");
}

}  // namespace
}  // namespace kamso::cli
