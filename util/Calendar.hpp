// The utility library's calendar arithmetic on the proleptic Gregorian calendar
// and its readings of the system clock.
#pragma once

#include <cstdint>
#include <ctime>

namespace vimo::util {

inline constexpr std::int64_t kMillisecondsPerDay = 86400000;

// False for years below 1; else divisible by 4 and (not by 100, or by 400).
bool isLeapYear(int year);
// Sum of the lengths of the months before `month` (0 for a month below 2; a
// month beyond 13 counts the twelve months of the year only).
int daysBeforeMonth(int month, int year);
// The month (1 to 12) in which the 1-based day of the year lies; 12 beyond the
// end of the year, 1 for a day below 1.
int monthOfDayOfYear(int dayOfYear, int year);
// Day number: 1 January of year 1 is day 1. Fields are used as they stand;
// computed in 64 bits, so the result is exact for every int field value (its
// magnitude stays below 8 * 10^11).
std::int64_t dayNumber(int year, int month, int day);

// ((h * 3600 + m * 60 + s) * 1000) + ms, where hours outside 0 to 23 and minutes
// or seconds outside 0 to 59 add nothing; the milliseconds count as they are.
std::int64_t millisecondsOfDay(int hours, int minutes, int seconds, int milliseconds);
// The same without milliseconds.
std::int32_t secondsOfDay(int hours, int minutes, int seconds);
// The parts of a millisecond of the day; all 0 when `milliseconds`, taken as
// unsigned, is beyond 86399999.
void splitMillisecondsOfDay(std::int64_t milliseconds, int& hours, int& minutes, int& seconds, int& millisecondsPart);
// The same for a second of the day.
void splitSecondsOfDay(std::int64_t secondsOfTheDay, int& hours, int& minutes, int& seconds);

// The millisecond part (0 to 999) of the current system time.
int currentMilliseconds();
// The current time as local calendar time (tm_year counts from 1900, tm_mon
// from 0). Zeroed when the clock cannot be read as local time.
std::tm localTimeNow();

// UTC time since 1 January 1970 as whole seconds and the microseconds within
// the second. (32-bit seconds, the record's layout, reach until 2038.)
struct TimeValue {
  std::int32_t seconds = 0;
  std::int32_t microseconds = 0;
};

// The time zone of the process: the offset of standard time in minutes west of
// UTC (-60 for Central European Time) and whether it has daylight saving.
struct TimeZoneInfo {
  std::int32_t minutesWest = 0;
  std::int32_t daylight = 0;
};

// Fills either record, or both; a null pointer is skipped. The time zone setting
// (TZ) is read once per process, on the first call that asks for the zone,
// however many threads make it at the same time. Returns 0.
int getTimeOfDay(TimeValue* time, TimeZoneInfo* zone);
// `time` for a Windows file time (100-nanosecond units since 1 January 1601);
// nothing when either pointer is null. Returns 0.
int fileTimeToTimeval(TimeValue* time, const std::uint64_t* fileTime);

}  // namespace vimo::util
