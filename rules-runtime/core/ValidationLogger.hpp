// The front through which a validation run writes its log.
#pragma once

#include <cstdint>
#include <string>

namespace kelbonrules_54_0 {

class IDaten;
class IIdentifier;
class ILogger;

// Forwards the run's log lines to a borrowed ILogger: plain texts at six
// levels, the trace lines of the rules and timing lines in whole microseconds.
// Every line is built only after the sink's matching test answered true, so a
// silent sink costs no text. The sink is not owned and must outlive the logger
// and every copy of it; copies write to the same sink. Nothing here throws of
// its own; what the sink throws passes through.
class ValidationLogger {
 public:
  // A time value: nanoseconds of the monotonic clock; 0 means not taken.
  using TimeValue = std::int64_t;

  explicit ValidationLogger(ILogger* sink);
  virtual ~ValidationLogger() = default;

  ILogger* getLogger() const { return sink_; }

  // Trace lines of the rules; all three are guarded by isTraceEnabled.
  // "Regel <rule> wird nicht ausgewertet. <reason>" through debug.
  virtual void logRuleNotEvaluated(const std::string& rule, const std::string& reason) const;
  // "Regel 'rule' feuert fuer '<identifier text>'" through debug; the text
  // comes from the data's getIdentifierText of the occurrence.
  virtual void logRuleFires(const std::string& rule, const IIdentifier* occurrence, const IDaten* data) const;
  // "Regel 'rule' wird geprueft." through trace.
  virtual void logRuleChecked(const std::string& rule) const;

  // Plain forwarders to the sink.
  virtual void debug(const std::string& text) const;
  virtual void trace(const std::string& text) const;
  virtual void info(const std::string& text) const;
  virtual void error(const std::string& text) const;
  virtual void fatal(const std::string& text) const;
  virtual void warn(const std::string& text) const;
  virtual bool isInfoEnabled() const;
  virtual bool isTraceEnabled() const;
  virtual bool isDebugEnabled() const;
  virtual bool isWarnEnabled() const;
  virtual bool isErrorEnabled() const;
  virtual bool isFatalEnabled() const;

  // The current monotonic time when tracing is on, else 0.
  virtual TimeValue startTime() const;
  // "<text>: <elapsed µs> microsec" through trace, when tracing is on.
  virtual void logElapsed(const std::string& text, const TimeValue& start) const;
  // "<rule>[(<repetition>)]: <elapsed µs> microsec" through trace, when
  // tracing is on; the repetition is shown only when it is not 1.
  virtual void logRuleTime(const std::string& rule, int repetition, const TimeValue& start) const;

 private:
  std::string elapsedText(const TimeValue& start) const;

  ILogger* sink_;
};

}  // namespace kelbonrules_54_0
