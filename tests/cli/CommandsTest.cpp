// The end of the program in process: a report that could not be written is
// no success.
#include "cli/Commands.hpp"

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include <gtest/gtest.h>

#include "cli/ExitCodes.hpp"

namespace kamso::cli {
namespace {

// A stream buffer whose every write fails, as a full disk does.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(FinishOutput, AFailedWriteIsOneLineAndNotProcessed) {
  FullBuffer full;
  std::ostream out(&full);
  out << "a.xml: 1 block, 0 errors, 0 hints: 0 VIMO_OK\n";
  for (const int exitCode : {kExitNoErrors, kExitErrorsFound, kExitNotProcessed}) {
    std::ostringstream err;
    EXPECT_EQ(finishOutput(exitCode, out, err), kExitNotProcessed) << exitCode;
    EXPECT_EQ(err.str().rfind("kamso: standard output: the report could not be written", 0), 0u) << err.str();
    EXPECT_EQ(err.str().back(), '\n');
  }
  std::ostringstream err;
  EXPECT_EQ(finishOutput(kExitUsage, out, err), kExitUsage);
}

TEST(FinishOutput, AWrittenReportKeepsItsCode) {
  std::ostringstream out;
  out << "a.xml: 1 block, 1 error, 0 hints: 610001002 VIMO_GLOBAL_PRUEF_FEHLER\n";
  std::ostringstream err;
  EXPECT_EQ(finishOutput(kExitErrorsFound, out, err), kExitErrorsFound);
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace kamso::cli
