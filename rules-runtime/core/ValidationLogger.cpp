/*
 * Passes the log lines of a validation run on to a sink the logger only borrows. Plain texts go
 * straight through, while the rule and timing lines are put together here and only while the sink
 * has trace on. A timing line takes two calls: startTime before the work, then logElapsed or
 * logRuleTime with the value it gave. Both end their line with elapsedText, which reads the clock
 * a second time.
 */
#include "rules-runtime/core/ValidationLogger.hpp"

#include <locale>
#include <sstream>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/ILogger.hpp"
#include "rules-runtime/core/detail/MonotonicClock.hpp"

namespace kelbonrules_54_0 {

namespace {

// The classic locale keeps digit grouping out of the numbers: under a global locale that groups
// thousands, 12345 could otherwise come out as 12.345.
std::ostringstream classicStream() {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  return out;
}

}  // namespace

ValidationLogger::ValidationLogger(ILogger* sink) : sink_(sink) {}

void ValidationLogger::logRuleNotEvaluated(const std::string& rule, const std::string& reason) const {
  if (sink_->isTraceEnabled()) {
    sink_->debug("Regel <" + rule + "> wird nicht ausgewertet. " + reason);
  }
}

void ValidationLogger::logRuleFires(const std::string& rule, const IIdentifier* occurrence, const IDaten* data) const {
  // Firing lines belong to the rule trace, although they go out through debug.
  if (sink_->isTraceEnabled()) {
    sink_->debug("Regel '" + rule + "' feuert fuer '" + data->getIdentifierText(occurrence) + "'");
  }
}

void ValidationLogger::logRuleChecked(const std::string& rule) const {
  if (sink_->isTraceEnabled()) {
    sink_->trace("Regel '" + rule + "' wird geprueft.");
  }
}

void ValidationLogger::debug(const std::string& text) const { sink_->debug(text); }
void ValidationLogger::trace(const std::string& text) const { sink_->trace(text); }
void ValidationLogger::info(const std::string& text) const { sink_->info(text); }
void ValidationLogger::error(const std::string& text) const { sink_->error(text); }
void ValidationLogger::fatal(const std::string& text) const { sink_->fatal(text); }
void ValidationLogger::warn(const std::string& text) const { sink_->warn(text); }
bool ValidationLogger::isInfoEnabled() const { return sink_->isInfoEnabled(); }
bool ValidationLogger::isTraceEnabled() const { return sink_->isTraceEnabled(); }
bool ValidationLogger::isDebugEnabled() const { return sink_->isDebugEnabled(); }
bool ValidationLogger::isWarnEnabled() const { return sink_->isWarnEnabled(); }
bool ValidationLogger::isErrorEnabled() const { return sink_->isErrorEnabled(); }
bool ValidationLogger::isFatalEnabled() const { return sink_->isFatalEnabled(); }

// With trace off the clock is not read at all. The value is meant for a log call made under the
// same trace setting, since 0 is not a point in time to measure from.
ValidationLogger::TimeValue ValidationLogger::startTime() const {
  return sink_->isTraceEnabled() ? detail::monotonicNanoseconds() : 0;
}

void ValidationLogger::logElapsed(const std::string& text, const TimeValue& start) const {
  if (sink_->isTraceEnabled()) {
    sink_->trace(text + elapsedText(start));
  }
}

void ValidationLogger::logRuleTime(const std::string& rule, int repetition, const TimeValue& start) const {
  if (!sink_->isTraceEnabled()) {
    return;
  }
  std::ostringstream line = classicStream();
  line << rule;
  if (repetition != 1) {
    line << '(' << repetition << ')';
  }
  sink_->trace(line.str() + elapsedText(start));
}

std::string ValidationLogger::elapsedText(const TimeValue& start) const {
  // The integer division drops what is below a microsecond, so 2999 ns are logged as 2. The 32-bit
  // result has room for spans of about 35 minutes.
  const auto micros = static_cast<std::int32_t>((detail::monotonicNanoseconds() - start) / 1000);
  std::ostringstream text = classicStream();
  text << ": " << micros << " microsec";
  return text.str();
}

}  // namespace kelbonrules_54_0
