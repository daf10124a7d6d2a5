/*
 * Checks the store of form values: how texts are found again by row number or by the value of an
 * index field, and what the store derives from them, such as repetition counts, groups and invalid
 * entries. Most tests run once on a view with indexed records and once without, so both ways of
 * finding a value must behave alike. Values are added first and queried afterwards, with some
 * tests mixing the two to show that later values are seen. Usb numbers pass through the store's
 * own numbering table, which must have recorded a number before results can be named by it.
 */
#include "rules-runtime/engine/RuntimeDataStore.hpp"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/rules-runtime/engine/EngineTesting.hpp"
#include "tests/rules-runtime/engine/FixtureModel.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using testing::FixtureModel;

// Marks a level addressed by an index value; the row is looked up when the identifier is resolved.
constexpr int S = INDEX_SEMANTIC;
// Stands in a resolved identifier where no row carries the requested value.
constexpr int U = INDEX_UNRESOLVED;
constexpr int N = INDEX_NONE;

using Records = FixtureModel::Records;

// A store over the small form, whose view keeps records with an index (the
// store finds values by field slot) or none (by hashed identifier).
class StoreFixture {
 protected:
  explicit StoreFixture(Records records) : model_(FixtureModel::Sheets::PLAIN, records) {}

  // Rows 1..3 of the table keyed 10, 20, 30; an amount in row 2.
  void storeTable() {
    // Row r gets the key at r - 1, so "20" addresses row 2, the one row that also holds an amount.
    const char* keys[] = {"10", "20", "30"};
    for (int row = 1; row <= 3; ++row)
      store_->addValue(internal("Schluessel", {1, row, 1}), keys[row - 1], keys[row - 1]);
    store_->addValue(internal("Betrag_0", {1, 2, 1}), "2,00", "2.00");
  }

  // Declared before store_, which is made from it and is destroyed first.
  FixtureModel model_;
  std::unique_ptr<RuntimeDataStore> store_ = model_.makeStore();
};

std::string recordsLabel(Records records) { return records == Records::INDEXED ? "indexed" : "by_text"; }

// The parameter picks the kind of view, so each test body runs against both.
class RuntimeDataStoreTest : public ::testing::TestWithParam<Records>, protected StoreFixture {
 protected:
  RuntimeDataStoreTest() : StoreFixture(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Views, RuntimeDataStoreTest, ::testing::Values(Records::NONE, Records::INDEXED),
                         [](const auto& test) { return recordsLabel(test.param); });

// The column "Text" does not make a second occurrence, so "6" hits the taken place of "5" and is
// dropped as a text. The lookup by index value still learns "6", and with it row 2 can be
// addressed.
TEST_P(RuntimeDataStoreTest, TheFirstValueWinsWhileTheCacheCountsEveryValue) {
  store_->addValue(internal("Schluessel", {1, 2, 1}), "5", "5");
  store_->addValue(internal("Schluessel", {1, 2, 1}, N, SemanticIndexSpec(), "Text"), "6", "6");
  EXPECT_EQ(store_->getDeliveredText(internal("Schluessel", {1, 2, 1})), "5");
  EXPECT_EQ(store_->getInternalText(internal("Schluessel", {1, 2, 1})), "5");
  // The dropped value still addresses its row.
  EXPECT_EQ(store_->resolveIdentifier(internal("Betrag_0", {1, S, 1}, N, valueIndex("6"))),
            internal("Betrag_0", {1, 2, 1}));
}

// Hundreds of values: every one is found, the first of an identifier stays,
// and a text handed out keeps its place while the store grows.
TEST_P(RuntimeDataStoreTest, FindsEveryValueAndKeepsItsPlaceWhileGrowing) {
  constexpr int kRows = 500;
  store_->addValue(internal("Betrag_0", {1, 1, 1}), "erster", "erster");
  // Taken before 499 more values are stored. Storage that moved its texts while growing would
  // leave this reference dangling.
  const std::string& first = store_->getDeliveredText(internal("Betrag_0", {1, 1, 1}));
  for (int row = 2; row <= kRows; ++row) {
    store_->addValue(internal("Betrag_0", {1, row, 1}), std::to_string(row), std::to_string(row));
  }
  store_->addValue(internal("Betrag_0", {1, 1, 1}), "zweiter", "zweiter");
  // Compares addresses, so an equal text at a new place would not pass.
  EXPECT_EQ(&store_->getDeliveredText(internal("Betrag_0", {1, 1, 1})), &first);
  EXPECT_EQ(first, "erster");
  for (int row = 2; row <= kRows; ++row) {
    EXPECT_EQ(store_->getInternalText(internal("Betrag_0", {1, row, 1})), std::to_string(row)) << row;
  }
  // Three near misses: one row too far, another last index and another field at an occupied
  // position.
  EXPECT_FALSE(store_->hasValue(internal("Betrag_0", {1, kRows + 1, 1})));
  EXPECT_FALSE(store_->hasValue(internal("Betrag_0", {1, 2, 2})));
  EXPECT_FALSE(store_->hasValue(internal("Schluessel", {1, 2, 1})));
}

TEST_P(RuntimeDataStoreTest, KeepsDeliveredAndInternalTextApart) {
  storeTable();
  EXPECT_EQ(store_->getDeliveredText(internal("Betrag_0", {1, 2, 1})), "2,00");
  EXPECT_EQ(store_->getInternalText(internal("Betrag_0", {1, 2, 1})), "2.00");
  EXPECT_FALSE(store_->hasValue(internal("Betrag_0", {1, 3, 1})));
  // An occurrence without a value reads as an empty text in both forms and does not throw.
  EXPECT_EQ(store_->getDeliveredText(internal("Betrag_0", {1, 3, 1})), "");
  EXPECT_EQ(store_->getInternalText(internal("Betrag_0", {1, 3, 1})), "");
}

// An empty internal text also stands for "has no value", which the test checks through hasValue.
struct ResolveCase {
  const char* label;
  RtInternalIdentifier identifier;
  RtInternalIdentifier resolved;
  const char* internalText;
};

class SemanticResolutionTest : public ::testing::TestWithParam<std::tuple<Records, ResolveCase>>,
                               protected StoreFixture {
 protected:
  SemanticResolutionTest() : StoreFixture(std::get<0>(GetParam())) {}
  static const ResolveCase& kase() { return std::get<1>(GetParam()); }
};

TEST_P(SemanticResolutionTest, FindsTheRowByItsIndexValue) {
  storeTable();
  // Gives the reference case something to read: it takes its index value "20" from this field
  // instead of from the identifier.
  store_->addValue(internal("Datum", {1, 1}), "20", "20");
  const RtInternalIdentifier resolved = store_->resolveIdentifier(kase().identifier);
  EXPECT_EQ(resolved, kase().resolved);
  // Holds for failed lookups as well: the value index is gone even when the row stays unresolved.
  EXPECT_TRUE(resolved.getSemanticIndexSpec().isNone());
  EXPECT_EQ(store_->getInternalText(kase().identifier), kase().internalText);
  EXPECT_EQ(store_->hasValue(kase().identifier), *kase().internalText != '\0');
}

// Keys are compared in normalized form, so "020" finds the row keyed "20". A value that no row
// carries and a reference to an empty field both end in the unresolved marker instead of an
// exception. A group resolves like a field, "30" giving row 3, but has no text of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, SemanticResolutionTest,
    ::testing::Combine(
        ::testing::Values(Records::NONE, Records::INDEXED),
        ::testing::Values(ResolveCase{"by_number", internal("Betrag_0", {1, 2, 1}), internal("Betrag_0", {1, 2, 1}),
                                      "2.00"},
                          ResolveCase{"by_value", internal("Betrag_0", {1, S, 1}, N, valueIndex("20")),
                                      internal("Betrag_0", {1, 2, 1}), "2.00"},
                          ResolveCase{"by_normalized_value", internal("Betrag_0", {1, S, 1}, N, valueIndex("020")),
                                      internal("Betrag_0", {1, 2, 1}), "2.00"},
                          ResolveCase{"by_reference",
                                      internal("Betrag_0", {1, S, 1}, N, SemanticIndexSpec(internal("Datum", {1, 1}))),
                                      internal("Betrag_0", {1, 2, 1}), "2.00"},
                          ResolveCase{"no_row_carries_the_value", internal("Betrag_0", {1, S, 1}, N, valueIndex("99")),
                                      internal("Betrag_0", {1, U, 1}), ""},
                          ResolveCase{"reference_without_value",
                                      internal("Betrag_0", {1, S, 1}, N, SemanticIndexSpec(internal("Datum", {1, 2}))),
                                      internal("Betrag_0", {1, U, 1}), ""},
                          ResolveCase{"group_row", internal("/Formular/Tabelle", {1, S}, N, valueIndex("30")),
                                      internal("/Formular/Tabelle", {1, 3}), ""})),
    [](const auto& test) {
      return std::string(std::get<1>(test.param).label) + "_" + recordsLabel(std::get<0>(test.param));
    });

// With row 2 given as a number there is no level the value "20" could apply to, so the identifier
// is refused rather than the value being ignored.
TEST_P(RuntimeDataStoreTest, AValueIndexWithoutSemanticLevelIsRefused) {
  EXPECT_THROW(store_->resolveIdentifier(internal("Betrag_0", {1, 2, 1}, N, valueIndex("20"))), std::runtime_error);
}

// Reading through the column turns the stored "A" into "Ausfuhr"; "C" has no such text and reads
// as empty. The delivered text ignores the column.
TEST_P(RuntimeDataStoreTest, ReadsThroughTheEnumerationColumn) {
  store_->addValue(internal("Art", {1, 1, 1}), "A", "A");
  store_->addValue(internal("Art", {1, 2, 1}), "C", "C");
  EXPECT_EQ(store_->getInternalText(internal("Art", {1, 1, 1}, N, SemanticIndexSpec(), "Text")), "Ausfuhr");
  EXPECT_EQ(store_->getInternalText(internal("Art", {1, 1, 1})), "A");
  EXPECT_EQ(store_->getInternalText(internal("Art", {1, 2, 1}, N, SemanticIndexSpec(), "Text")), "");
  EXPECT_EQ(store_->getDeliveredText(internal("Art", {1, 1, 1}, N, SemanticIndexSpec(), "Text")), "A");
}

// Level 0 is the Usb position and starts at 0, the others at 1, also those beyond any stored
// index, like 9. {1, 3, 4} raises level 2 to 3, but its last index 4 is the field's own and shows
// only in the maximum last index, so level 3 stays at 1. The group at {2, 2} raises level 1 to 2.
TEST_P(RuntimeDataStoreTest, CountsRepetitionsPerLevelWithoutTheFieldsOwnRow) {
  EXPECT_EQ(store_->getRepetitionCount(0), 0);
  EXPECT_EQ(store_->getRepetitionCount(1), 1);
  store_->addValue(internal("Betrag_0", {1, 3, 4}), "1", "1");
  store_->addValue(internal("/Formular/Paare", {2, 2}), "", "");
  EXPECT_EQ(store_->getRepetitionCount(0), 0);
  EXPECT_EQ(store_->getRepetitionCount(1), 2);
  EXPECT_EQ(store_->getRepetitionCount(2), 3);
  EXPECT_EQ(store_->getRepetitionCount(3), 1);
  EXPECT_EQ(store_->getRepetitionCount(9), 1);
  EXPECT_EQ(store_->getMaxLastIndex(), 4);
  store_->addValue(internal("Wert", {1, 1}, 6), "1", "1");
  EXPECT_EQ(store_->getRepetitionCount(0), 6);
}

// The recorded prefix carries the Usb position in front and leaves out the field's own last index:
// {1, 3, 4} gives {N, 1, 3}.
TEST_P(RuntimeDataStoreTest, RecordsThePrefixesOfStoredOccurrences) {
  store_->addValue(internal("Betrag_0", {1, 3, 4}), "1", "1");
  EXPECT_TRUE(store_->getRepetitionIndexSet().contains({N, 1, 3}));
  EXPECT_FALSE(store_->getRepetitionIndexSet().contains({N, 1, 2}));
}

// A result gathered by the first query must not be frozen: the value stored after it raises the
// count from 1 to 2 and adds its row to the index set.
TEST_P(RuntimeDataStoreTest, QueriesBetweenValuesSeeEveryValueStoredBefore) {
  store_->addValue(internal("Wert", {1, 1}, 2), "1", "1");
  EXPECT_EQ(store_->countFirstIndices("Blatt", 2), 1);
  store_->addValue(internal("Nummer", {3, 1}, 2), "1", "1");
  EXPECT_EQ(store_->countFirstIndices("Blatt", 2), 2);
  EXPECT_TRUE(store_->getRepetitionIndexSet().contains({2, 3}));
  store_->addValue(internal("Betrag_0", {1, 3, 4}), "1", "1");
  EXPECT_TRUE(store_->getRepetitionIndexSet().contains({N, 1, 3}));
}

// The occurrence takes part in the counts and prefixes through its row 5, but a lookup by that row
// does not find the text.
TEST_P(RuntimeDataStoreTest, AValueUnderASemanticIndexCountsButIsNeverFound) {
  store_->addValue(internal("Betrag_0", {1, 5, 1}, N, valueIndex("10")), "1", "1");
  EXPECT_FALSE(store_->hasValue(internal("Betrag_0", {1, 5, 1})));
  EXPECT_TRUE(store_->getRepetitionIndexSet().contains({N, 1, 5}));
  EXPECT_EQ(store_->getRepetitionCount(2), 5);
}

// Without an index there is no row to store under, so the empty list is refused.
TEST_P(RuntimeDataStoreTest, AValueNeedsAnIndex) {
  EXPECT_THROW(store_->addValue(internal("Datum", {}), "1", "1"), std::invalid_argument);
}

// Rows are gathered across the fields of a group: Wert gives row 1 and Nummer row 3 of Usb 2. A
// group without values has a null map, which differs from the count of 0, and the maximum over
// groups ignores it.
TEST_P(RuntimeDataStoreTest, GroupsCollectTheFirstIndicesPerUsb) {
  store_->addValue(internal("Wert", {1, 1}, 2), "1", "1");
  store_->addValue(internal("Nummer", {3, 1}, 2), "1", "1");
  store_->addValue(internal("Wert", {1, 1}, 4), "1", "1");
  store_->addValue(internal("Datum", {1, 1}), "1", "1");
  ASSERT_NE(store_->getUsbMap("Blatt"), nullptr);
  EXPECT_THAT(*store_->getUsbMap("Blatt"),
              ElementsAre(::testing::Pair(2, std::set<int>{1, 3}), ::testing::Pair(4, std::set<int>{1})));
  EXPECT_EQ(store_->countFirstIndices("Blatt", 2), 2);
  EXPECT_EQ(store_->countFirstIndices("Blatt", 3), 0);
  EXPECT_EQ(store_->countFirstIndices("Anlage", 2), 0);
  EXPECT_TRUE(store_->hasGroup("Formular"));
  EXPECT_FALSE(store_->hasGroup("Anlage"));
  EXPECT_EQ(store_->getUsbMap("Anlage"), nullptr);
  EXPECT_EQ(store_->getMaxUsbOfGroups({"Anlage", "Blatt"}), 4);
  EXPECT_EQ(store_->getMaxUsbOfGroups({"Anlage"}), 0);
  EXPECT_EQ(store_->getMaxUsbOfGroups({}), 0);
}

// Recording sheet numbers is not enough, and neither is the value of Datum, which has no sheets;
// the count stays 0 until Nummer has a value. In plain mode the 3 then comes from the Usb number
// of Datum, since Nummer on delivered Usb 8 is only internal 2.
TEST(UsbCountTest, CountsSheetsOnlyOnceAFieldWithSheetsHasAValue) {
  for (const auto sheets : {FixtureModel::Sheets::PLAIN, FixtureModel::Sheets::NUMBERED}) {
    const FixtureModel model(sheets);
    auto store = model.makeStore();
    IndexNumberingTable& numbering = store->getIndexNumbering();
    numbering.recordUsbIndexValue(internal("Nummer", {1, 1}, 5), "7");
    numbering.recordUsbIndexValue(internal("Nummer", {1, 1}, 8), "9");
    store->addValue(internal("Datum", {1, 1}, 3), "1", "1");
    EXPECT_EQ(store->getUsbCount(), 0);
    store->addValue(internal("Nummer", {1, 1}, numbering.toInternalUsb(internal("Nummer", {1, 1}, 8))), "9", "9");
    // Plain mode: the highest (internal) Usb number; sheet-number mode: the
    // number of distinct sheet numbers.
    EXPECT_EQ(store->getUsbCount(), sheets == FixtureModel::Sheets::PLAIN ? 3 : 2);
  }
}

TEST_P(RuntimeDataStoreTest, AContainerHoldingARejectedValueIsInvalidOnlyWithItsContainers) {
  store_->addInvalidEntry(external("/Formular/Tabelle/Betrag", {1, 2, 1}));
  // Entries are added under their external names; the queries here come after this step has
  // registered them under the internal ones.
  store_->registerInvalidEntries();
  EXPECT_TRUE(store_->isInvalid(internal("Betrag_0", {1, 2, 1}), false));
  EXPECT_FALSE(store_->isInvalid(internal("Betrag_0", {1, 3, 1}), true));
  // The flag decides whether a container answers for what it holds. Without it the table row
  // counts as valid; with it the bad amount makes row 2 and the form above it invalid, but not row
  // 3.
  EXPECT_FALSE(store_->isInvalid(internal("/Formular/Tabelle", {1, 2}), false));
  EXPECT_TRUE(store_->isInvalid(internal("/Formular/Tabelle", {1, 2}), true));
  EXPECT_TRUE(store_->isInvalid(internal("/Formular", {1}), true));
  EXPECT_FALSE(store_->isInvalid(internal("/Formular/Tabelle", {1, 3}), true));
}

TEST_P(RuntimeDataStoreTest, RejectedEntriesAreRegisteredUnderTheirInternalUsb) {
  // Must come before the registration: delivered Usb 5 then becomes internal 1, the number asked
  // for below.
  store_->getIndexNumbering().recordUsbIndexValue(internal("Wert", {1, 1}, 5), "5");
  store_->addInvalidEntry(external("/Blatt/Wert", {1, 1}, 5));
  store_->addInvalidEntry(external("/Formular/Tabelle/Schluessel", {1, 2, 1}));
  store_->registerInvalidEntries();
  EXPECT_TRUE(store_->isInvalid(internal("Wert", {1, 1}, 1), false));
  // Asked for row 3 although the rejected key is in row 2: one bad key makes the index field as a
  // whole unreliable for finding rows.
  EXPECT_TRUE(store_->isInvalidIndexField(internal("Schluessel", {1, 3, 1})));
  std::set<const IIdentifier*> entries;
  store_->collectInvalidEntries(entries);
  EXPECT_EQ(entries.size(), 2u);
}

// Marking by value first resolves "30" to row 3, then records the entry under its external name as
// well. No separate registration is needed, and the index field counts as invalid for row 1 too.
TEST_P(RuntimeDataStoreTest, MarkingDuringTheRulesRecordsEveryForm) {
  storeTable();
  store_->markInvalid(internal("Schluessel", {1, S, 1}, N, valueIndex("30")));
  std::set<const IIdentifier*> entries;
  store_->collectInvalidEntries(entries);
  // An assertion that stops the test, because the next line dereferences the first entry.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(RtExternalIdentifier(**entries.begin()), external("/Formular/Tabelle/Schluessel", {1, 3, 1}));
  EXPECT_TRUE(store_->isInvalid(internal("Schluessel", {1, S, 1}, N, valueIndex("30")), false));
  EXPECT_TRUE(store_->isInvalidIndexField(internal("Schluessel", {1, 1, 1})));
}

// The key is the name without indices, so the second occurrence at {1, 2} does not replace the
// first.
TEST_P(RuntimeDataStoreTest, KeepsTheFirstEntryPerNameThatIsNoField) {
  store_->addNonFieldEntry(external("/Formular/Fremd", {1, 1}));
  store_->addNonFieldEntry(external("/Formular/Fremd", {1, 2}));
  EXPECT_THAT(store_->getNonFieldEntries(),
              ElementsAre(::testing::Pair("/Formular/Fremd", external("/Formular/Fremd", {1, 1}))));
}

// The way out undoes both translations: internal Usb 1 becomes the delivered 7, and the row found
// by "10" is written as number 1.
TEST_P(RuntimeDataStoreTest, NamesOccurrencesByPathAndDeliveredUsb) {
  storeTable();
  IndexNumberingTable& numbering = store_->getIndexNumbering();
  numbering.recordUsbIndexValue(internal("Wert", {1, 1}, 7), "x");
  EXPECT_EQ(
      store_->toExternalIdentifier(internal("Wert", {1, 1}, numbering.toInternalUsb(internal("Wert", {1, 1}, 7)))),
      external("/Blatt/Wert", {1, 1}, 7));
  EXPECT_EQ(store_->toExternalIdentifier(internal("Betrag_0", {1, S, 1}, N, valueIndex("10"))),
            external("/Formular/Tabelle/Betrag", {1, 1, 1}));
}

// The key belongs to the row, not to the asking field, so Usb 3 and last index 7 are replaced by
// none and 1, while the value index is kept. Asking through the group gives the same identifier.
TEST_P(RuntimeDataStoreTest, NamesTheIndexFieldThatKeysASemanticLevel) {
  const RtInternalIdentifier field =
      store_->getIndexFieldIdentifier(internal("Betrag_0", {1, S, 7}, 3, valueIndex("20")));
  EXPECT_EQ(field, internal("Schluessel", {1, S, 1}, N, valueIndex("20")));
  EXPECT_EQ(store_->getIndexFieldIdentifier(internal("/Formular/Tabelle", {1, S}, N, valueIndex("20"))),
            internal("Schluessel", {1, S, 1}, N, valueIndex("20")));
  // These two calls have nothing to name: one puts the semantic index on the first level of Datum,
  // the other has no semantic level.
  EXPECT_THROW(store_->getIndexFieldIdentifier(internal("Datum", {S, 1}, N, valueIndex("1"))), std::runtime_error);
  EXPECT_THROW(store_->getIndexFieldIdentifier(internal("Datum", {1, 1})), std::runtime_error);
}

// Row 2 exists only through the value of Name, and that is enough for Land to receive its default
// there. The delivered form is the readable "Deutschland", the internal one "DE", and rows are
// found by the latter.
TEST_P(RuntimeDataStoreTest, StoresTheDefaultOfAnIndexFieldInBothForms) {
  store_->addValue(internal("Name", {1, 2, 1}), "Anna", "Anna");
  store_->addIndexFieldDefaults();
  EXPECT_EQ(store_->getDeliveredText(internal("Land", {1, 2, 1})), "Deutschland");
  EXPECT_EQ(store_->getInternalText(internal("Land", {1, 2, 1})), "DE");
  // The default addresses its row like a delivered index value.
  EXPECT_EQ(store_->getInternalText(internal("Name", {1, S, 1}, N, valueIndex("DE"))), "Anna");
  EXPECT_EQ(store_->getSValue("Land"), "DE");
  EXPECT_EQ(store_->getSValue("Name"), "");
}

// The values of the containers are merged, sorted as text and listed once, so "20" from both lists
// appears a single time. Row 5 of the state does not matter, because only the levels above the
// rows narrow the search.
TEST_P(RuntimeDataStoreTest, ListsTheIndexValuesOfContainersUnderTheStatesPrefix) {
  storeTable();
  store_->addValue(internal("Land", {1, 1, 1}), "AT", "AT");
  store_->addValue(internal("Land", {1, 2, 1}), "20", "20");
  EXPECT_THAT(store_->getIndexValues({"/Formular/Tabelle", "/Formular/Liste", "/Formular/Paare"}, {N, 1, 5, 1}),
              ElementsAre("10", "20", "30", "AT"));
  EXPECT_THAT(store_->containerPrefix("/Formular/Tabelle", {N, 4, 5}), ElementsAre(1));
  // A top-level container has no level above it, so nothing is left of the state.
  EXPECT_THAT(store_->containerPrefix("/Formular", {N}), ::testing::IsEmpty());
}

// Only position 2 is replaced, by row 3 for the value "30"; the other indices and the outer
// pointer are carried over. An unknown value gives the unresolved marker, whereas position 4 lies
// outside the four positions of the state and throws.
TEST_P(RuntimeDataStoreTest, MakesTheStateOfARowFoundByValue) {
  storeTable();
  const IterationState outer = stateOf({N});
  const IterationState state({N, 1, INDEX_ITERATED, 1}, "", &outer);
  const IterationState made = store_->makeIterationState(state, "/Formular/Tabelle", 2, "30");
  EXPECT_EQ(made.getIndices(), (std::vector<int>{N, 1, 3, 1}));
  EXPECT_EQ(made.getSemanticValue(), "30");
  EXPECT_EQ(made.getOuter(), &outer);
  EXPECT_EQ(store_->makeIterationState(state, "/Formular/Tabelle", 2, "99").getIndex(2), U);
  EXPECT_THROW(store_->makeIterationState(state, "/Formular/Tabelle", 4, "30"), std::runtime_error);
}

// Serves only as an address to look up; the test does not evaluate it.
class NamedCondition : public IApplikationsBed {
 public:
  bool evaluate(IDaten*, const IIdentifier*, std::set<const IIdentifier*>&, const std::set<const IIdentifier*>&,
                ILogger*) override {
    return true;
  }
};

TEST_P(RuntimeDataStoreTest, LooksConditionsUpInACopyOfTheRegistry) {
  NamedCondition condition;
  ApplikationsBedRegistry registry{{"Bedingung", &condition}};
  store_->setApplicationConditions(registry);
  // Emptying the caller's registry must not affect the store. The condition object itself is not
  // copied, as the same address comes back, so it has to outlive its use by the store.
  registry.clear();
  EXPECT_EQ(store_->getApplicationCondition("Bedingung"), &condition);
  EXPECT_EQ(store_->getApplicationCondition("Andere"), nullptr);
}

}  // namespace
}  // namespace kelbonrules_54_0
