// A log sink for tests: records every line with its level; each level's test
// answers as configured.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/ILogger.hpp"

namespace kelbonrules_54_0::testing {

// Every text call appends to `lines` without asking whether its level is enabled; the enabled
// levels decide just what the level tests answer. A test can therefore see a line that was logged
// without its level being asked first.
class RecordingLogger : public ILogger {
 public:
  using Line = std::pair<std::string, std::string>;  // level, text

  // With the default empty set each level test answers false. Levels are matched by exact text, so
  // {"debug"} enables isDebugEnabled, while "Debug" would enable nothing.
  explicit RecordingLogger(std::set<std::string> enabledLevels = {}) : enabled_(std::move(enabledLevels)) {}

  void info(const std::string& text) override { lines.emplace_back("info", text); }
  void debug(const std::string& text) override { lines.emplace_back("debug", text); }
  void trace(const std::string& text) override { lines.emplace_back("trace", text); }
  void warn(const std::string& text) override { lines.emplace_back("warn", text); }
  void error(const std::string& text) override { lines.emplace_back("error", text); }
  void fatal(const std::string& text) override { lines.emplace_back("fatal", text); }

  bool isInfoEnabled() const override { return asked("info"); }
  bool isDebugEnabled() const override { return asked("debug"); }
  bool isTraceEnabled() const override { return asked("trace"); }
  bool isWarnEnabled() const override { return asked("warn"); }
  bool isErrorEnabled() const override { return asked("error"); }
  bool isFatalEnabled() const override { return asked("fatal"); }

  std::vector<Line> lines;
  // Mutable because the level tests are const in the interface but still have to leave their trace
  // here.
  mutable std::vector<std::string> questions;  // levels whose test was asked, in order

 private:
  // Notes the question before answering it, so refused levels appear too.
  bool asked(const std::string& level) const {
    questions.push_back(level);
    return enabled_.contains(level);
  }

  std::set<std::string> enabled_;
};

}  // namespace kelbonrules_54_0::testing
