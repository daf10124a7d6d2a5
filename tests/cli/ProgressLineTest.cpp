// The progress line in process: on the stream it is given, for long
// documents only, and cleared before the program's other lines.
#include "cli/ProgressLine.hpp"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace kamso::cli {
namespace {

constexpr int kPhase = 30;

TEST(ProgressLine, LongDocumentsOnTheGivenStreamClearedBeforeOtherLines) {
  std::ostringstream out;
  ProgressLine progress(out, true);
  progress.show("kurz.xml", {kPhase, 5, kProgressAboveBlocks});
  EXPECT_EQ(out.str(), "");
  progress.show("lang.xml", {kPhase, 5, kProgressAboveBlocks + 1});
  EXPECT_EQ(out.str(), "\rlang.xml: block 5 of 101\x1b[K");
  progress.writeLine("kamso: kaputt.xml: not readable");
  EXPECT_EQ(out.str(), "\rlang.xml: block 5 of 101\x1b[K\r\x1b[Kkamso: kaputt.xml: not readable\n");
  const std::string before = out.str();
  progress.clear();
  EXPECT_EQ(out.str(), before);
}

TEST(ProgressLine, OffItWritesTheOtherLinesAlone) {
  std::ostringstream out;
  ProgressLine progress(out, false);
  progress.show("lang.xml", {kPhase, 5, 1000});
  progress.clear();
  progress.writeLine("kamso: kaputt.xml: not readable");
  EXPECT_EQ(out.str(), "kamso: kaputt.xml: not readable\n");
}

}  // namespace
}  // namespace kamso::cli
