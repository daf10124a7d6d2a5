/*
 * Forwards the runtime's log lines to the host log and answers from the host settings whether info
 * and trace lines are wanted. The constructor fetches the settings once per adapter; the writers
 * go through logRuntimeLine and do not need them.
 */
#include "comp/vimozym2/model/ZymLoggerAdapter.hpp"

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/HostSettingKeys.hpp"
#include "host/HostFactories.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;

namespace {

void logRuntimeLine(int level, const std::string& text) { hostLog(level, classicText("ZYM  ", text)); }

}  // namespace

ZymLoggerAdapter::ZymLoggerAdapter(iface::IPluginContext* context) {
  // The static keeps the lookup's result even when it is null, so a missing factory is not
  // searched for again.
  static const iface::SettingsFactory factory = iface::factoryById<iface::SettingsFactory>(iface::kFactorySettings);
  if (factory != nullptr) {
    settings_ = factory(context);
  }
}

ZymLoggerAdapter::~ZymLoggerAdapter() = default;

void ZymLoggerAdapter::info(const std::string& text) { logRuntimeLine(kLogDetail, text); }
void ZymLoggerAdapter::debug(const std::string& text) { logRuntimeLine(kLogDetail, text); }
void ZymLoggerAdapter::trace(const std::string& text) { logRuntimeLine(kLogTrace, text); }
void ZymLoggerAdapter::warn(const std::string& text) { logRuntimeLine(kLogWarning, text); }
void ZymLoggerAdapter::error(const std::string& text) { logRuntimeLine(kLogError, text); }
void ZymLoggerAdapter::fatal(const std::string& text) { logRuntimeLine(kLogError, text); }

bool ZymLoggerAdapter::isInfoEnabled() const {
  if (settings_ == nullptr) {
    return false;
  }
  bool on = false;
  // The switch is read on each call, not kept. Both parts are needed: the key must be found and
  // its value must be true.
  return settings_->getBool(ruleTraceSettingKey(), on) == iface::kEinstellungGefunden && on;
}

bool ZymLoggerAdapter::isTraceEnabled() const { return isInfoEnabled(); }

}  // namespace vimo::zym2
