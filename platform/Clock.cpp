/*
 * Derives each time form from a single clock reading, so its seconds and fraction belong to the
 * same instant.
 */
#include "platform/Clock.hpp"

#include <time.h>

namespace kamso::platform {

namespace {

constexpr std::int64_t nanosecondsPerSecond = 1000000000;

timespec readClock(clockid_t clock) {
  timespec now{};
  // Fails only for an unknown clock id; both ids used here always exist.
  ::clock_gettime(clock, &now);
  return now;
}

}  // namespace

std::int64_t currentTime() { return readClock(CLOCK_REALTIME).tv_sec; }

SystemTime currentSystemTime() {
  const timespec now = readClock(CLOCK_REALTIME);
  // Truncates: 987654321 ns gives 987, and 999 is the highest result.
  return {now.tv_sec, static_cast<std::uint16_t>(now.tv_nsec / 1000000)};
}

std::uint64_t systemFileTime() {
  const timespec now = readClock(CLOCK_REALTIME);
  // One second and 500 ns after the Unix epoch add 10000000 + 5 units.
  return fileTimeOfUnixEpoch + static_cast<std::uint64_t>(now.tv_sec) * 10000000U +
         static_cast<std::uint64_t>(now.tv_nsec) / 100U;
}

std::int64_t performanceCounter() {
  // Unlike the real-time clock, this one does not jump when the system time is set.
  const timespec now = readClock(CLOCK_MONOTONIC);
  return now.tv_sec * nanosecondsPerSecond + now.tv_nsec;
}

std::int64_t performanceFrequency() { return nanosecondsPerSecond; }

}  // namespace kamso::platform
