// Local calendar time and the process's time zone setting (the TZ variable).
#pragma once

#include <cstdint>
#include <ctime>

namespace kamso::platform {

// Breaks `secondsSinceEpoch` down into local calendar time (thread-safe).
// Answers false, leaving `out` unspecified, when the value cannot be
// represented.
bool localTime(std::int64_t secondsSinceEpoch, std::tm& out);

// Reads the time zone setting of the process (TZ) into the values that
// `timeZone` answers. Safe to call from any thread, but the values it sets are
// read without a lock: callers initialise once before they read.
void initialiseTimeZone();

// The values of the last `initialiseTimeZone`: the offset of standard time in
// seconds west of UTC (-3600 for Central European Time) and whether the zone
// has daylight-saving rules.
struct TimeZone {
  std::int32_t secondsWest = 0;
  bool daylight = false;
};
TimeZone timeZone();

}  // namespace kamso::platform
