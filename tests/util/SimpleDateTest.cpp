/*
 * Checks formatting, day arithmetic and comparison of calendar dates without a time of day. A date
 * keeps year, month and day as given, even when they name no real day; formatting prints those
 * fields, while moving and comparing go through a continuous day count that turns them into a real
 * date. Because of this, two dates can be equal and still print differently.
 */
#include "util/SimpleDate.hpp"

#include <string>

#include <gtest/gtest.h>

namespace vimo::util {
namespace {

// Unknown tokens are copied unchanged, as "%H" shows. "%%" is no escape: the first percent sign is
// copied and "%d" is then replaced, giving "%05".
TEST(SimpleDateTest, FormatsTheDateTokens) {
  const SimpleDate date(2026, 3, 5);
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"%d.%m.%Y", "05.03.2026"}, {"%e/%y/%C", "3/26/20"}, {"%D", "05.03.26"},
      {"%F", "05.03.2026"},       {"%%d", "%05"},          {"%Y%H", "2026%H"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(date.format(c.pattern), c.text) << c.pattern;
  }
  EXPECT_EQ(date.toString(), "05.03.2026");
  EXPECT_EQ(SimpleDate(987, 12, 1).format("%Y %y %C"), "0987 87 09");
  EXPECT_EQ(SimpleDate(12345, 1, 1).format("%Y"), "12345");
  // Padding applies to the digits and the sign comes in front, so year -5 has five characters with
  // "%Y".
  EXPECT_EQ(SimpleDate(-5, 1, 1).format("%Y %y"), "-0005 -05");
  // Month 31 and day 45 are printed as stored; formatting neither checks nor corrects them.
  EXPECT_EQ(SimpleDate(2026, 31, 45).format("%e %m %d"), "31 31 45");
}

TEST(SimpleDateTest, MovesByDays) {
  const struct {
    SimpleDate start;
    int days;
    const char* result;
  } cases[] = {
      {SimpleDate(2026, 1, 31), 1, "01.02.2026"},  {SimpleDate(2024, 3, 1), -1, "29.02.2024"},
      {SimpleDate(2025, 12, 31), 1, "01.01.2026"}, {SimpleDate(2025, 3, 1), -1, "28.02.2025"},
      {SimpleDate(2026, 1, 1), 365, "01.01.2027"}, {SimpleDate(2000, 2, 28), 366, "28.02.2001"},
      {SimpleDate(2026, 2, 31), 0, "03.03.2026"},  // an invalid date is normalised by a move
  };
  for (const auto& c : cases) {
    EXPECT_EQ((c.start + c.days).toString(), c.result) << c.start.toString() << " + " << c.days;
    // Subtracting the negated count must reach the same day as adding it.
    EXPECT_EQ((c.start - -c.days).toString(), c.result);
    SimpleDate moved = c.start;
    moved += c.days;
    moved -= c.days;
    // Going there, back and there again must end on the same day, also when the start was an
    // invalid date that the first move has normalised.
    moved += c.days;
    EXPECT_EQ(moved.toString(), c.result);
  }
  SimpleDate date(2026, 1, 31);
  // 29 days after 31 January 2026 is 1 March, and one day back is 28 February.
  date.addDays(29);
  date.subtractDays(1);
  EXPECT_EQ(date.toString(), "28.02.2026");
}

// A date used as a distance counts as its day number, with 1 January of year 1 as day 1. Adding
// (1, 1, 1) therefore moves by one day, not by a year, a month and a day.
TEST(SimpleDateTest, TriplesMoveByTheirDayNumber) {
  SimpleDate date(2026, 1, 1);
  date.addDate(1, 1, 1);
  EXPECT_EQ(date.toString(), "02.01.2026");
  date.addDate(0, 0, 366);  // 366 - 365 days
  EXPECT_EQ(date.toString(), "03.01.2026");
  date.subtractDate(1, 1, 3);
  EXPECT_EQ(date.toString(), "31.12.2025");
  EXPECT_EQ((SimpleDate(2026, 1, 1) + SimpleDate(1, 1, 10)).toString(), "11.01.2026");
  EXPECT_EQ((SimpleDate(2026, 1, 1) - SimpleDate(1, 1, 10)).toString(), "22.12.2025");
  SimpleDate moved(2026, 1, 1);
  // 31 days of January plus 1 make 32, and 32 days after 1 January is 2 February.
  moved += SimpleDate(1, 2, 1);  // day number 32
  EXPECT_EQ(moved.toString(), "02.02.2026");
  moved -= SimpleDate(1, 2, 1);
  EXPECT_EQ(moved.toString(), "01.01.2026");
}

TEST(SimpleDateTest, ComparesTheMillisecondValue) {
  // February 2026 has 28 days, so its 31st day is counted on to 3 March and both sides have the
  // same value.
  EXPECT_EQ(SimpleDate(2026, 2, 31), SimpleDate(2026, 3, 3));
  EXPECT_LT(SimpleDate(2025, 12, 31), SimpleDate(2026, 1, 1));
  EXPECT_GT(SimpleDate(2026, 1, 2), SimpleDate(2026, 1, 1));
  EXPECT_NE(SimpleDate(2026, 1, 2), SimpleDate(2026, 1, 1));
  EXPECT_LE(SimpleDate(2026, 1, 1), SimpleDate(2026, 1, 1));
  EXPECT_GE(SimpleDate(2026, 1, 1), SimpleDate(2025, 1, 1));
  EXPECT_EQ(SimpleDate(2024, 12, 31).dayOfYear(), 366);
  // 31 + 28 + 1 = 60 in a year without a leap day.
  EXPECT_EQ(SimpleDate(2026, 3, 1).dayOfYear(), 60);
}

}  // namespace
}  // namespace vimo::util
