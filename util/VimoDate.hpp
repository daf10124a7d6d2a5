// A date with a time of day: the library's "now", its two text forms, and
// differences between two such values.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "util/SimpleDate.hpp"
#include "util/SimpleTime.hpp"

namespace vimo::util {

// The result of VimoDate::difference: the distance split into days and the
// parts of the remaining day; `positive` tells whether the first value is not
// earlier than the second.
struct DateDifference {
  bool positive = true;
  std::int32_t days = 0;
  std::int32_t hours = 0;
  std::int32_t seconds = 0;
  std::int32_t minutes = 0;
  std::int32_t milliseconds = 0;
};

// A date and a time of day; its millisecond value is the date's plus the time's
// milliseconds of the day. Fields are not range-checked; extreme values are
// handled as SimpleDate says (exact comparisons, saturated results).
class VimoDate : public SimpleDate, public SimpleTime {
 public:
  // Now: first the time of day from the local clock, then today's date (so a
  // construction exactly at midnight may pair the new date with the old time).
  VimoDate();
  // "day.month.year", optionally a blank and "hours:minutes:seconds";
  // milliseconds 0. The day is the text before the first '.', the month the
  // text up to the second, the year the rest; the seconds follow the last ':',
  // the minutes the one before, the hours are the last two characters before
  // that. No calendar test ("31.02.2026" is kept). Throws
  // boost::bad_lexical_cast for a piece that is missing or not a number
  // ("01.02.2026 12:30" has no hours).
  explicit VimoDate(const std::string& text);
  VimoDate(const VimoDate&) = default;
  VimoDate& operator=(const VimoDate&) = default;
  ~VimoDate() override = default;

  // Saturated to the int64 range.
  std::int64_t toMilliseconds() const;

  // The pattern with "%c" replaced by the "%T" text, a blank and the "%F" text,
  // then the time tokens (SimpleTime::format), then the date tokens
  // (SimpleDate::format).
  std::string format(const std::string& pattern) const;
  // format("%c"), for example "09:07:03 05.03.2026".
  std::string toString() const;

  // On the exact millisecond value, also where toMilliseconds saturates.
  bool operator==(const VimoDate& other) const;
  std::strong_ordering operator<=>(const VimoDate& other) const;

  // Days moved, the time of day unchanged.
  VimoDate operator+(int days) const;
  VimoDate operator-(int days) const;
  VimoDate& operator+=(int days);
  VimoDate& operator-=(int days);

  // this - other, computed exactly. Throws boost::numeric::positive_overflow
  // when the days do not fit into 32 bits.
  DateDifference difference(const VimoDate& other) const;

  // SimpleTime::add of the time parts, then SimpleDate::addDate of the triple
  // with the carried days added to its day (in 64 bits, then saturated as a
  // SimpleDate move).
  void add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);
  // SimpleTime::subtract of the time parts, then SimpleDate::subtractDate of the
  // triple with the borrowed days (0 or negative) taken from its day.
  void subtract(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);
};

// Reads "YYYYMMDDhhmmss" (as sscanf with "%4d%2d%2d%2d%2d%2d"; parts that the
// text does not reach stay 0) into `date` with milliseconds 0 and answers true.
// An empty or all-blank text answers false and leaves `date` unchanged. Never
// throws.
bool parseTimestamp(const std::string& text, VimoDate& date);

}  // namespace vimo::util
