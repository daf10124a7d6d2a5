// kamso print with names beyond ASCII: an output folder, an input file and
// tickets with umlauts. The write-access probe, the renderer and the report
// name the same files: every PDF listed exists and holds its print, and
// nothing else is left in the folder.
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/ExitCodes.hpp"
#include "tests/cli/KamsoProgram.hpp"

namespace kamso::cli {
namespace {

namespace fs = std::filesystem;
using ::kamso::testing::qpdfCheck;
using ::kamso::testing::quoted;
using testing::examplesDir;
using testing::readFileText;
using testing::runKamso;
using ::testing::UnorderedElementsAreArray;
using testing::writeText;

// "Ä1 ü" and "Ö2".
const std::string kFirstTicket =
    "\xC3\x84"
    "1 \xC3\xBC";
const std::string kSecondTicket =
    "\xC3\x96"
    "2";

// valid.xml with its one block twice, under the two tickets. Its transfer
// header has the version 11, whose rule brings the tickets into the code
// page of the file functions before they go into the names.
std::string twoTicketDocument() {
  const std::string text = readFileText(examplesDir() / "valid.xml");
  const std::size_t start = text.find("    <Nutzdatenblock>");
  const std::string endTag = "</Nutzdatenblock>\n";
  const std::size_t end = text.find(endTag) + endTag.size();
  const std::string ticketOfValid = "<NutzdatenTicket>V1<";
  std::string blocks;
  for (const std::string& ticket : {kFirstTicket, kSecondTicket}) {
    std::string block = text.substr(start, end - start);
    block.replace(block.find(ticketOfValid), ticketOfValid.size(), "<NutzdatenTicket>" + ticket + "<");
    blocks += block;
  }
  return text.substr(0, start) + blocks + text.substr(end);
}

struct FileNameCase {
  std::string name;
  std::string input;  // the document's file name in the working folder
  std::string out;    // --out
  std::function<std::string()> document;
  std::vector<std::string> pdfs;  // the names in the output folder
};

void PrintTo(const FileNameCase& c, std::ostream* out) { *out << c.name; }

class KamsoFileNamesTest : public ::testing::TestWithParam<FileNameCase> {
 protected:
  ::kamso::testing::TemporaryFolder folder_;
};

TEST_P(KamsoFileNamesTest, EveryListedPdfExistsAndNothingElseIsLeft) {
  const FileNameCase& c = GetParam();
  writeText(folder_.path() / c.input, c.document());
  const testing::ProgramRun run = runKamso(
      "print --format json --test-date 2026-06-01 --out " + quoted(c.out) + " " + quoted(c.input), folder_.path());
  ASSERT_EQ(run.exitCode, kExitNoErrors) << run.err;
  EXPECT_EQ(run.err, "");
  std::vector<std::string> expected;
  for (const std::string& pdf : c.pdfs) expected.push_back(c.out + "/" + pdf);
  const nlohmann::json report = nlohmann::json::parse(run.out);
  const std::vector<std::string> listed = report.at(0).at("pdfs").get<std::vector<std::string>>();
  EXPECT_THAT(listed, UnorderedElementsAreArray(expected));
  for (const std::string& pdf : listed) {
    EXPECT_EQ(qpdfCheck((folder_.path() / pdf).string()), 0) << pdf;
  }
  std::set<std::string> present;
  for (const auto& entry : fs::directory_iterator(folder_.path() / c.out)) {
    present.insert(entry.path().filename().string());
  }
  EXPECT_THAT(present, UnorderedElementsAreArray(c.pdfs));
}

std::string validDocument() { return readFileText(examplesDir() / "valid.xml"); }

INSTANTIATE_TEST_SUITE_P(
    Names, KamsoFileNamesTest,
    ::testing::Values(FileNameCase{"OutputFolder", "valid.xml", "out/J\xC3\xBCrgen", validDocument, {"valid.pdf"}},
                      FileNameCase{"InputFile",
                                   "pr\xC3\xBC"
                                   "f.xml",
                                   "out",
                                   validDocument,
                                   {"pr\xC3\xBC"
                                    "f.pdf"}},
                      FileNameCase{"Tickets",
                                   "tickets.xml",
                                   "out",
                                   twoTicketDocument,
                                   {"tickets_" + kFirstTicket + ".pdf", "tickets_" + kSecondTicket + ".pdf"}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kamso::cli
