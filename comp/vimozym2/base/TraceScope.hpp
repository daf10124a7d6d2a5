// A trace scope: an entry line where a function body begins and an exit line
// where it ends, however it ends.
#pragma once

#include <string>

#include "host/IHostLogger.hpp"

namespace vimo::zym2 {

// Writes "{{ >>" + name + "<<" when made and "}} >>" + name + "<<" when
// destroyed (also when the body leaves by an exception), both at the scope's
// level and through the host logger obtained when the scope was made; without
// a host logger it writes neither. The scope itself does not ask whether the
// level is enabled. Neither copyable nor movable; never throws of its own.
class TraceScope {
 public:
  TraceScope(int level, std::string name);
  ~TraceScope();

  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

  // The scope as the library's functions open it: named when the host logger
  // wants the level, else with the empty name (the bracket lines alone).
  static TraceScope ifEnabled(int level, std::string name);

 private:
  vimo::plugin2::iface::IHostLogger* logger_;
  int level_;
  std::string name_;
};

}  // namespace vimo::zym2
