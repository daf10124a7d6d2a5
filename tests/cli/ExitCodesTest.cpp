// The exit codes in process: a document's code, how the codes of several
// documents merge, and the help text built from the codes' meanings.
#include "cli/ExitCodes.hpp"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/DocumentReport.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::cli {
namespace {

using namespace vimo::util;

// A code that is none of the program's.
constexpr int kOtherCode = 3;

TEST(WorseExitCode, UsageOverNotProcessedOverErrorsOverNone) {
  // Listed from mildest to worst, so the index is the rank. The foreign code comes last: a code
  // the program does not know must win even over a usage error, though its number 3 is smaller
  // than 64.
  const int order[] = {kExitNoErrors, kExitErrorsFound, kExitNotProcessed, kExitUsage, kOtherCode};
  for (std::size_t a = 0; a < std::size(order); ++a) {
    for (std::size_t b = 0; b < std::size(order); ++b) {
      // The worse of two codes is the one with the higher index, as with a = 1 and b = 3, which
      // must give order[3], the usage error. The loops take each pair both ways round and each
      // code with itself, so the result cannot depend on the order of the arguments.
      EXPECT_EQ(worseExitCode(order[a], order[b]), order[std::max(a, b)]) << order[a] << " " << order[b];
    }
  }
}

struct DocumentCodeCase {
  std::string name;
  DocumentReport report;
  int exitCode;
};

// Makes googletest show the case name in its messages instead of the bytes of the struct.
void PrintTo(const DocumentCodeCase& c, std::ostream* out) { *out << c.name; }

// Puts the findings into a single block, which is there even when kinds is empty. An empty failure
// stands for a document that was not stopped.
DocumentReport reportOf(int code, std::vector<FindingKind> kinds, std::string failure = "") {
  DocumentReport report;
  report.code = code;
  report.failure = std::move(failure);
  BlockReport block;
  // Only the kind matters to the exit code here, so the texts stay empty.
  for (const FindingKind kind : kinds) block.findings.push_back({kind, "", "", "", ""});
  report.blocks.push_back(block);
  return report;
}

class ExitCodeOfTest : public ::testing::TestWithParam<DocumentCodeCase> {};

TEST_P(ExitCodeOfTest, ByWhatTheDocumentFound) { EXPECT_EQ(exitCodeOf(GetParam().report), GetParam().exitCode); }

// Two cases settle what takes precedence: the check-error code alone gives "errors found" without
// a finding of that kind, and a document with a failure text and a parse code is "not processed"
// although it holds an error finding.
INSTANTIATE_TEST_SUITE_P(
    Documents, ExitCodeOfTest,
    ::testing::Values(
        DocumentCodeCase{"NoFindings", reportOf(VIMO_OK, {}), kExitNoErrors},
        DocumentCodeCase{"HintsOnly", reportOf(VIMO_GLOBAL_HINWEISE, {FindingKind::hint}), kExitNoErrors},
        DocumentCodeCase{"AnError", reportOf(VIMO_GLOBAL_PRUEF_FEHLER, {FindingKind::hint, FindingKind::error}),
                         kExitErrorsFound},
        DocumentCodeCase{"ErrorsByTheCodeAlone", reportOf(VIMO_GLOBAL_PRUEF_FEHLER, {}), kExitErrorsFound},
        DocumentCodeCase{"Stopped", reportOf(VIMO_IO_PARSE_FEHLER, {FindingKind::error}, "not readable"),
                         kExitNotProcessed}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(ExitCodeHelp, TheChosenCodesWithTheirMeanings) {
  // Only the codes passed in are listed. Each number is filled up with blanks to four columns, "0
  // " like "64  ", so that the meanings line up.
  EXPECT_EQ(exitCodeHelp({kExitNoErrors, kExitUsage}),
            "Exit codes:\n"
            "  0   no errors (hints may be present)\n"
            "  64  usage error\n");
  const std::string all = exitCodeHelp({kExitUsage, kExitNotProcessed, kExitErrorsFound, kExitNoErrors});
  for (const ExitCodeMeaning& meaning : kExitCodeMeanings) {
    // The blanks on both sides keep a code from being found inside a longer number.
    EXPECT_NE(all.find("  " + std::to_string(meaning.code) + " "), std::string::npos) << meaning.code;
    EXPECT_NE(all.find(meaning.meaning), std::string::npos) << meaning.code;
  }
}

}  // namespace
}  // namespace kamso::cli
