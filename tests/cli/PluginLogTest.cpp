// The program's host logger in process: error lines to the document of the
// logging thread, every line kept only for --trace. The thread case runs
// under ThreadSanitizer too.
#include "cli/PluginLog.hpp"

#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kamso::cli {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vimo::plugin2::iface::kLogLevelError;

// Drives the logger with error and detail lines and looks at the two places they can end up. A
// DocumentLines object gathers the error lines logged on its own thread while it is the innermost
// one there. The logger keeps lines for the trace when it was constructed with true, whatever
// their level.
constexpr int kDetail = 1;
constexpr int kWarning = 3;

TEST(PluginLog, ErrorLinesGoToTheDocumentOfTheLoggingThread) {
  PluginLog log(false);
  std::vector<std::string> first;
  std::vector<std::string> second;
  auto document = [&log](const std::string& name, std::vector<std::string>& errors) {
    // Made inside the thread's function because the scope listens to the thread that creates it.
    const PluginLog::DocumentLines lines;
    for (int i = 0; i < 100; ++i) {
      log.log(kLogLevelError, name);
      log.log(kDetail, name + " detail");
    }
    // Copied out here since the scope ends with the function.
    errors = lines.errors();
  };
  {
    // Both jthreads join at the closing brace, so the vectors are complete before they are
    // compared. std::ref is needed because thread arguments are otherwise copied.
    std::jthread a(document, "a", std::ref(first));
    std::jthread b(document, "b", std::ref(second));
  }
  EXPECT_EQ(first, std::vector<std::string>(100, "a"));
  EXPECT_EQ(second, std::vector<std::string>(100, "b"));
  EXPECT_THAT(log.traceLines(), IsEmpty());
}

TEST(PluginLog, WithoutDocumentAnErrorGoesNowhereAndAnInnerScopeHears) {
  PluginLog log(false);
  // No scope exists yet, and the line must not turn up in the outer one made afterwards.
  log.log(kLogLevelError, "vor dem Dokument");
  const PluginLog::DocumentLines outer;
  log.log(kLogLevelError, "außen");
  {
    const PluginLog::DocumentLines inner;
    log.log(kLogLevelError, "innen");
    EXPECT_THAT(inner.errors(), ElementsAre("innen"));
  }
  log.log(kLogLevelError, "wieder außen");
  EXPECT_THAT(outer.errors(), ElementsAre("außen", "wieder außen"));
}

TEST(PluginLog, EveryLineKeptForTheTraceAndEveryLevelEnabledThen) {
  PluginLog quiet(false);
  EXPECT_FALSE(quiet.isEnabled(kDetail));
  EXPECT_FALSE(quiet.isEnabled(kWarning));
  EXPECT_TRUE(quiet.isEnabled(kLogLevelError));
  PluginLog tracing(true);
  EXPECT_TRUE(tracing.isEnabled(kDetail));
  const PluginLog::DocumentLines lines;
  tracing.log(kDetail, "eins");
  tracing.log(kLogLevelError, "zwei");
  EXPECT_THAT(tracing.traceLines(), ElementsAre("eins", "zwei"));
  EXPECT_THAT(lines.errors(), ElementsAre("zwei"));
}

}  // namespace
}  // namespace kamso::cli
