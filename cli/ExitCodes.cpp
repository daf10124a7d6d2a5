#include "cli/ExitCodes.hpp"

namespace kamso::cli {

namespace {

int rank(int code) {
  switch (code) {
    case kExitNoErrors:
      return 0;
    case kExitErrorsFound:
      return 1;
    case kExitNotProcessed:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

int worseExitCode(int a, int b) { return rank(a) >= rank(b) ? a : b; }

}  // namespace kamso::cli
