// A log sink that discards everything, for checks that run without a
// caller's logger.
#pragma once

#include <string>

#include "rules-runtime/core/ILogger.hpp"

namespace kelbonrules_54_0 {

// Every writer does nothing and every test answers false, so the runtime
// builds no log text at all.
class LoggerImpl : public ILogger {
 public:
  ~LoggerImpl() override = default;

  void info(const std::string&) override {}
  void debug(const std::string&) override {}
  void trace(const std::string&) override {}
  void warn(const std::string&) override {}
  void error(const std::string&) override {}
  void fatal(const std::string&) override {}

  bool isInfoEnabled() const override { return false; }
  bool isDebugEnabled() const override { return false; }
  bool isTraceEnabled() const override { return false; }
  bool isWarnEnabled() const override { return false; }
  bool isErrorEnabled() const override { return false; }
  bool isFatalEnabled() const override { return false; }
};

}  // namespace kelbonrules_54_0
