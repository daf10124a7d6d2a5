/*
 * Tests the conversion from UTC to German local time and the clock that supplies the present. The
 * conversion is checked around both switches of the year and for special values. The clock tests
 * replace the present with a scoped override, which puts back the earlier state when it ends. The
 * last tests change the time zone of the process to show that neither the conversion nor the clock
 * depends on it.
 */
#include "rules-runtime/values/LegalTime.hpp"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include "rules-runtime/values/RuntimeClock.hpp"

namespace kelbonrules_54_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

struct LocalTimeCase {
  const char* name;
  const char* utc;
  const char* local;
};

class ToLocalTimeTest : public ::testing::TestWithParam<LocalTimeCase> {};

TEST_P(ToLocalTimeTest, FollowsTheGermanRule) {
  EXPECT_EQ(toLocalTime(time_from_string(GetParam().utc)), time_from_string(GetParam().local));
}

// The offset is one hour in winter and two in summer, and it changes at 01:00 UTC. In spring local
// time jumps from 01:59:59 to 03:00:00. In autumn an hour repeats, so 00:30 and 01:30 UTC both
// become 02:30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToLocalTimeTest,
    ::testing::Values(LocalTimeCase{"BeforeSpringSwitch", "2026-03-29 00:59:59", "2026-03-29 01:59:59"},
                      LocalTimeCase{"AtSpringSwitch", "2026-03-29 01:00:00", "2026-03-29 03:00:00"},
                      LocalTimeCase{"BeforeAutumnSwitch", "2026-10-25 00:59:59", "2026-10-25 02:59:59"},
                      LocalTimeCase{"AtAutumnSwitch", "2026-10-25 01:00:00", "2026-10-25 02:00:00"},
                      LocalTimeCase{"RepeatedHourInSummer", "2026-10-25 00:30:00", "2026-10-25 02:30:00"},
                      LocalTimeCase{"RepeatedHourInWinter", "2026-10-25 01:30:00", "2026-10-25 02:30:00"},
                      LocalTimeCase{"Summer", "2026-07-01 12:00:00", "2026-07-01 14:00:00"},
                      LocalTimeCase{"Winter", "2026-01-15 08:15:30", "2026-01-15 09:15:30"},
                      LocalTimeCase{"IntoTheNewYear", "2026-12-31 23:30:00", "2027-01-01 00:30:00"},
                      LocalTimeCase{"SpringSwitchOfALeapYear", "2024-03-31 01:00:00", "2024-03-31 03:00:00"},
                      LocalTimeCase{"KeepsFractions", "2026-07-01 12:00:00.250", "2026-07-01 14:00:00.250"}),
    [](const auto& test) { return std::string(test.param.name); });

// In summer the local day begins at 22:00 UTC, in winter at 23:00 UTC.
TEST(LegalTimeTest, DateIsTheLocalDate) {
  EXPECT_EQ(toLocalDate(time_from_string("2026-12-31 23:30:00")), boost::gregorian::date(2027, 1, 1));
  EXPECT_EQ(toLocalDate(time_from_string("2026-06-30 21:59:59")), boost::gregorian::date(2026, 6, 30));
  EXPECT_EQ(toLocalDate(time_from_string("2026-06-30 22:00:00")), boost::gregorian::date(2026, 7, 1));
}

// A default-constructed ptime is not_a_date_time; adding an offset must not turn it into a real
// time.
TEST(LegalTimeTest, SpecialValuesStaySpecial) {
  EXPECT_TRUE(toLocalTime(ptime()).is_not_a_date_time());
  EXPECT_TRUE(toLocalDate(ptime()).is_not_a_date());
  EXPECT_TRUE(toLocalTime(ptime(boost::posix_time::pos_infin)).is_pos_infinity());
}

TEST(RuntimeClockTest, OverrideSetsAndRestoresThePresent) {
  const ptime summer = time_from_string("2026-07-01 12:00:00");
  {
    ScopedUtcTimeOverride clock(summer);
    EXPECT_EQ(currentUtcTime(), summer);
    EXPECT_EQ(currentLocalTime(), time_from_string("2026-07-01 14:00:00"));
    // The override keeps whole seconds: the .900 is gone in the local time and in the UTC time
    // read back below.
    clock.set(time_from_string("2026-12-31 23:30:59.900"));
    EXPECT_EQ(currentLocalTime(), time_from_string("2027-01-01 00:30:59"));
    EXPECT_EQ(currentLocalDate(), boost::gregorian::date(2027, 1, 1));
    {
      ScopedUtcTimeOverride inner(time_from_string("2000-02-29 00:00:00"));
      EXPECT_EQ(currentLocalDate(), boost::gregorian::date(2000, 2, 29));
    }
    // The end of the inner override brings back the value set last on the outer one, not the one
    // it was constructed with.
    EXPECT_EQ(currentUtcTime(), time_from_string("2026-12-31 23:30:59"));
  }
  // Back on the system clock.
  EXPECT_GT(currentUtcTime(), time_from_string("2020-01-01 00:00:00"));
}

// Sets the process time zone for one test and restores it afterwards.
class MachineTimeZoneTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The old value is copied before setenv, which may invalidate the pointer from getenv. tzset
  // makes the C library take up the new zone.
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", GetParam(), 1);
    tzset();
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty if TZ was not set at all, which TearDown restores by unsetting it; a TZ set to an empty
  // string is kept as such.
  std::optional<std::string> saved_;
};

TEST_P(MachineTimeZoneTest, ConversionIgnoresTheMachineZone) {
  EXPECT_EQ(toLocalTime(time_from_string("2026-03-29 01:00:00")), time_from_string("2026-03-29 03:00:00"));
  ScopedUtcTimeOverride clock(time_from_string("2026-10-25 00:59:59"));
  EXPECT_EQ(currentLocalTime(), time_from_string("2026-10-25 02:59:59"));
}

// The clock is read between two readings of the system time, since a second may pass in between.
// Reading it as machine-local time would miss this bracket by hours, for example by nine under
// JST-9.
TEST_P(MachineTimeZoneTest, SystemClockIsReadAsUtc) {
  const ptime before = toLocalTime(boost::posix_time::from_time_t(std::time(nullptr)));
  const ptime now = currentLocalTime();
  const ptime after = toLocalTime(boost::posix_time::from_time_t(std::time(nullptr)));
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

// Mixes POSIX rule strings, where the sign is reversed and JST-9 lies east of UTC, with names from
// the time zone database.
INSTANTIATE_TEST_SUITE_P(Zones, MachineTimeZoneTest,
                         ::testing::Values("UTC0", "EST5EDT,M3.2.0,M11.1.0", "JST-9", "America/Los_Angeles",
                                           "Pacific/Kiritimati"));

}  // namespace
}  // namespace kelbonrules_54_0
