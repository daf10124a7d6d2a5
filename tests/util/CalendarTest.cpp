/*
 * Checks the calendar functions against tables of worked values and, where a rule spans many
 * inputs, against the platform's leap-year rule or a running count. Values outside the normal
 * range stand in the tables too, and their results are fixed as firmly as the ordinary ones. The
 * clock test sets the process's time zone through TZ before it reads the zone. The last test sends
 * eight threads at a once-only guard and counts the runs in atomics at namespace scope.
 */
#include "util/Calendar.hpp"

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.hpp"
#include "platform/GregorianCalendar.hpp"
#include "platform/LocalTime.hpp"
#include "tests/support/ScopedProcessState.hpp"
#include "util/SimpleDate.hpp"
#include "util/detail/OnceInitialisation.hpp"

namespace vimo::util {
namespace {

using kamso::testing::ScopedEnvironmentVariable;

TEST(CalendarTest, LeapYears) {
  // 1900 and 2100 divide by 100 but not by 400 and so are common years. Years 0 and -4 divide by 4
  // and are still expected to be common, as nothing before year 1 is a leap year.
  const struct {
    int year;
    bool leap;
  } cases[] = {{2000, true},  {1900, false}, {2024, true}, {2026, false}, {1600, true},
               {2100, false}, {0, false},    {-4, false},  {4, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
  }
}

// The library's calendar begins with year 1; from there on it follows the one
// rule of leap years, in the test and in the length of February.
TEST(CalendarTest, LeapYearsFollowTheOneRuleFromYearOne) {
  for (int year = -400; year <= 2400; ++year) {
    const bool leap = year >= 1 && kamso::platform::isLeapYear(year);
    EXPECT_EQ(isLeapYear(year), leap) << year;
    EXPECT_EQ(daysBeforeMonth(3, year), leap ? 60 : 59) << year;
  }
}

TEST(CalendarTest, DaysBeforeMonthAndMonthOfDayOfYear) {
  // Months outside 1 to 12 are clamped: 0 and -7 have 0 days before them like January, 13 and 40
  // give the whole year, 366 or 365. The day-number loop further down relies on month 13 to get
  // December's length.
  const struct {
    int month;
    int year;
    int days;
  } before[] = {{1, 2026, 0},  {0, 2026, 0},    {-7, 2026, 0},   {2, 2026, 31},  {3, 2025, 59},
                {3, 2024, 60}, {12, 2026, 334}, {13, 2024, 366}, {40, 2025, 365}};
  for (const auto& c : before) {
    EXPECT_EQ(daysBeforeMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
  // Day 60 is 1 March in 2025 (31 + 28 = 59 days before it) but 29 February in 2024. Days beyond
  // the year stay in December, and day 0 falls to January.
  const struct {
    int dayOfYear;
    int year;
    int month;
  } months[] = {{1, 2026, 1},    {31, 2026, 1},   {32, 2026, 2},   {59, 2025, 2},   {60, 2025, 3}, {60, 2024, 2},
                {335, 2024, 11}, {336, 2024, 12}, {366, 2024, 12}, {400, 2026, 12}, {0, 2026, 1}};
  for (const auto& c : months) {
    EXPECT_EQ(monthOfDayOfYear(c.dayOfYear, c.year), c.month) << c.dayOfYear << "/" << c.year;
  }
}

TEST(CalendarTest, DayNumbersCountFromTheFirstOfJanuaryOfYearOne) {
  // 1400 is a common year here: 1399 * 365 + 339 leap days + 59 days before March + 1 = 511034.
  // The all-zero date has a number too: year 0 gives -365, and month 0 and day 0 add nothing.
  const struct {
    int year, month, day;
    std::int64_t number;
  } cases[] = {{1, 1, 1, 1},         {1, 12, 31, 365},        {2, 1, 1, 366},       {1970, 1, 1, 719163},
               {2026, 3, 5, 739680}, {9999, 12, 31, 3652059}, {1400, 3, 1, 511034}, {0, 0, 0, -365}};
  for (const auto& c : cases) {
    EXPECT_EQ(dayNumber(c.year, c.month, c.day), c.number) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(CalendarTest, EveryDateSurvivesTheWayToItsDayNumberAndBack) {
  for (const int firstYear : {1400, 1899, 1999, 2023, 9998}) {
    // Only this first number comes from the function; from here the loop counts the days itself,
    // so a gap or a repeat at the end of a month or year would show.
    std::int64_t expectedNumber = dayNumber(firstYear, 1, 1);
    for (int year = firstYear; year < firstYear + 2; ++year) {
      for (int month = 1; month <= 12; ++month) {
        const int length = daysBeforeMonth(month + 1, year) - daysBeforeMonth(month, year);
        for (int day = 1; day <= length; ++day, ++expectedNumber) {
          const SimpleDate date(year, month, day);
          ASSERT_EQ(dayNumber(year, month, day), expectedNumber) << date.toString();
          SimpleDate back(0, 0, 0);
          back.setFromMilliseconds(date.toMilliseconds());
          ASSERT_TRUE(back.getYear() == year && back.getMonth() == month && back.getDay() == day)
              << date.toString() << " came back as " << back.toString();
        }
      }
    }
  }
}

TEST(CalendarTest, MillisecondsOfTheDayIgnoreOutOfRangeParts) {
  // An hour outside 0 to 23, or a minute or second outside 0 to 59, counts as zero while the other
  // parts stay: 25:30 gives 30 * 60000 = 1800000. Milliseconds are added as given, hence 1500 and
  // -20.
  const struct {
    int hours, minutes, seconds, milliseconds;
    std::int64_t total;
  } cases[] = {{1, 2, 3, 4, 3723004}, {23, 59, 59, 999, 86399999}, {24, 0, 0, 0, 0},      {25, 30, 0, 0, 1800000},
               {-1, 0, 5, 0, 5000},   {0, 60, 60, 0, 0},           {0, 0, 0, 1500, 1500}, {0, 0, 0, -20, -20}};
  for (const auto& c : cases) {
    EXPECT_EQ(millisecondsOfDay(c.hours, c.minutes, c.seconds, c.milliseconds), c.total);
    EXPECT_EQ(secondsOfDay(c.hours, c.minutes, c.seconds), (c.total - c.milliseconds) / 1000);
  }
}

TEST(CalendarTest, SplittingTheDayGivesZerosOutsideIt) {
  const struct {
    std::int64_t milliseconds;
    int hours, minutes, seconds, rest;
  } cases[] = {
      {3723004, 1, 2, 3, 4}, {86399999, 23, 59, 59, 999}, {86400000, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    // The -9 shows whether an output was written: for input outside the day the function must
    // store zeros, not leave the variables alone.
    int h = -9, m = -9, s = -9, ms = -9;
    splitMillisecondsOfDay(c.milliseconds, h, m, s, ms);
    EXPECT_EQ(h, c.hours) << c.milliseconds;
    EXPECT_EQ(m, c.minutes) << c.milliseconds;
    EXPECT_EQ(s, c.seconds) << c.milliseconds;
    EXPECT_EQ(ms, c.rest) << c.milliseconds;
  }
  const struct {
    std::int64_t seconds;
    int hours, minutes, rest;
  } secondCases[] = {{3723, 1, 2, 3}, {86399, 23, 59, 59}, {86400, 0, 0, 0}, {-1, 0, 0, 0}, {5000000000, 0, 0, 0}};
  for (const auto& c : secondCases) {
    int h = -9, m = -9, s = -9;
    splitSecondsOfDay(c.seconds, h, m, s);
    EXPECT_EQ(h, c.hours) << c.seconds;
    EXPECT_EQ(m, c.minutes) << c.seconds;
    EXPECT_EQ(s, c.rest) << c.seconds;
  }
}

TEST(CalendarTest, FileTimesBecomeSecondsAndMicrosecondsSince1970) {
  // The value counts steps of 100 ns: divided by 10000000 it gives 1767225600 seconds, and the
  // rest, 1234567, is cut to 123456 microseconds, not rounded.
  const std::uint64_t fileTime = kamso::platform::fileTimeOfUnixEpoch + 17672256001234567ULL;
  TimeValue time;
  EXPECT_EQ(fileTimeToTimeval(&time, &fileTime), 0);
  EXPECT_EQ(time.seconds, 1767225600);  // 1 January 2026, 00:00:00 UTC
  EXPECT_EQ(time.microseconds, 123456);

  TimeValue untouched{7, 8};
  EXPECT_EQ(fileTimeToTimeval(&untouched, nullptr), 0);
  EXPECT_EQ(untouched.seconds, 7);
  EXPECT_EQ(fileTimeToTimeval(nullptr, &fileTime), 0);
}

TEST(CalendarTest, GetTimeOfDayReadsTheClockAndTheZone) {
  const struct {
    const char* tz;
    // Positive means west of Greenwich, so CET gives -60 and EST 300, in standard time whatever
    // the season. The daylight flag says that the zone has a summer-time rule, not that it applies
    // on the day of the run.
    int minutesWest;
    int daylight;
  } zones[] = {{"CET-1CEST,M3.5.0,M10.5.0/3", -60, 1}, {"EST5EDT,M3.2.0,M11.1.0", 300, 1}, {"UTC0", 0, 0}};
  for (const auto& c : zones) {
    ScopedEnvironmentVariable tz("TZ", std::string(c.tz));
    kamso::platform::initialiseTimeZone();  // the zone is read once per process otherwise
    TimeZoneInfo zone{99, 99};
    const auto before = kamso::platform::currentTime();
    TimeValue time;
    EXPECT_EQ(getTimeOfDay(&time, &zone), 0);
    const auto after = kamso::platform::currentTime();
    EXPECT_EQ(zone.minutesWest, c.minutesWest) << c.tz;
    EXPECT_EQ(zone.daylight, c.daylight) << c.tz;
    EXPECT_LE(before, time.seconds);
    EXPECT_LE(time.seconds, after);
    EXPECT_LT(time.microseconds, 1000000);
  }
  EXPECT_EQ(getTimeOfDay(nullptr, nullptr), 0);
}

TEST(CalendarTest, CurrentMillisecondsStayBelowOneSecond) {
  for (int i = 0; i < 100; ++i) {
    const int milliseconds = currentMilliseconds();
    ASSERT_GE(milliseconds, 0);
    ASSERT_LT(milliseconds, 1000);
  }
}

// The time zone set-up once ran behind a plain counter, so that concurrent
// first callers could run it twice or read the zone before it was set.
std::atomic<int> initialisations{0};
std::atomic<bool> initialised{false};

// Sets the flag only after 50 ms, so that a caller let through too early would still find it
// false.
void slowInitialisation() {
  initialisations.fetch_add(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  initialised.store(true);
}

TEST(OnceInitialisationTest, ConcurrentFirstCallersWaitForTheOneInitialisation) {
  initialisations = 0;
  initialised = false;
  detail::OnceInitialisation setup(&slowInitialisation);
  constexpr int kThreads = 8;
  std::latch start(kThreads);
  std::atomic<int> sawItDone{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      setup.ensure();
      if (initialised.load()) {
        sawItDone.fetch_add(1);
      }
    });
  }
  // The threads use the latch, the guard and the counter by reference, so they must end before
  // these go out of scope and before the counts are read.
  for (auto& thread : threads) {
    thread.join();
  }
  setup.ensure();
  EXPECT_EQ(initialisations.load(), 1);
  EXPECT_EQ(sawItDone.load(), kThreads);
}

}  // namespace
}  // namespace vimo::util
