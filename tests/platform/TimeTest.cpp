/*
 * Checks the clocks against each other and the local time against fixed time zones. The clock
 * tests rely on the order of the readings, the zone tests on TZ being set before
 * initialiseTimeZone, after which timeZone and localTime answer for that zone. The instants are
 * fixed UTC seconds, so the expected hours do not depend on the machine.
 */
#include "platform/Clock.hpp"
#include "platform/LocalTime.hpp"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/ScopedProcessState.hpp"

namespace kamso::platform {
namespace {

using kamso::testing::ScopedEnvironmentVariable;

TEST(Clock, TheThreeFormsOfNowAgree) {
  // The outer readings bracket the others, so the comparisons hold even when a second passes in
  // between.
  const std::int64_t before = currentTime();
  const SystemTime precise = currentSystemTime();
  const std::uint64_t fileTime = systemFileTime();
  const std::int64_t after = currentTime();

  EXPECT_LE(before, precise.seconds);
  EXPECT_LE(precise.seconds, after);
  EXPECT_LT(precise.milliseconds, 1000);
  // File time counts units of 100 ns, 10,000,000 to the second.
  const auto fileSeconds = static_cast<std::int64_t>((fileTime - fileTimeOfUnixEpoch) / 10000000);
  EXPECT_LE(before, fileSeconds);
  EXPECT_LE(fileSeconds, after);
}

TEST(Clock, PerformanceCounterMeasuresElapsedTime) {
  const std::int64_t frequency = performanceFrequency();
  ASSERT_GT(frequency, 0);
  const std::int64_t start = performanceCounter();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::int64_t elapsed = performanceCounter() - start;
  // 20 ms are a fiftieth of a second, and sleep_for waits at least that long.
  EXPECT_GE(elapsed, frequency / 50);
}

struct ZoneCase {
  const char* tz;
  // secondsWest grows to the west: CET is -3600, EST 18000. The daylight flag says that the zone
  // has summer time at all, isDst that it applies at utcSeconds.
  TimeZone zone;
  std::int64_t utcSeconds;
  int localHour;
  int isDst;
};

class LocalTimeInZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(LocalTimeInZone, FollowsTheZoneOfTheTzVariable) {
  const ZoneCase& c = GetParam();
  ScopedEnvironmentVariable tz("TZ", std::string(c.tz));
  initialiseTimeZone();
  EXPECT_EQ(timeZone().secondsWest, c.zone.secondsWest);
  EXPECT_EQ(timeZone().daylight, c.zone.daylight);

  std::tm local{};
  ASSERT_TRUE(localTime(c.utcSeconds, local));
  EXPECT_EQ(local.tm_hour, c.localHour);
  EXPECT_EQ(local.tm_isdst, c.isDst);
}

constexpr std::int64_t newYear2026Utc = 1767225600;    // 2026-01-01 00:00:00 UTC
constexpr std::int64_t midsummer2026Utc = 1782302400;  // 2026-06-24 12:00:00 UTC

INSTANTIATE_TEST_SUITE_P(LocalTime, LocalTimeInZone,
                         ::testing::Values(ZoneCase{"CET-1CEST,M3.5.0,M10.5.0/3", {-3600, true}, newYear2026Utc, 1, 0},
                                           ZoneCase{
                                               "CET-1CEST,M3.5.0,M10.5.0/3", {-3600, true}, midsummer2026Utc, 14, 1},
                                           ZoneCase{"EST5EDT,M3.2.0,M11.1.0", {18000, true}, newYear2026Utc, 19, 0},
                                           ZoneCase{"UTC0", {0, false}, midsummer2026Utc, 12, 0}));

TEST(LocalTime, DayAndYearOfALocalDate) {
  ScopedEnvironmentVariable tz("TZ", std::string("CET-1CEST,M3.5.0,M10.5.0/3"));
  initialiseTimeZone();
  std::tm local{};
  // 23:59:59 UTC is 00:59:59 in CET, already the next day, month and year; tm_mon counts from 0.
  ASSERT_TRUE(localTime(newYear2026Utc - 1, local));  // 31.12.2025 23:59:59 UTC
  EXPECT_EQ(local.tm_year + 1900, 2026);
  EXPECT_EQ(local.tm_mon, 0);
  EXPECT_EQ(local.tm_mday, 1);
  EXPECT_EQ(local.tm_hour, 0);
  EXPECT_EQ(local.tm_min, 59);
}

}  // namespace
}  // namespace kamso::platform
