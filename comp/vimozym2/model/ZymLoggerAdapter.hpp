// The rules runtime's logger on top of the host's logger.
#pragma once

#include <string>

#include "host/IEinstellungen.hpp"
#include "host/IPluginContext.hpp"
#include "rules-runtime/core/ILogger.hpp"

namespace vimo::zym2 {

// One thread at a time: it lives for one call into the rules runtime, on
// that call's thread. Lets the call log through the host logger: every
// line is prefixed "ZYM  " and goes to the host level of its kind (trace 0,
// info and debug 1, warn 3, error and fatal 4). Info and trace are enabled
// only when the host settings switch the rule trace on (ruleTraceSettingKey);
// debug, warn, error and fatal are always enabled. The writers do not consult
// the enabled answers: the runtime asks before it composes a line. Without a
// host logger the writers do nothing.
class ZymLoggerAdapter : public kelbonrules_54_0::ILogger {
 public:
  // Takes the settings the host's settings factory gives for the context
  // (borrowed; none when the host offers no factory or the factory answers
  // null). The factory is looked up once per process, on the first
  // construction, safely from any thread.
  explicit ZymLoggerAdapter(vimo::plugin2::iface::IPluginContext* context);
  ~ZymLoggerAdapter() override;

  void info(const std::string& text) override;
  void debug(const std::string& text) override;
  void trace(const std::string& text) override;
  void warn(const std::string& text) override;
  void error(const std::string& text) override;
  void fatal(const std::string& text) override;

  // The host's rule-trace switch: false without settings, when the key is not
  // found or when the switch is off.
  bool isInfoEnabled() const override;
  bool isDebugEnabled() const override { return true; }
  // As isInfoEnabled.
  bool isTraceEnabled() const override;
  bool isWarnEnabled() const override { return true; }
  bool isErrorEnabled() const override { return true; }
  bool isFatalEnabled() const override { return true; }

 private:
  const vimo::plugin2::iface::IEinstellungen* settings_ = nullptr;
};

}  // namespace vimo::zym2
