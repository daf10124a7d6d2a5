// The host's logger, which receives every log line of the plug-in.
#pragma once

#include <string>

namespace vimo::plugin2::iface {

// The highest level: a failure that ends an operation or skips an item.
inline constexpr int kLogLevelError = 4;

// Owned by the host; obtained through the logger factory for one statement
// and never deleted by the plug-in. Levels run from 0 (trace) to 4 (error).
class IHostLogger {
 public:
  // One finished line, without line end.
  virtual void log(int level, const std::string& text) = 0;
  virtual bool isEnabled(int level) const = 0;

 protected:
  ~IHostLogger() = default;
};

}  // namespace vimo::plugin2::iface
