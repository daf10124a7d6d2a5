// Dates and date ranges of fields, their comparisons, the category test and
// the predefined-type tests over the store.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/api/RuntimeController.hpp"
#include "tests/rules-runtime/api/ControllerFixture.hpp"
#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing;
using namespace vergleichsoperator;

struct DateCase {
  const char* name;
  std::string field;
  Data data;
  // Text as it lies in the store; rows without a filled value leave it "".
  const char* stored;
  ZYMDate expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DateCase. Failures then show the row name instead of the raw bytes of the struct.
void PrintTo(const DateCase& c, std::ostream* out) { *out << c.name; }

class GetDateTest : public ::testing::TestWithParam<DateCase> {};

// Each row gets a fresh fixture, so no stored value leaks into the next one.
TEST_P(GetDateTest, TimePointAndFlags) {
  const DateCase& c = GetParam();
  ControllerFixture fixture;
  put(fixture, c.field, c.data, c.stored);
  // Starts as a date that the filled and absent rows do not expect, so for them the last check
  // fails unless getDate writes the slot.
  ZYMDate slot = ZYMDate::NOT_EVALUABLE;
  EXPECT_EQ(fixture.controller().getDate(slot, ruleState(), fieldSelector(c.field)), c.expected);
  EXPECT_EQ(slot, c.expected);
}

// Zero parts count as unknown, not as errors: day 00 in "20260500" becomes May 1, but year 0000
// leaves nothing to evaluate although month and day are given. The last row stores the same text
// as the first; it is invalid because of the field's format, not because of its content.
INSTANTIATE_TEST_SUITE_P(
    Statuses, GetDateTest,
    ::testing::Values(
        DateCase{"Filled", form::DATUM, Data::FILLED, "20260515", ZYMDate(day(2026, 5, 15), false, false)},
        DateCase{"Absent", form::DATUM, Data::ABSENT, "", ZYMDate::EMPTY},
        DateCase{"Rejected", form::DATUM, Data::REJECTED, "", ZYMDate::NOT_EVALUABLE},
        DateCase{"DoesNotParse", form::DATUM, Data::FILLED, "2026xx15", ZYMDate::INVALID},
        DateCase{"UnknownDayIsTheFirst", form::BEGINN, Data::FILLED, "20260500",
                 ZYMDate(day(2026, 5, 1), false, false)},
        DateCase{"UnknownYearIsNotEvaluable", form::BEGINN, Data::FILLED, "00000515", ZYMDate::NOT_EVALUABLE},
        DateCase{"NoDateFormat", form::UMSATZ_0, Data::FILLED, "20260515", ZYMDate::INVALID}),
    [](const auto& test) { return std::string(test.param.name); });

// Reads two different kinds of unusable date, an invalid one from DATUM and a not-evaluable one
// from BEGINN, and expects the same answer for both.
TEST(CompareDates, AFieldThatDoesNotParseOrHasNoYearFailsEveryCode) {
  ControllerFixture fixture;
  fixture.value(form::DATUM, {1, 1, 1, 1}, "2026xx15");
  fixture.value(form::BEGINN, {1, 1, 1, 1}, "00000515");
  const RuntimeController& controller = fixture.controller();
  const ZYMDate day15(day(2026, 5, 15), false, false);
  for (const std::string& field : {form::DATUM, form::BEGINN}) {
    const ZYMDate read = controller.getDate(ruleState(), fieldSelector(field));
    // UNGLEICH and KLEINER_GLEICH are among the codes, so no choice of operator lets an unusable
    // date pass.
    for (const Vergleichsoperator op : {GROESSER, UNGLEICH, KLEINER, GLEICH, GROESSER_GLEICH, KLEINER_GLEICH}) {
      EXPECT_EQ(RuntimeController::compareDates(op, read, day15), VALIDATION_FALSE) << field << " " << op;
    }
  }
}

TEST(DateRanges, TheRangeOfAFieldAndItsBounds) {
  ControllerFixture fixture;
  fixture.value(form::ZEITRAUM, {1, 1, 1, 1}, "20260101-20260331");
  // Another occurrence of the same field, so filled, rejected and absent ranges can be read from
  // one store.
  fixture.reject(form::ZEITRAUM, {2, 1, 1, 1});
  const RuntimeController& controller = fixture.controller();
  // Names one occurrence directly, so the calls below need no rule state.
  const RtInternalIdentifier range(std::string(form::ZEITRAUM), {1, 1, 1, 1}, -2);
  EXPECT_EQ(controller.getDateRange(ruleState(), fieldSelector(form::ZEITRAUM)),
            ZYMDateRange(day(2026, 1, 1), day(2026, 3, 31), false, false));
  EXPECT_EQ(controller.rangeStart(range), ZYMDate(day(2026, 1, 1), false, false));
  EXPECT_EQ(controller.rangeEnd(range), ZYMDate(day(2026, 3, 31), false, false));

  // Nothing is stored under these indices. Absence yields the EMPTY constants for the range and
  // for its bound, without an exception.
  const RtInternalIdentifier absent(std::string(form::ZEITRAUM), {1, 1, 1, 2}, -2);
  EXPECT_EQ(controller.getDateRange(absent), ZYMDateRange::EMPTY);
  EXPECT_EQ(controller.rangeEnd(absent), ZYMDate::EMPTY);
  const RtInternalIdentifier rejected(std::string(form::ZEITRAUM), {2, 1, 1, 1}, -2);
  // A rejected occurrence stays distinguishable from an absent one, and rangeStart passes that
  // status on to the single date.
  EXPECT_EQ(controller.getDateRange(rejected), ZYMDateRange::NOT_EVALUABLE);
  EXPECT_EQ(controller.rangeStart(rejected), ZYMDate::NOT_EVALUABLE);
  // A date field is no range.
  const RtInternalIdentifier date(std::string(form::DATUM), {1, 1, 1, 1}, -2);
  EXPECT_EQ(controller.getDateRange(date), ZYMDateRange::INVALID);
}

TEST(DateRanges, ABoundThatDoesNotParseIsAnErrorOfTheRule) {
  ControllerFixture fixture;
  // The start is valid and the end is not, so the message must name the end.
  fixture.value(form::ZEITRAUM, {1, 1, 1, 1}, "20260101-2026xx31");
  // A single date field with bad text reads as INVALID, as the table above shows; a range with a
  // bad bound throws instead.
  try {
    fixture.controller().getDateRange(ruleState(), fieldSelector(form::ZEITRAUM));
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "RuntimeController::datesAndFormatsToDateRange(): end");
  }
}

TEST(ConstructDateRange, FromTwoDateFields) {
  ControllerFixture fixture;
  fixture.value(form::DATUM, {1, 1, 1, 1}, "20260101");
  fixture.value(form::BEGINN, {1, 1, 1, 1}, "20260630");
  fixture.value(form::UMSATZ_0, {1, 1, 1, 1}, "5");
  // Rejected on purpose, to serve as the end of a range below. STEUER gets no value and serves as
  // the empty start.
  fixture.reject(form::VERMERK, {1, 1, 1, 1});
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  EXPECT_EQ(controller.constructDateRange(state, fieldSelector(form::DATUM), fieldSelector(form::BEGINN)),
            ZYMDateRange(day(2026, 1, 1), day(2026, 6, 30), false, false));
  // Empty or not evaluable: no format is looked at.
  EXPECT_EQ(controller.constructDateRange(state, fieldSelector(form::STEUER), fieldSelector(form::DATUM)),
            ZYMDateRange::EMPTY);
  // The start is a good date, so one unusable end is enough to spoil the range.
  EXPECT_EQ(controller.constructDateRange(state, fieldSelector(form::DATUM), fieldSelector(form::VERMERK)),
            ZYMDateRange::NOT_EVALUABLE);
  // UMSATZ_0 is filled, so its format does get examined, and it is no date format. The message
  // names the start; the mirrored call after this block covers the end.
  try {
    controller.constructDateRange(state, fieldSelector(form::UMSATZ_0), fieldSelector(form::DATUM));
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "RuntimeController::constructDateRange(): formatDefStart");
  }
  EXPECT_THROW(controller.constructDateRange(state, fieldSelector(form::DATUM), fieldSelector(form::UMSATZ_0)),
               std::invalid_argument);
}

TEST(ParseDateWithBound, TheTextOfAnOccurrence) {
  ControllerFixture fixture;
  fixture.value(form::BEGINN, {1, 1, 1, 1}, "20240200");
  const RtInternalIdentifier beginn(std::string(form::BEGINN), {1, 1, 1, 1}, -2);
  // Day 00 is unknown and bound 0 completes it to the latest day: February 2024 has 29 days, being
  // in a leap year.
  EXPECT_EQ(fixture.controller().parseDateWithBound(beginn, 0, "yyyyMMdd"), ZYMDate(day(2024, 2, 29), false, false));
  const RtInternalIdentifier absent(std::string(form::BEGINN), {2, 1, 1, 1}, -2);
  // An absent occurrence comes back as EMPTY, whichever bound is asked for here, since there is no
  // text to complete.
  EXPECT_EQ(fixture.controller().parseDateWithBound(absent, 1, "yyyyMMdd"), ZYMDate::EMPTY);
}

TEST(NotInCategory, TheValueAgainstTheValuesOfACategory) {
  ControllerFixture fixture;
  fixture.value(form::LAND, {1, 1, 1, 1}, "US");
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  const std::vector<FieldSelector> land{fieldSelector(form::LAND)};
  const ZYMString europa("Europa", false, false);
  const ZYMString amerika("Amerika", false, false);
  // True means that the value lies outside the category. US belongs to Amerika, so it is outside
  // Europa, and the next check gives false.
  EXPECT_EQ(controller.notInCategory(state, land, {europa}), VALIDATION_TRUE);
  EXPECT_EQ(controller.notInCategory(state, land, {amerika}), VALIDATION_FALSE);
  // Without a category to compare with, or without a field value as in the next check, the answer
  // is false: missing data does not count as lying outside.
  EXPECT_EQ(controller.notInCategory(state, land, {ZYMString::EMPTY}), VALIDATION_FALSE);
  EXPECT_EQ(controller.notInCategory(state, {fieldSelector(form::STEUER)}, {europa}), VALIDATION_FALSE);
  // At least one field selector is required; an empty list throws.
  EXPECT_THROW(controller.notInCategory(state, {}, {europa}), std::out_of_range);
  fixture.value(form::UMSATZ_0, {1, 1, 1, 1}, "5");
  // The field is filled, yet the call throws rather than reporting its value as outside Europa.
  EXPECT_THROW(controller.notInCategory(state, {fieldSelector(form::UMSATZ_0)}, {europa}), std::invalid_argument);
}

TEST(PredefinedTypes, AFilledValueThroughTheTypesVerifier) {
  ControllerFixture fixture;
  // The two account numbers differ only in the check digits. Moved to the end with DE written as
  // 1314, a valid IBAN leaves remainder 1 when divided by 97; 94 does so here, and 95 leaves 2.
  fixture.value(form::VERMERK, {1, 1, 1, 1}, "DE94123456780000001234");
  fixture.value(form::ART, {1, 1, 1, 1}, "DE95123456780000001234");
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  EXPECT_EQ(controller.isValidPredefined(state, fieldSelector(form::VERMERK), "IBAN"), VALIDATION_TRUE);
  EXPECT_EQ(controller.isInvalidPredefined(state, fieldSelector(form::VERMERK), "IBAN"), VALIDATION_FALSE);
  EXPECT_EQ(controller.isValidPredefined(state, fieldSelector(form::ART), "IBAN"), VALIDATION_FALSE);
  EXPECT_EQ(controller.isInvalidPredefined(state, fieldSelector(form::ART), "IBAN"), VALIDATION_TRUE);
  // Not filled: false both ways.
  EXPECT_EQ(controller.isValidPredefined(state, fieldSelector(form::STEUER), "IBAN"), VALIDATION_FALSE);
  EXPECT_EQ(controller.isInvalidPredefined(state, fieldSelector(form::STEUER), "IBAN"), VALIDATION_FALSE);
  // The field is filled, so the unknown type name is what causes the exception.
  EXPECT_THROW(controller.isValidPredefined(state, fieldSelector(form::VERMERK), "KeinTyp"), std::runtime_error);
}

}  // namespace
}  // namespace kelbonrules_54_0
