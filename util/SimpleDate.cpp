/*
 * Does calendar arithmetic on a date held as three plain integers for year, month and day. To move
 * or compare dates, the fields are turned into one running day number, and a moved number is split
 * back into fields in a single place, which also clamps it to the years an int can hold. The
 * operators are thin layers over the named add and subtract methods, and these all lead to the
 * same move by days. Text output works straight from the stored fields by replacing placeholders
 * in a pattern.
 */
#include "util/SimpleDate.hpp"

#include <limits>

#include "util/Calendar.hpp"
#include "util/StringFunctions.hpp"
#include "util/TextConversion.hpp"
#include "util/detail/DateText.hpp"
#include "util/detail/CheckedArithmetic.hpp"

namespace vimo::util {

using detail::paddedNumber;

namespace {

// The years at the two ends of int. They limit what setFromDayNumber can store, so that a year
// never leaves its type.
constexpr int kFirstYear = std::numeric_limits<int>::min();
constexpr int kLastYear = std::numeric_limits<int>::max();

// The lowest day number that still has a date; the function below gives the highest. Both are
// themselves valid, as only numbers beyond them are clamped.
std::int64_t firstDayNumber() { return dayNumber(kFirstYear, 1, 1); }
std::int64_t lastDayNumber() { return dayNumber(kLastYear, 12, 31); }

}  // namespace

// Fills the fields with the current local date. The C library counts years from 1900 and months
// from 0, so tm_year 124 and tm_mon 2 become March 2024.
SimpleDate::SimpleDate() : SimpleDate(0, 0, 0) {
  const std::tm today = localTimeNow();
  year_ = today.tm_year + 1900;
  month_ = today.tm_mon + 1;
  day_ = today.tm_mday;
}

// Stores the values unchecked, so zeros or a day beyond the end of the month are kept as given
// until the date is next set from a day number.
SimpleDate::SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

// The sum is formed in 64 bits because the day is unchecked and may lie near the limit of int. For
// 1 March of a common year it is 59 + 1 = 60.
int SimpleDate::dayOfYear() const {
  return detail::saturatedInt(static_cast<std::int64_t>(daysBeforeMonth(month_, year_)) + day_);
}

// The date has no time of day, so the result is a whole multiple of a day unless the product
// saturates, as it does for years too distant for 64-bit milliseconds.
std::int64_t SimpleDate::toMilliseconds() const {
  return detail::saturatingMultiply(dayNumber(year_, month_, day_), kMillisecondsPerDay);
}

// The division drops the part within a day, so a value from toMilliseconds leads back to the same
// day as long as the product there did not saturate.
void SimpleDate::setFromMilliseconds(std::int64_t milliseconds) {
  setFromDayNumber(milliseconds / kMillisecondsPerDay);
}

// The inverse of dayNumber: estimates the year, corrects it, then splits the rest into month and
// day. For 730000 the estimate is 292000000 / 146097 = 1998, plus 1, so 1999.
void SimpleDate::setFromDayNumber(std::int64_t days) {
  // Numbers outside the range become its first or last day. Doing this first also keeps the
  // multiplication by 400 in the estimate far from the 64-bit limit.
  if (days < firstDayNumber()) {
    year_ = kFirstYear;
    month_ = 1;
    day_ = 1;
    return;
  }
  if (days > lastDayNumber()) {
    year_ = kLastYear;
    month_ = 12;
    day_ = 31;
    return;
  }
  // 146097 days make 400 years; the estimate is off by at most one year.
  int year = detail::saturatedInt(days * 400 / 146097 + 1);
  // Steps back while 1 January of the estimated year is still after the wanted day. The bound
  // comes first in the condition and keeps the decrement from passing the smallest int.
  while (year > kFirstYear && dayNumber(year, 1, 1) > days) {
    --year;
  }
  // Steps forward while the next year has already begun. The bound must be tested before year + 1
  // is formed, which would overflow at the largest int. After both loops the day lies within
  // `year`.
  while (year < kLastYear && dayNumber(year + 1, 1, 1) <= days) {
    ++year;
  }
  // The day within the year, where 1 January counts as 1; hence the plus one. The result lies
  // between 1 and 366.
  const auto day = static_cast<int>(days - dayNumber(year, 1, 1) + 1);
  year_ = year;
  // The month has to be stored before the next line, which uses it. Day 60 gives 1 March in a
  // common year (60 - 59) and 29 February in a leap year (60 - 31).
  month_ = monthOfDayOfYear(day, year);
  day_ = day - daysBeforeMonth(month_, year);
}

// The common path of all additions and subtractions. The sum saturates instead of wrapping, and
// setFromDayNumber then clamps it, so a move past either end stops at the first or last date.
void SimpleDate::moveByDays(std::int64_t days) {
  setFromDayNumber(detail::saturatingAdd(dayNumber(year_, month_, day_), days));
}

void SimpleDate::addDays(int days) { moveByDays(days); }

// Widened before the sign changes, because the negative of the smallest int does not fit into an
// int.
void SimpleDate::subtractDays(int days) { moveByDays(-static_cast<std::int64_t>(days)); }

// Works on a copy and leaves this date untouched; the other binary operators follow the same
// pattern.
SimpleDate SimpleDate::operator+(int days) const {
  SimpleDate moved(*this);
  return moved += days;
}

SimpleDate SimpleDate::operator-(int days) const {
  SimpleDate moved(*this);
  return moved -= days;
}

SimpleDate& SimpleDate::operator+=(int days) {
  addDays(days);
  return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
  subtractDays(days);
  return *this;
}

// The three values are not added field by field. They are turned into one day number as if they
// were a date, and the date moves by that many days.
void SimpleDate::addDate(int years, int months, int days) { moveByDays(dayNumber(years, months, days)); }

// Moves back by the same number that addDate moves forward, so the two cancel out unless the first
// was stopped at an end of the range.
void SimpleDate::subtractDate(int years, int months, int days) { moveByDays(-dayNumber(years, months, days)); }

SimpleDate SimpleDate::operator+(const SimpleDate& other) const {
  SimpleDate moved(*this);
  return moved += other;
}

SimpleDate SimpleDate::operator-(const SimpleDate& other) const {
  SimpleDate moved(*this);
  return moved -= other;
}

// The fields of `other` are passed by value, so adding a date to itself works although this object
// changes during the call.
SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
  addDate(other.year_, other.month_, other.day_);
  return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
  subtractDate(other.year_, other.month_, other.day_);
  return *this;
}

// Compares day numbers and not fields, so two dates with different fields are equal when they
// stand for the same day.
bool SimpleDate::operator==(const SimpleDate& other) const {
  return dayNumber(year_, month_, day_) == dayNumber(other.year_, other.month_, other.day_);
}

// Uses the same day numbers as operator==, so equality and order agree with each other.
std::strong_ordering SimpleDate::operator<=>(const SimpleDate& other) const {
  return dayNumber(year_, month_, day_) <=> dayNumber(other.year_, other.month_, other.day_);
}

// Replaces one placeholder after another, each step working on the result of the one before. The
// inserted texts hold numbers and dots but no '%', so a later step does not find a placeholder in
// them. Upper and lower case differ, and a placeholder not handled here stays in the text. For 5
// March 2024 "%D" gives "05.03.24" and "%F" gives "05.03.2024".
std::string SimpleDate::format(const std::string& pattern) const {
  const std::string day = paddedNumber(day_, 2);
  const std::string month = paddedNumber(month_, 2);
  // The last two digits of the year, padded so that 2005 gives "05" and not "5".
  const std::string shortYear = paddedNumber(year_ % 100, 2);
  const std::string year = paddedNumber(year_, 4);

  // The year without its last two digits: 2024 / 100 gives "20".
  std::string text = replaceAll(pattern, "%C", paddedNumber(year_ / 100, 2));
  text = replaceAll(text, "%d", day);
  text = replaceAll(text, "%D", day + "." + month + "." + shortYear);
  text = replaceAll(text, "%e", util::toString(month_));
  text = replaceAll(text, "%F", day + "." + month + "." + year);
  text = replaceAll(text, "%m", month);
  text = replaceAll(text, "%y", shortYear);
  return replaceAll(text, "%Y", year);
}

// Day, month and four-digit year with dots, as in "05.03.2024".
std::string SimpleDate::toString() const { return format("%F"); }

}  // namespace vimo::util
