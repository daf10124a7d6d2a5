/*
 * Moves time points by calendar or clock units, measures the whole units between two of them, and
 * builds or takes apart single dates. Years and months go through the date library's month
 * arithmetic, shorter units through a checked microsecond offset from the year 1400. Differences
 * in years and months are found by trying the same month steps, so adding and measuring agree. The
 * functions on ZYMDate settle not-evaluable and missing values first, then work on the plain time
 * points and attach the flags.
 */
#include "rules-runtime/values/DateArithmetic.hpp"

#include <cstdint>
#include <cstdlib>

#include "rules-runtime/values/detail/Calendar.hpp"

namespace kelbonrules_54_0 {

namespace {

using boost::posix_time::ptime;
namespace gregorian = boost::gregorian;

// More months than lie between the years 1400 and 9999: any step this long
// leaves the range, and the date library's own month arithmetic would
// overflow on it.
constexpr std::int64_t MONTHS_BEYOND_RANGE = 12 * 10'000;

const ptime& rangeStart() {
  static const ptime start(gregorian::date(1400, 1, 1));
  return start;
}

// The length of the allowed range, used as an exclusive bound: it reaches to the midnight after 31
// December 9999, so the last microsecond of that day still fits.
std::int64_t rangeMicroseconds() {
  static const std::int64_t micros =
      (ptime(gregorian::date(9999, 12, 31)) + boost::posix_time::hours(24) - rangeStart()).total_microseconds();
  return micros;
}

ptime addMonths(const ptime& time, std::int64_t months) {
  // Tested before the narrowing cast: 2,000,000,000 years arrive here as 24,000,000,000 months,
  // which a 32-bit int cannot hold.
  if (std::llabs(months) > MONTHS_BEYOND_RANGE) {
    throw gregorian::bad_year();
  }
  return time + gregorian::months(static_cast<int>(months));
}

// Months keep the day of the month: the date library moves a month end to
// the target's month end, which is taken back to the starting day.
ptime addMonthsKeepingDay(const ptime& time, std::int64_t months) {
  const ptime moved = addMonths(time, months);
  const gregorian::date date = moved.date();
  // 31 January plus one month gives 28 February, a smaller day, and is kept. 28 February 2023 plus
  // one month comes back as 31 March and is rebuilt as 28 March.
  if (date.day() <= time.date().day()) {
    return moved;
  }
  return ptime(gregorian::date(date.year(), date.month(), time.date().day()), moved.time_of_day());
}

ptime addMicroseconds(const ptime& time, std::int64_t count, std::int64_t unitMicros) {
  if (time.is_special()) {
    return time;
  }
  std::int64_t delta = 0;
  std::int64_t offset = 0;
  // The tests run in this order because each needs the one before: the offset is only formed from
  // a product that did not overflow. 2,000,000,000 days are about 1.7e20 microseconds, beyond 64
  // bits, and stop at the first test. A negative offset lies before the year 1400.
  if (__builtin_mul_overflow(count, unitMicros, &delta) ||
      __builtin_add_overflow((time - rangeStart()).total_microseconds(), delta, &offset) || offset < 0 ||
      offset >= rangeMicroseconds()) {
    throw gregorian::bad_year();
  }
  return rangeStart() + boost::posix_time::microseconds(offset);
}

// Years and months have no fixed length and must be handled before this call; they would fall into
// the default and count as seconds.
std::int64_t unitMicroseconds(ZeitEinheit unit) {
  switch (unit) {
    case zeiteinheit::TAG:
      return 86'400'000'000;
    case zeiteinheit::STUNDE:
      return 3'600'000'000;
    case zeiteinheit::MINUTE:
      return 60'000'000;
    default:
      return 1'000'000;
  }
}

// Whether moving by the months stays within the year 9999.
bool monthsFit(const ptime& time, std::int64_t months) {
  const gregorian::date date = time.date();
  // Months are counted from zero so that the division gives the year: December 9999 plus one month
  // is (119988 + 11 + 1) / 12 = 10000 and does not fit.
  return (date.year() * 12LL + date.month() - 1 + months) / 12 <= 9999;
}

std::int64_t wholeYears(const ptime& a, const ptime& b) {
  if (b < a) {
    return -wholeYears(b, a);
  }
  const std::int64_t years = b.date().year() - a.date().year();
  // The difference of the year numbers is one too high when the anniversary is still to come. From
  // 28.02.2023 to 28.02.2024 it is 1, but the year step lands on 29.02.2024, after b, so the
  // result is 0.
  return b < addMonths(a, years * 12) ? years - 1 : years;
}

std::int64_t wholeMonths(const ptime& a, const ptime& b) {
  if (b < a) {
    return -wholeMonths(b, a);
  }
  // Twelve months per whole year never pass b, so counting starts there.
  std::int64_t months = 12 * wholeYears(a, b);
  // The fit test comes first because the step beyond 9999 would throw. Each candidate is measured
  // from a, not from the previous step, so a start on the 31st is not worn down to the 28th by a
  // February in between.
  while (monthsFit(a, months + 1) && addMonthsKeepingDay(a, months + 1) <= b) {
    ++months;
  }
  return months;
}

ZYMRationalNumber withEmptyFlags(const RationalNumber& value, bool mayBeOther) {
  return ZYMRationalNumber(value, false, mayBeOther, mayBeOther, false);
}

}  // namespace

ZYMDate plus(const ZYMDate& date, const ZYMRationalNumber& count, ZeitEinheit unit) {
  if (date.isNotEvaluable() || count.isNotEvaluable()) {
    return ZYMDate::NOT_EVALUABLE;
  }
  const bool isEmpty = date.isEmpty() || count.isEmpty();
  // A missing time point or a NaN count gives a date without time point that still carries the
  // empty flag. The NaN test must precede getInt below.
  if (!date.hasValue() || count.value().isNaN()) {
    return ZYMDate(ptime(boost::posix_time::not_a_date_time), isEmpty, false);
  }
  return ZYMDate(addToDate(date.time(), count.getInt(), unit), isEmpty, false);
}

ptime addToDate(const ptime& time, int count, ZeitEinheit unit) {
  switch (unit) {
    case zeiteinheit::JAHR:
      // Widened before the multiplication, since twelve times a large int count would overflow
      // int.
      return addMonths(time, std::int64_t{count} * 12);
    case zeiteinheit::MONAT:
      return addMonthsKeepingDay(time, count);
    default:
      return addMicroseconds(time, count, unitMicroseconds(unit));
  }
}

ZYMRationalNumber dateDifference(const ZYMDate& a, const ZYMDate& b, ZeitEinheit unit) {
  if (a.isNotEvaluable() || b.isNotEvaluable()) {
    return ZYMRationalNumber::NOT_EVALUABLE;
  }
  const RationalNumber value =
      a.hasValue() && b.hasValue() ? differenceInUnit(a.time(), b.time(), unit) : RationalNumber::ZERO;
  return withEmptyFlags(value, a.isEmpty() || b.isEmpty());
}

RationalNumber differenceInUnit(const ptime& a, const ptime& b, ZeitEinheit unit) {
  if (a.is_special() || b.is_special()) {
    return RationalNumber::NAN_VALUE;
  }
  switch (unit) {
    case zeiteinheit::JAHR:
      return RationalNumber(wholeYears(a, b));
    case zeiteinheit::MONAT:
      return RationalNumber(wholeMonths(a, b));
    default:
      // Integer division drops the fraction toward zero: when b lies 36 hours before a, the
      // difference in days is -1, not -2.
      return RationalNumber(std::int64_t{(b - a).total_microseconds() / unitMicroseconds(unit)});
  }
}

ZYMRationalNumber dateComponent(const ZYMDate& date, ZeitEinheit unit) {
  if (date.isNotEvaluable()) {
    return ZYMRationalNumber::NOT_EVALUABLE;
  }
  int value = 0;
  if (date.hasValue()) {
    const gregorian::date day = date.time().date();
    const boost::posix_time::time_duration clock = date.time().time_of_day();
    switch (unit) {
      case zeiteinheit::JAHR:
        value = day.year();
        break;
      case zeiteinheit::MONAT:
        value = day.month();
        break;
      case zeiteinheit::TAG:
        value = day.day();
        break;
      case zeiteinheit::STUNDE:
        value = static_cast<int>(clock.hours());
        break;
      case zeiteinheit::MINUTE:
        value = static_cast<int>(clock.minutes());
        break;
      default:
        value = static_cast<int>(clock.seconds());
        break;
    }
  }
  return withEmptyFlags(RationalNumber(value), date.isEmpty());
}

ptime makeDate(int day, int month, int year) {
  // Checked as given, so that a number beyond 16 bits cannot wrap into range.
  if (month < 1 || month > 12 || year < 1400 || year > 9999 || day < 1 || day > detail::daysInMonth(year, month)) {
    return ptime(boost::posix_time::not_a_date_time);
  }
  return ptime(gregorian::date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                               static_cast<unsigned short>(day)));
}

ptime makeTimeOfDay(int hour, int minute, int second) {
  // The casts turn negative values into very large ones, so one comparison per field catches both
  // ends of its range.
  if (static_cast<unsigned>(hour) > 23 || static_cast<unsigned>(minute) > 59 || static_cast<unsigned>(second) > 59) {
    return ptime(boost::posix_time::not_a_date_time);
  }
  return ptime(gregorian::date(1970, 1, 1), boost::posix_time::time_duration(hour, minute, second));
}

ptime combineDateAndTime(const ptime& date, const ptime& timeOfDay) {
  if (date.is_not_a_date_time() || timeOfDay.is_not_a_date_time()) {
    return ptime(boost::posix_time::not_a_date_time);
  }
  // Only the clock part of timeOfDay is used; its own date, such as the 1970 of makeTimeOfDay, is
  // dropped.
  return ptime(date.date(), timeOfDay.time_of_day());
}

}  // namespace kelbonrules_54_0
