// A calendar date on the proleptic Gregorian calendar, without range checks.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vimo::util {

// A date: year, month (1 to 12), day (1 to 31), stored as given (none is
// range-checked, "31.02.2026" stays as it is). Comparisons and day arithmetic
// go through the millisecond value, dayNumber * 86400000.
class SimpleDate {
 public:
  // Today, from the local clock (localTimeNow).
  SimpleDate();
  SimpleDate(int year, int month, int day);
  SimpleDate(const SimpleDate&) = default;
  SimpleDate& operator=(const SimpleDate&) = default;
  virtual ~SimpleDate() = default;

  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  int getDay() const { return day_; }
  void setYear(int year) { year_ = year; }
  void setMonth(int month) { month_ = month; }
  void setDay(int day) { day_ = day; }
  // daysBeforeMonth(month, year) + day.
  int dayOfYear() const;

  std::int64_t toMilliseconds() const;
  // The date whose day number is milliseconds / 86400000; the exact inverse of
  // toMilliseconds for every valid date.
  void setFromMilliseconds(std::int64_t milliseconds);

  void addDays(int days);
  void subtractDays(int days);
  SimpleDate operator+(int days) const;
  SimpleDate operator-(int days) const;
  SimpleDate& operator+=(int days);
  SimpleDate& operator-=(int days);

  // Move the date by the day number of the triple: (1, 1, 1) is one day,
  // (0, 0, n) is n - 365 days. The operators taking a date use its fields.
  void addDate(int years, int months, int days);
  void subtractDate(int years, int months, int days);
  SimpleDate operator+(const SimpleDate& other) const;
  SimpleDate operator-(const SimpleDate& other) const;
  SimpleDate& operator+=(const SimpleDate& other);
  SimpleDate& operator-=(const SimpleDate& other);

  bool operator==(const SimpleDate& other) const;
  std::strong_ordering operator<=>(const SimpleDate& other) const;

  // The pattern with every date token replaced, in this order: %C (year / 100,
  // two digits), %d (day, two digits), %D ("%d.%m.%y"), %e (month without
  // leading zeros), %F ("%d.%m.%Y"), %m (month, two digits), %y (year modulo
  // 100, two digits), %Y (year, four digits). Numbers are padded as
  // SimpleTime::format pads them. Other text stays.
  std::string format(const std::string& pattern) const;
  // format("%F").
  std::string toString() const;

 private:
  int year_;
  int month_;
  int day_;
};

}  // namespace vimo::util
