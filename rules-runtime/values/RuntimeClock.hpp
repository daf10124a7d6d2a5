// The rules runtime's one source of the present moment, with a scoped
// override for tests.
#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace kelbonrules_54_0 {

// The present UTC time, to the second. Comes from the system clock unless a
// ScopedUtcTimeOverride is alive. The system clock throws std::runtime_error
// "could not convert calendar time to UTC time" when the platform cannot
// break the calendar time down as UTC. Safe from any thread.
boost::posix_time::ptime currentUtcTime();

// For tests: while the object lives, currentUtcTime() answers its time
// (truncated to the second) instead of the system clock; destruction brings
// back the source that was in force before. Overrides nest and must be
// destroyed in reverse order of creation, so keep them on the stack of one
// thread. There is no other way to change the clock: nothing outside a live
// override can leave the runtime on a wrong time.
class ScopedUtcTimeOverride {
 public:
  explicit ScopedUtcTimeOverride(const boost::posix_time::ptime& utc);
  ScopedUtcTimeOverride(const ScopedUtcTimeOverride&) = delete;
  ScopedUtcTimeOverride& operator=(const ScopedUtcTimeOverride&) = delete;
  ~ScopedUtcTimeOverride();

  // Moves the overriding time to utc (truncated to the second).
  void set(const boost::posix_time::ptime& utc);

 private:
  friend boost::posix_time::ptime currentUtcTime();

  boost::posix_time::ptime utc_;
  ScopedUtcTimeOverride* previous_;
};

}  // namespace kelbonrules_54_0
