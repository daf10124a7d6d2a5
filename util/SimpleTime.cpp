/*
 * Keeps a time of day as four plain fields and does arithmetic and comparison on one number, the
 * milliseconds of the day. An operation turns the fields into that number, adds or subtracts,
 * brings the total back into one day and splits it into the fields again. Formatting skips the
 * conversion and prints the stored fields.
 */
#include "util/SimpleTime.hpp"

#include "util/Calendar.hpp"
#include "util/StringFunctions.hpp"
#include "util/detail/CheckedArithmetic.hpp"
#include "util/detail/DateText.hpp"

namespace vimo::util {

namespace {

// 0 gives 12, 13 to 23 lose 12, and 12 stays. Hours outside the day pass through unchanged, so 24
// stays 24.
int twelveHourClock(int hours) {
  if (hours == 0) {
    return 12;
  }
  return hours >= 13 && hours <= 23 ? hours - 12 : hours;
}

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(0, 0, 0, 0) {
  const std::tm now = localTimeNow();
  hours_ = now.tm_hour;
  minutes_ = now.tm_min;
  seconds_ = now.tm_sec;
  milliseconds_ = currentMilliseconds();
}

SimpleTime::SimpleTime(int hours, int minutes, int seconds, int milliseconds)
    : milliseconds_(milliseconds), seconds_(seconds), minutes_(minutes), hours_(hours) {}

std::int64_t SimpleTime::toMillisecondsOfDay() const {
  return millisecondsOfDay(hours_, minutes_, seconds_, milliseconds_);
}

std::int32_t SimpleTime::toSecondsOfDay() const { return secondsOfDay(hours_, minutes_, seconds_); }

void SimpleTime::setFromMillisecondsOfDay(std::int64_t milliseconds) {
  splitMillisecondsOfDay(milliseconds, hours_, minutes_, seconds_, milliseconds_);
}

void SimpleTime::setFromSecondsOfDay(std::int64_t seconds) {
  // The split writes hours, minutes and seconds only, so the old milliseconds have to be cleared
  // separately.
  splitSecondsOfDay(seconds, hours_, minutes_, seconds_);
  milliseconds_ = 0;
}

int SimpleTime::add(int hours, int minutes, int seconds, int milliseconds) {
  // 23:30 plus 01:00 totals 88200000; the remainder 1800000 is stored as 00:30 and the quotient 1
  // is returned as the carried day.
  const std::int64_t total = millisecondsOfDay(hours, minutes, seconds, milliseconds) + toMillisecondsOfDay();
  setFromMillisecondsOfDay(total % kMillisecondsPerDay);
  return static_cast<int>(total / kMillisecondsPerDay);
}

int SimpleTime::subtract(int hours, int minutes, int seconds, int milliseconds) {
  const std::int64_t total = toMillisecondsOfDay() - millisecondsOfDay(hours, minutes, seconds, milliseconds);
  // Rounds down because plain division truncates towards zero. 01:00 minus 02:00 is -3600000:
  // truncation would give 0 days and a negative rest, while the floor gives -1 and leaves
  // 82800000, which is 23:00.
  const std::int64_t days = detail::floorDivide(total, kMillisecondsPerDay);
  setFromMillisecondsOfDay(total - days * kMillisecondsPerDay);
  return static_cast<int>(days);
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const {
  SimpleTime sum(*this);
  return sum += other;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
  // The carried days are dropped here. The parts are passed by value, so adding a time to itself
  // works.
  add(other.hours_, other.minutes_, other.seconds_, other.milliseconds_);
  return *this;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const {
  SimpleTime difference(*this);
  return difference -= other;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
  subtract(other.hours_, other.minutes_, other.seconds_, other.milliseconds_);
  return *this;
}

// Times with different fields can be equal: hour 24 counts as 0, so 24:00 equals 00:00 although
// the two format differently.
bool SimpleTime::operator==(const SimpleTime& other) const {
  return toMillisecondsOfDay() == other.toMillisecondsOfDay();
}

std::strong_ordering SimpleTime::operator<=>(const SimpleTime& other) const {
  return toMillisecondsOfDay() <=> other.toMillisecondsOfDay();
}

std::string SimpleTime::format(const std::string& pattern) const {
  using detail::paddedNumber;
  const std::string hours = paddedNumber(hours_, 2);
  const std::string twelveHours = paddedNumber(twelveHourClock(hours_), 2);
  const std::string minutes = paddedNumber(minutes_, 2);
  const std::string seconds = paddedNumber(seconds_, 2);
  const std::string amPm = hours_ >= 0 && hours_ <= 11 ? "am" : "pm";

  // The inserted values contain no '%', so a later replacement cannot hit text put in by an
  // earlier one. The combined tokens are built from the finished parts, not from other tokens.
  std::string text = replaceAll(pattern, "%H", hours);
  text = replaceAll(text, "%I", twelveHours);
  text = replaceAll(text, "%M", minutes);
  text = replaceAll(text, "%p", amPm);
  text = replaceAll(text, "%r", twelveHours + ":" + minutes + ":" + seconds + " " + amPm);
  text = replaceAll(text, "%R", hours + ":" + minutes);
  text = replaceAll(text, "%S", seconds);
  text = replaceAll(text, "%T", hours + ":" + minutes + ":" + seconds);
  return replaceAll(text, "%X", paddedNumber(milliseconds_, 3));
}

std::string SimpleTime::toString() const { return format("%T"); }

}  // namespace vimo::util
