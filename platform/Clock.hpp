// The system clock in the forms the Windows run-time library and system offer,
// and a high-resolution counter for timings.
#pragma once

#include <cstdint>

namespace kamso::platform {

// Seconds since 1 January 1970 UTC.
std::int64_t currentTime();

// The current time, split into seconds since 1 January 1970 UTC and the
// milliseconds within that second (0 to 999).
struct SystemTime {
  std::int64_t seconds = 0;
  std::uint16_t milliseconds = 0;
};
SystemTime currentSystemTime();

// The current UTC time as a Windows file time: 100-nanosecond units since
// 1 January 1601. `fileTimeOfUnixEpoch` is the file time of 1 January 1970.
inline constexpr std::uint64_t fileTimeOfUnixEpoch = 116444736000000000ULL;
std::uint64_t systemFileTime();

// A monotonic counter of `performanceFrequency()` ticks per second, for
// measuring durations within the process; its origin is unspecified. Both
// never fail; the frequency stays the same while the process runs.
std::int64_t performanceCounter();
std::int64_t performanceFrequency();

}  // namespace kamso::platform
