// The log sink through which the rules runtime writes its log lines.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

// A caller-supplied log sink with six levels. The runtime asks the matching
// test before it builds a line and writes nothing when the test is false, so
// a sink whose tests answer false costs the runtime no text at all.
// Implementations report failures only by exceptions; the runtime lets them
// pass. The runtime never owns a sink: it borrows it for one call.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void info(const std::string& text) = 0;
  virtual void debug(const std::string& text) = 0;
  virtual void trace(const std::string& text) = 0;
  virtual void warn(const std::string& text) = 0;
  virtual void error(const std::string& text) = 0;
  virtual void fatal(const std::string& text) = 0;

  virtual bool isInfoEnabled() const = 0;
  virtual bool isDebugEnabled() const = 0;
  virtual bool isTraceEnabled() const = 0;
  virtual bool isWarnEnabled() const = 0;
  virtual bool isErrorEnabled() const = 0;
  virtual bool isFatalEnabled() const = 0;
};

}  // namespace kelbonrules_54_0
