// What the reports say of a document's blocks, through the built program:
// every payload block is counted, with its ticket or without one, and a
// block that was never checked says so instead of passing.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/ExitCodes.hpp"
#include "tests/cli/KamsoProgram.hpp"
#include "util/ResultCodes.hpp"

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

// Feeds small documents to the built program and holds both of its reports to one table of
// expected blocks. Each row gives a document, the exit code, the blocks in document order and one
// text line. The parameterized test writes the document into a temporary folder and checks it
// twice, first as JSON and then as text, so the two reports have to agree with the same row. A
// separate test runs the print command on a document whose block has no ticket and looks for the
// PDF on disk.
struct ExpectedBlock {
  std::string ticket;
  // The block's JSON code: a number, or null for a block never checked.
  nlohmann::json code;
};

struct ReportCase {
  std::string name;
  std::string document;
  int exitCode;
  std::vector<ExpectedBlock> blocks;
  // A line of the text report.
  std::string textLine;
};

// GoogleTest finds this by argument lookup and names a failing case with it instead of dumping the
// bytes of the struct.
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

// Expectation for a document refused before its blocks were checked: nullptr turns into a JSON
// null code. Order and duplicates are kept, so two times "R00001" gives two entries.
std::vector<ExpectedBlock> notChecked(const std::vector<std::string>& tickets) {
  std::vector<ExpectedBlock> blocks;
  for (const std::string& ticket : tickets) blocks.push_back({ticket, nullptr});
  return blocks;
}

class KamsoReportTest : public ::testing::TestWithParam<ReportCase> {
 protected:
  ::kamso::testing::TemporaryFolder folder_;
};

TEST_P(KamsoReportTest, EveryBlockWithTheCodeItHasOrNone) {
  const ReportCase& c = GetParam();
  writeText(folder_.path() / "in.xml", c.document);
  const testing::ProgramRun json = runKamso("check --format json --test-date 2026-06-01 in.xml", folder_.path());
  EXPECT_EQ(json.exitCode, c.exitCode) << json.err;
  // The report is an array with one entry per document, hence entry 0 for the single file. A
  // missing "blocks" key would give a null value of size 0, which the size check below catches.
  const nlohmann::json blocks = nlohmann::json::parse(json.out)[0]["blocks"];
  // Has to be an ASSERT: the loop indexes a const JSON array, where an index past the end is
  // undefined.
  ASSERT_EQ(blocks.size(), c.blocks.size()) << json.out;
  for (std::size_t i = 0; i < c.blocks.size(); ++i) {
    EXPECT_EQ(blocks[i]["ticket"], c.blocks[i].ticket) << i;
    EXPECT_EQ(blocks[i]["code"], c.blocks[i].code) << i;
    // Name and code are null together: a checked block carries a name even for code 0.
    EXPECT_EQ(blocks[i]["name"].is_null(), c.blocks[i].code.is_null()) << i;
  }
  const testing::ProgramRun text = runKamso("check --test-date 2026-06-01 in.xml", folder_.path());
  // The added newline pins the end of the line, so extra text after the expected words fails the
  // case.
  EXPECT_THAT(text.out, HasSubstr(c.textLine + "\n"));
}

// DuplicateTickets renames R00002 to R00001, so its list starts with R00001 twice, goes on with
// R00003 and still has twelve blocks, none of them checked.
INSTANTIATE_TEST_SUITE_P(
    Documents, KamsoReportTest,
    ::testing::Values(ReportCase{"BlockWithoutTicket",
                                 withoutElement(validDocument(), "NutzdatenTicket"),
                                 kExitNoErrors,
                                 {{"", vimo::util::VIMO_OK}},
                                 "in.xml block 1 (no ticket): 0 VIMO_OK"},
                      ReportCase{"ReadFailure", replaced(validDocument(), "<Kz81>", "<Kz81 zusatz=\"x\">"),
                                 kExitNotProcessed, notChecked({"V1"}), "in.xml block V1: not checked"},
                      ReportCase{"DuplicateTickets",
                                 replaced(readFileText(examplesDir() / "many-blocks.xml"), "<NutzdatenTicket>R00002<",
                                          "<NutzdatenTicket>R00001<"),
                                 kExitNotProcessed,
                                 notChecked({"R00001", "R00001", "R00003", "R00004", "R00005", "R00006", "R00007",
                                             "R00008", "R00009", "R00010", "R00011", "R00012"}),
                                 "in.xml block R00012: not checked"},
                      // The block whose check stopped the document carries the code.
                      ReportCase{"StoppedInItsBlock",
                                 withoutElement(validDocument(), "Testmerker"),
                                 kExitNotProcessed,
                                 {{"V1", vimo::util::VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT}},
                                 "in.xml block V1: 610001019 VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT"}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(KamsoReport, ABlockWithoutTicketIsPrintedAndCounted) {
  ::kamso::testing::TemporaryFolder folder;
  writeText(folder.path() / "in.xml", withoutElement(validDocument(), "NutzdatenTicket"));
  const testing::ProgramRun run = runKamso("print --test-date 2026-06-01 --out out in.xml", folder.path());
  EXPECT_EQ(run.exitCode, kExitNoErrors) << run.err;
  EXPECT_THAT(run.out, HasSubstr("in.xml: 1 block, 0 errors, 0 hints: 0 VIMO_OK, 1 PDF written\n"));
  // The PDF is named after its document, in.xml giving in.pdf, in a folder "out" that the test
  // itself never creates.
  EXPECT_TRUE(fs::exists(folder.path() / "out" / "in.pdf"));
}

}  // namespace
}  // namespace kamso::cli
