/*
 * Checks an iterator that walks the rows of an outer selection and, within each row, a list of
 * inner selections. Selectors are written as a name followed by one number or range per position,
 * the Usb position first. Identifiers are pulled one at a time until one with an empty name marks
 * the end; a caller may also jump to the next row or narrow the ranges to stored data, which
 * starts the walk again.
 */
#include "rules-runtime/engine/NestedSelectionIterator.hpp"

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

constexpr int N = INDEX_NONE;

// Every identifier up to the end identifier, which is included.
std::vector<RtInternalIdentifier> drain(NestedSelectionIterator& it) {
  std::vector<RtInternalIdentifier> identifiers;
  // The test comes after the push, so back() always has an element and the end identifier lands in
  // the list.
  do {
    identifiers.push_back(it.nextIdentifier());
  } while (!identifiers.back().getName().empty());
  return identifiers;
}

const RtInternalIdentifier kEnd = internal("", {});

std::vector<FieldSelector> selectors(std::initializer_list<const char*> texts) {
  std::vector<FieldSelector> parsed;
  for (const char* text : texts) parsed.push_back(FieldSelector::parse(text));
  return parsed;
}

// The volume counts the 2 outer rows, not the 6 identifiers walked.
TEST(NestedSelectionIteratorTest, WalksTheInnerOccurrencesRowByRow) {
  NestedSelectionIterator it(FieldSelector::parse("/T@-2@1-2"), selectors({"Kz@-2@1-2@1-3"}), IterationState());
  EXPECT_EQ(it.getVolume(), 2);
  EXPECT_THAT(drain(it), ElementsAre(internal("Kz", {1, 1}), internal("Kz", {1, 2}), internal("Kz", {1, 3}),
                                     internal("Kz", {2, 1}), internal("Kz", {2, 2}), internal("Kz", {2, 3}), kEnd));
  // Past the end the iterator keeps returning the end identifier instead of throwing, and there is
  // no further row to advance to.
  EXPECT_EQ(it.nextIdentifier(), kEnd);
  EXPECT_FALSE(it.advanceRow());
}

// The inner range 1-9 is cut down to the current outer row, otherwise rows 3 to 9 would appear.
// "Leer" has the empty range 3-2 and is passed over without ending the row.
TEST(NestedSelectionIteratorTest, WithinARowTheSelectionsComeInListOrder) {
  NestedSelectionIterator it(FieldSelector::parse("/T@-2@1-2"),
                             selectors({"A@-2@1-9@1-2", "Leer@-2@1-9@3-2", "B@-2@1-9@1"}), IterationState());
  EXPECT_THAT(drain(it), ElementsAre(internal("A", {1, 1}), internal("A", {1, 2}), internal("B", {1, 1}),
                                     internal("A", {2, 1}), internal("A", {2, 2}), internal("B", {2, 1}), kEnd));
}

// After (1, 1) the jump drops (1, 2) and (1, 3) and goes on at the first identifier of row 2.
TEST(NestedSelectionIteratorTest, AdvancingTheRowSkipsTheRestOfIt) {
  NestedSelectionIterator it(FieldSelector::parse("/T@-2@1-2"), selectors({"Kz@-2@1-2@1-3"}), IterationState());
  EXPECT_EQ(it.nextIdentifier(), internal("Kz", {1, 1}));
  EXPECT_TRUE(it.advanceRow());
  EXPECT_EQ(it.nextIdentifier(), internal("Kz", {2, 1}));
}

TEST(NestedSelectionIteratorTest, ACopyGoesOnFromTheSamePointOnItsOwn) {
  // Held in an optional so that it can be destroyed before the copy is drained; a copy that
  // pointed into the original would fail there.
  std::optional<NestedSelectionIterator> original(std::in_place, FieldSelector::parse("/T@-2@1-2"),
                                                  selectors({"Kz@-2@1-2@1-2"}), IterationState());
  original->nextIdentifier();
  NestedSelectionIterator copy = *original;
  EXPECT_EQ(original->nextIdentifier(), internal("Kz", {1, 2}));
  EXPECT_EQ(original->nextIdentifier(), internal("Kz", {2, 1}));
  original.reset();
  EXPECT_THAT(drain(copy), ElementsAre(internal("Kz", {1, 2}), internal("Kz", {2, 1}), internal("Kz", {2, 2}), kEnd));
}

// The outer range 2-1 starts above its end, and this is refused on construction rather than giving
// a walk that ends at once.
TEST(NestedSelectionIteratorTest, AnOuterSpaceWithoutRowsCannotStart) {
  EXPECT_THROW(NestedSelectionIterator(FieldSelector::parse("/T@-2@2-1"), selectors({"Kz@-2@1@1"}), IterationState()),
               std::runtime_error);
}

// The outer selector has two positions after the Usb position, while "Kz@-2" has none to tie to
// them.
TEST(NestedSelectionIteratorTest, AnInnerSelectorOutsideTheOuterPositionsIsRefused) {
  EXPECT_THROW(NestedSelectionIterator(FieldSelector::parse("/T@-2@1@1"), selectors({"Kz@-2"}), IterationState()),
               std::runtime_error);
}

// Values exist up to row 3 and last index 2, so 1-5 shrinks to 3 rows and 1-9 to 2 entries: 3 * 2
// identifiers plus the end. Row 2 is still walked although it holds no value, because only the
// upper ends are lowered.
TEST(NestedSelectionIteratorTest, NarrowingToTheDataRestartsOverTheStoredRows) {
  const testing::FixtureModel model;
  auto store = model.makeStore();
  store->addValue(internal("Betrag_0", {1, 1, 1}), "1", "1");
  store->addValue(internal("Betrag_0", {1, 3, 2}), "1", "1");
  NestedSelectionIterator it(FieldSelector::parse("/Formular/Tabelle@-2@1@1-5"),
                             {fieldSelector("Betrag_0@-2@1@1-5@1-9")}, IterationState());
  // Takes one identifier first, so that the front check below proves the walk starts over at (1,
  // 1, 1).
  it.nextIdentifier();
  it.restrictToData(*store);
  EXPECT_EQ(it.getVolume(), 3);
  const std::vector<RtInternalIdentifier> identifiers = drain(it);
  EXPECT_EQ(identifiers.size(), 3u * 2u + 1u);
  EXPECT_EQ(identifiers.front(), internal("Betrag_0", {1, 1, 1}));
  EXPECT_EQ(identifiers[identifiers.size() - 2], internal("Betrag_0", {1, 3, 2}));
}

}  // namespace
}  // namespace kelbonrules_54_0
