#include "rules-runtime/values/TeilbekanntesDatum.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules-runtime/values/DatumTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using boost::posix_time::ptime;
using testing::at;
using ::testing::ElementsAre;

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

INSTANTIATE_TEST_SUITE_P(Bekannt, CheckTeilbekanntheitTest,
                         ::testing::Values(KindCase{"00.00.0000", "dd.MM.yyyy", 0, 0},
                                           KindCase{"0.0.2026", "d.M.yyyy", 0, 0}));

INSTANTIATE_TEST_SUITE_P(
    TagOptional, CheckTeilbekanntheitTest,
    ::testing::Values(KindCase{"00.03.2026", "dd.MM.yyyy", 1, 0}, KindCase{"15.00.2026", "dd.MM.yyyy", 1, 57},
                      KindCase{"15.03.0000", "dd.MM.yyyy", 1, 59},
                      KindCase{"00.00.2026", "dd.MM.yyyy", 1, 57},  // the month rule comes first
                      KindCase{"0.3.2026", "d.M.yyyy", 1, 64}, KindCase{"15.0.2026", "d.M.yyyy", 1, 58},
                      KindCase{"20260300", "yyyyMMdd", 1, 0}, KindCase{"20260015", "yyyyMMdd", 1, 57}));

INSTANTIATE_TEST_SUITE_P(
    MonatOptional, CheckTeilbekanntheitTest,
    ::testing::Values(KindCase{"00.00.2026", "dd.MM.yyyy", 2, 0}, KindCase{"15.00.2026", "dd.MM.yyyy", 2, 60},
                      KindCase{"00.03.0000", "dd.MM.yyyy", 2, 59}, KindCase{"0.3.2026", "d.M.yyyy", 2, 64},
                      KindCase{"0.00.2026", "d.M.yyyy", 2, 65}, KindCase{"00.0.2026", "d.M.yyyy", 2, 63},
                      KindCase{"15.0.2026", "d.M.yyyy", 2, 61}, KindCase{"15.03.2026", "d.M.yyyy", 2, 0}));

INSTANTIATE_TEST_SUITE_P(
    JahrOptional, CheckTeilbekanntheitTest,
    ::testing::Values(KindCase{"00.00.0000", "dd.MM.yyyy", 3, 0}, KindCase{"00.03.0000", "dd.MM.yyyy", 3, 62},
                      KindCase{"15.00.0000", "dd.MM.yyyy", 3, 62}, KindCase{"00.00.2026", "dd.MM.yyyy", 3, 0},
                      KindCase{"15.00.2026", "dd.MM.yyyy", 3, 60}, KindCase{"00.0.0000", "d.M.yyyy", 3, 66},
                      KindCase{"0.00.0000", "d.M.yyyy", 3, 65}, KindCase{"0.0.2026", "d.M.yyyy", 3, 65},
                      KindCase{"0.3.2026", "d.M.yyyy", 3, 64}, KindCase{"00.0.2026", "d.M.yyyy", 3, 63},
                      KindCase{"15.0.2026", "d.M.yyyy", 3, 61}, KindCase{"00000000", "yyyyMMdd", 3, 0}));

TEST(CheckTeilbekanntheitTest, UnknownKindThrows) {
  try {
    checkTeilbekanntheit(DatumMitFormat("15.03.2026", "dd.MM.yyyy"), 7);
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

TEST_P(ParseTeilbekanntesDatumTest, StandsForTheLastMomentItMayMean) {
  EXPECT_EQ(parseTeilbekanntesDatum(DatumMitFormat(GetParam().text, GetParam().pattern)), GetParam().expected);
}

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
  EXPECT_THROW(parseTeilbekanntesDatum(DatumMitFormat("00.13.2026", "dd.MM.yyyy")), boost::gregorian::bad_month);
  EXPECT_THROW(parseTeilbekanntesDatum(DatumMitFormat("15.03.1399", "dd.MM.yyyy")), boost::gregorian::bad_year);
  EXPECT_THROW(parseTeilbekanntesDatum(DatumMitFormat("31.04.2026", "dd.MM.yyyy")), boost::gregorian::bad_day_of_month);
  // A one-letter day written "0" is not unknown but day 0.
  EXPECT_THROW(parseTeilbekanntesDatum(DatumMitFormat("0.3.2026", "d.M.yyyy")), boost::gregorian::bad_day_of_month);
}

TEST(ParseTeilbekanntesDatumTest, MoreUnknownPartsAreLaterOnTheSameDay) {
  const ptime known = parseTeilbekanntesDatum(DatumMitFormat("31.12.2026", "dd.MM.yyyy"));
  const ptime dayUnknown = parseTeilbekanntesDatum(DatumMitFormat("00.12.2026", "dd.MM.yyyy"));
  const ptime bothUnknown = parseTeilbekanntesDatum(DatumMitFormat("00.00.2026", "dd.MM.yyyy"));
  EXPECT_LT(known, dayUnknown);
  EXPECT_LT(dayUnknown, bothUnknown);
}

TEST(DatumPartsOfTextTest, PartTextByPieceOrPosition) {
  const DatumMitFormat dotted("0.03.2026", "d.MM.yyyy");
  EXPECT_EQ(dotted.partText(DatumsTeil::DAY), "0");
  EXPECT_EQ(dotted.partText(DatumsTeil::MONTH), "03");
  EXPECT_EQ(dotted.partText(DatumsTeil::YEAR), "2026");
  EXPECT_EQ(dotted.partText(DatumsTeil::HOUR), "");
  const DatumMitFormat compact("20260300", "yyyyMMdd");
  EXPECT_EQ(compact.partText(DatumsTeil::DAY), "00");
  EXPECT_EQ(compact.partText(DatumsTeil::MONTH), "03");
  EXPECT_TRUE(compact.isPartUnknown(DatumsTeil::DAY));
  EXPECT_FALSE(compact.isJahrUnbekannt());
  EXPECT_TRUE(DatumMitFormat("00000000", "yyyyMMdd").isJahrUnbekannt());
  // A text with fewer pieces than its pattern reads the missing part as "".
  EXPECT_EQ(DatumMitFormat("24.12", "dd.MM.yyyy").partText(DatumsTeil::YEAR), "");
  EXPECT_EQ(DatumMitFormat("2026", "yyyyMMdd").partText(DatumsTeil::DAY), "");
}

TEST(DatumPartsOfTextTest, PartIndexInPattern) {
  EXPECT_EQ(partIndexInPattern("dd.MM.yyyy", '.', DatumsTeil::YEAR), 2u);
  EXPECT_EQ(partIndexInPattern("yyyy-MM-dd", '-', DatumsTeil::DAY), 2u);
  try {
    partIndexInPattern("MM.yyyy", '.', DatumsTeil::DAY);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Illegales TeilbekanntesDatum MM.yyyy, .");
  }
}

TEST(DatumPartsOfTextTest, ReplaceAndRestoreUnknownParts) {
  DatumMitFormat datum("00.00.0000", "dd.MM.yyyy");
  std::vector<DatumsTeil> replaced;
  datum.replaceUnknownParts(replaced);
  EXPECT_EQ(datum.text(), "01.01.2000");
  EXPECT_THAT(replaced, ElementsAre(DatumsTeil::DAY, DatumsTeil::MONTH, DatumsTeil::YEAR));
  datum.restoreParts(replaced);
  EXPECT_EQ(datum.text(), "00.00.0000");

  DatumMitFormat compact("20260000", "yyyyMMdd");
  std::vector<DatumsTeil> compactReplaced;
  compact.replaceUnknownParts(compactReplaced);
  EXPECT_EQ(compact.text(), "20260101");
  EXPECT_THAT(compactReplaced, ElementsAre(DatumsTeil::DAY, DatumsTeil::MONTH));

  DatumMitFormat known("15.03.2026", "dd.MM.yyyy");
  EXPECT_FALSE(known.replacePartIfUnknown(DatumsTeil::DAY, "01"));
  EXPECT_FALSE(known.replacePart(DatumsTeil::DAY, "15"));  // same text: no change
  EXPECT_TRUE(known.replacePart(DatumsTeil::DAY, "16"));
  EXPECT_EQ(known.text(), "16.03.2026");
  EXPECT_FALSE(DatumMitFormat("03.2026", "MM.yyyy").replacePartIfUnknown(DatumsTeil::DAY, "01"));
}

TEST(DatumPartsOfTextTest, FillUnknownMonthAndDay) {
  struct Case {
    const char* text;
    PartialDateBound bound;
    const char* expected;
  };
  const Case cases[] = {
      {"00.00.2024", PartialDateBound::LATEST, "31.12.2024"},
      {"00.02.2024", PartialDateBound::LATEST, "29.02.2024"},
      {"00.02.2026", PartialDateBound::LATEST, "28.02.2026"},
      {"00.00.2024", PartialDateBound::EARLIEST, "01.01.2024"},
      {"00.02.2024", PartialDateBound::EARLIEST, "01.02.2024"},
      {"15.00.2024", PartialDateBound::LATEST, "15.12.2024"},
      {"15.03.2024", PartialDateBound::LATEST, "15.03.2024"},
  };
  for (const Case& c : cases) {
    DatumMitFormat datum(c.text, "dd.MM.yyyy");
    datum.fillUnknownMonthDay(c.bound);
    EXPECT_EQ(datum.text(), c.expected) << c.text;
  }
  DatumMitFormat yearUnknown("00.00.0000", "dd.MM.yyyy");
  EXPECT_THROW(yearUnknown.fillUnknownMonthDay(PartialDateBound::LATEST), boost::gregorian::bad_year);
}

}  // namespace
}  // namespace kelbonrules_54_0
