/*
 * Checks a local date and time value from text to arithmetic. Values are built from numbers, from
 * dotted text or from a compact timestamp, and mostly compared through one full rendering, so that
 * an unexpected change in a field shows up. The two text readers differ in strictness: the
 * constructor throws on a bad piece, while parseTimestamp puts zeros in its place. The last test
 * depends on the process time zone, which it sets before reading the clock.
 */
#include "util/VimoDate.hpp"

#include <chrono>
#include <string>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <gtest/gtest.h>

#include "platform/LocalTime.hpp"
#include "tests/support/ScopedProcessState.hpp"
#include "tests/util/DateTesting.hpp"
#include "util/Calendar.hpp"

namespace vimo::util {
namespace {

using kamso::testing::ScopedEnvironmentVariable;
using testing::at;

// Prints the fields down to the milliseconds, without normalising them, so a day of 0 or 31
// February stays visible in the expected text.
std::string full(const VimoDate& date) { return date.format("%d.%m.%Y %H:%M:%S.%X"); }

// For 5 March 2026, %e gives the month without a leading zero, %y the last two digits of the year
// and %C the first two. A doubled percent sign is no escape: in "%%c" the first sign is copied and
// %c is still expanded.
TEST(VimoDateTest, FormatsTimeAndDateTokens) {
  const VimoDate date = at(2026, 3, 5, 9, 7, 3, 45);
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"%d.%m.%Y", "05.03.2026"},
      {"%H:%M:%S", "09:07:03"},
      {"%c", "09:07:03 05.03.2026"},
      {"%e/%y/%C", "3/26/20"},
      {"%X", "045"},
      {"%I %p", "09 am"},
      {"%%c", "%09:07:03 05.03.2026"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(date.format(c.pattern), c.text) << c.pattern;
  }
  EXPECT_EQ(date.toString(), "09:07:03 05.03.2026");
}

// A missing time means midnight. The year is taken as written, so "26" is the year 26 and not
// 2026. Signs are accepted as part of a number, which is how a day of -1 gets through.
TEST(VimoDateTest, ReadsDayMonthYearAndAnOptionalTime) {
  const struct {
    const char* text;
    const char* result;
  } cases[] = {
      {"01.02.2026", "01.02.2026 00:00:00.000"},
      {"01.02.2026 7:05:09", "01.02.2026 07:05:09.000"},
      {"1.2.26", "01.02.0026 00:00:00.000"},
      {"31.02.2026", "31.02.2026 00:00:00.000"},            // no calendar test
      {"01.02.2026 112:30:45", "01.02.2026 12:30:45.000"},  // the hours are the last two characters
      {"-1.+2.2026", "-01.02.2026 00:00:00.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(full(VimoDate(c.text)), c.result) << c.text;
  }
}

// The time may be left out as a whole but not in part: "12:30" has no seconds and ":30:45" has an
// empty hour, and both throw.
TEST(VimoDateTest, AMissingOrUnreadablePieceThrows) {
  for (const char* text : {"01.02.2026 12:30", "01.02", "", "x.02.2026", "01.02.2026 12:30:4a", "01.02.2026 :30:45"}) {
    EXPECT_THROW(VimoDate{text}, boost::bad_lexical_cast) << text;
  }
}

// The text is cut into four digits for the year and two for each further field. A short last piece
// still counts, so "2026031" gives month 03 and day 1, and absent pieces become zero.
TEST(VimoDateTest, ParsesTimestamps) {
  const struct {
    const char* text;
    const char* result;
  } cases[] = {
      {"20260315143005", "15.03.2026 14:30:05.000"},
      {"2026", "00.00.2026 00:00:00.000"},
      {"2026031", "01.03.2026 00:00:00.000"},
      {"abc", "00.00.0000 00:00:00.000"},  // no conversion, but not the end of the input
  };
  for (const auto& c : cases) {
    // The nines prove that a successful call overwrites the whole value, milliseconds included.
    VimoDate date = at(1999, 9, 9, 9, 9, 9, 999);
    EXPECT_TRUE(parseTimestamp(c.text, date)) << c.text;
    EXPECT_EQ(full(date), c.result) << c.text;
  }
  // Blank input is the one case here that returns false, and it must leave the target untouched.
  for (const char* blank : {"", "   ", " \t\n"}) {
    VimoDate date = at(1999, 9, 9, 9, 9, 9, 999);
    EXPECT_FALSE(parseTimestamp(blank, date));
    EXPECT_EQ(full(date), "09.09.1999 09:09:09.999");
  }
}

// The sign is held apart in positive, so the other fields are magnitudes. It is false when the
// object is earlier than the argument, and true for equal times.
TEST(VimoDateTest, DifferenceSplitsTheDistance) {
  const DateDifference earlier = at(2026, 1, 1, 0, 0, 0, 0).difference(at(2026, 1, 2, 1, 2, 3, 4));
  EXPECT_FALSE(earlier.positive);
  EXPECT_EQ(earlier.days, 1);
  EXPECT_EQ(earlier.hours, 1);
  EXPECT_EQ(earlier.minutes, 2);
  EXPECT_EQ(earlier.seconds, 3);
  EXPECT_EQ(earlier.milliseconds, 4);

  // Two years from 1 March 2024 are 730 days, as the leap day lies before the start. The time of
  // day is one hour short, which leaves 729 days and 23 hours.
  const DateDifference later = at(2026, 3, 1, 12, 0, 0, 0).difference(at(2024, 3, 1, 13, 0, 0, 0));
  EXPECT_TRUE(later.positive);
  EXPECT_EQ(later.days, 729);
  EXPECT_EQ(later.hours, 23);

  const DateDifference none = at(2026, 1, 1, 0, 0, 0, 0).difference(at(2026, 1, 1, 0, 0, 0, 0));
  EXPECT_TRUE(none.positive);
  EXPECT_EQ(none.days, 0);

  // Some 3.65 billion days do not fit a signed 32-bit number, and the checked conversion throws
  // instead of wrapping.
  EXPECT_THROW(at(9999999, 1, 1, 0, 0, 0, 0).difference(at(1, 1, 1, 0, 0, 0, 0)), boost::numeric::positive_overflow);
}

TEST(VimoDateTest, DayArithmeticKeepsTheTime) {
  const VimoDate date = at(2026, 1, 31, 23, 59, 59, 999);
  EXPECT_EQ(full(date + 1), "01.02.2026 23:59:59.999");
  EXPECT_EQ(full(date - 31), "31.12.2025 23:59:59.999");
  VimoDate moved = date;
  // 31 January plus 29 days is 1 March in 2026, and one day back is 28 February.
  moved += 29;
  moved -= 1;
  EXPECT_EQ(full(moved), "28.02.2026 23:59:59.999");
  EXPECT_LT(date, date + 1);
  EXPECT_LT(at(2026, 1, 1, 10, 0, 0, 0), at(2026, 1, 1, 10, 0, 0, 1));
  // Hour 24 wraps to midnight of the same day and does not carry into the next one.
  EXPECT_EQ(at(2026, 1, 1, 24, 0, 0, 0), at(2026, 1, 1, 0, 0, 0, 0));
  EXPECT_NE(date, moved);
  EXPECT_EQ(date.toMilliseconds(), dayNumber(2026, 1, 31) * kMillisecondsPerDay + 86399999);
}

TEST(VimoDateTest, AddAndSubtractCarryThroughMidnight) {
  VimoDate date = at(2025, 12, 31, 23, 30, 0, 0);
  date.add(1, 1, 1, 1, 0, 0, 0);  // one day for the triple, one carried from the time
  EXPECT_EQ(full(date), "02.01.2026 00:30:00.000");
  date.subtract(1, 1, 1, 2, 0, 0, 0);  // one day for the triple, one borrowed by the time
  EXPECT_EQ(full(date), "31.12.2025 22:30:00.000");
}

// Local "now" in a zone with a fixed offset, checked against the system clock
// read before and after.
TEST(VimoDateTest, NowIsTheLocalTimeOfTheTimeZone) {
  // POSIX zone text counts offsets westward, so -5:30 means five and a half hours ahead of UTC.
  // The variable must be set before the time zone is initialised.
  ScopedEnvironmentVariable tz("TZ", std::string("IST-5:30"));
  kamso::platform::initialiseTimeZone();
  using namespace std::chrono;
  const auto localSeconds = [](system_clock::time_point t) {
    return duration_cast<seconds>((t + hours(5) + minutes(30)).time_since_epoch()).count();
  };
  // Gives local seconds since 1970 on the same scale as localSeconds, so the two can be compared
  // directly.
  const auto secondsOf = [](const SimpleDate& date, const SimpleTime& time) {
    return (dayNumber(date.getYear(), date.getMonth(), date.getDay()) - dayNumber(1970, 1, 1)) * 86400 +
           time.toSecondsOfDay();
  };
  // Three tries, as a construction at local midnight may pair the new date with the old time.
  bool within = false;
  for (int attempt = 0; attempt < 3 && !within; ++attempt) {
    const auto before = localSeconds(system_clock::now());
    const VimoDate now;
    const SimpleDate today;
    const SimpleTime time;
    const auto after = localSeconds(system_clock::now());
    // A VimoDate serves as both the date and the time argument.
    const auto nowSeconds = secondsOf(now, now);
    const auto partsSeconds = secondsOf(today, time);
    within = before <= nowSeconds && nowSeconds <= after && before <= partsSeconds && partsSeconds <= after;
    EXPECT_GE(now.getMilliseconds(), 0);
    EXPECT_LT(now.getMilliseconds(), 1000);
  }
  EXPECT_TRUE(within);
}

}  // namespace
}  // namespace vimo::util
