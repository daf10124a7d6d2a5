// Walking a field selection over a table group of 1,000 repetitions of
// which 10 hold data, narrowed to the data, against the same walk over a
// selection of only the 10 filled rows, measured in the same run. Each walk
// builds its selection, narrows it where it says so, and asks the store for
// the value of every occurrence it yields:
//   vs_filled_rows     the 10 filled rows are rows 1 to 10
//   scattered_vs_rows  the 10 filled rows are every hundredth row; narrowing
//                      leaves 1,000 rows that the existence test skips
//                      (reported, without a target)
// The ratios take the fastest of interleaved rounds of both sides.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

#include "bench/BaselineRatio.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FieldSelection.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "tests/support/FakeValidierung.hpp"

namespace {

using kelbonrules_54_0::DarstellungsInformation;
using kelbonrules_54_0::DarstellungsKonverter;
using kelbonrules_54_0::FieldSelection;
using kelbonrules_54_0::FieldSelectionIterator;
using kelbonrules_54_0::FieldSelector;
using kelbonrules_54_0::FieldSelectorBuilder;
using kelbonrules_54_0::INDEX_NONE;
using kelbonrules_54_0::IterationState;
using kelbonrules_54_0::Kontrolldaten;
using kelbonrules_54_0::RtInternalIdentifier;
using kelbonrules_54_0::RuntimeDataStore;

constexpr int kRepetitions = 1000;
constexpr int kFilledRows = 10;

// The amount field of every row of the table, rows first..last.
FieldSelector amounts(int last) {
  FieldSelector selector;
  FieldSelectorBuilder()
      .setName("Betrag")
      .setIsField(FieldSelectorBuilder::IS_FIELD)
      .setUsb(INDEX_NONE)
      .addIndex(1)
      .addIndexRange(1, last)
      .addIndex(1)
      .build(selector);
  return selector;
}

// One block's store with kFilledRows filled rows, every rowStep-th one.
struct Block {
  explicit Block(int rowStep) {
    view.addContainer("/Formular", {1});
    view.addContainer("/Formular/Tabelle", {1, kRepetitions});
    view.addField("/Formular/Tabelle/Betrag", "Betrag", {1, kRepetitions, 1});
    store = std::make_unique<RuntimeDataStore>(view, kontrolldaten, konverter);
    for (int i = 1; i <= kFilledRows; ++i) {
      store->addValue(RtInternalIdentifier("Betrag", {1, i * rowStep, 1}, INDEX_NONE), "1", "1");
    }
  }

  kelbonrules_54_0::testing::FakeValidierung view;
  Kontrolldaten kontrolldaten;
  DarstellungsKonverter konverter{'.', DarstellungsInformation(), 2000};
  std::unique_ptr<RuntimeDataStore> store;
};

Block& block(int rowStep) {
  static Block dense(1);
  static Block scattered(kRepetitions / kFilledRows);
  return rowStep == 1 ? dense : scattered;
}

void walk(const FieldSelection& selection, const RuntimeDataStore& store) {
  std::size_t filled = 0;
  for (FieldSelectionIterator it = selection.iterator(); it.hasNext();) {
    filled += store.hasValue(it.nextIdentifier()) ? 1u : 0u;
  }
  benchmark::DoNotOptimize(filled);
}

void walkFilledRows() {
  const Block& b = block(1);
  walk(FieldSelection(amounts(kFilledRows), IterationState()), *b.store);
}

void walkNarrowed(int rowStep) {
  Block& b = block(rowStep);
  FieldSelection selection(amounts(kRepetitions), IterationState());
  selection.restrictToData(*b.store, 0);
  selection.attachIndexSet(*b.store);
  walk(selection, *b.store);
}

void BM_Baseline_WalkFilledRows(benchmark::State& state) {
  kamso::bench::runBaseline(state, kFilledRows, walkFilledRows);
}
BENCHMARK(BM_Baseline_WalkFilledRows);

void BM_WalkNarrowedTable(benchmark::State& state) {
  kamso::bench::runInterleavedAgainst(
      state, "vs_filled_rows", walkFilledRows, [] { walkNarrowed(1); }, kFilledRows);
}
BENCHMARK(BM_WalkNarrowedTable);

void BM_WalkNarrowedScatteredTable(benchmark::State& state) {
  kamso::bench::runInterleavedAgainst(
      state, "scattered_vs_rows", walkFilledRows, [] { walkNarrowed(kRepetitions / kFilledRows); }, kFilledRows);
}
BENCHMARK(BM_WalkNarrowedScatteredTable);

}  // namespace
