// Input the program cannot process, and command lines it cannot follow: one
// clear line on stderr naming the file and the reason, the exit code, and no
// output file left behind.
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
using testing::readText;
using testing::runKamso;
using testing::writeText;

std::string validDocument() { return readText(examplesDir() / "valid.xml"); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

struct BadInputCase {
  std::string name;
  // Prepares the folder and answers the arguments.
  std::function<std::string(const fs::path& folder)> arrange;
  int exitCode;
  // What the one stderr line holds besides "kamso: ".
  std::vector<std::string> reason;
};

void PrintTo(const BadInputCase& c, std::ostream* out) { *out << c.name; }

std::function<std::string(const fs::path&)> documentOf(const std::string& text, const std::string& verb = "check") {
  return [text, verb](const fs::path& folder) {
    writeText(folder / "in.xml", text);
    return verb + (verb == "print" ? " --out out" : "") + " in.xml";
  };
}

class KamsoBadInputTest : public ::testing::TestWithParam<BadInputCase> {
 protected:
  ::kamso::testing::TemporaryFolder folder_;
};

TEST_P(KamsoBadInputTest, OneLineOnStderrTheExitCodeAndNoOutputFile) {
  const BadInputCase& c = GetParam();
  const std::string args = c.arrange(folder_.path());
  const auto before = std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator());
  const testing::ProgramRun run = runKamso(args, folder_.path());
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  EXPECT_THAT(run.err, ::testing::StartsWith("kamso: "));
  if (c.exitCode == kExitNotProcessed) {
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  for (const std::string& part : c.reason) EXPECT_THAT(run.err, HasSubstr(part));
  // Nothing new but an empty output folder.
  std::error_code error;
  if (fs::is_directory(folder_.path() / "out", error)) {
    EXPECT_TRUE(fs::is_empty(folder_.path() / "out")) << run.err;
  }
  const auto after = std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator());
  EXPECT_LE(after, before + (fs::exists(folder_.path() / "out") ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, KamsoBadInputTest,
    ::testing::Values(
        BadInputCase{"MissingFile",
                     [](const fs::path&) { return "check fehlt.xml"; },
                     kExitNotProcessed,
                     {"fehlt.xml: No such file or directory (610001014 VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN)"}},
        BadInputCase{"Directory",
                     [](const fs::path& folder) {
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
        BadInputCase{"PrintOfABadDocument",
                     documentOf("kein XML", "print"),
                     kExitNotProcessed,
                     {"in.xml: not a readable XML document"}},
        BadInputCase{"OutputFolderCannotBeCreated",
                     [](const fs::path& folder) {
                       writeText(folder / "in.xml", validDocument());
                       writeText(folder / "datei", "");
                       return "print --out datei/pdf in.xml";
                     },
                     kExitNotProcessed,
                     {"datei/pdf: output folder cannot be created"}},
        BadInputCase{"OutputFolderNotWritable",
                     [](const fs::path& folder) {
                       writeText(folder / "in.xml", validDocument());
                       return "print --out /proc/self in.xml";
                     },
                     kExitNotProcessed,
                     {"/proc/self: output folder is not writable"}},
        BadInputCase{
            "UnknownOption", [](const fs::path&) { return "check --schnell in.xml"; }, kExitUsage, {"--schnell"}},
        BadInputCase{"NoDocument", [](const fs::path&) { return "check"; }, kExitUsage, {"files"}},
        BadInputCase{"NoSubcommand", [](const fs::path&) { return ""; }, kExitUsage, {"subcommand"}},
        BadInputCase{"TestDateNotADate",
                     [](const fs::path&) { return "check --test-date 2026-02-30 in.xml"; },
                     kExitUsage,
                     {"2026-02-30"}},
        BadInputCase{"UnknownFormat",
                     [](const fs::path&) { return "check --format xml in.xml"; },
                     kExitUsage,
                     {"--format", "xml"}},
        BadInputCase{"NoJobs", [](const fs::path&) { return "check --jobs 0 in.xml"; }, kExitUsage, {"--jobs"}},
        BadInputCase{"PrintWithoutFolder", [](const fs::path&) { return "print in.xml"; }, kExitUsage, {"--out"}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(KamsoBadInput, UnreadableFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  ::kamso::testing::TemporaryFolder folder;
  writeText(folder.path() / "in.xml", validDocument());
  fs::permissions(folder.path() / "in.xml", fs::perms::none);
  const testing::ProgramRun run = runKamso("check in.xml", folder.path());
  EXPECT_EQ(run.exitCode, kExitNotProcessed);
  EXPECT_THAT(run.err, HasSubstr("in.xml: cannot be read: Permission denied"));
}

// A PDF another process holds locked stays as it was, and the print stops
// before any block.
TEST(KamsoBadInput, LockedPdfIsLeftAlone) {
  ::kamso::testing::TemporaryFolder folder;
  writeText(folder.path() / "in.xml", validDocument());
  fs::create_directory(folder.path() / "out");
  const fs::path pdf = folder.path() / "out" / "in.pdf";
  writeText(pdf, "alter Inhalt");
  const int descriptor = ::open(pdf.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(::flock(descriptor, LOCK_EX), 0);
  const testing::ProgramRun run = runKamso("print --out out in.xml", folder.path());
  ::close(descriptor);
  EXPECT_EQ(run.exitCode, kExitNotProcessed);
  EXPECT_THAT(run.err, HasSubstr("kamso: in.xml: processing stopped (610501004 VIMO_PRINT_UNGUELTIGER_DATEI_PFAD)"));
  EXPECT_EQ(readText(pdf), "alter Inhalt");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "out"), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kamso::cli
