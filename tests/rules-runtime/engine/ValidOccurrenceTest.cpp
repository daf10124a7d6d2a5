/*
 * Asks isValidOccurrence about occurrences in a small prepared store, once without and once with
 * the ancestors flag. The rejected entries are named in external form and the queries in internal
 * form, so a rejection has to be matched across both ways of naming a field. Where an index is
 * semantic, the answer also depends on the fields used to find the row.
 */
#include "rules-runtime/engine/ValidOccurrence.hpp"

#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/rules-runtime/engine/EngineTesting.hpp"
#include "tests/rules-runtime/engine/FixtureModel.hpp"

namespace kelbonrules_54_0 {
namespace {

// In the rows below, S takes the place of the row number that the index specification at the end
// has to find.
constexpr int S = INDEX_SEMANTIC;
constexpr int N = INDEX_NONE;

struct ValidCase {
  const char* label;
  // What the formal check rejected.
  std::vector<RtExternalIdentifier> rejected;
  RtInternalIdentifier occurrence;
  bool valid;
  // Differs from valid only in the container row: an amount rejected beneath /Formular/Tabelle {1,
  // 2} counts against that container only when the flag is true.
  bool validWithAncestors;
};

class ValidOccurrenceTest : public ::testing::TestWithParam<ValidCase> {};

// The table keyed 10 and 20 in rows 1 and 2, amounts in both rows, a date
// holding the key 20.
TEST_P(ValidOccurrenceTest, ResolvesFirstAndTestsWhatTheOccurrenceDependsOn) {
  const testing::FixtureModel model;
  auto store = model.makeStore();
  store->addValue(internal("Schluessel", {1, 1, 1}), "10", "10");
  store->addValue(internal("Betrag_0", {1, 1, 1}), "1", "1");
  store->addValue(internal("Datum", {1, 1}), "20", "20");
  for (const RtExternalIdentifier& entry : GetParam().rejected) store->addInvalidEntry(entry);
  // Must follow the whole batch of rejected entries and precede the queries, whose expected
  // answers rely on them.
  store->registerInvalidEntries();
  EXPECT_EQ(isValidOccurrence(GetParam().occurrence, *store, false), GetParam().valid);
  EXPECT_EQ(isValidOccurrence(GetParam().occurrence, *store, true), GetParam().validWithAncestors);
}

const RtExternalIdentifier kRow2Key = external("/Formular/Tabelle/Schluessel", {1, 2, 1});
const RtExternalIdentifier kRow2Amount = external("/Formular/Tabelle/Betrag", {1, 2, 1});

// The value 10 is the key stored at {1, 1, 1}, so {1, S, 1} resolves to Betrag_0 {1, 1, 1};
// rejecting either that amount or that key makes the answer false. The value 99 matches no row,
// which still counts as valid until a key is rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidOccurrenceTest,
    ::testing::Values(
        ValidCase{"accepted", {}, internal("Betrag_0", {1, 1, 1}), true, true},
        ValidCase{"rejected", {kRow2Amount}, internal("Betrag_0", {1, 2, 1}), false, false},
        ValidCase{"container_of_a_rejected_value", {kRow2Amount}, internal("/Formular/Tabelle", {1, 2}), true, false},
        ValidCase{"by_value", {}, internal("Betrag_0", {1, S, 1}, N, valueIndex("10")), true, true},
        ValidCase{"no_row_carries_the_value", {}, internal("Betrag_0", {1, S, 1}, N, valueIndex("99")), true, true},
        ValidCase{"no_row_carries_the_value_and_a_key_was_rejected",
                  {kRow2Key},
                  internal("Betrag_0", {1, S, 1}, N, valueIndex("99")),
                  false,
                  false},
        ValidCase{"the_reference_was_rejected",
                  {external("/Formular/Datum", {1, 1})},
                  internal("Betrag_0", {1, S, 1}, N, SemanticIndexSpec(internal("Datum", {1, 1}))),
                  false,
                  false},
        ValidCase{"the_resolved_occurrence_was_rejected",
                  {external("/Formular/Tabelle/Betrag", {1, 1, 1})},
                  internal("Betrag_0", {1, S, 1}, N, valueIndex("10")),
                  false,
                  false},
        ValidCase{"the_keying_index_field_was_rejected",
                  {external("/Formular/Tabelle/Schluessel", {1, 1, 1})},
                  internal("Betrag_0", {1, S, 1}, N, valueIndex("10")),
                  false,
                  false}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace kelbonrules_54_0
