/*
 * Checks the space of index combinations spanned by a start and an end per position, and the
 * iterator that walks it with the last position fastest. A level may also be walked by value, in
 * which case its index stays a marker and the value travels in the state. Filters and sets of
 * existing repetitions thin out the walk, while restricting and narrowing change the bounds
 * beforehand. Outer states are handed over and compared as pointers, so they must outlive the
 * space that refers to them.
 */
#include "rules-runtime/engine/RepetitionSpace.hpp"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/rules-runtime/engine/EngineTesting.hpp"
#include "tests/rules-runtime/engine/FixtureModel.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Indices = std::vector<std::vector<int>>;

// Marks a level that is walked by its index values instead of by numbers.
constexpr int I = INDEX_ITERATED;
constexpr int N = INDEX_NONE;

// The first state is listed apart from the walked combinations because an empty space still
// reports one.
struct WalkCase {
  const char* label;
  std::vector<int> starts;
  std::vector<int> ends;
  std::string fixedValue;
  Indices expected;
  std::vector<int> firstState;
};

class RepetitionWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(RepetitionWalkTest, WalksTheLastPositionFastest) {
  RepetitionSpace space(GetParam().starts, std::vector<int>(GetParam().ends));
  space.setFixedValue(GetParam().fixedValue);
  const std::vector<IterationState> states = walk(space);
  EXPECT_EQ(indicesOf(states), GetParam().expected);
  for (const IterationState& state : states) {
    EXPECT_EQ(state.getSemanticValue(), GetParam().fixedValue);
    EXPECT_EQ(state.getOuter(), nullptr);
  }
  // Asked for after the walk, so walking must not shift what the space reports as its first state.
  EXPECT_EQ(space.firstState().getIndices(), GetParam().firstState);
}

// An iterated level counts as one value per fixed value: with "DE" and 1-2 there are two
// combinations, and without any value there are none. One empty level, such as 3 to 2, empties the
// whole space. The first state then still gives the starts, but reports an iterated level as row
// 1, so {N, I, 3} becomes {N, 1, 3}.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepetitionWalkTest,
    ::testing::Values(
        WalkCase{
            "rule_space_has_one_combination", {N, 1, 1, 1, 1}, {N, 1, 1, 1, 1}, "", {{N, 1, 1, 1, 1}}, {N, 1, 1, 1, 1}},
        WalkCase{"two_levels",
                 {N, 1, 1},
                 {N, 2, 3},
                 "",
                 {{N, 1, 1}, {N, 1, 2}, {N, 1, 3}, {N, 2, 1}, {N, 2, 2}, {N, 2, 3}},
                 {N, 1, 1}},
        WalkCase{"usb_level_walks_too", {1, 1}, {2, 2}, "", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, {1, 1}},
        WalkCase{"start_above_end_is_empty", {N, 1, 3}, {N, 2, 2}, "", {}, {N, 1, 3}},
        WalkCase{"iterated_level_takes_the_fixed_value", {N, I, 1}, {N, I, 2}, "DE", {{N, I, 1}, {N, I, 2}}, {N, I, 1}},
        WalkCase{"empty_iterated_space_reports_row_one", {N, I, 3}, {N, I, 2}, "DE", {}, {N, 1, 3}},
        WalkCase{"iterated_level_without_values_is_empty", {N, I, 1}, {N, I, 2}, "", {}, {N, 1, 1}}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(RepetitionIteratorTest, NextWithoutCombinationThrows) {
  RepetitionSpace space({N, 1}, {N, 1});
  RepetitionIterator it = space.iterator();
  ASSERT_TRUE(it.hasNext());
  it.next();
  EXPECT_FALSE(it.hasNext());
  // Written as try and catch because the message text is checked too, not just the exception type.
  try {
    it.next();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NoSuchElement");
  }
}

// The copy is taken after row 1. Moving the first iterator on to row 3 must leave the second one
// at row 2.
TEST(RepetitionIteratorTest, CopiesWalkOnIndependently) {
  RepetitionSpace space({N, 1}, {N, 3});
  RepetitionIterator first = space.iterator();
  first.next();
  RepetitionIterator second = first;
  EXPECT_EQ(first.next().getIndices(), (std::vector<int>{N, 2}));
  EXPECT_EQ(first.next().getIndices(), (std::vector<int>{N, 3}));
  EXPECT_EQ(second.next().getIndices(), (std::vector<int>{N, 2}));
}

// Keeps the odd rows and records the outer state each call saw.
class OddRows : public RepetitionFilter {
 public:
  bool keep(const IterationState& combination) const override {
    outers.push_back(combination.getOuter());
    return combination.getLastIndex() % 2 == 1;
  }
  // Mutable because keep is const and still has to note what it was given.
  mutable std::vector<const IterationState*> outers;
};

class RejectAll : public RepetitionFilter {
 public:
  bool keep(const IterationState&) const override { return false; }
};

TEST(RepetitionFilterTest, DropsCombinationsAndSeesTheOuterState) {
  const IterationState outer = stateOf({N, 7});
  OddRows filter;
  RepetitionSpace space({N, 1}, {N, 4}, &filter, &outer);
  EXPECT_EQ(indicesOf(walk(space)), (Indices{{N, 1}, {N, 3}}));
  // Compares addresses: each combination offered to the filter points to the very state passed in,
  // not to a copy.
  EXPECT_THAT(filter.outers, ::testing::Each(&outer));
}

TEST(RepetitionFilterTest, RejectingEverythingLeavesNothingToWalk) {
  RejectAll filter;
  RepetitionSpace space({N, 1}, {N, 4}, &filter, nullptr);
  EXPECT_FALSE(space.iterator().hasNext());
  // The first state is not put to the filter, so it still reports row 1 although nothing can be
  // walked.
  EXPECT_EQ(space.firstState().getIndices(), (std::vector<int>{N, 1}));
}

// Occurrences (N; 1, 3) and (N; 2, 2).
RepetitionIndexSet existingRows() {
  RepetitionIndexSet set;
  set.add(internal("Kz", {1, 3}));
  set.add(internal("Kz", {2, 2}));
  return set;
}

// Only a position that is stepped forward is checked against the set. From (1, 1) the walk steps
// over 2 to 3, then restarts at (2, 1), which is offered although it is not in the set, and goes
// on to (2, 2).
TEST(RepetitionExistenceTest, TestsTheValuesSteppedToButNotARestartedLevel) {
  RepetitionIndexSet set = existingRows();
  RepetitionSpace space({N, 1, 1}, {N, 2, 3}, &set, -1);
  // (1, 1) and (2, 1) begin their rows afresh and are offered untested;
  // (1, 2) and (2, 3) do not exist and are skipped.
  EXPECT_EQ(indicesOf(walk(space)), (Indices{{N, 1, 1}, {N, 1, 3}, {N, 2, 1}, {N, 2, 2}}));
}

// The set knows only (2, 3), and the iterated level matches its row 2 like any other. Index 1 is
// the untested start, 3 exists, and 2 and 4 are skipped.
TEST(RepetitionExistenceTest, AnIteratedLevelIsTestedAsAnyRepetition) {
  RepetitionIndexSet set;
  set.add(internal("Kz", {2, 3}));
  RepetitionSpace space({N, I, 1}, {N, I, 4}, &set, -1);
  space.setFixedValue("DE");
  EXPECT_EQ(indicesOf(walk(space)), (Indices{{N, I, 1}, {N, I, 3}}));
}

// The small space has 2 * 3 = 6 combinations and declines the set, so all 6 are walked, even those
// that do not exist. The large one has 2 * 60 = 120 and skips every step that is not in the set.
TEST(RepetitionExistenceTest, OnlyLargeSpacesTakeTheIndexSet) {
  RepetitionIndexSet set = existingRows();
  RepetitionSpace small({N, 1, 1}, {N, 2, 3});
  EXPECT_FALSE(small.attachIndexSetIfLarge(set));
  EXPECT_EQ(walk(small).size(), 6u);
  RepetitionSpace large({N, 1, 1}, {N, 2, 60});
  EXPECT_TRUE(large.attachIndexSetIfLarge(set));
  EXPECT_EQ(indicesOf(walk(large)), (Indices{{N, 1, 1}, {N, 1, 3}, {N, 2, 1}, {N, 2, 2}}));
}

// The values are ordered as text, so "20" comes before "3". The index at that level stays the
// iterated marker; only the semantic value tells the two states apart.
TEST(RepetitionValuesTest, AnIteratedLevelTakesTheStoredIndexValuesInTextOrder) {
  const testing::FixtureModel model;
  auto store = model.makeStore();
  store->addValue(internal("Schluessel", {1, 1, 1}), "20", "20");
  store->addValue(internal("Schluessel", {1, 2, 1}), "3", "3");
  RepetitionSpace space({N, 1, I, 1}, {N, 1, I, 1}, {"/Formular/Tabelle"}, store.get());
  const std::vector<IterationState> states = walk(space);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].getSemanticValue(), "20");
  EXPECT_EQ(states[1].getSemanticValue(), "3");
  EXPECT_EQ(states[1].getIndices(), (std::vector<int>{N, 1, I, 1}));
}

// Size and largeness are expected separately because they treat empty levels differently.
struct SizeCase {
  const char* label;
  std::vector<int> starts;
  std::vector<int> ends;
  std::int64_t volume;
  bool large;
};

class RepetitionSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RepetitionSizeTest, CountsIn64Bits) {
  const RepetitionSpace space(GetParam().starts, std::vector<int>(GetParam().ends));
  EXPECT_EQ(space.getVolume(), GetParam().volume);
  EXPECT_EQ(space.isLarge(), GetParam().large);
}

// A width is end - start + 1. The widths 1, 0, 200 multiply to 0, but the size test leaves out the
// zero and finds 200. From 5 to 3 is -1, which times 2 gives -2. INT_MIN to INT_MAX is 2 to the 32
// and needs 64-bit arithmetic before the subtraction; three such levels exceed 64 bits too and
// stop at INT64_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepetitionSizeTest,
    ::testing::Values(
        SizeCase{"hundred_is_not_large", {N, 1, 1}, {N, 10, 10}, 100, false},
        SizeCase{"two_hundred_is_large", {N, 1, 1, 1}, {N, 10, 10, 2}, 200, true},
        SizeCase{"empty_width_is_skipped_for_large", {N, 5, 1}, {N, 4, 200}, 0, true},
        SizeCase{"negative_width_is_multiplied_in", {N, 5, 1}, {N, 3, 2}, -2, false},
        SizeCase{"wider_than_32_bits", {1, 1}, {100000, 100000}, 10'000'000'000, true},
        SizeCase{"a_width_of_two_to_the_32", {INT_MIN}, {INT_MAX}, 4'294'967'296, true},
        SizeCase{
            "saturates_beyond_64_bits", {INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}, INT64_MAX, true}),
    [](const auto& test) { return std::string(test.param.label); });

// The changed flag tells whether the end really moved, not whether the maximum was below it.
struct RestrictCase {
  const char* label;
  int start;
  int end;
  int max;
  bool changed;
  int newEnd;
};

class RestrictEndTest : public ::testing::TestWithParam<RestrictCase> {};

TEST_P(RestrictEndTest, LowersTheEndButNotBelowTheStart) {
  RepetitionSpace space({N, GetParam().start}, {N, GetParam().end});
  EXPECT_EQ(space.restrictEnd(1, GetParam().max), GetParam().changed);
  EXPECT_EQ(space.getEnds(), (std::vector<int>{N, GetParam().newEnd}));
  EXPECT_EQ(space.getStarts(), (std::vector<int>{N, GetParam().start}));
}

// With 7 to 10 and a maximum of 5 the end stops at 7, so one value remains and the space never
// becomes empty this way. With 3 to 3 the end already stands at the start, so nothing changes.
INSTANTIATE_TEST_SUITE_P(Cases, RestrictEndTest,
                         ::testing::Values(RestrictCase{"lowered", 1, 10, 5, true, 5},
                                           RestrictCase{"kept_at_the_start", 7, 10, 5, true, 7},
                                           RestrictCase{"single_value_stays", 3, 3, 1, false, 3},
                                           RestrictCase{"max_beyond_the_end", 1, 10, 12, false, 10},
                                           RestrictCase{"max_at_the_end", 1, 10, 10, false, 10}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(NarrowToIndexTest, PinsInsideTheRangeAndIgnoresTheWildcard) {
  RepetitionSpace space({N, 1, 1}, {N, 5, 5});
  // A wildcard counts as success and leaves the bounds as they were.
  EXPECT_TRUE(space.narrowToIndex(1, INDEX_ANY));
  EXPECT_EQ(space.getEnds(), (std::vector<int>{N, 5, 5}));
  // 6 lies outside 1 to 5 and is refused; the next call still succeeds, so the refusal has not
  // spoilt the range.
  EXPECT_FALSE(space.narrowToIndex(1, 6));
  // The list starts at position 1, after the Usb position: 3 pins position 1 and 4 pins position
  // 2.
  EXPECT_TRUE(space.narrowToIndices({3, 4}));
  EXPECT_EQ(space.getStarts(), (std::vector<int>{N, 3, 4}));
  EXPECT_EQ(space.getEnds(), (std::vector<int>{N, 3, 4}));
  EXPECT_FALSE(space.narrowToIndices({3, 9}));
}

// The valid positions here are 0 and 1. The list {1, 1} would also need a position 2, because it
// starts behind the Usb position.
TEST(RepetitionSpaceTest, RefusesPositionsOutsideTheSpace) {
  RepetitionSpace space({N, 1}, {N, 5});
  EXPECT_THROW(space.restrictEnd(2, 1), std::runtime_error);
  EXPECT_THROW(space.setStart(-1, 1), std::runtime_error);
  EXPECT_THROW(space.narrowToIndices({1, 1}), std::runtime_error);
}

// Malformed bounds give invalid_argument, unlike a position out of range, which gives
// runtime_error.
TEST(RepetitionSpaceTest, RefusesUnequalOrEmptyBounds) {
  EXPECT_THROW(RepetitionSpace({N, 1}, {N}), std::invalid_argument);
  EXPECT_THROW(RepetitionSpace({}, {}), std::invalid_argument);
}

TEST(CreateSpaceTest, TakesTheStatesSemanticValueAsTheFixedValue) {
  const IterationState state = stateOf({N, 2}, "AT");
  auto space = createSpace({LayerSpec(N, N), LayerSpec(I, I), LayerSpec(1, 2)}, nullptr, state);
  // The space keeps the address of the state, so the state has to live as long as the space is
  // used.
  EXPECT_EQ(space->getOuterState(), &state);
  const std::vector<IterationState> states = walk(*space);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[1].getIndices(), (std::vector<int>{N, I, 2}));
  EXPECT_EQ(states[1].getSemanticValue(), "AT");
}

// Each placeholder takes the number at the same position of the state: Usb 3 and first index 4,
// while the explicit 7 wins over the state's 5. The second state has just the Usb position, so its
// placeholder at position 2 finds no number and is refused.
TEST(CreateSpaceTest, AnIdentifiersSpaceTakesStateIndicesForItsPlaceholders) {
  const IterationState state = stateOf({3, 4, 5});
  auto space = createSpace(internal("Kz", {INDEX_FROM_STATE, 7}, INDEX_FROM_STATE), state);
  EXPECT_EQ(indicesOf(walk(*space)), (Indices{{3, 4, 7}}));
  EXPECT_THROW(createSpace(internal("Kz", {1, INDEX_FROM_STATE}), stateOf({3})), std::invalid_argument);
}

}  // namespace
}  // namespace kelbonrules_54_0
