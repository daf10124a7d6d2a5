/*
 * Reduces a report to an exit code, merges such codes and lists them for the help text. The table
 * kExitCodeMeanings gives both the ranking and the help lines, so reordering it changes which code
 * wins.
 */
#include "cli/ExitCodes.hpp"

#include <algorithm>
#include <iterator>

#include "cli/DocumentReport.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::cli {

namespace {

// The position of the code in kExitCodeMeanings, which runs from the best
// code to the worst; past the end for another code.
std::size_t rank(int code) {
  const auto found = std::find_if(std::begin(kExitCodeMeanings), std::end(kExitCodeMeanings),
                                  [code](const ExitCodeMeaning& meaning) { return meaning.code == code; });
  return static_cast<std::size_t>(std::distance(std::begin(kExitCodeMeanings), found));
}

}  // namespace

int exitCodeOf(const DocumentReport& report) {
  if (!report.processed()) return kExitNotProcessed;
  // Either sign is enough: an error finding counts whatever the document's code, and the error
  // code counts without a finding.
  return report.errorCount() > 0 || report.code == vimo::util::VIMO_GLOBAL_PRUEF_FEHLER ? kExitErrorsFound
                                                                                        : kExitNoErrors;
}

// An unlisted code ranks one past usage; two unlisted codes tie, and a tie answers a.
int worseExitCode(int a, int b) { return rank(a) >= rank(b) ? a : b; }

std::string exitCodeHelp(std::initializer_list<int> codes) {
  std::string text = "Exit codes:\n";
  for (const ExitCodeMeaning& meaning : kExitCodeMeanings) {
    if (std::find(codes.begin(), codes.end(), meaning.code) == codes.end()) continue;
    const std::string code = std::to_string(meaning.code);
    // Code and gap fill four columns: "0" gets three spaces, "64" two. The cap at 3 leaves one
    // space after longer codes.
    text += "  " + code + std::string(4 - std::min<std::size_t>(code.size(), 3), ' ');
    text.append(meaning.meaning);
    text += "\n";
  }
  return text;
}

}  // namespace kamso::cli
