// The host's logger, which receives every log line of the plug-in.
#pragma once

#include <string>

namespace vimo::plugin2::iface {

// The highest level: a failure that ends an operation or skips an item.
inline constexpr int kLogLevelError = 4;

// Thread-safe: the plug-in logs from the threads of all the calls it serves,
// at once, and takes no lock of its own. Owned by the host; obtained through
// the logger factory for one statement and never deleted by the plug-in.
// Levels run from 0 (trace) to 4 (error).
class IHostLogger {
 public:
  // One finished line, without line end.
  virtual void log(int level, const std::string& text) = 0;
  // True when lines of the level reach the host; the plug-in composes a line
  // only then.
  virtual bool isEnabled(int level) const = 0;

 protected:
  ~IHostLogger() = default;
};

}  // namespace vimo::plugin2::iface
