/*
 * Supplies the current UTC time in whole seconds, from the innermost live override or else from
 * the system clock. Overrides are chained through previous_, so they must end in reverse order of
 * construction: each destructor makes its predecessor active again.
 */
#include "rules-runtime/values/RuntimeClock.hpp"

#include <atomic>
#include <mutex>

namespace kelbonrules_54_0 {

namespace {

// Built on first use, so an override created during static initialisation elsewhere finds the
// mutex ready.
std::mutex& overrideMutex() {
  static std::mutex mutex;
  return mutex;
}

// The innermost live override; guarded by overrideMutex().
ScopedUtcTimeOverride* activeOverride = nullptr;
// Mirrors activeOverride != nullptr so that the common case, no override,
// reads the system clock without taking the lock.
std::atomic<bool> overrideLive{false};

boost::posix_time::ptime toWholeSecond(const boost::posix_time::ptime& t) {
  // A special value has no time of day to cut to seconds.
  if (t.is_special()) return t;
  return boost::posix_time::ptime(t.date(), boost::posix_time::seconds(t.time_of_day().total_seconds()));
}

}  // namespace

ScopedUtcTimeOverride::ScopedUtcTimeOverride(const boost::posix_time::ptime& utc) : utc_(toWholeSecond(utc)) {
  std::lock_guard<std::mutex> lock(overrideMutex());
  previous_ = activeOverride;
  activeOverride = this;
  overrideLive.store(true, std::memory_order_release);
}

ScopedUtcTimeOverride::~ScopedUtcTimeOverride() {
  std::lock_guard<std::mutex> lock(overrideMutex());
  activeOverride = previous_;
  overrideLive.store(activeOverride != nullptr, std::memory_order_release);
}

void ScopedUtcTimeOverride::set(const boost::posix_time::ptime& utc) {
  std::lock_guard<std::mutex> lock(overrideMutex());
  utc_ = toWholeSecond(utc);
}

boost::posix_time::ptime currentUtcTime() {
  if (overrideLive.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> lock(overrideMutex());
    // Tested again under the lock, since the last override may have ended after the flag was read.
    if (activeOverride != nullptr) return activeOverride->utc_;
  }
  return boost::posix_time::second_clock::universal_time();
}

}  // namespace kelbonrules_54_0
