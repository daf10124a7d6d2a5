/*
 * Tests how a selector and an iteration state together become a walk over concrete occurrences. A
 * FieldSelection fills the state's indices into the selector's ranges, and its iterator then
 * yields one identifier per combination. In spaces and states position 0 is the Usb and the index
 * levels follow from position 1, which matters for each call that takes a level or compares ends.
 * The narrowing tests shrink such a space to what a RuntimeDataStore holds, so their fixture fills
 * the store first.
 */
#include "rules-runtime/engine/FieldSelection.hpp"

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

// Short names for the index markers, to keep the expected index lists on one line.
constexpr int S = INDEX_SEMANTIC;
constexpr int I = INDEX_ITERATED;
constexpr int N = INDEX_NONE;

// Drains a fresh iterator, so the same selection can be walked again by a later call.
std::vector<RtInternalIdentifier> identifiersOf(const FieldSelection& selection) {
  std::vector<RtInternalIdentifier> identifiers;
  for (FieldSelectionIterator it = selection.iterator(); it.hasNext();) identifiers.push_back(it.nextIdentifier());
  return identifiers;
}

// The level written as e takes 2 from position 1 of the state, the range 1-3 varies and the last
// level is fixed, which gives three occurrences.
TEST(FieldSelectionTest, WalksEveryOccurrenceTheSelectorSpans) {
  const FieldSelection selection(FieldSelector::parse("Betrag_0@-2@e@1-3@1->Text"), stateOf({N, 2}));
  EXPECT_THAT(identifiersOf(selection), ElementsAre(internal("Betrag_0", {2, 1, 1}), internal("Betrag_0", {2, 2, 1}),
                                                    internal("Betrag_0", {2, 3, 1})));
  EXPECT_EQ(selection.firstIdentifier().getValueColumn(), "Text");
  EXPECT_EQ(selection.getVolume(), 3);
  // Levels count from the Usb at 0, so 2 is the range 1-3. Level 4 lies behind the last one and is
  // answered with false instead of an exception.
  EXPECT_TRUE(selection.isRepeatedAt(2));
  EXPECT_FALSE(selection.isRepeatedAt(1));
  EXPECT_FALSE(selection.isRepeatedAt(4));
  EXPECT_FALSE(selection.hasUsbSpan());
}

// The occurrences of a selection carry the selector's interned name, as the
// store finds them by it, and the first one too; copies keep it.
TEST(FieldSelectionTest, ItsOccurrencesCarryTheSelectorsInternedName) {
  const FieldSelector selector = FieldSelector::parse("Betrag_0@-2@e@1-2@1");
  ASSERT_NE(selector.internedName(), nullptr);
  const FieldSelection selection(selector, stateOf({N, 2}));
  const FieldSelection copy = selection;
  // The copy is walked as well as its source, so a name lost in copying would show here.
  for (const FieldSelection* walked : {&selection, &copy}) {
    EXPECT_EQ(walked->internedName(), selector.internedName());
    EXPECT_EQ(walked->firstIdentifier().internedName(), selector.internedName());
    for (FieldSelectionIterator occurrences = walked->iterator(); occurrences.hasNext();) {
      EXPECT_EQ(occurrences.nextIdentifier().internedName(), selector.internedName());
    }
  }
  EXPECT_THAT(identifiersOf(selection), ElementsAre(internal("Betrag_0", {2, 1, 1}), internal("Betrag_0", {2, 2, 1})));
}

TEST(FieldSelectionTest, AnIteratedLevelYieldsSemanticOccurrencesOfTheStatesValue) {
  // The level -6 comes out as the semantic marker, and the text "20" of the state becomes the
  // semantic index of both occurrences.
  const FieldSelection selection(FieldSelector::parse("Betrag_0@-2@1@-6@1-2"), stateOf({N}, "20"));
  EXPECT_THAT(identifiersOf(selection), ElementsAre(internal("Betrag_0", {1, S, 1}, N, valueIndex("20")),
                                                    internal("Betrag_0", {1, S, 2}, N, valueIndex("20"))));
}

TEST(FieldSelectionTest, TheTemplateGivesTheSpecOfEveryOccurrence) {
  // The selector behind # is resolved in the same state: its level e takes 3, so both occurrences
  // refer to Land at 3, 1.
  const FieldSelection selection(FieldSelector::parse("Betrag_0@-2@1@-4@1-2#Land@-2@e@1"), stateOf({N, 3}));
  const SemanticIndexSpec reference(internal("Land", {3, 1}));
  EXPECT_THAT(identifiersOf(selection), ElementsAre(internal("Betrag_0", {1, S, 1}, N, reference),
                                                    internal("Betrag_0", {1, S, 2}, N, reference)));
  EXPECT_EQ(selection.firstIdentifier(), internal("Betrag_0", {1, S, 1}, N, reference));
}

TEST(FieldSelectionTest, AnEmptySpaceHasNoFirstIdentifier) {
  // The range 3-2 ends before it starts, so the space has no combination. Asking the iterator is
  // harmless, but asking for the first identifier throws.
  const FieldSelection selection(FieldSelector::parse("Betrag_0@-2@1@3-2@1"));
  EXPECT_FALSE(selection.iterator().hasNext());
  EXPECT_THROW(selection.firstIdentifier(), std::runtime_error);
}

TEST(FieldSelectionTest, AnIdentifiersSelectionHoldsExactlyItsOccurrence) {
  // An identifier may still hold the from-state marker. The state puts 1 in its place, while the
  // semantic level stays and keeps its value "20".
  const FieldSelection selection(internal("/Formular/Tabelle", {INDEX_FROM_STATE, S}, N, valueIndex("20"), "Text"),
                                 stateOf({N, 1}));
  EXPECT_FALSE(selection.isField());
  EXPECT_EQ(selection.getTemplate().getKind(), SemanticIndexTemplate::KIND_SPEC);
  EXPECT_THAT(identifiersOf(selection), ElementsAre(internal("/Formular/Tabelle", {1, S}, N, valueIndex("20"))));
  EXPECT_TRUE(FieldSelection(internal("Betrag_0", {1, 1, 1}), stateOf({N})).isField());
}

TEST(FieldSelectionTest, CopiesWalkTheirOwnSpace) {
  FieldSelection original(FieldSelector::parse("Betrag_0@-2@1@1-3@1"), stateOf({N}));
  FieldSelection copy = original;
  // Pinning level 2 to the value 2 leaves one of the three combinations. The copy taken before
  // keeps all three until it is assigned again.
  original.pinLevel(2, 2);
  EXPECT_EQ(identifiersOf(original).size(), 1u);
  EXPECT_EQ(identifiersOf(copy).size(), 3u);
  copy = original;
  EXPECT_EQ(identifiersOf(copy).size(), 1u);
}

// Keeps every combination and notes the outer state it was shown last. The pointer is mutable
// because keep is const, and it is only borrowed from the selection being walked.
class OuterRecorder : public RepetitionFilter {
 public:
  bool keep(const IterationState& combination) const override {
    outer = combination.getOuter();
    return true;
  }
  mutable const IterationState* outer = nullptr;
};

TEST(FieldSelectionTest, AFilterSeesTheStateOfTheSelectionItRunsIn) {
  OuterRecorder filter;
  FieldSelector selector;
  FieldSelectorBuilder().setName("Kz").setUsb(N).addIndexRange(1, 2).setFilter(&filter).build(selector);
  // Held by pointer so that the original can be destroyed before the walk. A copy that still
  // pointed at the original's state would then hand the filter a dangling pointer.
  auto original = std::make_unique<FieldSelection>(selector, stateOf({N, 4}));
  const FieldSelection copy = *original;
  original.reset();
  // The identifiers are not needed; the walk is run so that the filter is called.
  identifiersOf(copy);
  ASSERT_NE(filter.outer, nullptr);
  EXPECT_EQ(filter.outer, &copy.getState());
  EXPECT_EQ(filter.outer->getIndices(), (std::vector<int>{N, 4}));
}

// The store is made from the model, so model_ must stay declared before store_: it is then built
// first and destroyed last. Both members are ready when the constructor body adds the two values.
class FieldSelectionNarrowingTest : public ::testing::Test {
 protected:
  FieldSelectionNarrowingTest() {
    store_->addValue(internal("Betrag_0", {1, 3, 2}), "1", "1");
    store_->addValue(internal("Wert", {1, 1}, 4), "1", "1");
  }

  testing::FixtureModel model_;
  std::unique_ptr<RuntimeDataStore> store_ = model_.makeStore();
};

TEST_F(FieldSelectionNarrowingTest, AFieldIsNarrowedToItsRowsAndEveryLevelToTheStoredMaxima) {
  FieldSelection selection(fieldSelector("Betrag_0@1-9@1-5@1-5@1-9"), stateOf({N}));
  EXPECT_TRUE(selection.restrictToData(*store_, 0));
  // The Usb end 4 comes from the stored Wert and the ends 1, 3, 2 from the stored Betrag_0. The
  // second call returns false because nothing is left to shrink.
  EXPECT_EQ(selection.getSpace().getEnds(), (std::vector<int>{4, 1, 3, 2}));
  EXPECT_FALSE(selection.restrictToData(*store_, 0));
}

TEST_F(FieldSelectionNarrowingTest, AGroupHasNoRowLevelAndPositionsBeforeFromStay) {
  FieldSelection group(FieldSelector::parse("/Formular/Tabelle@1-9@1-5@1-5"), stateOf({N}));
  // Narrowing starts at position 2: its end falls from 5 to 3, while position 1 keeps 5 although
  // the stored values have only 1 there.
  EXPECT_TRUE(group.restrictToData(*store_, 2));
  EXPECT_EQ(group.getSpace().getEnds(), (std::vector<int>{9, 5, 3}));
}

TEST_F(FieldSelectionNarrowingTest, UsbAndRowLevelsNarrowOnTheirOwn) {
  FieldSelection selection(fieldSelector("Wert@1-9@1@1-9"), stateOf({N}));
  EXPECT_TRUE(selection.hasUsbSpan());
  EXPECT_TRUE(selection.restrictUsbLevel(*store_));
  EXPECT_TRUE(selection.restrictRowLevel(*store_));
  // The last level ends at 2, the last index of the stored Betrag_0, though Wert itself is stored
  // at 1.
  EXPECT_EQ(selection.getSpace().getEnds(), (std::vector<int>{4, 1, 2}));
}

// Of the rows 1 to 200 only 3 and 150 hold data. Row 3 is stored with the last index 2 but is
// still offered with 1, so the skipping goes by row and does not promise that the exact occurrence
// exists.
TEST_F(FieldSelectionNarrowingTest, ALargeSelectionSkipsRowsWithoutData) {
  store_->addValue(internal("Betrag_0", {1, 150, 1}), "1", "1");
  FieldSelection selection(fieldSelector("Betrag_0@-2@1@1-200@1"), stateOf({N}));
  selection.attachIndexSet(*store_);
  // Row 1 begins the walk and is offered untested.
  EXPECT_THAT(identifiersOf(selection), ElementsAre(internal("Betrag_0", {1, 1, 1}), internal("Betrag_0", {1, 3, 1}),
                                                    internal("Betrag_0", {1, 150, 1})));
}

}  // namespace
}  // namespace kelbonrules_54_0
