/*
 * Joins a calendar date and a time of day into one value that can be parsed, formatted, compared
 * and moved. Comparison and difference go through exactValue, which splits the value into whole
 * days and a remainder, while toMilliseconds gives a single number that saturates. Adding or
 * subtracting changes the time first and passes the days it carries or borrows on to the date.
 */
#include "util/VimoDate.hpp"

#include <cstdio>

#include <boost/numeric/conversion/cast.hpp>

#include "util/Calendar.hpp"
#include "util/StringFunctions.hpp"
#include "util/TextConversion.hpp"
#include "util/Utf8String.hpp"
#include "util/detail/CheckedArithmetic.hpp"

namespace vimo::util {

namespace {

// One more than the largest 32-bit day count, so that the cast decides.
constexpr std::int64_t kMaxDifferenceDays = std::int64_t{1} << 31;

// The millisecond value as whole days and the milliseconds into the last of
// them (0 to 86399999): exact for every field value, where the value itself
// would leave the int64 range.
struct DaysAndMilliseconds {
  std::int64_t days;
  std::int64_t milliseconds;

  // Compares days first, then milliseconds. That order is right only because exactValue keeps the
  // remainder within one day.
  auto operator<=>(const DaysAndMilliseconds&) const = default;
};

DaysAndMilliseconds exactValue(const VimoDate& date) {
  const std::int64_t timeOfDay = date.toMillisecondsOfDay();
  // Rounds down, so a negative time also leaves a remainder from 0 up: -1 ms becomes -1 day and
  // 86399999 ms. A time of 25 hours becomes 1 day and 3600000 ms.
  const std::int64_t carried = detail::floorDivide(timeOfDay, kMillisecondsPerDay);
  return {dayNumber(date.getYear(), date.getMonth(), date.getDay()) + carried,
          timeOfDay - carried * kMillisecondsPerDay};
}

}  // namespace

VimoDate::VimoDate() : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
  // The bases are built date first; the clock is read time first.
  static_cast<SimpleTime&>(*this) = SimpleTime();
  // Assigning through a base reference replaces that half alone and keeps the time just read.
  static_cast<SimpleDate&>(*this) = SimpleDate();
}

VimoDate::VimoDate(const std::string& text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
  std::string datePart;
  std::string timePart;
  // "24.12.2025 08:30:15" is split at the blank; the date is then consumed from the left and the
  // time from the right.
  splitAt(" ", text, datePart, timePart);
  if (timePart.empty()) {
    timePart = "00:00:00";
  }
  const std::string day = nextToken(datePart, ".");
  const std::string month = nextToken(datePart, ".");
  // After two tokens have been removed, what is left of datePart is the year.
  const std::string& year = datePart;
  // Each cut also shortens timePart: "08:30:15" gives "15" and leaves "08:30", then gives "30" and
  // leaves "08" for the hours.
  const std::string seconds = utf8str::cutAfterLast(timePart, ":");
  const std::string minutes = utf8str::cutAfterLast(timePart, ":");
  const std::string hours = utf8str::takeRight(timePart, 2);

  setDay(fromString<int>(day));
  setMonth(fromString<int>(month));
  setYear(fromString<int>(year));
  setHours(fromString<int>(hours));
  setMinutes(fromString<int>(minutes));
  setSeconds(fromString<int>(seconds));
}

std::int64_t VimoDate::toMilliseconds() const {
  // Distant dates may share the limiting value, which is why the comparisons use exactValue
  // instead.
  return detail::saturatingAdd(SimpleDate::toMilliseconds(), toMillisecondsOfDay());
}

std::string VimoDate::format(const std::string& pattern) const {
  const std::string both = SimpleTime::toString() + " " + SimpleDate::toString();
  // %c is replaced first, by time, blank and date; the result then runs through the time formatter
  // and after it the date formatter.
  return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", both)));
}

std::string VimoDate::toString() const { return format("%c"); }

bool VimoDate::operator==(const VimoDate& other) const { return exactValue(*this) == exactValue(other); }

std::strong_ordering VimoDate::operator<=>(const VimoDate& other) const {
  return exactValue(*this) <=> exactValue(other);
}

VimoDate VimoDate::operator+(int days) const {
  VimoDate moved(*this);
  return moved += days;
}

VimoDate VimoDate::operator-(int days) const {
  VimoDate moved(*this);
  return moved -= days;
}

VimoDate& VimoDate::operator+=(int days) {
  addDays(days);
  return *this;
}

VimoDate& VimoDate::operator-=(int days) {
  subtractDays(days);
  return *this;
}

DateDifference VimoDate::difference(const VimoDate& other) const {
  const DaysAndMilliseconds from = exactValue(other);
  const DaysAndMilliseconds to = exactValue(*this);
  const std::int64_t days = to.days - from.days;
  // Such a distance has no 32-bit day count, and in milliseconds it could
  // leave the int64 range.
  if (days > kMaxDifferenceDays || days < -kMaxDifferenceDays) {
    throw boost::numeric::positive_overflow();
  }
  // From day 10, 23:00 to day 12, 01:00 this is 2 * 86400000 - 79200000 = 93600000, which splits
  // into 1 day and 2 hours. Taking the 2 days directly would be wrong.
  const std::int64_t signedDistance = days * kMillisecondsPerDay + (to.milliseconds - from.milliseconds);
  const std::int64_t distance = signedDistance < 0 ? -signedDistance : signedDistance;
  DateDifference result;
  // Positive means that this date is not earlier than other; equal dates count as positive. The
  // remaining fields hold the absolute distance.
  result.positive = signedDistance >= 0;
  // Throws positive_overflow above 2147483647 days, the same exception as the check above, in both
  // directions since the sign is already gone.
  result.days = boost::numeric_cast<std::int32_t>(distance / kMillisecondsPerDay);
  splitMillisecondsOfDay(distance % kMillisecondsPerDay, result.hours, result.minutes, result.seconds,
                         result.milliseconds);
  return result;
}

// The carried days join the triple's day number in 64 bits: days + carried
// would overflow for a day of 2147483647.
void VimoDate::add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds) {
  // Changes the time fields at once; the returned days still have to reach the date, so the result
  // must not be dropped.
  const int carried = SimpleTime::add(hours, minutes, seconds, milliseconds);
  // Years, months and days are not added field by field: dayNumber turns the triple into a single
  // day count.
  moveByDays(dayNumber(years, months, days) + carried);
}

void VimoDate::subtract(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds) {
  const int borrowed = SimpleTime::subtract(hours, minutes, seconds, milliseconds);
  // borrowed is added, like carried in add, so a borrowed day has to arrive as -1.
  moveByDays(borrowed - dayNumber(years, months, days));
}

bool parseTimestamp(const std::string& text, VimoDate& date) {
  int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
  // EOF means the text ended before any number, as for an empty or blank one; date is then
  // untouched. The widths cut the digits: "20251224083015" gives 2025, 12, 24, 8, 30, 15, and
  // "20251224" leaves the time at 0.
  if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hours, &minutes, &seconds) == EOF) {
    return false;
  }
  date.setYear(year);
  date.setMonth(month);
  date.setDay(day);
  date.setHours(hours);
  date.setMinutes(minutes);
  date.setSeconds(seconds);
  // The text carries no milliseconds, so those date held before must be cleared.
  date.setMilliseconds(0);
  return true;
}

}  // namespace vimo::util
