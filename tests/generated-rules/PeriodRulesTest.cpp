// The period of the advance return against the run's reference date, through
// whole runs: a period that has not begun, and the period that is running.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "tests/generated-rules/RuleHarness.hpp"
#include "tests/generated-rules/SectionBlocks.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using namespace kamso;
using boost::gregorian::date;
using boost::posix_time::hours;
using boost::posix_time::minutes;
using boost::posix_time::ptime;
using kelbonrules_54_0::REGELART_ALLE;
using vimo_kamso_2026::testing::PrintTo;

const std::string ZUKUNFT = BOGEN + "/Kamso_Zeitraum_Zukunft";
const std::string NICHT_BEENDET = BOGEN + "/Kamso_Zeitraum_nicht_beendet";

const CopiedFinding FUTURE_HINT = ruleFinding(
    findingKind::HINWEIS, ZUKUNFT, "11085134", BOGEN + "/Zeitraum",
    "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft "
    "angemeldet werden. Bitte prüfen Sie Ihre Eingabe.");
const CopiedFinding RUNNING_HINT =
    ruleFinding(findingKind::HINWEIS, NICHT_BEENDET, "11085136", BOGEN + "/Zeitraum",
                "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.");

// What a period gives: 'F' the future hint, 'R' the not-finished hint, '-'
// neither.
std::vector<CopiedFinding> expectedFor(char outcome) {
  if (outcome == 'F') return {FUTURE_HINT};
  if (outcome == 'R') return {RUNNING_HINT};
  return {};
}

// An advance return of the year and period; nullptr leaves the field out.
FieldValues advanceReturn(const char* year, const char* period) {
  FieldValues values = without(completeAdvanceReturn(), {BOGEN + "/Jahr", BOGEN + "/Zeitraum"});
  if (year != nullptr) values.push_back({BOGEN + "/Jahr", year});
  if (period != nullptr) values.push_back({BOGEN + "/Zeitraum", period});
  return values;
}

std::vector<CopiedFinding> periodFindings(const ptime& reference, const FieldValues& values) {
  RuleHarness harness;
  harness.kontrolldaten.pruefzeitpunkt = reference;
  return harness.findingsOf(values, REGELART_ALLE, {ZUKUNFT, NICHT_BEENDET});
}

// Every period code of 2026 at one reference date: the outcome of each code
// in the order of CODES.
const std::array<const char*, 16> CODES = {"01", "02", "03", "04", "05", "06", "07", "08",
                                           "09", "10", "11", "12", "41", "42", "43", "44"};

struct SameYearCase {
  const char* name;
  ptime reference;
  const char* outcomes;
};

class SameYearTest : public ::testing::TestWithParam<SameYearCase> {};

TEST_P(SameYearTest, EveryCodeOfTheReferenceYear) {
  const SameYearCase& c = GetParam();
  for (std::size_t i = 0; i < CODES.size(); ++i) {
    SCOPED_TRACE(CODES[i]);
    EXPECT_EQ(periodFindings(c.reference, advanceReturn("2026", CODES[i])), expectedFor(c.outcomes[i]));
  }
}

// The last minute of June: the date counts, not the time of day.
const ptime LAST_MINUTE_OF_JUNE(date(2026, 6, 30), hours(23) + minutes(59));

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ReferenceDates, SameYearTest,
    ::testing::Values(
        //                                                        01..12          41..44
        SameYearCase{"January",     ptime(date(2026, 1, 15)),     "RFFFFFFFFFFF" "RFFF"},
        SameYearCase{"MidMay",      ptime(date(2026, 5, 15)),     "----RFFFFFFF" "-RFF"},
        SameYearCase{"EndOfJune",   LAST_MINUTE_OF_JUNE,          "-----RFFFFFF" "-RFF"},
        SameYearCase{"FirstOfJuly", ptime(date(2026, 7, 1)),      "------RFFFFF" "--RF"},
        SameYearCase{"December",    ptime(date(2026, 12, 1)),     "-----------R" "---R"}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

struct PeriodCase {
  const char* name;
  const char* year;
  const char* period;
  char outcome;
};

class OtherPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(OtherPeriodTest, AtMidMay) {
  const PeriodCase& c = GetParam();
  EXPECT_EQ(periodFindings(REFERENCE_TIME, advanceReturn(c.year, c.period)), expectedFor(c.outcome));
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherPeriodTest,
                         ::testing::Values(PeriodCase{"NextYearJanuary", "2027", "01", 'F'},
                                           // Only the future hint, although May is the running month.
                                           PeriodCase{"NextYearRunningMonth", "2027", "05", 'F'},
                                           PeriodCase{"NextYearFirstQuarter", "2027", "41", 'F'},
                                           PeriodCase{"LastYearRunningMonth", "2025", "05", '-'},
                                           PeriodCase{"LastYearDecember", "2025", "12", '-'},
                                           PeriodCase{"NoYear", nullptr, "06", '-'},
                                           PeriodCase{"NoPeriod", "2027", nullptr, '-'}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PeriodRules, WithoutTheAdvanceReturnNeitherHints) {
  EXPECT_EQ(periodFindings(REFERENCE_TIME, completeExtension()), std::vector<CopiedFinding>{});
}

// Values the formal check refuses leave the field not evaluable: neither
// rule hints.
struct RefusedCase {
  const char* name;
  const char* year;
  const char* period;
  std::string field;
  std::string formalKey;
};

class RefusedPeriodTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPeriodTest, GivesOnlyTheFormalFinding) {
  const RefusedCase& c = GetParam();
  EXPECT_TRUE(onlyFormalFinding(periodFindings(REFERENCE_TIME, advanceReturn(c.year, c.period)), c.formalKey, c.field));
}

INSTANTIATE_TEST_SUITE_P(
    Formal, RefusedPeriodTest,
    ::testing::Values(RefusedCase{"PeriodWithoutLeadingZero", "2026", "5", BOGEN + "/Zeitraum", "stringFalschesMuster"},
                      RefusedCase{"YearZeroOfAFuturePeriod", "0000", "06", BOGEN + "/Jahr", "datumFormatFalsch"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vimo_kamso_2026::testing
