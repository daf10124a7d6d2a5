// Documents on several threads through the built program, standard input
// among them: it is read once, by one thread. These tests run under
// ThreadSanitizer as well (the tsan preset picks them by their name).
#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/ExitCodes.hpp"
#include "tests/cli/KamsoProgram.hpp"

namespace kamso::cli {
namespace {

using testing::examplesDir;
using ::testing::HasSubstr;
using testing::readFileText;
using testing::runKamso;

TEST(KamsoThreads, StandardInputNamedTwiceIsAUsageErrorBeforeAnyRead) {
  const testing::ProgramRun run =
      runKamso("check --jobs 2 --test-date 2026-06-01 - -", examplesDir(), (examplesDir() / "valid.xml").string());
  EXPECT_EQ(run.exitCode, kExitUsage) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_THAT(run.err, HasSubstr("kamso: files: standard input (-) can be named only once"));
}

TEST(KamsoThreads, StandardInputAmongDocumentsOnSeveralThreads) {
  const testing::ProgramRun run =
      runKamso("check --format json --jobs 4 --test-date 2026-06-01 valid.xml - hints.xml many-blocks.xml",
               examplesDir(), (examplesDir() / "errors.xml").string());
  EXPECT_EQ(run.exitCode, kExitErrorsFound) << run.err;
  const nlohmann::json documents = nlohmann::json::parse(run.out);
  ASSERT_EQ(documents.size(), 4u);
  nlohmann::json fromStdin = documents[1];
  EXPECT_EQ(fromStdin["file"], "-");
  fromStdin["file"] = "errors.xml";
  EXPECT_EQ(fromStdin, nlohmann::json::parse(readFileText(examplesDir() / "errors.json"))[0]);
  EXPECT_EQ(documents[3], nlohmann::json::parse(readFileText(examplesDir() / "many-blocks.json"))[0]);
  // As text the reports before it are written while standard input is read.
  const testing::ProgramRun text = runKamso("check --quiet --jobs 4 --test-date 2026-06-01 valid.xml - hints.xml",
                                            examplesDir(), (examplesDir() / "errors.xml").string());
  EXPECT_EQ(text.exitCode, kExitErrorsFound) << text.err;
  EXPECT_THAT(text.out, HasSubstr("\n-: 1 block, 2 errors, 0 hints: 610001002 VIMO_GLOBAL_PRUEF_FEHLER\nhints.xml: "));
}

}  // namespace
}  // namespace kamso::cli
