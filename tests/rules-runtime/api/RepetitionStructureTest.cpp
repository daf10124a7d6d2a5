// The tests on the structure of repetitions: duplicates, row keys, row
// order, gaps and overlapping date ranges, over table fields with filled,
// empty and rejected rows.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/api/RuntimeController.hpp"
#include "rules-runtime/core/Severity.hpp"
#include "rules-runtime/engine/RepetitionNotUniqueErrorCache.hpp"
#include "tests/rules-runtime/api/TableFixture.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing;

// Short names for the case tables. U does not always mean that a question stayed open: the tests
// for row order and for gaps expect it as their hit, while those for duplicates and overlaps use
// it for a hit seen through a filter.
constexpr ValidationResult T = VALIDATION_TRUE;
constexpr ValidationResult U = VALIDATION_UNKNOWN;
constexpr ValidationResult F = VALIDATION_FALSE;
// filledRowsContiguous answers with codes of its own, so its cases must be written with these two
// names and not with T and F.
constexpr ValidationResult CONTIGUOUS = RuntimeController::FILLED_ROWS_CONTIGUOUS;
constexpr ValidationResult NOT_CONTIGUOUS = RuntimeController::FILLED_ROWS_NOT_CONTIGUOUS;
// The existence test of the uniqueness space without wildcard level.
constexpr int EXACT_EXISTENCE = -1;

// Selectors refer to this filter by address. At namespace scope it outlives them, and lambdas
// without captures can still name it.
const KeepAll KEEP_ALL;

using Fill = void (*)(TableFixture&);
using Selectors = std::vector<FieldSelector> (*)();

// Fill and selectors are plain function pointers, so the lambdas in the tables must not capture
// anything. Each test calls them anew and gets its own data and selectors.
struct StructureCase {
  const char* name;
  Fill fill;
  Selectors selectors;
  ValidationResult expected;
};

void PrintTo(const StructureCase& c, std::ostream* out) { *out << c.name; }

// Selects rows 1 to 3 whether they are filled or not. Cases that store fewer rows therefore also
// cover rows without a value.
std::vector<FieldSelector> nameRows() { return {tableRows(table::NAME, 1, 3)}; }

class DuplicateValuesTest : public ::testing::TestWithParam<StructureCase> {};

// Fills the table first and then asks once, so the result depends only on the stored rows and the
// list of selectors.
TEST_P(DuplicateValuesTest, OverTheSelectedOccurrences) {
  const StructureCase& c = GetParam();
  TableFixture fixture;
  c.fill(fixture);
  EXPECT_EQ(fixture.controller().duplicateValues(ruleState(), c.selectors()), c.expected);
}

// The expected value is T for a repeated value, F for none, and U when a repeated value was found
// with a filter in force.
INSTANTIATE_TEST_SUITE_P(
    Tables, DuplicateValuesTest,
    ::testing::Values(
        StructureCase{"NumbersByValue",
                      [](TableFixture& f) {
                        // As numbers "1.0" and "1" are the same value, so this is a duplicate. The
                        // next case stores the same two strings in a text field, where they
                        // differ.
                        f.rows(table::NR, {"1.0", "1"});
                      },
                      [] { return std::vector<FieldSelector>{tableRows(table::NR, 1, 3)}; }, T},
        StructureCase{"TextsByBytes",
                      [](TableFixture& f) {
                        f.rows(table::NAME, {"1.0", "1"});
                      },
                      nameRows, F},
        StructureCase{"RepeatedText",
                      [](TableFixture& f) {
                        f.rows(table::NAME, {"A", "B", "A"});
                      },
                      nameRows, T},
        StructureCase{"EmptyRowsAreNoValue",
                      [](TableFixture& f) {
                        // Two empty rows are not duplicates of each other, since only filled rows
                        // take part in the comparison.
                        f.rows(table::NAME, {"", "", "A"});
                      },
                      nameRows, F},
        StructureCase{"RejectedRowSkipped",
                      [](TableFixture& f) {
                        f.rows(table::NAME, {"A", REJECTED, "B"});
                      },
                      nameRows, F},
        StructureCase{"ThroughFilter",
                      [](TableFixture& f) {
                        // The same value twice would be T without the filter. The filter alone
                        // lowers the result to U.
                        f.rows(table::NAME, {"A", "A"});
                      },
                      [] { return std::vector<FieldSelector>{tableRows(table::NAME, 1, 3, &KEEP_ALL)}; }, U},
        // A filter met before stays in force for the later selectors.
        StructureCase{"FilterEarlierInTheList",
                      [](TableFixture& f) {
                        // The filter sits on the selector for Alias, whose single value "C"
                        // repeats nothing. The duplicate lies in Name, which has no filter, and
                        // the result is still U.
                        f.rows(table::ALIAS, {"C"});
                        f.rows(table::NAME, {"A", "A"});
                      },
                      [] {
                        return std::vector<FieldSelector>{tableRows(table::ALIAS, 1, 3, &KEEP_ALL), nameRows()[0]};
                      },
                      U},
        StructureCase{"SingleFields",
                      [](TableFixture& f) {
                        // The comparison crosses field boundaries: the value of a single field and
                        // that of row 1 of a table field are one common set.
                        f.value(form::VERMERK, {1, 1, 1, 1}, "X");
                        f.rows(table::NAME, {"X"});
                      },
                      [] {
                        return std::vector<FieldSelector>{fieldSelector(form::VERMERK), tableRow(table::NAME, 1)};
                      },
                      T},
        StructureCase{"RowsThenSingleField",
                      [](TableFixture& f) {
                        // The rows differ among themselves. Only the single field that follows
                        // repeats the "B", so values from earlier selectors must be remembered.
                        f.rows(table::NAME, {"A", "B"});
                        f.value(form::VERMERK, {1, 1, 1, 1}, "B");
                      },
                      [] {
                        return std::vector<FieldSelector>{nameRows()[0], fieldSelector(form::VERMERK)};
                      },
                      T},
        StructureCase{"EmptyList",
                      [](TableFixture& f) {
                        // The table does hold a duplicate, but with no selectors nothing is read
                        // and the result is F.
                        f.rows(table::NAME, {"A", "A"});
                      },
                      [] { return std::vector<FieldSelector>{}; }, F}),
    [](const auto& test) { return std::string(test.param.name); });

// Rows of (Name, Nr): 1 and 3 are equal by value, 2 is unique, 4 and 6 are
// equal where both are filled, 5 is all empty.
void keyedRows(TableFixture& f) {
  // Nr is filled for three rows only, so rows 4 and 6 have the key (A, empty). They match each
  // other but not rows 1 and 3, whose Nr is 1: an empty part differs from a filled one.
  f.rows(table::NAME, {"A", "B", "A", "A", "", "A"});
  f.rows(table::NR, {"1", "2", "1.0"});
}

// Both selectors take their row from the state, so they only work with a state that has a row
// index, as rowState gives.
std::vector<FieldSelector> rowKey() { return {currentRow(table::NAME), currentRow(table::NR)}; }

struct RowCase {
  int row;
  ValidationResult expected;
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << "row " << c.row; }

class RowNotUniqueTest : public ::testing::TestWithParam<RowCase> {};

// Each row gets a fresh fixture and cache, so every case goes through the scan of the table and
// not through a lookup.
TEST_P(RowNotUniqueTest, AgainstEveryOtherRowOfTheTable) {
  const RowCase& c = GetParam();
  TableFixture fixture;
  keyedRows(fixture);
  RepetitionNotUniqueErrorCache cache;
  ValidationResult slot = -1;
  // This overload delivers its result twice, in the slot and as the return value, and both are
  // checked against the same expectation.
  EXPECT_EQ(fixture.controller().rowNotUnique(slot, rowState(c.row), rowKey(), {1}, cache, EXACT_EXISTENCE),
            c.expected);
  EXPECT_EQ(slot, c.expected);
  // The cache counts as filled after the first call even when the asked row is unique, as rows 2
  // and 5 are.
  EXPECT_TRUE(cache.isFilled());
}

// Row 1 collides with row 3, because 1 and 1.0 are equal as numbers, and row 4 with row 6. Row 2
// is the only one with "B", and row 5 has no filled key part, so it collides with nothing.
INSTANTIATE_TEST_SUITE_P(Rows, RowNotUniqueTest,
                         ::testing::Values(RowCase{1, T}, RowCase{2, F}, RowCase{3, T}, RowCase{4, T}, RowCase{5, F},
                                           RowCase{6, T}),
                         [](const auto& test) { return "Row" + std::to_string(test.param.row); });

TEST(RowNotUnique, TheFirstCallRecordsEveryPairLaterCallsOnlyLookUp) {
  TableFixture fixture;
  keyedRows(fixture);
  const RuntimeController& controller = fixture.controller();
  RepetitionNotUniqueErrorCache cache;
  // Asks for row 2, which is unique. The pairs checked below belong to other rows, so they can
  // only come from a scan of the whole table.
  controller.rowNotUnique(rowState(2), rowKey(), {1}, cache, EXACT_EXISTENCE);
  using PathSet = RepetitionNotUniqueErrorCache::PathSet;
  // Stops the test if there is no entry, because the next line dereferences the pointer.
  ASSERT_NE(cache.collisionsOf({-2, 1, 1}), nullptr);
  // Each set holds the path of the row itself along with those it collides with. The last number
  // of a path is the row.
  EXPECT_EQ(*cache.collisionsOf({-2, 1, 1}), (PathSet{{-2, 1, 1}, {-2, 1, 3}}));
  EXPECT_EQ(*cache.collisionsOf({-2, 1, 6}), (PathSet{{-2, 1, 4}, {-2, 1, 6}}));

  RepetitionNotUniqueErrorCache given;
  // A collision that the table does not contain. Finding it again in the answer shows that the
  // cache was asked and not the data.
  given.addPair({-2, 1, 2}, {-2, 1, 2});
  // Without this mark the call would scan the table, and row 2 would come out as unique.
  given.setFilled(true);
  EXPECT_EQ(controller.rowNotUnique(rowState(2), rowKey(), {1}, given, EXACT_EXISTENCE), T);
  // Row 1 does collide in the table but is not in the prepared cache, so the answer is F. A filled
  // cache therefore must not be used for other data or another key.
  EXPECT_EQ(controller.rowNotUnique(rowState(1), rowKey(), {1}, given, EXACT_EXISTENCE), F);
}

// A state and the positions to walk in it. Position 0 is the Usb, and the last valid position is
// one less than the length of the state.
struct BadPositionCase {
  const char* name;
  std::vector<int> state;
  std::vector<int> positions;
};

void PrintTo(const BadPositionCase& c, std::ostream* out) { *out << c.name; }

class BadPositionTest : public ::testing::TestWithParam<BadPositionCase> {};

// A position the state's index vector lacks (or the Usb, which has no
// repetitions to walk) fails the rule with a std::runtime_error, which its
// handler reports as the rule's finding.
TEST_P(BadPositionTest, IsAFindingOfTheRule) {
  const BadPositionCase& c = GetParam();
  TableFixture fixture;
  keyedRows(fixture);
  MainValidatorController& controller = fixture.main();
  // Needed for the handler below, which reports under the rule that was set last.
  controller.setRule("/Regel/Eindeutig", SEVERITY_FEHLER, 0);
  const IterationState state(std::vector<int>(c.state), "");
  RepetitionNotUniqueErrorCache cache;
  try {
    controller.rowNotUnique(state, rowKey(), c.positions, cache, EXACT_EXISTENCE);
    // Records the failure but lets the test go on, whereas FAIL would leave it at once and skip
    // the checks after the handler.
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    // Uses a valid state for the report and not the one under test. The empty state, for example,
    // could not name an occurrence, and the finding would be lost.
    controller.reportException(table::NAME, rowState(1), "1", error);
  }
  ASSERT_EQ(fixture.ergebnis.findings.size(), 1U);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix
  // without pinning the rest of the message.
  EXPECT_EQ(fixture.ergebnis.findings[0].text.rfind(MainValidatorController::EVALUATION_FAILURE_TEXT, 0), 0U)
      << fixture.ergebnis.findings[0].text;
  // A failed call must leave the cache unfilled. Otherwise later calls would take it as complete
  // and report each row as unique.
  EXPECT_FALSE(cache.isFilled());
}

// The state {-2, 1, 1} has positions 0 to 2, so 3 is the first one beyond it, and 0 is refused as
// the Usb. An empty state fails even though no position is asked for.
INSTANTIATE_TEST_SUITE_P(Positions, BadPositionTest,
                         ::testing::Values(BadPositionCase{"BeyondTheState", {-2, 1, 1}, {3}},
                                           BadPositionCase{"Negative", {-2, 1, 1}, {-1}},
                                           BadPositionCase{"TheUsb", {-2, 1, 1}, {0}},
                                           BadPositionCase{"EmptyState", {}, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StatePositions, TheRowTestsCheckThePositionsTheyRead) {
  TableFixture fixture;
  fixture.rows(table::NAME, {"A", "B"});
  const RuntimeController& controller = fixture.controller();
  // The state ends before the row index that currentRow needs, so the call has to throw and not
  // read past the end of the vector.
  EXPECT_THROW(controller.rowsNotAscending(IterationState({-2, 1}, ""), {currentRow(table::NAME)}), std::runtime_error);
  // The occurrence of the top group has a single index, so no row.
  EXPECT_THROW(controller.filledRowsContiguous(ruleState(), {groupSelector(form::MELDUNG, {1})}), std::runtime_error);
}

// The row that the state points to and the answer for it, over the one table that all cases share.
struct AscendingCase {
  int row;
  ValidationResult expected;
};

void PrintTo(const AscendingCase& c, std::ostream* out) { *out << "row " << c.row; }

class RowsNotAscendingTest : public ::testing::TestWithParam<AscendingCase> {};

// Rows A, -, C, D: only row 3 follows an empty row.
TEST_P(RowsNotAscendingTest, AFilledRowAfterAnEmptyOne) {
  const AscendingCase& c = GetParam();
  // Switches on level "info", because the test also checks the line that the call writes.
  TableFixture fixture({"info"});
  fixture.rows(table::NAME, {"A", "", "C", "D"});
  // Only the row directly above counts. Row 3 follows the empty row 2 and gives U, but row 4
  // follows the filled row 3 and gives F, although there is a gap further up.
  EXPECT_EQ(fixture.controller().rowsNotAscending(rowState(c.row), {currentRow(table::NAME)}), c.expected);
  // Exactly one line for each call, whatever the result.
  EXPECT_EQ(fixture.sink().lines, (std::vector<RecordingLogger::Line>{{"info", "zeilenNichtAufsteigend"}}));
}

// Row 1 has no row above it, and rows 2 and 5 are empty themselves, so none of them can be a hit.
// Row 5 lies beyond the stored rows and is treated like an empty one.
INSTANTIATE_TEST_SUITE_P(Rows, RowsNotAscendingTest,
                         ::testing::Values(AscendingCase{1, F}, AscendingCase{2, F}, AscendingCase{3, U},
                                           AscendingCase{4, F}, AscendingCase{5, F}),
                         [](const auto& test) { return "Row" + std::to_string(test.param.row); });

TEST(RowsNotAscending, WritesNoInfoLineWhenInfoIsOff) {
  TableFixture fixture;
  // The smallest table with a hit, so that the missing log line is not explained by an early exit
  // without a result.
  fixture.rows(table::NAME, {"", "B"});
  EXPECT_EQ(fixture.controller().rowsNotAscending(rowState(2), {currentRow(table::NAME)}), U);
  EXPECT_TRUE(fixture.sink().lines.empty());
}

// Both gap tests run over the same data, and each case gives one expected value for each.
struct GapCase {
  const char* name;
  Fill fill;
  ValidationResult sheetGap;       // sheet numbers of "Blatt"
  ValidationResult repetitionGap;  // top repetitions of "Meldung" without Usb
};

void PrintTo(const GapCase& c, std::ostream* out) { *out << c.name; }

// Stores one value for each given sheet number. The value is the number itself, so the same data
// fits whether sheets are counted by Usb or by content.
void sheets(TableFixture& f, const std::vector<int>& usbs) {
  // The maximum is raised for both the group and its field, so that the sheet numbers used in the
  // cases lie within the range.
  f.view.setMaxUsb(form::BLATT, 9);
  f.view.setMaxUsb(form::WERT, 9);
  for (const int usb : usbs) f.value(form::WERT, {1, 1}, std::to_string(usb), usb);
}

class GapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapTest, SheetsAndRepetitions) {
  const GapCase& c = GetParam();
  TableFixture fixture;
  c.fill(fixture);
  const RuntimeController& controller = fixture.controller();
  EXPECT_EQ(controller.sheetNumbersHaveGap("Blatt"), c.sheetGap);
  EXPECT_EQ(controller.repetitionsHaveGap("Meldung", INDEX_NONE), c.repetitionGap);
}

// With nothing stored there is no gap. A gap gives U, not T, in both tests.
INSTANTIATE_TEST_SUITE_P(Numbers, GapTest,
                         ::testing::Values(GapCase{"NothingStored", [](TableFixture&) {}, F, F},
                                           GapCase{"InOrder",
                                                   [](TableFixture& f) {
                                                     sheets(f, {1, 2, 3});
                                                     // The last argument is the top repetition, so these
                                                     // two lines fill repetitions 1 and 2 without a hole.
                                                     f.rows(table::NAME, {"A"}, 1);
                                                     f.rows(table::NAME, {"B"}, 2);
                                                   },
                                                   F, F},
                                           GapCase{"OneMissing",
                                                   [](TableFixture& f) {
                                                     // Sheet 3 is missing between 2 and 4. The row below
                                                     // is stored only in repetition 2, so repetition 1 is
                                                     // missing as well and both tests report a gap.
                                                     sheets(f, {1, 2, 4});
                                                     f.rows(table::NAME, {"B"}, 2);
                                                   },
                                                   U, U},
                                           GapCase{"FirstMissing", [](TableFixture& f) { sheets(f, {2}); }, U, F},
                                           // In sheet-number mode the sheet numbers are the values of
                                           // the index field, whatever the Usb numbers delivered.
                                           GapCase{"SheetNumbersOfTheIndexField",
                                                   [](TableFixture& f) {
                                                     f.view.setUsbIndexFieldNames({form::WERT});
                                                     f.view.setMaxUsb(form::BLATT, 9);
                                                     f.view.setMaxUsb(form::WERT, 9);
                                                     f.value(form::WERT, {1, 1}, "1", 1);
                                                     f.value(form::WERT, {1, 1}, "2", 2);
                                                     // The delivered numbers 1, 2 and 3 have no hole. The
                                                     // gap comes only from the value "4" on the third
                                                     // sheet, which leaves 3 unused.
                                                     f.value(form::WERT, {1, 1}, "4", 3);
                                                   },
                                                   U, F}),
                         [](const auto& test) { return std::string(test.param.name); });

// Repetition 2 without repetition 1 is a gap when asked with INDEX_NONE, as the case OneMissing
// shows. Asked for Usb 1, under which nothing is stored, the answer is F. An unknown group gives F
// too and does not throw.
TEST(RepetitionsHaveGap, AUsbNumberWithoutRepetitionsHasNoGap) {
  TableFixture fixture;
  fixture.rows(table::NAME, {"B"}, 2);
  EXPECT_EQ(fixture.controller().repetitionsHaveGap("Meldung", 1), F);
  EXPECT_EQ(fixture.controller().repetitionsHaveGap("Unbekannt", INDEX_NONE), F);
}

class FilledRowsContiguousTest : public ::testing::TestWithParam<StructureCase> {};

// Contiguous means that the filled rows are exactly the rows 1 to n, with n at least 1.
TEST_P(FilledRowsContiguousTest, RowsOneToN) {
  const StructureCase& c = GetParam();
  TableFixture fixture;
  c.fill(fixture);
  EXPECT_EQ(fixture.controller().filledRowsContiguous(ruleState(), c.selectors()), c.expected);
}

// Empty rows after the last filled one do no harm, as in FirstRows, where row 3 is empty. No
// filled row at all counts as not contiguous.
INSTANTIATE_TEST_SUITE_P(
    Tables, FilledRowsContiguousTest,
    ::testing::Values(StructureCase{"FirstRows",
                                    [](TableFixture& f) {
                                      f.rows(table::NAME, {"A", "B"});
                                    },
                                    nameRows, CONTIGUOUS},
                      StructureCase{"Gap",
                                    [](TableFixture& f) {
                                      f.rows(table::NAME, {"A", "", "C"});
                                    },
                                    nameRows, NOT_CONTIGUOUS},
                      StructureCase{"FirstRowEmpty",
                                    [](TableFixture& f) {
                                      // A single filled row is not enough when it is row 2,
                                      // because the count has to start at 1.
                                      f.rows(table::NAME, {"", "B"});
                                    },
                                    nameRows, NOT_CONTIGUOUS},
                      StructureCase{"NoneFilled", [](TableFixture&) {}, nameRows, NOT_CONTIGUOUS},
                      StructureCase{"Rejected",
                                    [](TableFixture& f) {
                                      // A rejected row is not treated like an empty one. If it
                                      // were, row 1 alone would remain and the rows would be
                                      // contiguous.
                                      f.rows(table::NAME, {"A", REJECTED});
                                    },
                                    nameRows, NOT_CONTIGUOUS},
                      // The rows of all selectors together.
                      StructureCase{"RowsOfTwoFields",
                                    [](TableFixture& f) {
                                      f.rows(table::NAME, {"A"});
                                      // Alias alone would start at row 2 and fail. Together with
                                      // row 1 of Name the filled rows are 1 and 2.
                                      f.rows(table::ALIAS, {"", "B"});
                                    },
                                    [] {
                                      return std::vector<FieldSelector>{nameRows()[0], tableRows(table::ALIAS, 1, 3)};
                                    },
                                    CONTIGUOUS}),
    [](const auto& test) { return std::string(test.param.name); });

// An empty reference means that none is stored, and REJECTED that it was delivered but refused.
// The filter applies to the rows, not to the reference.
struct OverlapCase {
  const char* name;
  std::vector<std::string> periods;  // rows of Periode
  std::string reference;             // Zeitraum of the section
  bool filtered;
  ValidationResult rangesOverlap;
  ValidationResult overlapsReference;
};

void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, RangesOfTheRowsAndTheReference) {
  const OverlapCase& c = GetParam();
  TableFixture fixture;
  fixture.rows(table::PERIODE, c.periods);
  // The marker is not a value to store, so it has to be recognised before the branch that writes
  // the reference.
  if (c.reference == REJECTED) {
    fixture.reject(form::ZEITRAUM, {1, 1, 1, 1});
  } else if (!c.reference.empty()) {
    fixture.value(form::ZEITRAUM, {1, 1, 1, 1}, c.reference);
  }
  const RuntimeController& controller = fixture.controller();
  // Four rows, because the longest case has four periods; a shorter list leaves the remaining rows
  // empty.
  const std::vector<FieldSelector> periods{tableRows(table::PERIODE, 1, 4, c.filtered ? &KEEP_ALL : nullptr)};
  // Both questions are asked of the same rows. The added texts tell which of them failed, since
  // the case name covers both.
  EXPECT_EQ(controller.rangesOverlap(ruleState(), periods), c.rangesOverlap) << "rangesOverlap";
  EXPECT_EQ(controller.rangeOverlapsReference(ruleState(), fieldSelector(form::ZEITRAUM), periods), c.overlapsReference)
      << "rangeOverlapsReference";
}

// Both ends of a period belong to it: two rows that meet on 20260131 overlap, while an end on
// 20260130 and a start on 20260201 do not. ThirdRowOverlapsTheFirst needs every pair compared,
// since neighbouring rows are apart. Hits through the filter give U. A missing or rejected
// reference gives F, and so does a single row asked for overlaps among the rows.
INSTANTIATE_TEST_SUITE_P(
    Ranges, OverlapTest,
    ::testing::Values(
        OverlapCase{"RowsShareADay", {"20260101-20260131", "20260131-20260228"}, "20260301-20260331", false, T, F},
        OverlapCase{
            "RowsApartReferenceInside", {"20260101-20260130", "20260201-20260228"}, "20260115-20260115", false, F, T},
        OverlapCase{"ThirdRowOverlapsTheFirst",
                    {"20260101-20260110", "20260201-20260210", "20260105-20260106"},
                    "",
                    false,
                    T,
                    F},
        OverlapCase{"EmptyAndRejectedRowsSkipped",
                    {"20260101-20260131", "", REJECTED, "20260201-20260228"},
                    "20260210-20260305",
                    false,
                    F,
                    T},
        OverlapCase{"ThroughFilter", {"20260101-20260131", "20260131-20260228"}, "20260201-20260201", true, U, U},
        OverlapCase{"ReferenceRejected", {"20260101-20260131"}, REJECTED, false, F, F}),
    [](const auto& test) { return std::string(test.param.name); });

// A reference that is absent or rejected gives F, as the cases above show. A selector that yields
// no occurrence at all is different: there is nothing to compare with, so the call throws.
TEST(RangeOverlapsReference, AReferenceWithoutOccurrenceIsAnErrorOfTheRule) {
  TableFixture fixture;
  fixture.rows(table::PERIODE, {"20260101-20260131"});
  FieldSelectorBuilder builder;
  builder.setName(form::ZEITRAUM).setIsField(FieldSelectorBuilder::IS_FIELD).setUsb(INDEX_NONE);
  // The range from 3 to 2 is empty, so the selector is well formed but selects no occurrence.
  builder.addIndex(1).addIndex(1).addIndex(1).addIndexRange(3, 2);
  FieldSelector none;
  builder.build(none);
  // The table does hold a valid period, so the exception can only come from the reference.
  EXPECT_THROW(fixture.controller().rangeOverlapsReference(ruleState(), none, {tableRows(table::PERIODE)}),
               std::runtime_error);
}

}  // namespace
}  // namespace kelbonrules_54_0
