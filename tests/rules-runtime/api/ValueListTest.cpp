// The tests that compare the values of a tested list with those of a second
// list or of a set, over a table with filled, empty and rejected rows.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/api/RuntimeController.hpp"
#include "tests/rules-runtime/api/TableFixture.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing;
using TextSet = RuntimeController::TextSet;
using NumberSet = RuntimeController::NumberSet;

// Short names keep the result columns of the case tables readable. Unknown is a result of its own,
// so the tests distinguish "cannot be decided" from "does not hold".
constexpr ValidationResult T = VALIDATION_TRUE;
constexpr ValidationResult U = VALIDATION_UNKNOWN;
constexpr ValidationResult F = VALIDATION_FALSE;

// The selectors receive the address of this filter, so it lives at namespace scope and outlasts
// each test that uses them.
const KeepAll KEEP_ALL;

using Fill = void (*)(TableFixture&);
using Selectors = std::vector<FieldSelector> (*)();

// Matches the Fill signature and can stand in a case directly. vermerk takes an additional text
// and therefore has to be wrapped in a lambda.
void namesAB(TableFixture& f) { f.rows(table::NAME, {"A", "B"}); }
void vermerk(TableFixture& f, const std::string& text) { f.value(form::VERMERK, {1, 1, 1, 1}, text); }

// The selector lists are functions so that a case can name them while the selectors themselves are
// built when the test runs. This one covers exactly the two rows that namesAB fills.
std::vector<FieldSelector> names() { return {tableRows(table::NAME, 1, 2)}; }
// Reaches one row further than namesAB fills, which puts an empty occurrence into the tested list.
std::vector<FieldSelector> threeNames() { return {tableRows(table::NAME, 1, 3)}; }
// Selects the same rows as names(), so a different result for the same data comes from the
// presence of a filter.
std::vector<FieldSelector> namesFiltered() { return {tableRows(table::NAME, 1, 2, &KEEP_ALL)}; }
std::vector<FieldSelector> numbers() { return {tableRows(table::NR, 1, 2)}; }
std::vector<FieldSelector> vermerkField() { return {fieldSelector(form::VERMERK)}; }
std::vector<FieldSelector> umsatzField() { return {fieldSelector(form::UMSATZ_0)}; }
std::vector<FieldSelector> aliases() { return {tableRows(table::ALIAS, 1, 2)}; }
// The third row lies beyond the two aliases the cases store, so the other list contains an empty
// occurrence.
std::vector<FieldSelector> threeAliases() { return {tableRows(table::ALIAS, 1, 3)}; }
std::vector<FieldSelector> aliasesFiltered() { return {tableRows(table::ALIAS, 1, 2, &KEEP_ALL)}; }
// Rows 1..2 of both top repetitions, of which only the first holds data.
std::vector<FieldSelector> aliasesOfEveryTop() {
  FieldSelectorBuilder builder;
  builder.setName(table::ALIAS).setIsField(FieldSelectorBuilder::IS_FIELD).setUsb(INDEX_NONE);
  // The first range covers the top repetitions and the second the rows below each of them, which
  // makes four combinations in all.
  builder.addIndexRange(1, 2).addIndexRange(1, 2);
  FieldSelector selector;
  builder.build(selector);
  return {selector};
}

// Pairs the data and two selector lists with the expected answers to three questions: no tested
// value occurs in the other list, some tested value does, and some tested value does not. The last
// two do not exclude each other, as one value can match while another lies outside.
struct TwoListCase {
  const char* name;
  Fill fill;
  Selectors tested;
  Selectors others;
  ValidationResult disjoint;
  ValidationResult shared;
  ValidationResult notShared;
};

void PrintTo(const TwoListCase& c, std::ostream* out) { *out << c.name; }

class TwoListTest : public ::testing::TestWithParam<TwoListCase> {};

// Asks all three questions on the same data, so a case also fixes how the answers relate. Where
// disjoint is true, shared has to be false, and the reverse.
TEST_P(TwoListTest, DisjointSharedAndOutside) {
  const TwoListCase& c = GetParam();
  TableFixture fixture;
  c.fill(fixture);
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  EXPECT_EQ(controller.valuesDisjoint(state, c.tested(), c.others()), c.disjoint) << "valuesDisjoint";
  EXPECT_EQ(controller.someValueShared(state, c.tested(), c.others()), c.shared) << "someValueShared";
  EXPECT_EQ(controller.someValueNotShared(state, c.tested(), c.others()), c.notShared) << "someValueNotShared";
}

// disjoint, shared, not shared
INSTANTIATE_TEST_SUITE_P(Tables, TwoListTest,
                         ::testing::Values(TwoListCase{"OneValueShared",
                                                       [](TableFixture& f) {
                                                         // B occurs in both lists, so they are not disjoint
                                                         // and a value is shared. A has no partner, which
                                                         // makes the third answer true as well.
                                                         namesAB(f);
                                                         vermerk(f, "B");
                                                       },
                                                       names, vermerkField, F, T, T},
                                           TwoListCase{"NoValueShared",
                                                       [](TableFixture& f) {
                                                         // Neither A nor B equals C. This is the plain case
                                                         // without overlap, and the cases below with empty
                                                         // rows or a lowered range show how its T, F, T
                                                         // weakens.
                                                         namesAB(f);
                                                         vermerk(f, "C");
                                                       },
                                                       names, vermerkField, T, F, T},
                                           TwoListCase{"EveryValueShared",
                                                       [](TableFixture& f) {
                                                         // The aliases hold the same values in reverse order.
                                                         // Rows are not compared by position, so A and B both
                                                         // find a partner and nothing lies outside.
                                                         namesAB(f);
                                                         f.rows(table::ALIAS, {"B", "A"});
                                                       },
                                                       names, aliases, F, T, F},
                                           // The empty occurrence of the other list makes its (empty) set
                                           // uncertain; every value lies outside it.
                                           TwoListCase{"OthersAbsent", namesAB, names, vermerkField, U, F, U},
                                           // A rejected value in the other list settles the tests that need all
                                           // of its values; the shared test skips it.
                                           TwoListCase{"OthersRejected",
                                                       [](TableFixture& f) {
                                                         // A is found, so the shared test is true in spite of
                                                         // the rejected row. B matches no usable value, but
                                                         // the third answer is still false, because the
                                                         // rejected value prevents saying that B lies outside
                                                         // the list.
                                                         namesAB(f);
                                                         f.rows(table::ALIAS, {"A", REJECTED});
                                                       },
                                                       names, aliases, F, T, F},
                                           TwoListCase{"TestedRowEmpty",
                                                       [](TableFixture& f) {
                                                         // Compared with NoValueShared, only an empty third
                                                         // row is added. It lowers disjoint to unknown, while
                                                         // the third answer stays true because A alone proves
                                                         // it. In the next case no tested row is filled, and
                                                         // then the third answer is false too.
                                                         namesAB(f);
                                                         vermerk(f, "C");
                                                       },
                                                       threeNames, vermerkField, U, F, T},
                                           TwoListCase{"TestedEmpty", [](TableFixture& f) { vermerk(f, "C"); }, names,
                                                       vermerkField, U, F, F},
                                           TwoListCase{"TestedRejected",
                                                       [](TableFixture& f) {
                                                         // The rejected row is not counted as a value outside
                                                         // the other list, so the third answer is false. The
                                                         // A in the second row is still found and makes the
                                                         // shared test true.
                                                         f.rows(table::NAME, {REJECTED, "A"});
                                                         vermerk(f, "A");
                                                       },
                                                       names, vermerkField, F, T, F},
                                           // The first tested field decides how values compare: 1.0 and 1 are
                                           // one number but two texts.
                                           TwoListCase{"NumbersByValue",
                                                       [](TableFixture& f) {
                                                         // The tested field is numeric, so 1.0 and 1 are
                                                         // equal and count as shared. The 2 has no partner
                                                         // and makes the third answer true.
                                                         f.rows(table::NR, {"1.0", "2"});
                                                         f.value(form::UMSATZ_0, {1, 1, 1, 1}, "1");
                                                       },
                                                       numbers, umsatzField, F, T, T},
                                           TwoListCase{"TextsByBytes",
                                                       [](TableFixture& f) {
                                                         // The same entries as in the case before, but tested
                                                         // through a text field. "1.0" and "1" differ as
                                                         // texts, so the lists become disjoint although the
                                                         // other field is still the amount.
                                                         f.rows(table::NAME, {"1.0", "2"});
                                                         f.value(form::UMSATZ_0, {1, 1, 1, 1}, "1");
                                                       },
                                                       names, umsatzField, T, F, T},
                                           TwoListCase{"TestedThroughFilter",
                                                       [](TableFixture& f) {
                                                         // The same data as in OneValueShared. Reading the
                                                         // tested rows through a filter turns both true
                                                         // answers into unknown, while the false one stays
                                                         // false.
                                                         namesAB(f);
                                                         vermerk(f, "B");
                                                       },
                                                       namesFiltered, vermerkField, F, U, U},
                                           TwoListCase{"OthersThroughFilter",
                                                       [](TableFixture& f) {
                                                         // The filter is on the other list this time and has
                                                         // the same effect: B is shared and A lies outside,
                                                         // but both answers become unknown.
                                                         namesAB(f);
                                                         f.rows(table::ALIAS, {"B", "C"});
                                                       },
                                                       names, aliasesFiltered, F, U, U},
                                           // The other list's top level is lowered to the stored repetitions,
                                           // which leaves its values uncertain; its rows are not narrowed, so an
                                           // empty row beyond the data does the same.
                                           TwoListCase{"OthersTopLevelLowered",
                                                       [](TableFixture& f) {
                                                         // No value overlaps, so full certainty would give T,
                                                         // F, T as in NoValueShared. The selector also covers
                                                         // the second top repetition, which holds no data,
                                                         // and that turns both true answers into unknown.
                                                         namesAB(f);
                                                         f.rows(table::ALIAS, {"C", "D"});
                                                       },
                                                       names, aliasesOfEveryTop, U, F, U},
                                           TwoListCase{"OthersRowBeyondTheData",
                                                       [](TableFixture& f) {
                                                         // The data are the same as in the case before, and
                                                         // the uncertainty comes from the third alias row,
                                                         // which is selected but empty.
                                                         namesAB(f);
                                                         f.rows(table::ALIAS, {"C", "D"});
                                                       },
                                                       names, threeAliases, U, F, U}),
                         [](const auto& test) { return std::string(test.param.name); });

// The set is given as texts even when the tested field is numeric. In that case the controller has
// to parse the literals before it compares.
struct LiteralCase {
  const char* name;
  Fill fill;
  Selectors tested;
  TextSet texts;
  ValidationResult noValueInSet;
  ValidationResult someValueInSet;
  ValidationResult someValueNotInSet;
};

void PrintTo(const LiteralCase& c, std::ostream* out) { *out << c.name; }

class LiteralSetTest : public ::testing::TestWithParam<LiteralCase> {};

// Asks the same three questions as the test for two lists, but against a fixed set. A set of
// literals has no empty or rejected rows, so uncertainty can come only from the tested side.
TEST_P(LiteralSetTest, NoneSomeAndOutside) {
  const LiteralCase& c = GetParam();
  TableFixture fixture;
  c.fill(fixture);
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  EXPECT_EQ(controller.noValueInSet(state, c.tested(), c.texts), c.noValueInSet) << "noValueInSet";
  EXPECT_EQ(controller.someValueInSet(state, c.tested(), c.texts), c.someValueInSet) << "someValueInSet";
  EXPECT_EQ(controller.someValueNotInSet(state, c.tested(), c.texts), c.someValueNotInSet) << "someValueNotInSet";
}

// none in the set, some in the set, some outside
INSTANTIATE_TEST_SUITE_P(
    Tables, LiteralSetTest,
    ::testing::Values(LiteralCase{"NumberFieldMatchesByValue",
                                  [](TableFixture& f) {
                                    // The literal "1" is read as a number and equals 1.0, so one
                                    // value is in the set. The 2 lies outside.
                                    f.rows(table::NR, {"1.0", "2"});
                                  },
                                  numbers,
                                  {"1"},
                                  F,
                                  T,
                                  T},
                      LiteralCase{"TextFieldMatchesBytes",
                                  [](TableFixture& f) {
                                    // The same values and the same literal with a text field:
                                    // "1.0" is not "1", so nothing is in the set and both rows lie
                                    // outside.
                                    f.rows(table::NAME, {"1.0", "2"});
                                  },
                                  names,
                                  {"1"},
                                  T,
                                  F,
                                  T},
                      LiteralCase{"EveryValueInTheSet", namesAB, names, {"A", "B", "C"}, F, T, F},
                      LiteralCase{"EmptySet", namesAB, names, {}, T, F, T},
                      LiteralCase{"TestedEmpty", [](TableFixture&) {}, names, {"A"}, U, F, F},
                      LiteralCase{"TestedRejectedRow",
                                  [](TableFixture& f) {
                                    // The rejected row alone makes "no value in the set" false,
                                    // since the usable A does not match B either. It counts
                                    // neither as inside nor as outside, so the third answer rests
                                    // on A.
                                    f.rows(table::NAME, {REJECTED, "A"});
                                  },
                                  names,
                                  {"B"},
                                  F,
                                  F,
                                  T},
                      LiteralCase{
                          "SingleField", [](TableFixture& f) { vermerk(f, "X"); }, vermerkField, {"X"}, F, T, F}),
    [](const auto& test) { return std::string(test.param.name); });

// Here the caller passes in finished sets and states through the flags what it knows about their
// origin. asNumber selects whether the number set or the text set is compared.
struct GivenSetsCase {
  const char* name;
  bool asNumber;
  bool uncertain;
  bool unusable;
  ValidationResult disjoint;
  ValidationResult inSets;
  ValidationResult notInSets;
};

void PrintTo(const GivenSetsCase& c, std::ostream* out) { *out << c.name; }

class GivenSetsTest : public ::testing::TestWithParam<GivenSetsCase> {};

// The tested rows hold 1.0 and 2; the sets hold the number 1 and the text
// "1". uncertain weakens what is not false, unusable makes false.
TEST_P(GivenSetsTest, FlagsOfTheCaller) {
  const GivenSetsCase& c = GetParam();
  TableFixture fixture;
  fixture.rows(table::NR, {"1.0", "2"});
  const RuntimeController& controller = fixture.controller();
  const IterationState state = ruleState();
  // The two sets look alike but give different answers for the row 1.0: the number 1 equals it,
  // the text "1" does not. Consulting the wrong set would therefore change the results.
  const NumberSet numberSet{ZYMRationalNumber("1")};
  const TextSet textSet{"1"};
  EXPECT_EQ(
      controller.valuesDisjointFromSets(state, numbers(), numberSet, textSet, c.uncertain, c.unusable, c.asNumber),
      c.disjoint);
  // This question takes no unusable flag. A match that was found stays a match even if other
  // values could not be read, which is why the NumbersUnusable case still expects true here.
  EXPECT_EQ(controller.someValueInSets(state, numbers(), numberSet, textSet, c.uncertain, c.asNumber), c.inSets);
  EXPECT_EQ(controller.someValueNotInSets(state, numbers(), numberSet, textSet, c.uncertain, c.unusable, c.asNumber),
            c.notInSets);
}

// Without flags, numbers give F, T, T and texts give T, F, T. The uncertain flag changes each T of
// these rows to U and leaves F alone. The unusable flag leaves disjoint at F, where the match had
// already put it, and turns the third answer from T to F.
INSTANTIATE_TEST_SUITE_P(Flags, GivenSetsTest,
                         ::testing::Values(GivenSetsCase{"Numbers", true, false, false, F, T, T},
                                           GivenSetsCase{"NumbersUncertain", true, true, false, F, U, U},
                                           GivenSetsCase{"NumbersUnusable", true, false, true, F, T, F},
                                           GivenSetsCase{"Texts", false, false, false, T, F, T},
                                           GivenSetsCase{"TextsUncertain", false, true, false, U, F, U}),
                         [](const auto& test) { return std::string(test.param.name); });

// The tested field is numeric, so "eins" has to be parsed and the failure leaves the controller as
// an exception instead of becoming a false or unknown result. All three questions must behave
// alike.
TEST(ValueLists, ALiteralThatIsNoNumberFailsTheRuleWhenNumbersCompare) {
  TableFixture fixture;
  fixture.rows(table::NR, {"1"});
  const RuntimeController& controller = fixture.controller();
  const TextSet texts{"eins"};
  EXPECT_THROW(controller.noValueInSet(ruleState(), numbers(), texts), std::runtime_error);
  EXPECT_THROW(controller.someValueInSet(ruleState(), numbers(), texts), std::runtime_error);
  EXPECT_THROW(controller.someValueNotInSet(ruleState(), numbers(), texts), std::runtime_error);
  // Only the tested field changes from number to text, and the same literal is then accepted. The
  // fixture stores no names, so false is the expected answer.
  EXPECT_EQ(controller.someValueInSet(ruleState(), names(), texts), F) << "texts compare without parsing";
}

// An empty tested list selects nothing and compares texts.
TEST(ValueLists, AnEmptyTestedListHasNoValue) {
  TableFixture fixture;
  vermerk(fixture, "A");
  const RuntimeController& controller = fixture.controller();
  // An empty selector list differs from selected rows that are empty. The TestedEmpty cases give
  // unknown for this question, but here no occurrence exists that could cause doubt, so the answer
  // is true.
  EXPECT_EQ(controller.valuesDisjoint(ruleState(), {}, vermerkField()), T);
  EXPECT_EQ(controller.someValueShared(ruleState(), {}, vermerkField()), F);
  EXPECT_EQ(controller.someValueNotShared(ruleState(), {}, vermerkField()), F);
  // Against an empty set every existing value would lie outside, as in the EmptySet case. Without
  // a tested value there is none to lie outside, so the answer is false.
  EXPECT_EQ(controller.someValueNotInSet(ruleState(), {}, {}), F);
}

}  // namespace
}  // namespace kelbonrules_54_0
