// kamso over the first bytes of a document: a UTF-8 byte-order mark changes
// nothing of the report, and a document in UTF-16 is refused with one
// readable line that names its encoding.
#include <filesystem>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/ExitCodes.hpp"
#include "tests/cli/KamsoProgram.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::cli {
namespace {

namespace fs = std::filesystem;
using testing::examplesDir;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::readFileText;
using testing::runKamso;
using testing::writeText;

const std::string kUtf8Mark = "\xEF\xBB\xBF";
const std::string kCheck = "check --format json --test-date 2026-06-01 ";

// The example's report when it is handed over under the name doc.xml with
// `prefix` in front of its bytes.
testing::ProgramRun reportOf(const std::string& example, const std::string& prefix) {
  const ::kamso::testing::TemporaryFolder folder;
  writeText(folder.path() / "doc.xml", prefix + readFileText(examplesDir() / (example + ".xml")));
  return runKamso(kCheck + "doc.xml", folder.path());
}

class KamsoByteOrderMarkTest : public ::testing::TestWithParam<std::string> {};

TEST_P(KamsoByteOrderMarkTest, TheReportIsThatOfTheDocumentWithoutTheMark) {
  const testing::ProgramRun plain = reportOf(GetParam(), "");
  const testing::ProgramRun marked = reportOf(GetParam(), kUtf8Mark);
  EXPECT_EQ(marked.exitCode, plain.exitCode) << marked.err;
  EXPECT_EQ(marked.out, plain.out);
  EXPECT_EQ(marked.err, plain.err);
  EXPECT_THAT(marked.out, HasSubstr("\"processed\": true"));
}

INSTANTIATE_TEST_SUITE_P(Examples, KamsoByteOrderMarkTest, ::testing::Values("valid", "errors", "many-blocks"),
                         [](const auto& test) {
                           std::string name = test.param;
                           std::erase(name, '-');
                           return name;
                         });

struct WideCase {
  const char* name;
  const char* iconvTarget;  // what iconv writes: "UTF-16" puts a mark in front
  bool declared;            // the XML declaration names UTF-16
  const char* named;        // the encoding the refusal names
};

void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

class KamsoWideDocumentTest : public ::testing::TestWithParam<WideCase> {
 protected:
  ::kamso::testing::TemporaryFolder folder_;
};

TEST_P(KamsoWideDocumentTest, IsRefusedWithOneLineNamingItsEncoding) {
  const WideCase& c = GetParam();
  std::string text = readFileText(examplesDir() / "valid.xml");
  if (c.declared) text.replace(text.find("UTF-8"), 5, "UTF-16");
  writeText(folder_.path() / "utf8.xml", text);
  ASSERT_EQ(::kamso::testing::runCommand("cd " + ::kamso::testing::quoted(folder_.path().string()) +
                                         " && iconv -f UTF-8 -t " + c.iconvTarget + " utf8.xml > doc.xml")
                .exitCode,
            0);
  const testing::ProgramRun run = runKamso(kCheck + "doc.xml", folder_.path());
  EXPECT_EQ(run.exitCode, kExitNotProcessed);
  EXPECT_EQ(run.err, std::string("kamso: doc.xml: not a readable XML document: Nicht unterstuetztes Encoding der "
                                 "XML-Daten: \"") +
                         c.named + "\" (" + std::to_string(vimo::util::VIMO_IO_PARSE_FEHLER) +
                         " VIMO_IO_PARSE_FEHLER)\n");
  EXPECT_THAT(run.err + run.out, Not(HasSubstr(std::string(1, '\0'))));
}

INSTANTIATE_TEST_SUITE_P(Documents, KamsoWideDocumentTest,
                         ::testing::Values(WideCase{"WithMark", "UTF-16", false, "UTF-16LE"},
                                           WideCase{"WithMarkDeclared", "UTF-16", true, "UTF-16LE"},
                                           WideCase{"BigEndianDeclared", "UTF-16BE", true, "UTF-16BE"},
                                           WideCase{"LittleEndianDeclared", "UTF-16LE", true, "UTF-16LE"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kamso::cli
