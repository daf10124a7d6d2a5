// The exit codes of the kamso program, their meanings for the help text, and
// how the codes of several documents merge into the program's one code.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kamso::cli {

inline constexpr int kExitNoErrors = 0;      // no errors found (hints may be there)
inline constexpr int kExitErrorsFound = 1;   // errors found
inline constexpr int kExitNotProcessed = 2;  // a document could not be processed, or the output not written
inline constexpr int kExitUsage = 64;        // the command line is wrong

struct ExitCodeMeaning {
  int code;
  std::string_view meaning;
};

// Every exit code with the words the help text gives it, in ascending order.
inline constexpr ExitCodeMeaning kExitCodeMeanings[] = {
    {kExitNoErrors, "no errors (hints may be present)"},
    {kExitErrorsFound, "errors found"},
    {kExitNotProcessed,
     "a document could not be processed (stderr names the reason and the code that stopped it), or the output could "
     "not be written"},
    {kExitUsage, "usage error"},
};

struct DocumentReport;

// The code of one document: kExitNotProcessed when it could not be
// processed, kExitErrorsFound when errors were found, else kExitNoErrors.
int exitCodeOf(const DocumentReport& report);

// The worse of two exit codes: usage above not processed above errors above
// none, and a code that is none of these above all.
int worseExitCode(int a, int b);

// "Exit codes:" and one line per code of `codes` with its meaning, codes
// padded to one width: the footer of a help text.
std::string exitCodeHelp(std::initializer_list<int> codes);

}  // namespace kamso::cli
