/*
 * Tests dates whose day, month or year may be unknown, which the text shows by zeros.
 * checkTeilbekanntheit compares these zeros with the permitted kind of gap and answers 0 or an
 * error id. parseTeilbekanntesDatum turns the same kind of input into one point in time, filling
 * unknown parts with the latest possible value. Both take a DatumMitFormat, which pairs the text
 * with its pattern, and the tests call them independently of each other. Zeros are judged as
 * written: "00" is an unknown part, while a lone "0" is an error in the check and day 0 in the
 * parser.
 */
#include "rules-runtime/values/TeilbekanntesDatum.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/values/DatumFehlerIds.hpp"
#include "tests/support/DatumTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using boost::posix_time::ptime;
using testing::at;

// An expected value of 0 means that the zeros are acceptable for this kind; other values are ids
// from datumFehler.
struct KindCase {
  const char* text;
  const char* pattern;
  int kind;
  int expected;
};

class CheckTeilbekanntheitTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(CheckTeilbekanntheitTest, AnswersTheFormalErrorOfTheZeros) {
  const KindCase& c = GetParam();
  EXPECT_EQ(checkTeilbekanntheit(DatumMitFormat(c.text, c.pattern), c.kind), c.expected)
      << c.text << " in " << c.pattern << ", kind " << c.kind;
}

// For this kind the check reports nothing, even if all three parts are zeros.
INSTANTIATE_TEST_SUITE_P(Bekannt, CheckTeilbekanntheitTest,
                         ::testing::Values(KindCase{"00.00.0000", "dd.MM.yyyy", teilbekanntheit::BEKANNT, 0},
                                           KindCase{"0.0.2026", "d.M.yyyy", teilbekanntheit::BEKANNT, 0}));

// Only the day may be missing, and only as "00". A zero month or year is an error whether or not
// the day is known, and the ids for "0" and "00" differ. The patterns without separators make sure
// that the parts are found by their position in the pattern.
INSTANTIATE_TEST_SUITE_P(
    TagOptional, CheckTeilbekanntheitTest,
    ::testing::Values(
        KindCase{"00.03.2026", "dd.MM.yyyy", teilbekanntheit::TAG_OPTIONAL, 0},
        KindCase{"15.00.2026", "dd.MM.yyyy", teilbekanntheit::TAG_OPTIONAL, datumFehler::MONAT_00_UNZULAESSIG},
        KindCase{"15.03.0000", "dd.MM.yyyy", teilbekanntheit::TAG_OPTIONAL, datumFehler::JAHR_0000_UNZULAESSIG},
        KindCase{"00.00.2026", "dd.MM.yyyy", teilbekanntheit::TAG_OPTIONAL,
                 datumFehler::MONAT_00_UNZULAESSIG},  // the month rule comes first
        KindCase{"0.3.2026", "d.M.yyyy", teilbekanntheit::TAG_OPTIONAL, datumFehler::TAG_0},
        KindCase{"15.0.2026", "d.M.yyyy", teilbekanntheit::TAG_OPTIONAL, datumFehler::MONAT_0_UNZULAESSIG},
        KindCase{"20260300", "yyyyMMdd", teilbekanntheit::TAG_OPTIONAL, 0},
        KindCase{"20260015", "yyyyMMdd", teilbekanntheit::TAG_OPTIONAL, datumFehler::MONAT_00_UNZULAESSIG}));

// A missing month is accepted only if the day is missing too: "00.00.2026" passes, but
// "15.00.2026" names a day in no particular month. With "d.M.yyyy" the number of zeros written
// decides, not the number of pattern letters, so "0.00.2026" and "00.0.2026" get different ids.
INSTANTIATE_TEST_SUITE_P(
    MonatOptional, CheckTeilbekanntheitTest,
    ::testing::Values(
        KindCase{"00.00.2026", "dd.MM.yyyy", teilbekanntheit::MONAT_OPTIONAL, 0},
        KindCase{"15.00.2026", "dd.MM.yyyy", teilbekanntheit::MONAT_OPTIONAL, datumFehler::MONAT_00_TAG_BEKANNT},
        KindCase{"00.03.0000", "dd.MM.yyyy", teilbekanntheit::MONAT_OPTIONAL, datumFehler::JAHR_0000_UNZULAESSIG},
        KindCase{"0.3.2026", "d.M.yyyy", teilbekanntheit::MONAT_OPTIONAL, datumFehler::TAG_0},
        KindCase{"0.00.2026", "d.M.yyyy", teilbekanntheit::MONAT_OPTIONAL, datumFehler::TAG_0_MONAT_UNBEKANNT},
        KindCase{"00.0.2026", "d.M.yyyy", teilbekanntheit::MONAT_OPTIONAL, datumFehler::MONAT_0_TAG_00},
        KindCase{"15.0.2026", "d.M.yyyy", teilbekanntheit::MONAT_OPTIONAL, datumFehler::MONAT_0_TAG_BEKANNT},
        KindCase{"15.03.2026", "d.M.yyyy", teilbekanntheit::MONAT_OPTIONAL, 0}));

// A missing year requires that month and day are missing as well. For "15.00.0000" this rule wins
// over the one about a known day in an unknown month. A lone zero is reported ahead of it:
// "0.00.0000" gives the day's error and "00.0.0000" the month's. If the year is known, the results
// agree with those for MONAT_OPTIONAL.
INSTANTIATE_TEST_SUITE_P(
    JahrOptional, CheckTeilbekanntheitTest,
    ::testing::Values(
        KindCase{"00.00.0000", "dd.MM.yyyy", teilbekanntheit::JAHR_OPTIONAL, 0},
        KindCase{"00.03.0000", "dd.MM.yyyy", teilbekanntheit::JAHR_OPTIONAL, datumFehler::JAHR_0000_TEIL_BEKANNT},
        KindCase{"15.00.0000", "dd.MM.yyyy", teilbekanntheit::JAHR_OPTIONAL, datumFehler::JAHR_0000_TEIL_BEKANNT},
        KindCase{"00.00.2026", "dd.MM.yyyy", teilbekanntheit::JAHR_OPTIONAL, 0},
        KindCase{"15.00.2026", "dd.MM.yyyy", teilbekanntheit::JAHR_OPTIONAL, datumFehler::MONAT_00_TAG_BEKANNT},
        KindCase{"00.0.0000", "d.M.yyyy", teilbekanntheit::JAHR_OPTIONAL, datumFehler::MONAT_0_JAHR_UNBEKANNT},
        KindCase{"0.00.0000", "d.M.yyyy", teilbekanntheit::JAHR_OPTIONAL, datumFehler::TAG_0_MONAT_UNBEKANNT},
        KindCase{"0.0.2026", "d.M.yyyy", teilbekanntheit::JAHR_OPTIONAL, datumFehler::TAG_0_MONAT_UNBEKANNT},
        KindCase{"0.3.2026", "d.M.yyyy", teilbekanntheit::JAHR_OPTIONAL, datumFehler::TAG_0},
        KindCase{"00.0.2026", "d.M.yyyy", teilbekanntheit::JAHR_OPTIONAL, datumFehler::MONAT_0_TAG_00},
        KindCase{"15.0.2026", "d.M.yyyy", teilbekanntheit::JAHR_OPTIONAL, datumFehler::MONAT_0_TAG_BEKANNT},
        KindCase{"00000000", "yyyyMMdd", teilbekanntheit::JAHR_OPTIONAL, 0}));

TEST(CheckTeilbekanntheitTest, UnknownKindThrows) {
  // The exception is caught by hand because EXPECT_THROW would check its type but not its message.
  try {
    (void)checkTeilbekanntheit(DatumMitFormat("15.03.2026", "dd.MM.yyyy"), 7);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unbekannte Art der Teilbekanntheit: '7");
  }
}

struct PointCase {
  const char* text;
  const char* pattern;
  ptime expected;
};

class ParseTeilbekanntesDatumTest : public ::testing::TestWithParam<PointCase> {};

// The result is meant for comparisons, so a gap counts as late as it possibly can.
TEST_P(ParseTeilbekanntesDatumTest, StandsForTheLastMomentItMayMean) {
  EXPECT_EQ(parseTeilbekanntesDatum(DatumMitFormat(GetParam().text, GetParam().pattern)), GetParam().expected);
}

// A fully known date keeps its time, or midnight if it has none. Otherwise the time is 23:59:59
// and the milliseconds count the unknown parts: 997 for one, 998 for two, 999 for three. An
// unknown year becomes 4000, an unknown month December, and an unknown day the last of its month,
// so "20240200" lands on 29 February in a leap year.
INSTANTIATE_TEST_SUITE_P(Table, ParseTeilbekanntesDatumTest,
                         ::testing::Values(PointCase{"20260000", "yyyyMMdd", at(2026, 12, 31, 23, 59, 59, 998)},
                                           PointCase{"00000000", "yyyyMMdd", at(4000, 12, 31, 23, 59, 59, 999)},
                                           PointCase{"20240200", "yyyyMMdd", at(2024, 2, 29, 23, 59, 59, 997)},
                                           PointCase{"00.00.0000", "dd.MM.yyyy", at(4000, 12, 31, 23, 59, 59, 999)},
                                           PointCase{"00.12.2026", "dd.MM.yyyy", at(2026, 12, 31, 23, 59, 59, 997)},
                                           PointCase{"31.12.2026", "dd.MM.yyyy", at(2026, 12, 31)},
                                           // An unknown year with a known month: 31 March 4000, two parts short.
                                           PointCase{"00.03.0000", "dd.MM.yyyy", at(4000, 3, 31, 23, 59, 59, 998)},
                                           // A pattern without year counts as an unknown year.
                                           PointCase{"2412", "ddMM", at(4000, 12, 24, 23, 59, 59, 997)},
                                           PointCase{"24.12.2026 10:30", "dd.MM.yyyy HH:mm",
                                                     at(2026, 12, 24, 10, 30)}));

TEST(ParseTeilbekanntesDatumTest, ValuesOutOfRangeThrowTheDateLibrarysExceptions) {
  EXPECT_THROW(parseTeilbekanntesDatum(DatumMitFormat("15.13.2026", "dd.MM.yyyy")), boost::gregorian::bad_month);
  // The unknown day does not hide the bad month, since the last day of month 13 cannot be
  // determined.
  EXPECT_THROW(parseTeilbekanntesDatum(DatumMitFormat("00.13.2026", "dd.MM.yyyy")), boost::gregorian::bad_month);
  // Boost's Gregorian calendar starts with the year 1400, so 1399 is the first year below its
  // range.
  EXPECT_THROW(parseTeilbekanntesDatum(DatumMitFormat("15.03.1399", "dd.MM.yyyy")), boost::gregorian::bad_year);
  EXPECT_THROW(parseTeilbekanntesDatum(DatumMitFormat("31.04.2026", "dd.MM.yyyy")), boost::gregorian::bad_day_of_month);
  // A one-letter day written "0" is not unknown but day 0.
  EXPECT_THROW(parseTeilbekanntesDatum(DatumMitFormat("0.3.2026", "d.M.yyyy")), boost::gregorian::bad_day_of_month);
}

// All three fall on 31 December 2026, at midnight, 23:59:59.997 and 23:59:59.998. The milliseconds
// alone keep the last two apart, so rounding to seconds would make them equal.
TEST(ParseTeilbekanntesDatumTest, MoreUnknownPartsAreLaterOnTheSameDay) {
  const ptime known = parseTeilbekanntesDatum(DatumMitFormat("31.12.2026", "dd.MM.yyyy"));
  const ptime dayUnknown = parseTeilbekanntesDatum(DatumMitFormat("00.12.2026", "dd.MM.yyyy"));
  const ptime bothUnknown = parseTeilbekanntesDatum(DatumMitFormat("00.00.2026", "dd.MM.yyyy"));
  EXPECT_LT(known, dayUnknown);
  EXPECT_LT(dayUnknown, bothUnknown);
}

}  // namespace
}  // namespace kelbonrules_54_0
