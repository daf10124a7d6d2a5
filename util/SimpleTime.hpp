// A time of day with milliseconds, without any range checks.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vimo::util {

// A time of day: hours, minutes, seconds, milliseconds, stored as given (none
// is range-checked). Derived values and comparisons use the milliseconds of the
// day (millisecondsOfDay), where an hour outside 0 to 23 or a minute or second
// outside 0 to 59 counts as 0; formatting shows the fields as stored.
class SimpleTime {
 public:
  // Now, from the local clock: hours, minutes and seconds of localTimeNow, the
  // milliseconds of currentMilliseconds.
  SimpleTime();
  SimpleTime(int hours, int minutes, int seconds, int milliseconds);
  SimpleTime(const SimpleTime&) = default;
  SimpleTime& operator=(const SimpleTime&) = default;
  virtual ~SimpleTime() = default;

  int getHours() const { return hours_; }
  int getMinutes() const { return minutes_; }
  int getSeconds() const { return seconds_; }
  int getMilliseconds() const { return milliseconds_; }
  void setHours(int hours) { hours_ = hours; }
  void setMinutes(int minutes) { minutes_ = minutes; }
  void setSeconds(int seconds) { seconds_ = seconds; }
  void setMilliseconds(int milliseconds) { milliseconds_ = milliseconds; }

  std::int64_t toMillisecondsOfDay() const;
  std::int32_t toSecondsOfDay() const;
  // All four fields 0 for a value outside the day.
  void setFromMillisecondsOfDay(std::int64_t milliseconds);
  // Milliseconds 0.
  void setFromSecondsOfDay(std::int64_t seconds);

  // Adds the given parts (out-of-range parts count as 0) and wraps at
  // midnight; returns the days carried over (0 or 1 for times within a day).
  int add(int hours, int minutes, int seconds, int milliseconds);
  // Subtracts the given parts and wraps below midnight, so that it undoes add:
  // 01:00 minus 02:00 gives 23:00 and -1, the days borrowed (0 or -1 for times
  // within a day).
  int subtract(int hours, int minutes, int seconds, int milliseconds);
  SimpleTime operator+(const SimpleTime& other) const;
  SimpleTime& operator+=(const SimpleTime& other);
  SimpleTime operator-(const SimpleTime& other) const;
  SimpleTime& operator-=(const SimpleTime& other);

  bool operator==(const SimpleTime& other) const;
  std::strong_ordering operator<=>(const SimpleTime& other) const;

  // The pattern with every time token replaced, in this order: %H (hours, two
  // digits), %I (hours on the 12-hour clock), %M, %p ("am" for hours 0 to 11,
  // else "pm"), %r ("%I:%M:%S %p"), %R ("%H:%M"), %S, %T ("%H:%M:%S") and %X
  // (milliseconds, three digits). Numbers are padded with '0' to their digits
  // ('-' before the zeros), never cut. Other text, '%' included, stays.
  std::string format(const std::string& pattern) const;
  // format("%T").
  std::string toString() const;

 private:
  int milliseconds_;
  int seconds_;
  int minutes_;
  int hours_;
};

}  // namespace vimo::util
