/*
 * Pins down how the static comparison and predicate functions of RuntimeController turn an
 * operator code, operands and their flags into true, false or unknown. In the table-driven suites
 * a row flows through GetParam() into several forms of the same function, and each form must give
 * the row's one expected result. Separate tests cover the codes and patterns that throw, since a
 * row can only hold a result. No controller object is created; the operands are constants or
 * values built in place, and the single-value table keeps pointers to them.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/api/RuntimeController.hpp"
#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace vergleichsoperator;
using RC = RuntimeController;

// The two booleans after the time point are the empty flag and the not-evaluable flag. The last
// two constants share the day of EARLY, so a result that differs from EARLY's comes from the flag
// alone.
const ZYMDate EARLY(day(2026, 1, 1), false, false);
const ZYMDate LATE(day(2026, 6, 30), false, false);
const ZYMDate EARLY_EMPTY(day(2026, 1, 1), true, false);
const ZYMDate EARLY_NOT_EVALUABLE(day(2026, 1, 1), false, true);

struct DateCase {
  // Becomes the test name through the lambda of the suite, so it must be unique within the table
  // and consist of letters and digits.
  const char* name;
  Vergleichsoperator op;
  // Left operand; b is the right one. GROESSER with LATE and EARLY therefore asks whether June 30
  // is after January 1.
  ZYMDate a;
  ZYMDate b;
  ValidationResult expected;
};

class CompareDatesTest : public ::testing::TestWithParam<DateCase> {};

// The slot form takes the operator by pointer and must both return the result and leave it in the
// slot.
TEST_P(CompareDatesTest, CombinesTheComparisonWithTheFlags) {
  const DateCase& c = GetParam();
  EXPECT_EQ(RC::compareDates(c.op, c.a, c.b), c.expected);
  ValidationResult slot = -1;
  EXPECT_EQ(RC::compareDates(slot, &c.op, c.a, c.b), c.expected);
  EXPECT_EQ(slot, c.expected);
}

// Flags are weighed after the comparison. EARLY_EMPTY equals EARLY by day, so GLEICH holds and the
// empty flag lowers true to unknown. EARLY_EMPTY is not greater than LATE, so GROESSER is already
// false and stays false. A not-evaluable operand gives false even for equal days, and a missing
// time point fails even UNGLEICH.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, CompareDatesTest,
    ::testing::Values(DateCase{"GreaterFails", GROESSER, EARLY, LATE, VALIDATION_FALSE},
                      DateCase{"GreaterHolds", GROESSER, LATE, EARLY, VALIDATION_TRUE},
                      DateCase{"NotEqualHolds", UNGLEICH, EARLY, LATE, VALIDATION_TRUE},
                      DateCase{"NotEqualFails", UNGLEICH, EARLY, EARLY, VALIDATION_FALSE},
                      DateCase{"LessHolds", KLEINER, EARLY, LATE, VALIDATION_TRUE},
                      DateCase{"EqualHolds", GLEICH, EARLY, EARLY, VALIDATION_TRUE},
                      DateCase{"AtLeastEqual", GROESSER_GLEICH, EARLY, EARLY, VALIDATION_TRUE},
                      DateCase{"AtMostFails", KLEINER_GLEICH, LATE, EARLY, VALIDATION_FALSE},
                      DateCase{"EmptyOperandMakesItUndetermined", GLEICH, EARLY_EMPTY, EARLY, VALIDATION_UNKNOWN},
                      DateCase{"EmptyOperandCannotSaveAFailure", GROESSER, EARLY_EMPTY, LATE, VALIDATION_FALSE},
                      DateCase{"NotEvaluableOperandFails", GLEICH, EARLY, EARLY_NOT_EVALUABLE, VALIDATION_FALSE},
                      DateCase{"MissingTimePointFailsEveryCode", UNGLEICH, ZYMDate::INVALID, EARLY, VALIDATION_FALSE},
                      DateCase{"EmptyDateWithoutTimePointFails", KLEINER_GLEICH, ZYMDate::EMPTY, EARLY,
                               VALIDATION_FALSE}),
    [](const auto& test) { return std::string(test.param.name); });

// The operand alone would give false, as the GLEICH row above shows. The exception proves that the
// code is checked before the flags.
TEST(CompareDatesCodes, ToleranceCodesAreRefusedEvenForANotEvaluableOperand) {
  for (const Vergleichsoperator op : {TOLERANZ_10, TOLERANZ_5, TOLERANZ_2, TOLERANZ_1}) {
    EXPECT_THROW(RC::compareDates(op, EARLY_NOT_EVALUABLE, EARLY), std::runtime_error) << op;
  }
}

TEST(CompareRanges, OnlyEqualityCodesWithTheFlagsOfTheRanges) {
  const ZYMDateRange year(day(2026, 1, 1), day(2026, 12, 31), false, false);
  const ZYMDateRange half(day(2026, 1, 1), day(2026, 6, 30), false, false);
  // Same bounds as year, with just the empty flag added.
  const ZYMDateRange yearEmpty(day(2026, 1, 1), day(2026, 12, 31), true, false);
  EXPECT_EQ(RC::compareRanges(GLEICH, year, year), VALIDATION_TRUE);
  EXPECT_EQ(RC::compareRanges(UNGLEICH, year, half), VALIDATION_TRUE);
  EXPECT_EQ(RC::compareRanges(GLEICH, year, half), VALIDATION_FALSE);
  // The bounds differ, so UNGLEICH holds, and the empty flag turns that into unknown; a
  // not-evaluable range gives false instead.
  EXPECT_EQ(RC::compareRanges(UNGLEICH, yearEmpty, half), VALIDATION_UNKNOWN);
  EXPECT_EQ(RC::compareRanges(UNGLEICH, ZYMDateRange::NOT_EVALUABLE, half), VALIDATION_FALSE);
  EXPECT_THROW(RC::compareRanges(KLEINER, year, half), std::runtime_error);
}

struct TextCase {
  const char* name;
  Vergleichsoperator op;
  // Carries the flags, while b is bare text; the test wraps b where a form wants two flagged
  // strings.
  ZYMString a;
  std::string b;
  ValidationResult expected;
};

class CompareStringTest : public ::testing::TestWithParam<TextCase> {};

// compareString and compareStringValues read the flags of the ZYMString,
// compareTextWithString of its right operand; compareTexts only the texts.
TEST_P(CompareStringTest, EveryFormAgrees) {
  const TextCase& c = GetParam();
  ValidationResult slot = -1;
  EXPECT_EQ(RC::compareString(slot, &c.op, c.a, c.b), c.expected);
  EXPECT_EQ(slot, c.expected);
  // Operands change places here: the bare text is on the left. The expected result can stay the
  // same because equality and inequality are symmetric.
  EXPECT_EQ(RC::compareTextWithString(c.op, c.b, c.a), c.expected);
  // Both flags stay clear even when b is "", so the EmptyLiteralFails row shows that missing text
  // fails without an empty flag.
  EXPECT_EQ(RC::compareStringValues(c.op, c.a, ZYMString(std::string(c.b), false, false)), c.expected);
}

// Unlike dates, an empty string operand gives false and not unknown, for GLEICH and UNGLEICH
// alike. Even ZYMString::EMPTY against "" is not equal. Text is never read as a number: "1" and
// "01" differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareStringTest,
    ::testing::Values(TextCase{"EqualHolds", GLEICH, ZYMString("01", false, false), "01", VALIDATION_TRUE},
                      TextCase{"EqualIsByteWise", GLEICH, ZYMString("1", false, false), "01", VALIDATION_FALSE},
                      TextCase{"NotEqualHolds", UNGLEICH, ZYMString("41", false, false), "42", VALIDATION_TRUE},
                      TextCase{"EmptyFieldFailsEquality", GLEICH, ZYMString::EMPTY, "", VALIDATION_FALSE},
                      TextCase{"EmptyFieldFailsInequality", UNGLEICH, ZYMString::EMPTY, "x", VALIDATION_FALSE},
                      TextCase{"RejectedFieldFails", UNGLEICH, ZYMString::NOT_EVALUABLE, "x", VALIDATION_FALSE},
                      TextCase{"EmptyLiteralFails", UNGLEICH, ZYMString("x", false, false), "", VALIDATION_FALSE},
                      // The emptiness test comes first: no operator error.
                      TextCase{"EmptyFieldBeforeBadCode", GROESSER, ZYMString::EMPTY, "x", VALIDATION_FALSE}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CompareStringCodes, OrderingAndToleranceCodesAreFaultsOfTheGeneratedRule) {
  // Must be non-empty: an empty field would return false before the operator is looked at, and
  // nothing would be thrown.
  const ZYMString text("x", false, false);
  try {
    RC::compareString(GROESSER_GLEICH, text, "y");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    // Compares the whole message, so a change in its wording has to be made here too.
    EXPECT_STREQ(e.what(),
                 "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
  }
  EXPECT_THROW(RC::compareString(TOLERANZ_2, text, "y"), std::runtime_error);
  EXPECT_THROW(RC::compareTexts(7, "x", "y"), std::runtime_error);
}

TEST(MatchesPattern, CodeTwelveAsksForNoMatchAndAnEmptyFieldNeverPasses) {
  const ZYMString digits("12345", false, false);
  EXPECT_EQ(RC::matchesPattern(GLEICH, digits, "[0-9]+"), VALIDATION_TRUE);
  EXPECT_EQ(RC::matchesPattern(GLEICH, digits, "[0-9]{3}"), VALIDATION_FALSE);  // the whole text must match
  // Reverses the answer for a filled field: the digits match, so the result is false.
  EXPECT_EQ(RC::matchesPattern(RC::MUST_NOT_MATCH, digits, "[0-9]+"), VALIDATION_FALSE);
  EXPECT_EQ(RC::matchesPattern(RC::MUST_NOT_MATCH, digits, "[a-z]+"), VALIDATION_TRUE);
  // The pattern would accept an empty text, so the false comes from the empty field and not from
  // the match. The next check shows that reversing the code does not help either.
  EXPECT_EQ(RC::matchesPattern(GLEICH, ZYMString::EMPTY, ".*"), VALIDATION_FALSE);
  EXPECT_EQ(RC::matchesPattern(RC::MUST_NOT_MATCH, ZYMString::EMPTY, "[a-z]+"), VALIDATION_FALSE);
  // An unclosed group is no valid pattern and surfaces as an exception, not as a failed match.
  EXPECT_THROW(RC::matchesPattern(GLEICH, digits, "("), std::runtime_error);
}

struct ValueCase {
  const char* name;
  // Points to the common base, so one table can hold strings, numbers and dates. The row owns
  // nothing; the value must outlive the test run.
  const ZYMValue* value;
  ValidationResult filled;
  ValidationResult empty;
};

const ZYMString TEXT("a", false, false);
// Despite its name it has no flag set, just no text. That makes it definitely empty, whereas
// ZYMString::EMPTY gives unknown.
const ZYMString EMPTY_FLAG_ONLY("", false, false);
const ZYMRationalNumber NUMBER(5, false, false, false, false);
// Differs from NUMBER in a single flag, the one for "may be greater".
const ZYMRationalNumber MAY_BE_GREATER(5, false, true, false, false);
const ZYMRationalNumber NOT_EVALUABLE_NUMBER = ZYMRationalNumber::NOT_EVALUABLE;

class SingleValueTest : public ::testing::TestWithParam<ValueCase> {};

// The two predicates are not opposites, so each has its own expectation: a not-evaluable value is
// neither filled nor empty.
TEST_P(SingleValueTest, FilledAndEmpty) {
  EXPECT_EQ(RC::isFilledValue(*GetParam().value), GetParam().filled);
  EXPECT_EQ(RC::isEmptyValue(*GetParam().value), GetParam().empty);
}

// The empty constants answer unknown to the emptiness question, but ZYMDate::INVALID, which has
// neither time point nor flag, answers true.
INSTANTIATE_TEST_SUITE_P(
    Statuses, SingleValueTest,
    ::testing::Values(ValueCase{"Text", &TEXT, VALIDATION_TRUE, VALIDATION_FALSE},
                      ValueCase{"EmptyString", &ZYMString::EMPTY, VALIDATION_FALSE, VALIDATION_UNKNOWN},
                      ValueCase{"NoTextNoFlag", &EMPTY_FLAG_ONLY, VALIDATION_FALSE, VALIDATION_TRUE},
                      ValueCase{"NotEvaluableString", &ZYMString::NOT_EVALUABLE, VALIDATION_FALSE, VALIDATION_FALSE},
                      ValueCase{"Number", &NUMBER, VALIDATION_TRUE, VALIDATION_FALSE},
                      // A number that may be greater has a value but is flagged empty.
                      ValueCase{"NumberMayBeGreater", &MAY_BE_GREATER, VALIDATION_FALSE, VALIDATION_FALSE},
                      ValueCase{"EmptyNumber", &ZYMRationalNumber::EMPTY, VALIDATION_FALSE, VALIDATION_UNKNOWN},
                      ValueCase{"NotEvaluableNumber", &NOT_EVALUABLE_NUMBER, VALIDATION_FALSE, VALIDATION_FALSE},
                      ValueCase{"Date", &EARLY, VALIDATION_TRUE, VALIDATION_FALSE},
                      ValueCase{"EmptyDate", &ZYMDate::EMPTY, VALIDATION_FALSE, VALIDATION_UNKNOWN},
                      ValueCase{"InvalidDate", &ZYMDate::INVALID, VALIDATION_FALSE, VALIDATION_TRUE}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelbonrules_54_0
