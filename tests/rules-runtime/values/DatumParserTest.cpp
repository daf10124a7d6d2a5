/*
 * Covers the ways from text to time point and back. parseDatumStrict reads the groups of a
 * pattern, tests their ranges and throws a ParserFehler message; parseDatum skips the range tests
 * and lets Boost's calendar exceptions through; the default year variants complete the text first
 * and can turn a failure into NO_TIME. The remaining tests pin the pieces underneath, namely the
 * cached expressions, the range tests, the building of the parts list and the formatting in the
 * other direction.
 */
#include "rules-runtime/values/DatumParser.hpp"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/values/DatumPattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "tests/support/DatumTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using boost::posix_time::ptime;
using testing::at;
using testing::NO_TIME;

// Raised when the text does not fit the pattern's expression, so that there are no parts to test.
constexpr const char* NO_PARTS = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
// Raised when the text fits but a part is out of range, as in 31.04.2026: the digit classes admit
// 31, April does not.
constexpr const char* BAD_PARTS =
    "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.";

struct StrictCase {
  const char* name;
  const char* text;
  const char* pattern;
  ptime expected;     // when error is null
  const char* error;  // the ParserFehler message, or null
};

class StrictParseTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictParseTest, ReadsValidDatesAndRejectsTheRest) {
  const StrictCase& c = GetParam();
  const DatumMitFormat datum(c.text, c.pattern);
  if (c.error == nullptr) {
    EXPECT_EQ(parseDatumStrict(datum), c.expected);
    EXPECT_TRUE(datum.matchesPattern());
    return;
  }
  try {
    parseDatumStrict(datum);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), c.error);
  }
}

TEST_P(StrictParseTest, CachedExpressionReadsTheSameGroupsAsAFreshOne) {
  const StrictCase& c = GetParam();
  const std::string text = c.text;
  const Pattern fresh = buildDatumRegex(c.pattern);
  const Pattern& cached = cachedDatumRegex(c.pattern);
  // Both calls have to give the same object, which shows that the second one takes the stored
  // expression and does not build another.
  EXPECT_EQ(&cached, &cachedDatumRegex(c.pattern));
  PatternMatcher freshMatcher(fresh, text);
  PatternMatcher cachedMatcher(cached, text);
  ASSERT_EQ(freshMatcher.matches(), cachedMatcher.matches());
  ASSERT_EQ(freshMatcher.groupCount(), cachedMatcher.groupCount());
  for (unsigned group = 0; group < freshMatcher.groupCount(); ++group) {
    EXPECT_EQ(freshMatcher.group(group), cachedMatcher.group(group)) << "group " << group;
  }
}

// Parts the pattern lacks take their value from 01.01.1970: ddMM reads 2412 as 24.12.1970 and yyyy
// reads 2026 as 01.01.2026. An hour of 24 passes the class [0-2][0-9] and fails only in the range
// test. In yyMMdd the letters yy stay literal, so 261224 does not match.
INSTANTIATE_TEST_SUITE_P(
    Table, StrictParseTest,
    ::testing::Values(StrictCase{"LeapDay", "29.02.2024", "dd.MM.yyyy", at(2024, 2, 29), nullptr},
                      StrictCase{"NoLeapDay", "29.02.2023", "dd.MM.yyyy", NO_TIME, BAD_PARTS},
                      StrictCase{"DayBeyondMonth", "31.04.2026", "dd.MM.yyyy", NO_TIME, BAD_PARTS},
                      StrictCase{"MonthThirteen", "2026-13-01", "yyyy-MM-dd", NO_TIME, BAD_PARTS},
                      StrictCase{"YearZero", "24.12.0000", "dd.MM.yyyy", NO_TIME, BAD_PARTS},
                      StrictCase{"DayZero", "0.2.2026", "d.M.yyyy", NO_TIME, BAD_PARTS},
                      StrictCase{"HourTwentyFour", "24.12.2026 24:00", "dd.MM.yyyy HH:mm", NO_TIME, BAD_PARTS},
                      StrictCase{"OtherSeparator", "24-12-2026", "dd.MM.yyyy", NO_TIME, NO_PARTS},
                      StrictCase{"TwoDigitYear", "24.12.26", "dd.MM.yyyy", NO_TIME, NO_PARTS},
                      StrictCase{"EmptyText", "", "dd.MM.yyyy", NO_TIME, NO_PARTS},
                      StrictCase{"PatternWithoutParts", "261224", "yyMMdd", NO_TIME, NO_PARTS},
                      StrictCase{"OneLetterForms", "1.2.2026", "d.M.yyyy", at(2026, 2, 1), nullptr},
                      StrictCase{"OneLetterFormsTwoDigits", "01.02.2026", "d.M.yyyy", at(2026, 2, 1), nullptr},
                      StrictCase{"NoSeparators", "20261224", "yyyyMMdd", at(2026, 12, 24), nullptr},
                      StrictCase{"DateAndTime", "2026-12-24T23:59:30", "yyyy-MM-dd'T'HH:mm:ss",
                                 at(2026, 12, 24, 23, 59, 30), nullptr},
                      StrictCase{"LetterTIsCompared", "2026-12-24X23:59:30", "yyyy-MM-dd'T'HH:mm:ss", NO_TIME,
                                 NO_PARTS},
                      StrictCase{"DayMonthOnly", "2412", "ddMM", at(1970, 12, 24), nullptr},
                      StrictCase{"YearOnly", "2026", "yyyy", at(2026, 1, 1), nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(StrictParseTest, ThreadsFirstUsingAPatternTogetherReadTheSame) {
  // Patterns no other test uses, so that their first use races.
  const std::vector<std::string> patterns = {"dd#MM#yyyy", "yyyy#MM#dd", "MM#dd#yyyy", "dd#MM#yyyy#HH"};
  const std::vector<std::string> texts = {"24#12#2026", "2026#12#24", "12#24#2026", "24#12#2026#23"};
  // Sized before the threads start and not resized afterwards: each thread writes through a
  // reference to its own inner list, so the results need no lock.
  std::vector<std::vector<ptime>> results(8);
  std::vector<std::thread> threads;
  for (auto& result : results) {
    threads.emplace_back([&patterns, &texts, &result] {
      for (std::size_t i = 0; i < patterns.size(); ++i) {
        result.push_back(parseDatumStrict(DatumMitFormat(texts[i], patterns[i])));
      }
    });
  }
  // The results may only be read, and the captured lists may only go out of scope, once each
  // thread has ended.
  for (std::thread& thread : threads) {
    thread.join();
  }
  const std::vector<ptime> expected = {at(2026, 12, 24), at(2026, 12, 24), at(2026, 12, 24), at(2026, 12, 24, 23)};
  for (const auto& result : results) {
    EXPECT_EQ(result, expected);
  }
}

TEST(LenientParseTest, ReadsWithoutRangeTests) {
  // A text that does not match throws nothing; the parts keep their defaults, which gives
  // 01.01.1970.
  EXPECT_EQ(parseDatum(DatumMitFormat("abc", "dd.MM.yyyy")), at(1970, 1, 1));
  // An hour of 24 to 29 carries into the next day.
  EXPECT_EQ(parseDatum(DatumMitFormat("24.12.2026 24:30", "dd.MM.yyyy HH:mm")), at(2026, 12, 25, 0, 30));
  EXPECT_THROW(parseDatum(DatumMitFormat("31.04.2026", "dd.MM.yyyy")), boost::gregorian::bad_day_of_month);
  EXPECT_THROW(parseDatum(DatumMitFormat("24.13.2026", "dd.MM.yyyy")), boost::gregorian::bad_month);
  EXPECT_THROW(parseDatum(DatumMitFormat("24.12.0000", "dd.MM.yyyy")), boost::gregorian::bad_year);
  // A bad month wins over a bad day, whatever the evaluation order.
  EXPECT_THROW(parseDatum(DatumMitFormat("39.13.2026", "dd.MM.yyyy")), boost::gregorian::bad_month);
}

TEST(LenientParseTest, DefaultYearParsesTurnFailuresIntoNoDate) {
  DatumMitFormat yearZero("24.12.0000", "dd.MM.yyyy");
  EXPECT_EQ(parseDatumLenient(yearZero, 2026), NO_TIME);
  DatumMitFormat dayMonth("24.12", "dd.MM");
  EXPECT_EQ(parseDatumLenient(dayMonth, 2026), at(2026, 12, 24));
  // The year is added to the object passed in, so the caller sees the completed text afterwards.
  EXPECT_EQ(dayMonth.text(), "24.12.2026");

  struct Case {
    const char* text;
    const char* pattern;
    PartialDateBound bound;
    ptime expected;
  };
  // The year 2026 is added only where the text has none, then the bound supplies the rest: 12 in
  // MM becomes December 2026 and its last day 31. Where day and month are given, the bound has
  // nothing to supply.
  const Case cases[] = {
      {"2026", "yyyy", PartialDateBound::LATEST, at(2026, 12, 31)},
      {"2026", "yyyy", PartialDateBound::EARLIEST, at(2026, 1, 1)},
      {"02.2024", "MM.yyyy", PartialDateBound::LATEST, at(2024, 2, 29)},
      {"12", "MM", PartialDateBound::LATEST, at(2026, 12, 31)},
      {"24.12", "dd.MM", PartialDateBound::EARLIEST, at(2026, 12, 24)},
      {"13.2026", "MM.yyyy", PartialDateBound::EARLIEST, NO_TIME},
      {"31.04.2026", "dd.MM.yyyy", PartialDateBound::LATEST, NO_TIME},
  };
  for (const Case& c : cases) {
    DatumMitFormat datum(c.text, c.pattern);
    EXPECT_EQ(parseDatumWithDefaultYear(datum, c.bound, 2026), c.expected) << c.text << " in " << c.pattern;
  }
}

TEST(LenientParseTest, ReadingTheLastDayOfABadMonthPassesItsException) {
  // EARLIEST gives NO_TIME for the same text, because 01 can be put in without a look at the
  // month. LATEST has to ask for the last day of month 13, and that exception is not turned into
  // NO_TIME.
  DatumMitFormat datum("13.2026", "MM.yyyy");
  EXPECT_THROW(parseDatumWithDefaultYear(datum, PartialDateBound::LATEST, 2026), boost::gregorian::bad_month);
}

TEST(DatumPartsTest, RangeTestsOfThePresentParts) {
  struct Case {
    DatumPartsList parts;
    bool valid;
  };
  // 1900 can be divided by 100 but not by 400 and so has no 29 February, while 2000 has one. 1399
  // lies just before 1400, the first year of Boost's calendar. An empty list holds nothing that
  // could be out of range.
  const Case cases[] = {
      {{{'d', 31}}, true},  // no month: 31 days allowed
      {{{'d', 32}}, false},
      {{{'d', 29}, {'M', 2}}, false},  // no year: no leap year
      {{{'d', 29}, {'M', 2}, {'y', 2000}}, true},
      {{{'d', 29}, {'M', 2}, {'y', 1900}}, false},
      {{{'M', 0}}, false},
      {{{'y', 1399}}, false},
      {{{'y', 9999}, {'H', 23}, {'m', 59}, {'s', 59}}, true},
      {{{'s', 60}}, false},
      {{}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(datumPartsValid(c.parts), c.valid) << ::testing::PrintToString(c.parts);
  }
  EXPECT_FALSE(isValidDayOfMonth(1, 13, 2026));
  EXPECT_TRUE(isValidDayOfMonth(31, ABSENT_DATE_PART, ABSENT_DATE_PART));
}

// For 2412 the groups take 24, 1 and 2: the separator group (.) accepts the 1, which leaves three
// numbers for the two letters d and M.
TEST(DatumPartsTest, SeparatorGroupThatMatchesADigitEmptiesTheList) {
  // The expression admits a digit for the separator; the counts then differ.
  EXPECT_TRUE(buildDatumPartsList(DatumMitFormat("2412", "d.M"), "d.M").empty());
  EXPECT_EQ(buildDatumPartsList(DatumMitFormat("24.1", "d.M"), "d.M"), (DatumPartsList{{'d', 24}, {'M', 1}}));
}

struct FormatCase {
  ptime time;
  const char* pattern;
  const char* expected;
};

class FormatDatumTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDatumTest, WritesTheTimePointInThePattern) {
  EXPECT_EQ(formatDatum(GetParam().time, GetParam().pattern), GetParam().expected);
}

// One-letter parts are written with two digits too: 1 February gives 01.02.2026 for d.M.yyyy, so
// reading a text and formatting it again need not give the same text back. The quotes around T are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatDatumTest,
    ::testing::Values(FormatCase{at(2026, 3, 5, 9, 7, 3), "dd.MM.yyyy HH:mm:ss", "05.03.2026 09:07:03"},
                      FormatCase{at(2026, 3, 5, 9, 7, 3), "yyyy-MM-dd'T'HH:mm:ss", "2026-03-05T09:07:03"},
                      FormatCase{at(2026, 12, 24), "dd.MM.", "24.12."},
                      FormatCase{at(2026, 12, 24), "yyyyMMdd", "20261224"},
                      FormatCase{at(2026, 2, 1), "d.M.yyyy", "01.02.2026"},
                      FormatCase{at(2026, 2, 1), "MM/yyyy", "02/2026"},
                      // Without part letters: day, month, year without zeros.
                      FormatCase{at(2026, 2, 1), "yy.yy", "1.2.2026"}, FormatCase{at(2026, 2, 1), "", "122026"}));

TEST(DatumParserTest, LastDayOfMonthText) {
  // Only month and year matter: the day in the text does not change the result, and yyyyMM works
  // without one. 2100 is no leap year, hence 28.
  EXPECT_EQ(lastDayOfMonthText(DatumMitFormat("01.02.2024", "dd.MM.yyyy")), "29");
  EXPECT_EQ(lastDayOfMonthText(DatumMitFormat("15.02.2100", "dd.MM.yyyy")), "28");
  EXPECT_EQ(lastDayOfMonthText(DatumMitFormat("202612", "yyyyMM")), "31");
  EXPECT_THROW(lastDayOfMonthText(DatumMitFormat("01.13.2026", "dd.MM.yyyy")), boost::gregorian::bad_month);
}

}  // namespace
}  // namespace kelbonrules_54_0
