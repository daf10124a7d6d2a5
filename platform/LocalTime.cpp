/*
 * Wraps localtime_r and tzset; timeZone reads the C library's globals `timezone` and `daylight`,
 * which tzset fills from TZ.
 */
#include "platform/LocalTime.hpp"

#include <time.h>

namespace kamso::platform {

bool localTime(std::int64_t secondsSinceEpoch, std::tm& out) {
  const time_t value = static_cast<time_t>(secondsSinceEpoch);
  return ::localtime_r(&value, &out) != nullptr;
}

void initialiseTimeZone() { ::tzset(); }

TimeZone timeZone() { return {static_cast<std::int32_t>(::timezone), ::daylight != 0}; }

}  // namespace kamso::platform
