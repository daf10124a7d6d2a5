/*
 * Converts between calendar fields, day numbers, seconds or milliseconds of the day and Windows
 * file times, and reads the system clock and time zone. The arithmetic functions build on each
 * other: day numbers and month searches rest on the month sums, and the millisecond functions
 * carry the rules for the second ones. The only state kept here is the one-time setup of the time
 * zone.
 */
#include "util/Calendar.hpp"

#include <algorithm>

#include "platform/Clock.hpp"
#include "platform/GregorianCalendar.hpp"
#include "platform/LocalTime.hpp"
#include "util/detail/OnceInitialisation.hpp"

namespace vimo::util {

namespace {

constexpr std::int64_t kFileTimeUnitsPerSecond = 10000000;

bool inRange(int value, int last) { return value >= 0 && value <= last; }

detail::OnceInitialisation& timeZoneSetup() {
  static detail::OnceInitialisation setup(&kamso::platform::initialiseTimeZone);
  return setup;
}

}  // namespace

// The calendar of this library begins with year 1: earlier years are common years.
bool isLeapYear(int year) { return year >= 1 && kamso::platform::isLeapYear(year); }

// For month 3 of 2024 the loop adds 31 and 29 and gives 60; in 2023 it gives 59.
int daysBeforeMonth(int month, int year) {
  const bool leap = isLeapYear(year);
  // Months beyond December count the twelve months of the year only.
  // Clamped before the subtraction, which would overflow for the lowest int.
  const int before = month <= 1 ? 0 : std::min(month, 13) - 1;
  int days = 0;
  for (int i = 0; i < before; ++i) {
    days += kamso::platform::monthLength(i + 1, leap);
  }
  return days;
}

// Finds the first month whose successor starts after the given day. Day 60 is not within the 31
// days before February, but within the 60 days before March 2024, so the result is 2; in 2023 only
// 59 days precede March and the result is 3.
int monthOfDayOfYear(int dayOfYear, int year) {
  for (int month = 1; month < 12; ++month) {
    if (dayOfYear <= daysBeforeMonth(month + 1, year)) {
      return month;
    }
  }
  return 12;
}

std::int64_t dayNumber(int year, int month, int day) {
  // Widened before the subtraction, so the lowest int does not overflow. For 1 January 1970 this
  // is 1969, and the sum is 718685 + 492 - 19 + 4 + 0 + 1 = 719163.
  const std::int64_t before = static_cast<std::int64_t>(year) - 1;
  return 365 * before + before / 4 - before / 100 + before / 400 + daysBeforeMonth(month, year) + day;
}

std::int64_t millisecondsOfDay(int hours, int minutes, int seconds, int milliseconds) {
  return static_cast<std::int64_t>(secondsOfDay(hours, minutes, seconds)) * 1000 + milliseconds;
}

std::int32_t secondsOfDay(int hours, int minutes, int seconds) {
  return (inRange(hours, 23) ? hours * 3600 : 0) + (inRange(minutes, 59) ? minutes * 60 : 0) +
         (inRange(seconds, 59) ? seconds : 0);
}

void splitMillisecondsOfDay(std::int64_t milliseconds, int& hours, int& minutes, int& seconds, int& millisecondsPart) {
  // The unsigned cast turns negative values into huge ones, so one comparison rejects both ends.
  // Past it the value fits an int: 3723004 splits into 1, 2, 3 and 4.
  if (static_cast<std::uint64_t>(milliseconds) >= static_cast<std::uint64_t>(kMillisecondsPerDay)) {
    hours = minutes = seconds = millisecondsPart = 0;
    return;
  }
  const auto value = static_cast<int>(milliseconds);
  hours = value / 3600000;
  minutes = value / 60000 % 60;
  seconds = value / 1000 % 60;
  millisecondsPart = value % 1000;
}

void splitSecondsOfDay(std::int64_t secondsOfTheDay, int& hours, int& minutes, int& seconds) {
  int milliseconds = 0;
  // A value outside the day gives zeros either way; this keeps the product in range.
  const bool withinDay = secondsOfTheDay >= 0 && secondsOfTheDay < kMillisecondsPerDay / 1000;
  // The -1 is there to be rejected by splitMillisecondsOfDay, which then zeroes the parts.
  splitMillisecondsOfDay(withinDay ? secondsOfTheDay * 1000 : -1, hours, minutes, seconds, milliseconds);
}

int currentMilliseconds() { return kamso::platform::currentSystemTime().milliseconds; }

std::tm localTimeNow() {
  std::tm local{};
  if (!kamso::platform::localTime(kamso::platform::currentTime(), local)) {
    local = std::tm{};
  }
  return local;
}

int getTimeOfDay(TimeValue* time, TimeZoneInfo* zone) {
  if (time != nullptr) {
    const std::uint64_t now = kamso::platform::systemFileTime();
    fileTimeToTimeval(time, &now);
  }
  if (zone != nullptr) {
    // Must come before timeZone() is read, since the setup establishes the setting.
    timeZoneSetup().ensure();
    const kamso::platform::TimeZone setting = kamso::platform::timeZone();
    zone->minutesWest = setting.secondsWest / 60;
    zone->daylight = setting.daylight ? 1 : 0;
  }
  return 0;
}

int fileTimeToTimeval(TimeValue* time, const std::uint64_t* fileTime) {
  if (time == nullptr || fileTime == nullptr) {
    return 0;
  }
  // A time before 1970 wraps in the unsigned subtraction and becomes negative through the cast.
  const std::int64_t units = static_cast<std::int64_t>(*fileTime - kamso::platform::fileTimeOfUnixEpoch);
  time->seconds = static_cast<std::int32_t>(units / kFileTimeUnitsPerSecond);
  time->microseconds = static_cast<std::int32_t>(units % kFileTimeUnitsPerSecond / 10);
  return 0;
}

}  // namespace vimo::util
