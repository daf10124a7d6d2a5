// A calendar date on the proleptic Gregorian calendar, without range checks.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vimo::util {

// A date: year, month (1 to 12), day (1 to 31), stored as given (none is
// range-checked, "31.02.2026" stays as it is). Comparisons and day arithmetic
// go through the day number (dayNumber); the millisecond value is
// dayNumber * 86400000.
//
// Extreme field values (outside text may carry a year of 2147483647) never
// overflow: comparisons use the day number, which is exact for every field
// value; a result that does not fit its type is held at the type's limit
// (saturated) rather than refused, so that no operation throws:
// - toMilliseconds stops at the int64 limits (beyond about 292 million years);
// - dayOfYear stops at the int limits;
// - a move by days or by a triple that ends before 01.01.-2147483648 or after
//   31.12.2147483647 stops on that day.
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
  // daysBeforeMonth(month, year) + day, saturated to the int range.
  int dayOfYear() const;

  // dayNumber * 86400000, saturated to the int64 range.
  std::int64_t toMilliseconds() const;
  // The date whose day number is milliseconds / 86400000; the exact inverse of
  // toMilliseconds for every valid date.
  void setFromMilliseconds(std::int64_t milliseconds);

  // Moves by whole days; saturates as the class comment says.
  void addDays(int days);
  void subtractDays(int days);
  SimpleDate operator+(int days) const;
  SimpleDate operator-(int days) const;
  SimpleDate& operator+=(int days);
  SimpleDate& operator-=(int days);

  // Move the date by the day number of the triple: (1, 1, 1) is one day,
  // (0, 0, n) is n - 365 days. The operators taking a date use its fields.
  // Exact for every triple; saturates as the class comment says.
  void addDate(int years, int months, int days);
  void subtractDate(int years, int months, int days);
  SimpleDate operator+(const SimpleDate& other) const;
  SimpleDate operator-(const SimpleDate& other) const;
  SimpleDate& operator+=(const SimpleDate& other);
  SimpleDate& operator-=(const SimpleDate& other);

  // On the day number: the order of the millisecond values, also where
  // those are saturated.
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

 protected:
  // Moves the date by `days`, which may exceed the int range, and saturates
  // at the first and last day whose year is an int.
  void moveByDays(std::int64_t days);

 private:
  // The date of the day number, saturated as moveByDays.
  void setFromDayNumber(std::int64_t days);

  int year_;
  int month_;
  int day_;
};

}  // namespace vimo::util
