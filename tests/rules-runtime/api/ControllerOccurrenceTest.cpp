// The three-valued presence tests over a store filled as the formal check
// fills it.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/api/RuntimeController.hpp"
#include "tests/rules-runtime/api/ControllerFixture.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing;

// Lives at namespace scope because twoRowsFiltered hands its address to a selector that is used
// after that function has returned.
const KeepAll KEEP_ALL;

// The answers of the seven tests over one selector list.
struct Answers {
  // TRUE for an empty list, since no selected occurrence contradicts it. A filter that keeps both
  // filled rows still turns TRUE into UNKNOWN.
  ValidationResult allFilled;
  ValidationResult anyFilled;
  // Absence is answered with UNKNOWN, not TRUE: a single absent field gives U, while a filled or
  // rejected one gives F. The same holds for anyEmpty and partlyFilled, so T does not occur in
  // these three columns.
  ValidationResult allEmpty;
  ValidationResult anyEmpty;
  // Needs a filled and an empty occurrence: Umsatz filled with Steuer absent gives U. With Steuer
  // rejected instead, the answer is F, because a rejected value does not count as empty.
  ValidationResult partlyFilled;
  // Counts occurrences, not selectors: the one selector for rows 1 to 5 gives T when two of its
  // rows are filled.
  ValidationResult atLeastTwoFilled;
  // With no rejected value and no filter, zero filled gives U, one gives F and two give T. A lone
  // rejected field also gives F, so F does not prove that one value is filled.
  ValidationResult notExactlyOneFilled;
};

constexpr ValidationResult T = VALIDATION_TRUE;
constexpr ValidationResult U = VALIDATION_UNKNOWN;
constexpr ValidationResult F = VALIDATION_FALSE;

// One row of the table. fill and selectors are function pointers because the rows are built before
// a fixture exists; the test body calls both.
struct OccurrenceCase {
  const char* name;
  void (*fill)(ControllerFixture&);
  std::vector<FieldSelector> (*selectors)();
  Answers expected;
  // Decides whether a rejected value makes the groups above it not evaluable. With only Umsatz
  // rejected, allEmpty on the section gives F when true and U when false.
  bool q77dv = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure would print the raw bytes of the case.
void PrintTo(const OccurrenceCase& c, std::ostream* out) { *out << c.name; }

void nothing(ControllerFixture&) {}
// Besides the field, value stores entries for Bogen {1, 1, 1}, Fall {1, 1} and Meldung {1}. The
// group cases rely on these entries to be filled.
void umsatzFilled(ControllerFixture& f) { f.value(form::UMSATZ_0, {1, 1, 1, 1}, "100"); }
// Unlike value, reject adds no entries for the containers above, so the section itself stays
// without one.
void umsatzRejected(ControllerFixture& f) { f.reject(form::UMSATZ_0, {1, 1, 1, 1}); }
void bothFilled(ControllerFixture& f) {
  umsatzFilled(f);
  f.value(form::STEUER, {1, 1, 1, 1}, "19");
}
// The section holds an accepted and a rejected value.
void bogenMixed(ControllerFixture& f) {
  umsatzFilled(f);
  f.reject(form::STEUER, {1, 1, 1, 1});
}
// The last index is the row, so rows 1 and 2 of the five allowed are filled in the same Posten.
void twoRows(ControllerFixture& f) {
  f.value(form::MENGE, {1, 1, 1, 1}, "3");
  f.value(form::MENGE, {1, 1, 1, 2}, "4");
}

std::vector<FieldSelector> none() { return {}; }
std::vector<FieldSelector> umsatz() { return {fieldSelector(form::UMSATZ_0)}; }
std::vector<FieldSelector> umsatzAndSteuer() { return {fieldSelector(form::UMSATZ_0), fieldSelector(form::STEUER)}; }
// A group takes one index per level of its own path, three here, against four for a field inside
// it.
std::vector<FieldSelector> bogen() { return {groupSelector(form::BOGEN, {1, 1, 1})}; }
std::vector<FieldSelector> fiveRows() { return {rowsSelector(form::MENGE, 1, 5)}; }
// Asks for just the two rows that twoRows fills, so the UNKNOWN answers come from the filter and
// not from empty rows.
std::vector<FieldSelector> twoRowsFiltered() { return {rowsSelector(form::MENGE, 1, 2, &KEEP_ALL)}; }

class OccurrenceTestsTest : public ::testing::TestWithParam<OccurrenceCase> {};

TEST_P(OccurrenceTestsTest, AnswersOfEveryTest) {
  const OccurrenceCase& c = GetParam();
  ControllerFixture fixture;
  // Must come before fill, whose first value or reject makes the store from the view.
  fixture.view.setQ77DV(c.q77dv);
  c.fill(fixture);
  // All filling must be done by now: the first call of controller registers the rejected entries,
  // and it does so only once.
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  const std::vector<FieldSelector> selectors = c.selectors();
  ValidationResult slot = -1;
  EXPECT_EQ(controller.allFilled(slot, state, selectors), c.expected.allFilled) << "allFilled";
  // The answer has to arrive through slot as well as through the return value.
  EXPECT_EQ(slot, c.expected.allFilled);
  EXPECT_EQ(controller.anyFilled(slot, state, selectors), c.expected.anyFilled) << "anyFilled";
  EXPECT_EQ(controller.allEmpty(slot, state, selectors), c.expected.allEmpty) << "allEmpty";
  EXPECT_EQ(controller.anyEmpty(slot, state, selectors), c.expected.anyEmpty) << "anyEmpty";
  EXPECT_EQ(controller.partlyFilled(slot, state, selectors), c.expected.partlyFilled) << "partlyFilled";
  EXPECT_EQ(controller.atLeastTwoFilled(state, selectors), c.expected.atLeastTwoFilled) << "atLeastTwoFilled";
  EXPECT_EQ(controller.notExactlyOneFilled(state, selectors), c.expected.notExactlyOneFilled) << "notExactlyOneFilled";
}

//                                                          all  any  allE anyE part two  !one
INSTANTIATE_TEST_SUITE_P(
    Selections, OccurrenceTestsTest,
    ::testing::Values(OccurrenceCase{"EmptyList", nothing, none, {T, F, U, F, F, F, U}},
                      OccurrenceCase{"Filled", umsatzFilled, umsatz, {T, T, F, F, F, F, F}},
                      OccurrenceCase{"Absent", nothing, umsatz, {F, F, U, U, F, F, U}},
                      OccurrenceCase{"Rejected", umsatzRejected, umsatz, {F, F, F, F, F, F, F}},
                      OccurrenceCase{"OneOfTwo", umsatzFilled, umsatzAndSteuer, {F, T, F, U, U, F, F}},
                      OccurrenceCase{"BothFilled", bothFilled, umsatzAndSteuer, {T, T, F, F, F, T, T}},
                      OccurrenceCase{"RejectedAndFilled", bogenMixed, umsatzAndSteuer, {F, T, F, F, F, F, F}},
                      // A group is filled by its entry; a rejected value below it makes it
                      // not evaluable for the emptiness tests only.
                      OccurrenceCase{"GroupFilled", umsatzFilled, bogen, {T, T, F, F, F, F, F}},
                      OccurrenceCase{"GroupWithRejected", bogenMixed, bogen, {T, T, F, F, F, F, F}},
                      OccurrenceCase{"GroupOnlyRejected", umsatzRejected, bogen, {F, F, F, F, F, F, F}},
                      OccurrenceCase{
                          "GroupOnlyRejectedWithoutQ77DV", umsatzRejected, bogen, {F, F, U, U, F, F, U}, false},
                      OccurrenceCase{"GroupAbsent", nothing, bogen, {F, F, U, U, F, F, U}},
                      // Five rows asked, two filled: the full walks see the empty rows,
                      // the narrowed ones stop at the last stored row.
                      OccurrenceCase{"RowsPartlyFilled", twoRows, fiveRows, {F, T, F, U, U, T, T}},
                      OccurrenceCase{"RowsAbsent", nothing, fiveRows, {F, F, U, U, F, F, U}},
                      OccurrenceCase{"RowsThroughFilter", twoRows, twoRowsFiltered, {U, U, F, F, F, U, U}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OccurrenceStatus, AncestorsOnlyWithQ77DV) {
  for (const bool q77dv : {true, false}) {
    // A new fixture per pass, because the store and the controllers are made once and the setting
    // has to be in the view before that.
    ControllerFixture fixture;
    fixture.view.setQ77DV(q77dv);
    umsatzRejected(fixture);
    const RuntimeController& controller = fixture.controller();
    const RtInternalIdentifier section(std::string(form::BOGEN), {1, 1, 1}, -2);
    const RtInternalIdentifier field(std::string(form::UMSATZ_0), {1, 1, 1, 1}, -2);
    EXPECT_EQ(controller.occurrenceStatus(field, false), occurrenceStatus::NOT_EVALUABLE);
    EXPECT_EQ(controller.occurrenceStatus(section, false), occurrenceStatus::EMPTY);
    // The flag makes the status look at rejected values below the section, which has no entry of
    // its own. It takes effect only while Q77DV is on.
    EXPECT_EQ(controller.occurrenceStatus(section, true),
              q77dv ? occurrenceStatus::NOT_EVALUABLE : occurrenceStatus::EMPTY);
  }
}

// The store is empty here, so the exception comes from the selector's five rows and not from the
// data.
TEST(OccurrenceTests, ARepeatableSelectorWhereOneOccurrenceIsNeededIsAnErrorOfTheRule) {
  ControllerFixture fixture;
  EXPECT_THROW(fixture.controller().getString(ruleState(), rowsSelector(form::MENGE, 1, 5)), std::invalid_argument);
}

TEST(OccurrenceTests, NoneFilledWalksTheNarrowedRows) {
  ControllerFixture fixture;
  EXPECT_TRUE(fixture.controller().noneFilled(ruleState(), fiveRows()));
  // A second fixture, since the first has already finished its filling.
  ControllerFixture filled;
  twoRows(filled);
  EXPECT_FALSE(filled.controller().noneFilled(ruleState(), fiveRows()));
}

// The ends start with the sheet, -2 for none, followed by the four indices. The first call lowers
// the row end from 5 to 2 and returns true; the second finds nothing left to lower and returns
// false.
TEST(NarrowToData, LowersTheRowsToTheStoredOnesAndTellsWhetherItDid) {
  ControllerFixture fixture;
  twoRows(fixture);
  FieldSelection selection(rowsSelector(form::MENGE, 1, 5), ruleState());
  EXPECT_TRUE(fixture.controller().narrowToData(selection));
  EXPECT_EQ(selection.getSpace().getEnds(), (std::vector<int>{-2, 1, 1, 1, 2}));
  EXPECT_FALSE(fixture.controller().narrowToData(selection));
}

struct GroupCase {
  const char* name;
  // 0 asks for any repetition.
  int repetition;
  // Also picks the group under test: -2 and 0 lead to Meldung, a sheet number from 1 leads to
  // Blatt.
  int usb;
  ValidationResult exists;
  ValidationResult missing;
};

void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.name; }

class GroupExistsTest : public ::testing::TestWithParam<GroupCase> {};

// The top group holds data in its first repetition only; the sheet group in
// its first sheet.
TEST_P(GroupExistsTest, ByRepetitionAndSheet) {
  const GroupCase& c = GetParam();
  ControllerFixture fixture;
  umsatzFilled(fixture);
  // Wert has a sheet limit, so value first records "7" as the index value of sheet 1 and then
  // stores the field and Blatt under the internal sheet number.
  fixture.value(form::WERT, {1, 1}, "7", 1);
  const RuntimeController& controller = fixture.controller();
  const std::string group = c.usb == -2 || c.usb == 0 ? "Meldung" : "Blatt";
  ValidationResult slot = -1;
  EXPECT_EQ(controller.groupExists(slot, group, c.repetition, c.usb), c.exists);
  EXPECT_EQ(slot, c.exists);
  // Not a plain negation of groupExists: a group that does not exist is answered with U, one that
  // exists with F.
  EXPECT_EQ(controller.groupMissing(FieldSelector(), group, c.repetition, c.usb), c.missing);
}

INSTANTIATE_TEST_SUITE_P(Repetitions, GroupExistsTest,
                         ::testing::Values(GroupCase{"AnyRepetition", 0, 0, T, F},
                                           GroupCase{"FirstRepetition", 1, 0, T, F},
                                           GroupCase{"SecondRepetitionHoldsNothing", 2, 0, F, U},
                                           GroupCase{"RepetitionOfNoSheet", 1, -2, T, F},
                                           GroupCase{"SheetOne", 1, 1, T, F}, GroupCase{"SheetTwo", 1, 2, F, U},
                                           GroupCase{"AnyRepetitionOfSheetOne", 0, 1, T, F},
                                           GroupCase{"AnyRepetitionOfSheetThree", 0, 3, F, U}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GroupExists, AGroupWithoutDataAndAMissingGroupAboveARejectedValue) {
  ControllerFixture fixture;
  umsatzRejected(fixture);
  const RuntimeController& controller = fixture.controller();
  EXPECT_EQ(controller.groupExists("Meldung", 0, 0), F);
  // A name the form does not know is answered like a group without data, not with an exception.
  EXPECT_EQ(controller.groupExists("Unbekannt", 0, 0), F);
  // Not recorded, but above a rejected value: not evaluable, so not missing.
  EXPECT_EQ(controller.groupMissing(FieldSelector(), "Meldung", 1, -2), F);
  // The rejected value lies in repetition 1, so repetition 2 has nothing below it that blocks the
  // answer.
  EXPECT_EQ(controller.groupMissing(FieldSelector(), "Meldung", 2, -2), U);
}

TEST(RepetitionCount, OneForAnEmptyStoreThenTheHighestTopRepetition) {
  ControllerFixture empty;
  EXPECT_EQ(empty.controller().getRepetitionCount(0), 1);
  EXPECT_EQ(empty.store().getRepetitionCount(0), 0);  // the store's own count differs
  ControllerFixture fixture;
  // Only repetition 2 holds data, so the expected 2 is the highest index and not the number of
  // filled repetitions.
  fixture.value(form::UMSATZ_0, {2, 1, 1, 1}, "5");
  EXPECT_EQ(fixture.controller().getRepetitionCount(0), 2);
  EXPECT_EQ(fixture.controller().getRepetitionCount(7), 1);
}

TEST(UsbIndexFieldsValid, ReportsTheRuleAsNotEvaluatedOnEveryCallWhileAnIndexIsInvalid) {
  ControllerFixture fixture;
  fixture.view.setUsbIndexFieldNames({form::WERT});
  // Goes in through value, not reject, so the index is invalid because of its text although the
  // store holds no rejected entry.
  fixture.value(form::WERT, {1, 1}, "kein Blatt", 1);
  ControllerFixture valid;
  EXPECT_TRUE(valid.controller().usbIndexFieldsValid());
  // The cast is valid because the fixture creates this controller as a ReasonRecordingController
  // and returns it by its base type.
  const auto& controller = static_cast<const ReasonRecordingController&>(fixture.controller());
  EXPECT_FALSE(controller.usbIndexFieldsValid());
  EXPECT_FALSE(controller.usbIndexFieldsValid());
  // Two calls must leave two equal reasons; a result remembered from the first call without a new
  // report would fail here.
  EXPECT_EQ(controller.reasons,
            (std::vector<std::string>(
                2, "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.")));
}

}  // namespace
}  // namespace kelbonrules_54_0
