#include "comp/vimozym2/base/HostLog.hpp"

#include "host/HostFactories.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;

iface::IHostLogger* hostLogger() {
  static const iface::LoggerFactory factory = iface::factoryById<iface::LoggerFactory>(iface::kFactoryLogger);
  return factory == nullptr ? nullptr : factory();
}

void hostLog(int level, const std::string& text) {
  if (iface::IHostLogger* logger = hostLogger()) {
    logger->log(level, text);
  }
}

bool isHostLogEnabled(int level) {
  const iface::IHostLogger* logger = hostLogger();
  return logger != nullptr && logger->isEnabled(level);
}

}  // namespace vimo::zym2
