// The bundled examples: each one's `kamso check --format json` output at the
// examples' fixed test date is committed beside it. With
// KAMSO_UPDATE_EXAMPLES=1 in the environment the test writes them instead.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/ExitCodes.hpp"
#include "tests/cli/KamsoProgram.hpp"

namespace kamso::cli {
namespace {

namespace fs = std::filesystem;
using testing::examplesDir;
using testing::readFileText;
using testing::runKamso;

// The test date of every example; scripts/run uses it too.
constexpr const char* kExamplesTestDate = "2026-06-01";

struct ExampleCase {
  std::string name;
  int exitCode;
};

void PrintTo(const ExampleCase& c, std::ostream* out) { *out << c.name; }

class KamsoExamplesTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(KamsoExamplesTest, CheckGivesTheCommittedJson) {
  const ExampleCase& c = GetParam();
  const testing::ProgramRun run = runKamso(
      std::string("check --format json --test-date ") + kExamplesTestDate + " " + c.name + ".xml", examplesDir());
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  const fs::path golden = examplesDir() / (c.name + ".json");
  if (std::getenv("KAMSO_UPDATE_EXAMPLES") != nullptr) {
    testing::writeText(golden, run.out);
    return;
  }
  EXPECT_EQ(run.out, readFileText(golden)) << "update with KAMSO_UPDATE_EXAMPLES=1 ctest --preset ci -R KamsoExamples";
}

INSTANTIATE_TEST_SUITE_P(Examples, KamsoExamplesTest,
                         ::testing::Values(ExampleCase{"valid", kExitNoErrors}, ExampleCase{"hints", kExitNoErrors},
                                           ExampleCase{"errors", kExitErrorsFound},
                                           ExampleCase{"extension", kExitNoErrors},
                                           ExampleCase{"special-payment", kExitNoErrors},
                                           ExampleCase{"many-blocks", kExitNoErrors}),
                         [](const auto& testInfo) {
                           std::string name = testInfo.param.name;
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

// Several documents on several threads: the output keeps the order of the
// arguments and the exit code is the worst one.
TEST(KamsoExamples, DocumentsOnSeveralThreadsKeepTheirOrder) {
  const std::string files = "many-blocks.xml valid.xml errors.xml hints.xml extension.xml special-payment.xml";
  const testing::ProgramRun run = runKamso(
      std::string("check --format json --jobs 4 --test-date ") + kExamplesTestDate + " " + files, examplesDir());
  EXPECT_EQ(run.exitCode, kExitErrorsFound) << run.err;
  const nlohmann::json documents = nlohmann::json::parse(run.out);
  std::string order;
  for (const auto& document : documents) order += (order.empty() ? "" : " ") + document["file"].get<std::string>();
  EXPECT_EQ(order, files);
  EXPECT_EQ(documents[2], nlohmann::json::parse(readFileText(examplesDir() / "errors.json"))[0]);
}

TEST(KamsoExamples, TextOutputHasBlocksFindingsAndASummary) {
  const testing::ProgramRun run =
      runKamso(std::string("check --test-date ") + kExamplesTestDate + " errors.xml valid.xml", examplesDir());
  EXPECT_EQ(run.exitCode, kExitErrorsFound) << run.err;
  EXPECT_THAT(run.out, ::testing::HasSubstr("errors.xml block E1: 610001002 VIMO_GLOBAL_PRUEF_FEHLER\n  error\t"));
  // The fields the messages name, as a reader of the form knows them.
  EXPECT_THAT(run.out, ::testing::HasSubstr("\tFeld 'Kennzahl 81, Zeile 13': Volle Geldbeträge"));
  EXPECT_THAT(run.out, ::testing::HasSubstr("\tFeld 'Kamsobogen/Steuernummer': Sie haben"));
  EXPECT_THAT(run.out, ::testing::Not(::testing::HasSubstr("'$")));
  EXPECT_THAT(run.out, ::testing::HasSubstr("valid.xml: 1 block, 0 errors, 0 hints: 0 VIMO_OK\n"));
  const testing::ProgramRun quiet =
      runKamso(std::string("check --quiet --test-date ") + kExamplesTestDate + " errors.xml valid.xml", examplesDir());
  EXPECT_EQ(std::count(quiet.out.begin(), quiet.out.end(), '\n'), 2) << quiet.out;
}

}  // namespace
}  // namespace kamso::cli
