/*
 * Checks a time of day by building it, changing it and comparing the text or number it then gives.
 * The fields print as they were passed in until arithmetic or a setter rewrites them, while
 * comparing and adding work on the milliseconds of the day. The clock helper prints down to the
 * millisecond, so one string shows the whole result of an add, subtract or set.
 */
#include "util/SimpleTime.hpp"

#include <string>

#include <gtest/gtest.h>

namespace vimo::util {
namespace {

std::string clock(const SimpleTime& time) { return time.format("%H:%M:%S.%X"); }

TEST(SimpleTimeTest, FormatsTheTimeTokens) {
  const SimpleTime time(9, 7, 3, 45);
  // A percent sign that starts no token is copied: in "%%H" the first one stays and "%H" becomes
  // 09.
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"%H:%M:%S", "09:07:03"}, {"%X", "045"},  {"%I %p", "09 am"},     {"%r", "09:07:03 am"},      {"%R", "09:07"},
      {"%T", "09:07:03"},       {"%%H", "%09"}, {"%H%H-%Q", "0909-%Q"}, {"no tokens", "no tokens"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(time.format(c.pattern), c.text) << c.pattern;
  }
  EXPECT_EQ(time.toString(), "09:07:03");
}

TEST(SimpleTimeTest, TwelveHourClockAndFieldsAsStored) {
  // Hour 0 prints as 12 am and 23 as 23 - 12 = 11 pm, but 25 is not reduced and prints as 25.
  const struct {
    int hours;
    int milliseconds;
    const char* text;  // "%H %I %p %X"
  } cases[] = {
      {12, 0, "12 12 pm 000"}, {0, 0, "00 12 am 000"},      {23, 0, "23 11 pm 000"},     {13, 0, "13 01 pm 000"},
      {11, 0, "11 11 am 000"}, {25, 1234, "25 25 pm 1234"}, {-1, -5, "-01 -01 pm -005"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SimpleTime(c.hours, 30, 0, c.milliseconds).format("%H %I %p %X"), c.text) << c.hours;
  }
}

TEST(SimpleTimeTest, AddWrapsAtMidnightAndReportsTheCarriedDay) {
  // 23:30 plus one hour passes 24:00, so the time becomes 00:30 and the return value is 1.
  const struct {
    SimpleTime start;
    int hours, minutes, seconds, milliseconds;
    const char* result;
    int carried;
  } cases[] = {
      {SimpleTime(23, 30, 0, 0), 1, 0, 0, 0, "00:30:00.000", 1},
      {SimpleTime(10, 0, 0, 0), 0, 59, 59, 999, "10:59:59.999", 0},
      {SimpleTime(10, 0, 0, 0), 25, 60, 0, 0, "10:00:00.000", 0},  // out of range: ignored
      {SimpleTime(10, 0, 0, 0), 0, 0, 0, 86400000, "10:00:00.000", 1},
      {SimpleTime(25, 0, 0, 0), 1, 0, 0, 0, "01:00:00.000", 0},  // hours 25 count as 0
  };
  // Taken by value, since add changes its object and the table is const.
  for (auto c : cases) {
    EXPECT_EQ(c.start.add(c.hours, c.minutes, c.seconds, c.milliseconds), c.carried);
    EXPECT_EQ(clock(c.start), c.result);
  }
}

TEST(SimpleTimeTest, SubtractWrapsBelowMidnightAndUndoesAdd) {
  SimpleTime time(1, 0, 0, 0);
  EXPECT_EQ(time.subtract(2, 0, 0, 0), -1);
  EXPECT_EQ(clock(time), "23:00:00.000");
  EXPECT_EQ(time.subtract(2, 30, 0, 0), 0);
  EXPECT_EQ(clock(time), "20:30:00.000");

  const SimpleTime start(0, 15, 30, 250);
  const SimpleTime step(3, 50, 40, 900);
  // 00:15:30.250 minus 03:50:40.900 is -03:35:10.650, and 24 hours more give 20:24:49.350.
  EXPECT_EQ(clock(start - step), "20:24:49.350");
  EXPECT_EQ(clock(start - step + step), clock(start));
  SimpleTime accumulated = start;
  accumulated += step;
  accumulated -= step;
  EXPECT_EQ(accumulated, start);
}

TEST(SimpleTimeTest, ComparesTheMillisecondsOfTheDay) {
  // Hour 25 counts as 0 here, not as 25 - 24 = 1.
  EXPECT_EQ(SimpleTime(25, 0, 0, 0), SimpleTime(0, 0, 0, 0));
  EXPECT_LT(SimpleTime(10, 0, 0, 0), SimpleTime(10, 0, 0, 1));
  EXPECT_GT(SimpleTime(10, 0, 1, 0), SimpleTime(10, 0, 0, 999));
  EXPECT_NE(SimpleTime(10, 0, 0, 0), SimpleTime(10, 0, 0, 1));
  // Unlike hour 25, 1000 milliseconds keep their value and equal one second, as <= and >= together
  // show.
  EXPECT_LE(SimpleTime(0, 0, 0, 1000), SimpleTime(0, 0, 1, 0));
  EXPECT_GE(SimpleTime(0, 0, 0, 1000), SimpleTime(0, 0, 1, 0));
}

TEST(SimpleTimeTest, SetFromTheDay) {
  SimpleTime time(1, 1, 1, 1);
  time.setFromMillisecondsOfDay(45296789);
  EXPECT_EQ(clock(time), "12:34:56.789");
  EXPECT_EQ(time.toMillisecondsOfDay(), 45296789);
  EXPECT_EQ(time.toSecondsOfDay(), 45296);
  // 3723 is 3600 + 120 + 3; the 789 milliseconds set before are cleared.
  time.setFromSecondsOfDay(3723);
  EXPECT_EQ(clock(time), "01:02:03.000");
  time.setFromMillisecondsOfDay(86400000);
  EXPECT_EQ(clock(time), "00:00:00.000");
}

}  // namespace
}  // namespace vimo::util
