// The values of occurrences and their status bytes, the number comparisons
// over them, the counts and the set tests.
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/api/RuntimeController.hpp"
#include "tests/rules-runtime/api/ControllerFixture.hpp"
#include "tests/rules-runtime/api/TableFixture.hpp"
#include "tests/support/ValuesTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing;
using namespace vergleichsoperator;

// Each test builds its own ControllerFixture, puts values or rejections into numbered occurrences,
// calls a controller operation and checks the answer together with its flags. The flags matter as
// much as the value: they say whether a later entry could still change the answer, or whether a
// rejected value prevents one. The tables pair one case struct with one parameterised test, and
// later tables reuse the fill functions and selector functions defined between them. Operations
// with a slot parameter deliver their result through the slot as well as by return value, so some
// tests check both.
const KeepAll KEEP_ALL;

// One prepared field with the answers expected from every getter, so that text, number and length
// are checked against the same stored state.
struct GetterCase {
  const char* name;
  std::string field;
  Data data;
  // Handed to put together with the status; the absent and rejected cases leave it empty.
  const char* stored;
  ZYMString string;
  const char* number;  // the value of getNumber, null for a text field
  // Absence shows in these letters, not in the value: a signed amount reads 0 with GLV because a
  // later value could lie on either side of 0, while the unsigned one drops L. A rejected amount
  // has N in place of both directions.
  const char* numberFlags;
  // Counts code points, not bytes: "Grüße" is 5 although UTF-8 needs 7 bytes for it. Sign and
  // decimal point count too, so "-12.50" is 6.
  int length;
  // A length cannot fall below 0, so an absent field gives G without L, even where the amount
  // itself is signed.
  const char* lengthFlags;
};

// Found by GoogleTest through argument-dependent lookup; without it a failing case would be
// printed as raw bytes instead of its name.
void PrintTo(const GetterCase& c, std::ostream* out) { *out << c.name; }

class GetterTest : public ::testing::TestWithParam<GetterCase> {};

// Reads one occurrence through each getter in turn. The returned objects are copied into locals,
// so reusing the slot for the length does not disturb the number checked before it.
TEST_P(GetterTest, ValueAndStatusBytes) {
  const GetterCase& c = GetParam();
  ControllerFixture fixture;
  put(fixture, c.field, c.data, c.stored);
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  const FieldSelector selector = fieldSelector(c.field);

  // Starts with a status the filled and absent cases do not expect, so a getter that handed the
  // slot back unwritten would fail there.
  ZYMString text = ZYMString::NOT_EVALUABLE;
  const ZYMString read = controller.getString(text, state, selector);
  EXPECT_EQ(read.value(), c.string.value());
  EXPECT_EQ(read.isEmpty(), c.string.isEmpty());
  EXPECT_EQ(read.isNotEvaluable(), c.string.isNotEvaluable());
  // The overload without a slot takes selector and state in the opposite order and must agree with
  // the first. The raw text needs a resolved identifier and carries no flags, so its value is all
  // there is to compare.
  EXPECT_EQ(controller.getString(selector, state).value(), c.string.value());
  EXPECT_EQ(controller.getRawText(selector.resolve(state)), c.string.value());

  ZYMRationalNumber slot = ZYMRationalNumber::NAN_VALUE;
  // Text fields have no expected number, and the null pointer must not reach the RationalNumber
  // constructor.
  if (c.number != nullptr) {
    const ZYMRationalNumber number = controller.getNumber(slot, state, selector);
    // Compared as rational numbers, so the stored "-12.50" equals the expected "-12.5"; trailing
    // zeros do not count.
    EXPECT_EQ(number.value(), RationalNumber(c.number));
    EXPECT_EQ(flagsOf(number), letterFlags(c.numberFlags));
  }
  const ZYMRationalNumber length = controller.getLength(slot, state, selector);
  EXPECT_EQ(length.value(), RationalNumber(c.length));
  EXPECT_EQ(flagsOf(length), letterFlags(c.lengthFlags));
}

// Number flags as letters: N notEvaluable, G mayBeGreater, L mayBeLess, V
// noValue.
INSTANTIATE_TEST_SUITE_P(
    Statuses, GetterTest,
    ::testing::Values(
        GetterCase{"FilledAmount", form::UMSATZ_0, Data::FILLED, "-12.50", ZYMString("-12.50", false, false), "-12.5",
                   "", 6, ""},
        GetterCase{"AbsentSignedAmount", form::UMSATZ_0, Data::ABSENT, "", ZYMString::EMPTY, "0", "GLV", 0, "G"},
        GetterCase{"AbsentUnsignedAmount", form::STEUER, Data::ABSENT, "", ZYMString::EMPTY, "0", "GV", 0, "G"},
        GetterCase{"RejectedAmount", form::UMSATZ_0, Data::REJECTED, "", ZYMString::NOT_EVALUABLE, "0", "NV", 0, "N"},
        GetterCase{"TextInCodePoints", form::VERMERK, Data::FILLED, "Grüße", ZYMString("Grüße", false, false), nullptr,
                   "", 5, ""},
        GetterCase{"RejectedText", form::VERMERK, Data::REJECTED, "", ZYMString::NOT_EVALUABLE, nullptr, "", 0, "N"}),
    [](const auto& test) { return std::string(test.param.name); });

// Text that cannot be parsed must not turn into 0 or a flag, because the rule would then go on
// with an invented amount; the read throws instead. Contrast substringAsNumber, which answers 0
// for such text.
TEST(GetNumber, AStoredTextThatIsNoNumberIsAnErrorOfTheRule) {
  ControllerFixture fixture;
  fixture.value(form::UMSATZ_0, {1, 1, 1, 1}, "12x");
  EXPECT_THROW(fixture.controller().getNumber(ruleState(), fieldSelector(form::UMSATZ_0)), std::runtime_error);
}

// The same rejected amount gives NV through getNumber. Here it gives GLV, exactly the flags of an
// absent signed amount, so the caller loses the information that a value was rejected.
TEST(GetNumberUnchecked, ReadsARejectedOccurrenceAsEmpty) {
  ControllerFixture fixture;
  fixture.reject(form::UMSATZ_0, {1, 1, 1, 1});
  const RtInternalIdentifier occurrence(std::string(form::UMSATZ_0), {1, 1, 1, 1}, -2);
  EXPECT_EQ(flagsOf(fixture.controller().getNumberUnchecked(occurrence)), letterFlags("GLV"));
}

// Right operands: 90 for the filled 100, 0 for the others.
struct CodeCase {
  const char* name;
  // The operator under test; the four results below belong to four fields read in the same
  // fixture.
  Vergleichsoperator op;
  // With 100 against 90 the difference is exactly 10, so TOLERANZ_10 is false, since 10 is not
  // above 10, while TOLERANZ_5 is true.
  ValidationResult filled;
  // The absent field reads as 0 and is compared with 0. What fails already, such as 0 > 0, is
  // false; what holds now but could be broken by a later value, such as 0 >= 0 with a possible
  // negative, is unknown.
  ValidationResult absentSigned;
  // Differs from the signed column in GROESSER_GLEICH: a value that can grow but not shrink keeps
  // 0 >= 0 true. Equality and KLEINER_GLEICH stay unknown, because growth would break them.
  ValidationResult absentUnsigned;
  // False for every operator in the table, even for opposite ones such as GLEICH and UNGLEICH, so
  // a rule must not derive one result by negating the other.
  ValidationResult rejected;
};

void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }

class NumberCodesTest : public ::testing::TestWithParam<CodeCase> {};

// Sets up one filled and one rejected field and leaves UMSATZ_0 and STEUER untouched; those two
// supply the absent signed and absent unsigned operands.
TEST_P(NumberCodesTest, FieldValuesAgainstLiterals) {
  const CodeCase& c = GetParam();
  ControllerFixture fixture;
  fixture.value(form::UMSATZ_1, {1, 1, 1, 1}, "100");
  fixture.reject(form::MENGE, {1, 1, 1, 1});
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  const ZYMRationalNumber zero("0");
  ValidationResult slot = -1;
  // The operator is passed by address and the slot is captured by reference, so each call
  // overwrites the result of the previous one.
  const auto compare = [&](const std::string& field, const ZYMRationalNumber& right) {
    return controller.compareNumbers(slot, &c.op, controller.getNumber(state, fieldSelector(field)), right);
  };
  EXPECT_EQ(compare(form::UMSATZ_1, ZYMRationalNumber("90")), c.filled);
  // Must be checked before the next compare call replaces the slot.
  EXPECT_EQ(slot, c.filled);
  EXPECT_EQ(compare(form::UMSATZ_0, zero), c.absentSigned);
  EXPECT_EQ(compare(form::STEUER, zero), c.absentUnsigned);
  EXPECT_EQ(compare(form::MENGE, zero), c.rejected);
}

// Short forms that keep a table row on one line; the set tests at the end use them too.
constexpr ValidationResult T = VALIDATION_TRUE;
constexpr ValidationResult U = VALIDATION_UNKNOWN;
constexpr ValidationResult F = VALIDATION_FALSE;

INSTANTIATE_TEST_SUITE_P(EveryCode, NumberCodesTest,
                         ::testing::Values(CodeCase{"Greater", GROESSER, T, F, F, F},
                                           CodeCase{"NotEqual", UNGLEICH, T, F, F, F},
                                           CodeCase{"Less", KLEINER, F, F, F, F}, CodeCase{"Equal", GLEICH, F, U, U, F},
                                           CodeCase{"AtLeast", GROESSER_GLEICH, T, U, T, F},
                                           CodeCase{"AtMost", KLEINER_GLEICH, F, U, U, F},
                                           CodeCase{"DifferenceAbove10", TOLERANZ_10, F, F, F, F},
                                           CodeCase{"DifferenceAbove5", TOLERANZ_5, T, F, F, F},
                                           CodeCase{"DifferenceAbove2", TOLERANZ_2, T, F, F, F},
                                           CodeCase{"DifferenceAbove1", TOLERANZ_1, T, F, F, F}),
                         [](const auto& test) { return std::string(test.param.name); });

// Both operands are the same evaluable 1, so the operator code is the one thing left that can
// cause the exception. The call needs no fixture because compareNumbers is static.
TEST(NumberCodes, CodesOutsideTheSetAreErrorsOfTheRule) {
  const ZYMRationalNumber one("1");
  for (const Vergleichsoperator op : {6, 7, 12, -1}) {
    ValidationResult slot = -1;
    EXPECT_THROW(RuntimeController::compareNumbers(slot, &op, one, one), std::runtime_error) << op;
  }
}

struct CountCase {
  const char* name;
  // Fill and selection are separate functions, so a row can combine any data with any selection;
  // both are called inside the test body, the first on that test's own fixture.
  void (*fill)(ControllerFixture&);
  std::vector<FieldSelector> (*selectors)();
  const char* count;
  const char* flags;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

// Leaves the fixture empty, which makes every selected field absent rather than rejected.
void nothing(ControllerFixture&) {}
void umsatzFilled(ControllerFixture& f) { f.value(form::UMSATZ_0, {1, 1, 1, 1}, "100"); }
void bothFilled(ControllerFixture& f) {
  umsatzFilled(f);
  f.value(form::STEUER, {1, 1, 1, 1}, "19");
}
void umsatzRejected(ControllerFixture& f) { f.reject(form::UMSATZ_0, {1, 1, 1, 1}); }
// Rows 4 and 5 stay absent on purpose, so a selection of five rows reaches beyond the data. The
// values 3, 4 and 5 differ from each other, so that the products further down show which rows were
// paired.
void threeRows(ControllerFixture& f) {
  f.value(form::MENGE, {1, 1, 1, 1}, "3");
  f.value(form::MENGE, {1, 1, 1, 2}, "4");
  f.value(form::MENGE, {1, 1, 1, 3}, "5");
}

std::vector<FieldSelector> none() { return {}; }
std::vector<FieldSelector> umsatz() { return {fieldSelector(form::UMSATZ_0)}; }
std::vector<FieldSelector> umsatzAndSteuer() { return {fieldSelector(form::UMSATZ_0), fieldSelector(form::STEUER)}; }
// Names the group by three indices, one fewer than the fields beneath it have.
std::vector<FieldSelector> bogen() { return {groupSelector(form::BOGEN, {1, 1, 1})}; }
std::vector<FieldSelector> fiveRows() { return {rowsSelector(form::MENGE, 1, 5)}; }
// The filter is passed by address. KEEP_ALL has namespace scope, so the pointer stays valid after
// this function has returned the selector.
std::vector<FieldSelector> filteredRows() { return {rowsSelector(form::MENGE, 1, 5, &KEEP_ALL)}; }

class CountFilledTest : public ::testing::TestWithParam<CountCase> {};

// Checks the count and what may still happen to it: one filled field of two gives 1 with G,
// because the other can still be filled, and both filled give 2 without a flag.
TEST_P(CountFilledTest, CountAndFlags) {
  const CountCase& c = GetParam();
  ControllerFixture fixture;
  c.fill(fixture);
  ZYMRationalNumber slot = ZYMRationalNumber::NAN_VALUE;
  const ZYMRationalNumber count = fixture.controller().countFilled(slot, ruleState(), c.selectors());
  EXPECT_EQ(count.value(), RationalNumber(c.count));
  // For the same three rows the filter adds L although the count stays 3: a filtered count may
  // also fall.
  EXPECT_EQ(flagsOf(count), letterFlags(c.flags));
  EXPECT_EQ(flagsOf(slot), letterFlags(c.flags));
}

INSTANTIATE_TEST_SUITE_P(Selections, CountFilledTest,
                         ::testing::Values(CountCase{"EmptyList", nothing, none, "0", ""},
                                           CountCase{"OneFilled", umsatzFilled, umsatz, "1", ""},
                                           CountCase{"OneEmpty", nothing, umsatz, "0", "G"},
                                           CountCase{"OneRejected", umsatzRejected, umsatz, "0", "N"},
                                           CountCase{"OneOfTwo", umsatzFilled, umsatzAndSteuer, "1", "G"},
                                           CountCase{"BothFilled", bothFilled, umsatzAndSteuer, "2", ""},
                                           // Empty, but above a rejected value: not evaluable.
                                           CountCase{"GroupAboveRejected", umsatzRejected, bogen, "0", "N"},
                                           CountCase{"ThreeOfFiveRows", threeRows, fiveRows, "3", "G"},
                                           CountCase{"ThroughFilter", threeRows, filteredRows, "3", "GL"}),
                         [](const auto& test) { return std::string(test.param.name); });

// A selector that names one fixed occurrence is counted and combined
// without a selection; the same occurrence named through the state still
// walks its narrowed selection. The answers of both are the same.
struct SingleWalkCase {
  const char* name;
  void (*fill)(ControllerFixture&);
  std::string selected;  // a field's unique name, or a group's container path
  // The complete address of one occurrence. The test uses these numbers twice, once written into
  // the selector and once carried by the state.
  std::vector<int> indices;
};

void PrintTo(const SingleWalkCase& c, std::ostream* out) { *out << c.name; }

// The leading '/' decides between group and field, so the selected name must not be empty: front()
// on an empty string is undefined.
FieldSelector namedBy(const SingleWalkCase& c, const std::vector<int>& indices) {
  const bool field = c.selected.front() != '/';
  return builtSelector(c.selected, field ? FieldSelectorBuilder::IS_FIELD : FieldSelectorBuilder::IS_GROUP, indices);
}

class SingleWalkTest : public ::testing::TestWithParam<SingleWalkCase> {};

// The expected side is not a literal but the answer of the walked path, so whatever that path
// answers binds the shortcut too.
TEST_P(SingleWalkTest, AFixedOccurrenceAnswersAsItsWalkedSelection) {
  const SingleWalkCase& c = GetParam();
  ControllerFixture fixture;
  fixture.view.keepRecords();
  c.fill(fixture);
  const std::vector<FieldSelector> fixed{namedBy(c, c.indices)};
  // As many indices as the fixed selector has, each taken from the state, so both selectors name
  // the same occurrence.
  const std::vector<FieldSelector> walked{namedBy(c, std::vector<int>(c.indices.size(), INDEX_FROM_STATE))};
  // Guards the comparison: if both selectors took the same path, the equalities below would hold
  // without proving anything.
  ASSERT_NE(fixed.front().fixedOccurrence(), nullptr);
  ASSERT_EQ(walked.front().fixedOccurrence(), nullptr);
  // The state has one leading position before the indices of the occurrence: {1, 1, 1, 2} becomes
  // {INDEX_NONE, 1, 1, 1, 2}.
  std::vector<int> full{INDEX_NONE};
  full.insert(full.end(), c.indices.begin(), c.indices.end());
  const IterationState state = ruleState(full);
  const RuntimeController& controller = fixture.controller();
  EXPECT_EQ(describe(controller.countFilled(state, fixed)), describe(controller.countFilled(state, walked)));
  // Groups are compared by their count alone; the number and text operations below run for fields.
  if (c.selected.front() == '/') return;
  EXPECT_EQ(describe(controller.sum(state, fixed)), describe(controller.sum(state, walked)));
  EXPECT_EQ(describe(controller.maxNumber(state, fixed)), describe(controller.maxNumber(state, walked)));
  EXPECT_EQ(describe(controller.firstNumber(state, fixed)), describe(controller.firstNumber(state, walked)));
  EXPECT_EQ(describe(controller.firstString(state, fixed)), describe(controller.firstString(state, walked)));
}

INSTANTIATE_TEST_SUITE_P(Occurrences, SingleWalkTest,
                         ::testing::Values(SingleWalkCase{"AbsentField", nothing, form::UMSATZ_0, {1, 1, 1, 1}},
                                           SingleWalkCase{"FilledField", umsatzFilled, form::UMSATZ_0, {1, 1, 1, 1}},
                                           SingleWalkCase{
                                               "RejectedField", umsatzRejected, form::UMSATZ_0, {1, 1, 1, 1}},
                                           SingleWalkCase{"FilledGroup", umsatzFilled, form::BOGEN, {1, 1, 1}},
                                           SingleWalkCase{"GroupAboveRejected", umsatzRejected, form::BOGEN, {1, 1, 1}},
                                           SingleWalkCase{"RowInsideTheData", threeRows, form::MENGE, {1, 1, 1, 2}},
                                           // A single row is never narrowed away, not even above the data.
                                           SingleWalkCase{"RowAboveTheData", threeRows, form::MENGE, {1, 1, 1, 5}}),
                         [](const auto& test) { return std::string(test.param.name); });

// The shortcut must not hide an unknown name: it has to fail with the same message as the walked
// selection, not answer 0.
TEST(SingleWalk, ANameWithoutRecordIsNarrowedAsItsSelectionIs) {
  ControllerFixture fixture;
  fixture.view.keepRecords();
  const RuntimeController& controller = fixture.controller();
  // Turns the outcome into text, so that two failures can be compared by their messages.
  const auto failure = [&](const std::vector<int>& indices) {
    try {
      controller.countFilled(ruleState(), {fieldSelector("Unbekannt", indices)});
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string("no exception");
  };
  const std::string walked = failure({INDEX_FROM_STATE, INDEX_FROM_STATE, INDEX_FROM_STATE, INDEX_FROM_STATE});
  // Without this check two calls that both succeed would compare equal as "no exception" and pass.
  EXPECT_NE(walked, "no exception");
  EXPECT_EQ(failure({1, 1, 1, 1}), walked);
}

// Number and text comparison differ: numbers match by value, texts match exactly. The flag again
// tells whether another match is still possible.
TEST(CountEqual, TextsAndNumbersOverTheNarrowedRows) {
  ControllerFixture fixture;
  threeRows(fixture);
  fixture.value(form::VERMERK, {1, 1, 1, 1}, "ja");
  const RuntimeController& controller = fixture.controller();
  // The rows were narrowed from five to three: more may hold the value.
  const ZYMRationalNumber fours = controller.countEqualNumber(ZYMRationalNumber("4.0"), ruleState(), fiveRows());
  // Of 3, 4 and 5 one row equals 4; the stored "4" matches "4.0" because the comparison is
  // numeric.
  EXPECT_EQ(fours.value(), RationalNumber("1"));
  EXPECT_EQ(flagsOf(fours), letterFlags("G"));
  const ZYMRationalNumber yes = controller.countEqualText("ja", ruleState(), {fieldSelector(form::VERMERK)});
  EXPECT_EQ(yes.value(), RationalNumber("1"));
  // The single selected field is filled, so nothing can be added later and no flag remains.
  EXPECT_EQ(flagsOf(yes), letterFlags(""));
  // Case counts: "JA" does not match the stored "ja".
  EXPECT_EQ(controller.countEqualText("JA", ruleState(), {fieldSelector(form::VERMERK)}).value(), RationalNumber());
  // An absent field is no match yet, but it may be filled with the text later, hence G.
  EXPECT_EQ(flagsOf(controller.countEqualText("ja", ruleState(), {fieldSelector(form::STEUER)})), letterFlags("G"));
}

// The answer is the number of the row, 3, and not the value 5 stored in it. Rows 4 and 5 were
// selected and could still be filled, which would raise it.
TEST(MaxFilledRepetition, TheLastFilledRowMayBeFollowedByMore) {
  ControllerFixture fixture;
  threeRows(fixture);
  const ZYMRationalNumber highest = fixture.controller().maxFilledRepetition(ruleState(), fiveRows());
  EXPECT_EQ(highest.value(), RationalNumber("3"));
  EXPECT_EQ(flagsOf(highest), letterFlags("G"));
}

TEST(SumOfProducts, OneSelectorMultipliesConsecutiveOccurrencesAndAnOddLastOneEndsTheSum) {
  ControllerFixture fixture;
  threeRows(fixture);
  const ZYMRationalNumber sum = fixture.controller().sumOfProducts(ruleState(), fiveRows());
  // Rows 1 and 2 give 3 * 4 = 12; the 5 of row 3 has no partner and adds nothing.
  EXPECT_EQ(sum.value(), RationalNumber("12"));
  EXPECT_EQ(flagsOf(sum), letterFlags("GL"));  // narrowed from five rows
}

// With two selectors the first factor comes from one and the second from the other, position by
// position, so a row may take part twice: row 2 is the second factor of one product and the first
// of the next.
TEST(SumOfProducts, PairsTheFirstAndTheLastSelection) {
  ControllerFixture fixture;
  threeRows(fixture);
  const ZYMRationalNumber sum = fixture.controller().sumOfProducts(
      ruleState(), {rowsSelector(form::MENGE, 1, 2), rowsSelector(form::MENGE, 2, 3)});
  EXPECT_EQ(sum.value(), RationalNumber("32"));  // 3 * 4 + 4 * 5
  // Both ranges lie within the three filled rows, so nothing was narrowed and the sum is settled.
  EXPECT_EQ(flagsOf(sum), letterFlags(""));

  // One rejected factor makes the whole sum not evaluable. Row 3 is filled but lies outside the
  // selected rows 1 to 2, so the product is made of rows 1 and 2.
  ControllerFixture withRejected;
  withRejected.value(form::MENGE, {1, 1, 1, 1}, "3");
  withRejected.reject(form::MENGE, {1, 1, 1, 2});
  withRejected.value(form::MENGE, {1, 1, 1, 3}, "5");
  EXPECT_EQ(flagsOf(withRejected.controller().sumOfProducts(ruleState(), {rowsSelector(form::MENGE, 1, 2)})),
            letterFlags("N"));
}

// Counts repetitions of the anchor, not filled fields: two filled dependents in the same report
// raise the count by one.
TEST(CountFilledNested, RowsOfTheAnchorWithAFilledDependent) {
  ControllerFixture fixture;
  fixture.value(form::UMSATZ_0, {1, 1, 1, 1}, "1");
  fixture.value(form::STEUER, {1, 1, 1, 1}, "2");
  FieldSelectorBuilder builder;
  FieldSelector reports;
  // The anchor spans reports 1 and 2, of which the first holds data.
  builder.setName(form::MELDUNG).setIsField(FieldSelectorBuilder::IS_GROUP).setUsb(-2).addIndexRange(1, 2);
  builder.build(reports);
  // Uses the same leading range 1 to 2 as the anchor, so each dependent can be matched to its
  // report; the three inner indices are fixed at 1.
  const auto inReport = [](const std::string& field) {
    FieldSelectorBuilder fieldBuilder;
    fieldBuilder.setName(field).setIsField(FieldSelectorBuilder::IS_FIELD).setUsb(-2).addIndexRange(1, 2);
    fieldBuilder.addIndex(1).addIndex(1).addIndex(1);
    FieldSelector selector;
    fieldBuilder.build(selector);
    return selector;
  };
  const std::map<FieldSelector, std::vector<FieldSelector>> anchors{
      {reports, {inReport(form::UMSATZ_0), inReport(form::STEUER)}}};
  // A default state is enough here because every index is written into the selectors.
  const ZYMRationalNumber count = fixture.controller().countFilledNested(IterationState(), anchors);
  EXPECT_EQ(count.value(), RationalNumber("1"));  // the first report, counted once
  // The second report holds nothing yet and may still be counted later.
  EXPECT_EQ(flagsOf(count), letterFlags("G"));
}

struct SubstringCase {
  const char* name;
  Data data;
  // Zero-based and inclusive, with an exclusive end: 3 to 5 of "12a45" gives "45".
  int start;
  // An end beyond the text is not clipped: 0 to 6 of the five characters gives an empty text, and
  // so does an end below the start.
  int end;
  ZYMString text;
  // A part that is no number, such as "12a45", gives 0 without a flag and no exception.
  const char* number;
  const char* numberFlags;
};

void PrintTo(const SubstringCase& c, std::ostream* out) { *out << c.name; }

class SubstringTest : public ::testing::TestWithParam<SubstringCase> {};

TEST_P(SubstringTest, TextAndNumber) {
  const SubstringCase& c = GetParam();
  ControllerFixture fixture;
  put(fixture, form::VERMERK, c.data, "12a45");
  const RtInternalIdentifier occurrence(std::string(form::VERMERK), {1, 1, 1, 1}, -2);
  const ZYMString part = fixture.controller().substring(occurrence, c.start, c.end);
  EXPECT_EQ(part.value(), c.text.value());
  // Separates two kinds of empty text: a range outside a filled text carries neither status, an
  // absent field carries the status of ZYMString::EMPTY.
  EXPECT_EQ(part.isEmpty(), c.text.isEmpty());
  EXPECT_EQ(part.isNotEvaluable(), c.text.isNotEvaluable());
  const ZYMRationalNumber number = fixture.controller().substringAsNumber(occurrence, c.start, c.end);
  EXPECT_EQ(number.value(), RationalNumber(c.number));
  EXPECT_EQ(flagsOf(number), letterFlags(c.numberFlags));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SubstringTest,
    ::testing::Values(SubstringCase{"Whole", Data::FILLED, 0, 5, ZYMString("12a45", false, false), "0", ""},
                      SubstringCase{"Digits", Data::FILLED, 3, 5, ZYMString("45", false, false), "45", ""},
                      SubstringCase{"EndBeyondTheText", Data::FILLED, 0, 6, ZYMString("", false, false), "0", ""},
                      SubstringCase{"EndBelowStart", Data::FILLED, 3, 2, ZYMString("", false, false), "0", ""},
                      SubstringCase{"EmptyField", Data::ABSENT, 0, 2, ZYMString::EMPTY, "0", "G"},
                      SubstringCase{"RejectedField", Data::REJECTED, 0, 2, ZYMString::NOT_EVALUABLE, "0", "N"}),
    [](const auto& test) { return std::string(test.param.name); });

// Report 1 is left empty while report 2 is filled, and the sheets 1 and 3 leave a gap, so counts
// and highest numbers can be told apart.
TEST(Repetitions, TopRepetitionOfAFilledOccurrenceAndCountsOfGroupsAndSheets) {
  ControllerFixture fixture;
  fixture.value(form::UMSATZ_0, {2, 1, 1, 1}, "1");
  fixture.value(form::WERT, {1, 1}, "1", 1);
  fixture.value(form::WERT, {1, 1}, "1", 3);
  const RuntimeController& controller = fixture.controller();
  const FieldSelector inSecond = fieldSelector(form::UMSATZ_0, {2, 1, 1, 1});
  // For {2, 1, 1, 1} the top repetition is the first index, 2, while repetitionOf answers 1 below.
  EXPECT_EQ(controller.topRepetitionOf(ruleState(), inSecond).value(), RationalNumber("2"));
  // This occurrence is not filled, so its top repetition is not evaluable rather than 0.
  EXPECT_EQ(flagsOf(controller.topRepetitionOf(ruleState(), fieldSelector(form::UMSATZ_0))), letterFlags("N"));
  EXPECT_EQ(controller.repetitionOf(ruleState(), inSecond).value(), RationalNumber("1"));
  // One report is filled, so the count is 1 although its number is 2.
  EXPECT_EQ(controller.countGroupRepetitions("Meldung", -2).value(), RationalNumber("1"));
  EXPECT_EQ(flagsOf(controller.countGroupRepetitions("Meldung", -2)), letterFlags("G"));
  EXPECT_EQ(controller.usbCount().value(), RationalNumber("2"));
  // With values on sheets 1 and 3 this is 2, the same as the count above, not the highest sheet
  // number.
  EXPECT_EQ(controller.storeMaxUsb(), 2);
  EXPECT_EQ(controller.storeMaxLastIndex(), 1);
}

// Membership needs a settled match, and non-membership needs every member to be settled and
// different. The two are therefore not opposites: both can be false for the same field.
TEST(SetTests, NumbersAndTextsOfAFilledField) {
  ControllerFixture fixture;
  fixture.value(form::UMSATZ_0, {1, 1, 1, 1}, "7.50");
  fixture.value(form::VERMERK, {1, 1, 1, 1}, "B");
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  const FieldSelector amount = fieldSelector(form::UMSATZ_0);
  const FieldSelector text = fieldSelector(form::VERMERK);
  const FieldSelector absent = fieldSelector(form::STEUER);
  const ZYMRationalNumber mayBeGreater = flaggedNumber("8", "G");

  EXPECT_EQ(controller.numberInSet(state, amount, {ZYMRationalNumber("7.5"), ZYMRationalNumber("9")}), T);
  // The member equals 7.5 but may still grow, so it does not count as a match.
  EXPECT_EQ(controller.numberInSet(state, amount, {flaggedNumber("7.5", "G")}), F);
  // The absent field would read as 0, yet it is not in the set {0}.
  EXPECT_EQ(controller.numberInSet(state, absent, {ZYMRationalNumber("0")}), F);
  EXPECT_EQ(controller.numberNotInSet(state, amount, {ZYMRationalNumber("9")}), T);
  // 8 differs from 7.5, but its open flag leaves the answer unknown.
  EXPECT_EQ(controller.numberNotInSet(state, amount, {mayBeGreater}), U);
  // A member that cannot be evaluated gives false, not unknown.
  EXPECT_EQ(controller.numberNotInSet(state, amount, {ZYMRationalNumber::NOT_EVALUABLE}), F);
  EXPECT_EQ(controller.numberNotInSet(state, amount, {ZYMRationalNumber("7.50")}), F);

  const ZYMString a("A", false, false);
  const ZYMString b("B", false, false);
  EXPECT_EQ(controller.stringInSet(state, text, {a, b}), T);
  // Like the number test above: an absent field does not match even the empty text.
  EXPECT_EQ(controller.stringInSet(state, absent, {ZYMString::EMPTY}), F);
  EXPECT_EQ(controller.stringNotInSet(state, text, {a}), T);
  EXPECT_EQ(controller.stringNotInSet(state, text, {a, b}), F);
  // The first status of the text "C" leaves the answer unknown, as an open number does; the
  // second, in the next check, makes it false, as a number that is not evaluable does.
  EXPECT_EQ(controller.stringNotInSet(state, text, {a, ZYMString("C", true, false)}), U);
  EXPECT_EQ(controller.stringNotInSet(state, text, {ZYMString("C", false, true)}), F);
}

}  // namespace
}  // namespace kelbonrules_54_0
