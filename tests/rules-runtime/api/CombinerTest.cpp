// The aggregates over repeated fields and over values the caller holds, with
// the flags that say how exact they are.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/api/NumberOfDifferentValuesCombiner.hpp"
#include "rules-runtime/api/RuntimeController.hpp"
#include "tests/rules-runtime/api/TableFixture.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing;

// Checks aggregates over table rows by value and by exactness flags. Each table case fills a new
// fixture, calls one aggregate through the fixture's controller and compares the text that
// describe() makes of the result, so "4 GL" pins the value 4 and both flags at once. The cases
// vary the same few inputs: filled, empty and rejected rows, ranges that reach past the data, and
// a filter. Two plain tests at the end do without the fixture and hand values directly to the
// static aggregates and to a combiner.
const KeepAll KEEP_ALL;

using Fill = void (*)(TableFixture&);
// An aggregate of a front-end over the rule's state, described.
using Aggregate = std::string (*)(const RuntimeController&);

// One selector for rows 1 to last, wrapped in the list the aggregates take. A last above the
// number of filled rows is intended: with two rows filled, 6 also asks for rows 3 to 6.
std::vector<FieldSelector> rows(const std::string& name, int last = 3) { return {tableRows(name, 1, last)}; }
// The same rows 1 to 3 with a filter attached. The selector gets the address of KEEP_ALL, which
// has to outlive it and therefore sits at namespace scope.
std::vector<FieldSelector> filtered(const std::string& name) { return {tableRows(name, 1, 3, &KEEP_ALL)}; }

// One line of the tables below. The first function prepares the rows, the second computes and
// describes; both are plain function pointers, so the lambdas in the tables cannot capture
// anything.
struct AggregateCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
  // has to be unique within its instantiation. MaxWithEmptyRow can appear for numbers and for
  // dates because their prefixes differ.
  const char* name;
  Fill fill;
  Aggregate aggregate;
  // Value first, then a blank and the flags; without flags the text ends after the value.
  const char* expected;
};

// Lets googletest print the case by name instead of dumping the struct's bytes, which are mostly
// pointers.
void PrintTo(const AggregateCase& c, std::ostream* out) { *out << c.name; }

// Shared by the four instantiations below, which differ in their tables and not in the test body.
class AggregateTest : public ::testing::TestWithParam<AggregateCase> {};

TEST_P(AggregateTest, ValueAndFlags) {
  const AggregateCase& c = GetParam();
  // Built anew for each case, so that no case depends on the rows of another. The rows have to be
  // filled before the controller is asked for an aggregate.
  TableFixture fixture;
  c.fill(fixture);
  EXPECT_EQ(c.aggregate(fixture.controller()), c.expected);
}

// Numbers: flags G may be greater, L may be less, N not evaluable.
INSTANTIATE_TEST_SUITE_P(
    Numbers, AggregateTest,
    ::testing::Values(
        AggregateCase{"SumOfFilledRows",
                      [](TableFixture& f) {
                        // The baseline: three filled rows give 1 + 2 + 3 = 6, and nothing is in
                        // doubt, so no flag follows.
                        f.rows(table::NR, {"1", "2", "3"});
                      },
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), rows(table::NR))); }, "6"},
        // An empty row is a zero that only stands for a value: it counts as
        // missing and is not added.
        AggregateCase{"SumWithEmptyRow",
                      [](TableFixture& f) {
                        // 1 + 3 = 4. The missing value could be positive or negative, so the true
                        // sum may lie on either side: G and L.
                        f.rows(table::NR, {"1", "", "3"});
                      },
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), rows(table::NR))); }, "4 GL"},
        AggregateCase{"SumWithEmptyRowWithoutSign",
                      [](TableFixture& f) {
                        // The same rows in a field without a sign. A missing value could only
                        // raise the sum of 4, so L is absent.
                        f.rows(table::ANTEIL, {"1", "", "3"});
                      },
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), rows(table::ANTEIL))); },
                      "4 G"},
        // Nothing added: the sum may be less even though the field has no
        // sign.
        AggregateCase{"SumOfEmptyRows",
                      [](TableFixture& f) {
                        // Filling another column creates three rows whose summed field is empty.
                        // This differs from SumWithEmptyRowWithoutSign, where two values were
                        // added and only G was left.
                        f.rows(table::NAME, {"A", "B", "C"});
                      },
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), rows(table::ANTEIL))); },
                      "0 GL"},
        // Rows 3 to 6 lie beyond the data.
        AggregateCase{"SumOfRowsBeyondTheData",
                      [](TableFixture& f) {
                        // 1 + 2 = 3. Rows that do not exist are treated like empty ones: for a
                        // field without a sign the sum may only be greater.
                        f.rows(table::ANTEIL, {"1", "2"});
                      },
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), rows(table::ANTEIL, 6))); },
                      "3 G"},
        AggregateCase{"SignedSumOfRowsBeyondTheData",
                      [](TableFixture& f) {
                        // The same range over a signed field, so the rows beyond the data set both
                        // flags, just as an empty row does.
                        f.rows(table::NR, {"1", "2"});
                      },
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), rows(table::NR, 6))); },
                      "3 GL"},
        AggregateCase{"SumWithRejectedRow",
                      [](TableFixture& f) {
                        // A rejected row spoils the whole sum: the result is 0 with N, not the 4
                        // that the two good rows would give.
                        f.rows(table::NR, {"1", REJECTED, "3"});
                      },
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), rows(table::NR))); }, "0 N"},
        AggregateCase{"SumThroughFilter",
                      [](TableFixture& f) {
                        // The filter drops nothing, as the full sum of 6 shows, yet its mere
                        // presence makes the result inexact in both directions.
                        f.rows(table::NR, {"1", "2", "3"});
                      },
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), filtered(table::NR))); },
                      "6 GL"},
        // An exact zero is a value like any other.
        AggregateCase{"SumWithExactZero",
                      [](TableFixture& f) {
                        // 0 + 5 + 0 = 5 without flags. This separates an entered zero from an
                        // empty row, which would have set G and L.
                        f.rows(table::NR, {"0", "5", "0"});
                      },
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), rows(table::NR))); }, "5"},
        AggregateCase{"MinWithExactZero",
                      [](TableFixture& f) {
                        // The entered zero takes part and wins against 5 and 7; if it were taken
                        // for a missing value, the result would be 5.
                        f.rows(table::NR, {"5", "0", "7"});
                      },
                      [](const RuntimeController& c) { return describe(c.minNumber(ruleState(), rows(table::NR))); },
                      "0"},
        AggregateCase{"MaxWithEmptyRow",
                      [](TableFixture& f) {
                        // The maximum of 3 and -4 is 3. A missing value could only push a maximum
                        // up, so G stands alone.
                        f.rows(table::NR, {"3", "", "-4"});
                      },
                      [](const RuntimeController& c) { return describe(c.maxNumber(ruleState(), rows(table::NR))); },
                      "3 G"},
        AggregateCase{"MinWithEmptyRow",
                      [](TableFixture& f) {
                        // The mirror image: a missing value could only lower a minimum, hence L.
                        // The result 3 also proves that the empty row is not folded in as a zero,
                        // which would have won.
                        f.rows(table::NR, {"3", "", "4"});
                      },
                      [](const RuntimeController& c) { return describe(c.minNumber(ruleState(), rows(table::NR))); },
                      "3 L"},
        AggregateCase{
            "MaxThroughFilter",
            [](TableFixture& f) {
              // Both flags come back, where an empty row alone gives a maximum only G. Here too
              // the filter marks the result in both directions.
              f.rows(table::NR, {"3", "4"});
            },
            [](const RuntimeController& c) { return describe(c.maxNumber(ruleState(), filtered(table::NR))); }, "4 GL"},
        AggregateCase{"FirstAfterEmptyRow",
                      [](TableFixture& f) {
                        // The empty row is passed over and 7 from row 2 is taken, but the skipped
                        // row leaves its mark as L.
                        f.rows(table::NR, {"", "7", "8"});
                      },
                      [](const RuntimeController& c) { return describe(c.firstNumber(ruleState(), rows(table::NR))); },
                      "7 L"},
        AggregateCase{"FirstBeforeEmptyRow",
                      [](TableFixture& f) {
                        // The value comes from row 1, so the empty row behind it changes nothing
                        // and no flag is set. Compare FirstAfterEmptyRow, where the gap lies in
                        // front.
                        f.rows(table::NR, {"7", "", "8"});
                      },
                      [](const RuntimeController& c) { return describe(c.firstNumber(ruleState(), rows(table::NR))); },
                      "7"},
        AggregateCase{
            "FirstIsExactZero",
            [](TableFixture& f) {
              // The range ends at row 2 to match the data. The entered zero is accepted as the
              // first value and not skipped in favour of 7.
              f.rows(table::NR, {"0", "7"});
            },
            [](const RuntimeController& c) { return describe(c.firstNumber(ruleState(), rows(table::NR, 2))); }, "0"},
        // Row 3 lies beyond the data: the narrowing marks even the first value.
        AggregateCase{"FirstWithRowBeyondTheData",
                      [](TableFixture& f) {
                        // The same data as in FirstIsExactZero; only the default range of three
                        // rows turns "0" into "0 L".
                        f.rows(table::NR, {"0", "7"});
                      },
                      [](const RuntimeController& c) { return describe(c.firstNumber(ruleState(), rows(table::NR))); },
                      "0 L"},
        AggregateCase{
            "FirstThroughFilter",
            [](TableFixture& f) {
              // The rows of FirstBeforeEmptyRow, which gives a plain 7 there. The filter is the
              // only difference, so both flags stem from it.
              f.rows(table::NR, {"7", "", "8"});
            },
            [](const RuntimeController& c) { return describe(c.firstNumber(ruleState(), filtered(table::NR))); },
            "7 GL"},
        AggregateCase{"FirstOfRejectedRow",
                      [](TableFixture& f) {
                        // The rejected row lies behind the first value and still counts: 7 is
                        // given up for 0 with N. Stopping at the first hit would therefore change
                        // the result.
                        f.rows(table::NR, {"7", REJECTED, "8"});
                      },
                      [](const RuntimeController& c) { return describe(c.firstNumber(ruleState(), rows(table::NR))); },
                      "0 N"}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Counts, AggregateTest,
    ::testing::Values(AggregateCase{"NumbersByValue",
                                    [](TableFixture& f) {
                                      // "1.0" and "1" are the same number, so three rows hold two
                                      // different values. Comparing the entered texts would give
                                      // 3.
                                      f.rows(table::NR, {"1.0", "1", "2"});
                                    },
                                    [](const RuntimeController& c) {
                                      return describe(c.countDifferentNumbers(ruleState(), rows(table::NR)));
                                    },
                                    "2"},
                      AggregateCase{"NumbersWithEmptyRow",
                                    [](TableFixture& f) {
                                      // Both filled rows hold 1, so the count is 1, and the empty
                                      // row is not a value of its own. If filled, it could add a
                                      // value but never take one away, hence G without L.
                                      f.rows(table::NR, {"1", "", "1"});
                                    },
                                    [](const RuntimeController& c) {
                                      return describe(c.countDifferentNumbers(ruleState(), rows(table::NR)));
                                    },
                                    "1 G"},
                      AggregateCase{"NumbersWithRejectedRow",
                                    [](TableFixture& f) {
                                      // As with sums, one rejected row makes the count unusable;
                                      // the 2 that the good rows would give is not reported.
                                      f.rows(table::NR, {"1", REJECTED, "2"});
                                    },
                                    [](const RuntimeController& c) {
                                      return describe(c.countDifferentNumbers(ruleState(), rows(table::NR)));
                                    },
                                    "0 N"},
                      AggregateCase{"Texts",
                                    [](TableFixture& f) {
                                      // The repeated "A" counts once, which leaves A and B.
                                      f.rows(table::NAME, {"A", "A", "B"});
                                    },
                                    [](const RuntimeController& c) {
                                      return describe(c.countDifferentStrings(ruleState(), rows(table::NAME)));
                                    },
                                    "2"},
                      AggregateCase{"TextsThroughFilter",
                                    [](TableFixture& f) {
                                      // The rows of the case before, again counted as 2. The
                                      // filter adds L as well, which a missing row alone does not
                                      // do for a count.
                                      f.rows(table::NAME, {"A", "A", "B"});
                                    },
                                    [](const RuntimeController& c) {
                                      return describe(c.countDifferentStrings(ruleState(), filtered(table::NAME)));
                                    },
                                    "2 GL"},
                      AggregateCase{"Dates",
                                    [](TableFixture& f) {
                                      // 1 March appears twice and 15 January once, so two
                                      // different dates remain.
                                      f.rows(table::TAG, {"20260301", "20260301", "20260115"});
                                    },
                                    [](const RuntimeController& c) {
                                      return describe(c.countDifferentDates(ruleState(), rows(table::TAG)));
                                    },
                                    "2"},
                      AggregateCase{"DatesOfRowsBeyondTheData",
                                    [](TableFixture& f) { f.rows(table::TAG, {"20260301"}); },
                                    [](const RuntimeController& c) {
                                      // One row is filled and the range runs to 6. Rows 2 to 6
                                      // could still hold other dates, so the count of 1 may be
                                      // greater.
                                      return describe(c.countDifferentDates(ruleState(), rows(table::TAG, 6)));
                                    },
                                    "1 G"}),
    [](const auto& test) { return std::string(test.param.name); });

// Dates, ranges and texts: flags E empty, N not evaluable.
INSTANTIATE_TEST_SUITE_P(
    DatesAndTexts, AggregateTest,
    ::testing::Values(
        AggregateCase{"MaxOfFilledRows",
                      [](TableFixture& f) {
                        // The range ends at row 2, where the data ends; the default of three rows
                        // would reach past it and bring in the E flag.
                        f.rows(table::TAG, {"20260115", "20260301"});
                      },
                      [](const RuntimeController& c) { return describe(c.maxDate(ruleState(), rows(table::TAG, 2))); },
                      "2026-03-01"},
        AggregateCase{"MaxWithEmptyRow",
                      [](TableFixture& f) {
                        // The later of the two dates wins. Dates have no G or L, so the gap is
                        // reported as E whichever way it could shift the result.
                        f.rows(table::TAG, {"20260301", "", "20260115"});
                      },
                      [](const RuntimeController& c) { return describe(c.maxDate(ruleState(), rows(table::TAG))); },
                      "2026-03-01 E"},
        AggregateCase{"MinWithEmptyRow",
                      [](TableFixture& f) {
                        // The rows of the maximum above. The minimum picks 15 January and carries
                        // the same E, since the flag does not depend on the direction.
                        f.rows(table::TAG, {"20260301", "", "20260115"});
                      },
                      [](const RuntimeController& c) { return describe(c.minDate(ruleState(), rows(table::TAG))); },
                      "2026-01-15 E"},
        AggregateCase{"MinOfRowsBeyondTheData",
                      [](TableFixture& f) {
                        // Rows 3 to 6 do not exist and lead to the same E as an empty row inside
                        // the data.
                        f.rows(table::TAG, {"20260301", "20260115"});
                      },
                      [](const RuntimeController& c) { return describe(c.minDate(ruleState(), rows(table::TAG, 6))); },
                      "2026-01-15 E"},
        AggregateCase{"MaxThroughFilter", [](TableFixture& f) { f.rows(table::TAG, {"20260301"}); },
                      [](const RuntimeController& c) { return describe(c.maxDate(ruleState(), filtered(table::TAG))); },
                      "2026-03-01 E"},
        AggregateCase{"MaxWithRejectedRow",
                      [](TableFixture& f) {
                        // Neither good date survives the rejected row: the result holds no date at
                        // all, where a spoiled number falls back to 0.
                        f.rows(table::TAG, {"20260301", REJECTED, "20260115"});
                      },
                      [](const RuntimeController& c) { return describe(c.maxDate(ruleState(), rows(table::TAG))); },
                      "none N"},
        AggregateCase{"FirstAfterEmptyRow",
                      [](TableFixture& f) {
                        // Row 2 supplies the date, and the empty row passed on the way to it is
                        // reported as E.
                        f.rows(table::TAG, {"", "20260301"});
                      },
                      [](const RuntimeController& c) { return describe(c.firstDate(ruleState(), rows(table::TAG))); },
                      "2026-03-01 E"},
        AggregateCase{"FirstBeforeEmptyRow",
                      [](TableFixture& f) {
                        // Nothing after the first date matters. Row 3 lies beyond the data here as
                        // well but sets no flag, unlike in FirstWithRowBeyondTheData, where
                        // firstNumber returns "0 L".
                        f.rows(table::TAG, {"20260301", ""});
                      },
                      [](const RuntimeController& c) { return describe(c.firstDate(ruleState(), rows(table::TAG))); },
                      "2026-03-01"},
        // The walk stops at the rejected row before any date is taken.
        AggregateCase{"FirstAfterRejectedRow",
                      [](TableFixture& f) {
                        // A rejected row is not skipped like an empty one, so the good date in row
                        // 2 is never reached.
                        f.rows(table::TAG, {REJECTED, "20260301"});
                      },
                      [](const RuntimeController& c) { return describe(c.firstDate(ruleState(), rows(table::TAG))); },
                      "none N"},
        AggregateCase{
            "FirstOfNoDateWithRowsBeyondTheData", [](TableFixture& f) { f.rows(table::NAME, {"A"}); },
            [](const RuntimeController& c) { return describe(c.firstDate(ruleState(), rows(table::TAG, 6))); },
            "none E"},
        AggregateCase{
            "FirstRangeAfterEmptyRow",
            [](TableFixture& f) {
              // The range in row 2 comes back with both of its ends, and the empty row before it
              // sets E, just as for a single date.
              f.rows(table::PERIODE, {"", "20260101-20260131"});
            },
            [](const RuntimeController& c) { return describe(c.firstDateRange(ruleState(), rows(table::PERIODE))); },
            "2026-01-01..2026-01-31 E"},
        AggregateCase{"FirstRangeThroughFilter", [](TableFixture& f) { f.rows(table::PERIODE, {"20260101-20260131"}); },
                      [](const RuntimeController& c) {
                        // Row 1 holds a complete range, yet the filter marks the result. For dates
                        // and ranges that mark is E, where numbers get G and L.
                        return describe(c.firstDateRange(ruleState(), filtered(table::PERIODE)));
                      },
                      "2026-01-01..2026-01-31 E"},
        AggregateCase{
            "FirstTextSkipsEmptyRows",
            [](TableFixture& f) {
              // Row 2 supplies the text. In contrast to the first date, the empty row passed over
              // leaves no E behind.
              f.rows(table::NAME, {"", "X", "Y"});
            },
            [](const RuntimeController& c) { return describe(c.firstString(ruleState(), rows(table::NAME))); }, "'X'"},
        // The first text ignores filters.
        AggregateCase{
            "FirstTextThroughFilter",
            [](TableFixture& f) {
              // Neither the empty row nor the filter shows in the result, while the same filter
              // marks a first number or a first range.
              f.rows(table::NAME, {"", "X"});
            },
            [](const RuntimeController& c) { return describe(c.firstString(ruleState(), filtered(table::NAME))); },
            "'X'"},
        AggregateCase{
            "FirstTextOfEmptyRows", [](TableFixture& f) { f.rows(table::NR, {"1"}); },
            [](const RuntimeController& c) { return describe(c.firstString(ruleState(), rows(table::NAME))); }, "'' E"},
        AggregateCase{
            "FirstTextWithRejectedRow",
            [](TableFixture& f) {
              // The rejected row comes after the text and still voids it: the answer is an empty
              // text with N, not 'X'.
              f.rows(table::NAME, {"X", REJECTED, "Y"});
            },
            [](const RuntimeController& c) { return describe(c.firstString(ruleState(), rows(table::NAME))); },
            "'' N"}),
    [](const auto& test) { return std::string(test.param.name); });

// Without selectors every aggregate is its combiner's fresh result.
INSTANTIATE_TEST_SUITE_P(
    EmptyList, AggregateTest,
    ::testing::Values(
        AggregateCase{"FirstDate", [](TableFixture&) {},
                      [](const RuntimeController& c) { return describe(c.firstDate(ruleState(), {})); }, "none"},
        AggregateCase{"FirstDateRange", [](TableFixture&) {},
                      [](const RuntimeController& c) { return describe(c.firstDateRange(ruleState(), {})); },
                      "none..none"},
        AggregateCase{"FirstString", [](TableFixture&) {},
                      [](const RuntimeController& c) { return describe(c.firstString(ruleState(), {})); }, "'' E"},
        AggregateCase{"MaxDate", [](TableFixture&) {},
                      [](const RuntimeController& c) { return describe(c.maxDate(ruleState(), {})); }, "none"},
        AggregateCase{"MinNumber", [](TableFixture&) {},
                      [](const RuntimeController& c) { return describe(c.minNumber(ruleState(), {})); }, "0"},
        AggregateCase{"Sum", [](TableFixture&) {},
                      [](const RuntimeController& c) { return describe(c.sum(ruleState(), {})); }, "0"},
        AggregateCase{"CountDifferentStrings", [](TableFixture&) {},
                      [](const RuntimeController& c) { return describe(c.countDifferentStrings(ruleState(), {})); },
                      "0"}),
    [](const auto& test) { return std::string(test.param.name); });

// Uses the static aggregates, which take finished values in place of selectors and need neither a
// controller nor a rule state. Missing rows play no part here, so each flag in a result stems from
// one of the given values.
TEST(AggregateOfValues, FoldsTheGivenValuesWithTheirOwnFlags) {
  const ZYMDate march(day(2026, 3, 1), false, false);
  // The first of the two switches makes this date carry the E flag; March, with both switches off,
  // carries none.
  const ZYMDate january(day(2026, 1, 15), true, false);
  // March wins, but the E of the losing January passes into the result. An inexact input marks the
  // outcome even when it does not supply the value.
  EXPECT_EQ(describe(RuntimeController::maxOfDates({january, march})), "2026-03-01 E");
  // The arguments come in the other order than above. January wins this time and brings its own E.
  EXPECT_EQ(describe(RuntimeController::minOfDates({march, january})), "2026-01-15 E");
  EXPECT_EQ(describe(RuntimeController::maxOfDates({})), "none");
  // The zero is flagged as possibly greater and possibly less. The maximum 5 takes over only G and
  // the minimum -2 only L, because a shift of the zero the other way could not alter that result.
  const std::set<ZYMRationalNumber> numbers{ZYMRationalNumber("-2"), flaggedNumber("0", "GLV"), ZYMRationalNumber("5")};
  // A flagged zero given by the caller is folded, not counted as missing.
  EXPECT_EQ(describe(RuntimeController::maxOfNumbers(numbers)), "5 G");
  EXPECT_EQ(describe(RuntimeController::minOfNumbers(numbers)), "-2 L");
  // Without values a number falls back to 0 with no flag, whereas the date aggregate above has
  // "none" for that case.
  EXPECT_EQ(describe(RuntimeController::minOfNumbers({})), "0");
}

// Feeds the combiner by hand through add() and reads it with result(), to reach inputs that the
// row cases do not produce: equal days with different flags, and NaN.
TEST(NumberOfDifferentValuesCombiner, DatesDifferInFlagsNumbersNaNIsNotCounted) {
  NumberOfDifferentValuesCombiner<ZYMDate> dates;
  dates.add(ZYMDate(day(2026, 3, 1), false, false), nullptr, true);
  dates.add(ZYMDate(day(2026, 3, 1), true, false), nullptr, true);
  // Both entries are 1 March 2026 and differ only in the first switch, yet they count as two.
  // Dates are told apart by flags as well as by day.
  EXPECT_EQ(describe(dates.result(false)), "2 GL");

  NumberOfDifferentValuesCombiner<ZYMRationalNumber> numbers;
  numbers.add(ZYMRationalNumber("4"), nullptr, true);
  numbers.add(ZYMRationalNumber::NAN_VALUE, nullptr, true);
  numbers.add(ZYMRationalNumber("5"), nullptr, true);
  // 4 and 5 make the count 2. The NaN between them neither counts as a third value nor voids the
  // result, which stays free of N.
  EXPECT_EQ(describe(numbers.result(false)), "2 G");
}

}  // namespace
}  // namespace kelbonrules_54_0
