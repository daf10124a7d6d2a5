// The exit codes of the kamso program.
#pragma once

namespace kamso::cli {

inline constexpr int kExitNoErrors = 0;      // no errors found (hints may be there)
inline constexpr int kExitErrorsFound = 1;   // errors found
inline constexpr int kExitNotProcessed = 2;  // a document could not be processed
inline constexpr int kExitUsage = 64;        // the command line is wrong

// The worst of two exit codes: not processed above errors above none.
int worseExitCode(int a, int b);

}  // namespace kamso::cli
