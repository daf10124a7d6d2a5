// Cost of the aggregates over repeated fields. The benchmark reports a ratio
// to a baseline in the same run:
//   vs_plain_loop   the sum over a field's 1,000 rows, as a rule asks for it
//                   (selection, narrowing, walk, evaluability and the number
//                   of each row), against a loop written by hand that adds
//                   the same stored numbers: per row the identifier, the test
//                   that the value was not rejected, the stored text, its
//                   number and the addition
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BaselineRatio.hpp"
#include "bench/FormRun.hpp"
#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"

namespace {

using namespace kelbonrules_54_0;

constexpr int kRows = 1000;
const std::string kField = "Kz81";

// One run's store with the amount field filled in every row, and the run's
// controller over it.
struct Run : kamso::bench::FormRun {
  explicit Run(IDaten& daten) : FormRun(daten, kField, kRows, [](int row) { return std::to_string(row % 97 * 13); }) {}

  MainValidatorController controller{nullptr, &store, &logger, kontrolldaten, &view, nullptr};
};

Run& run() {
  static DatenImpl daten;
  static Run shared(daten);
  return shared;
}

const IterationState kState({INDEX_NONE, 1, 1, 1, 1}, "");

std::vector<FieldSelector> everyRow() {
  FieldSelectorBuilder builder;
  builder.setName(kField).setIsField(FieldSelectorBuilder::IS_FIELD).setUsb(INDEX_NONE);
  builder.addIndex(1).addIndex(1).addIndex(1).addIndexRange(1, kRows);
  FieldSelector selector;
  builder.build(selector);
  return {selector};
}

void sumThroughCombiner() {
  static const std::vector<FieldSelector> selectors = everyRow();
  benchmark::DoNotOptimize(run().controller.sum(kState, selectors));
}

void plainLoop() {
  Run& shared = run();
  const IFormatDefinition* format = shared.view.getFormatDefinition(kField);
  ZYMRationalNumber sum(0, false, false, false, false);
  for (int row = 1; row <= kRows; ++row) {
    const RtInternalIdentifier occurrence(std::string(kField), {1, 1, 1, row}, INDEX_NONE);
    if (shared.store.isInvalid(occurrence, false)) continue;
    const ZYMString text(std::string(shared.store.getInternalText(occurrence)), false, false);
    sum = sum + ZYMRationalNumber(text, format);
  }
  benchmark::DoNotOptimize(sum);
}

void BM_Baseline_PlainLoop(benchmark::State& state) { kamso::bench::runBaseline(state, kRows, plainLoop); }
BENCHMARK(BM_Baseline_PlainLoop);

void BM_SumOverRows(benchmark::State& state) {
  const ZYMRationalNumber total = run().controller.sum(kState, everyRow());
  if (total.isEmpty() || total.isNotEvaluable()) state.SkipWithError("the sum is not exact");
  kamso::bench::runInterleavedAgainst(state, "vs_plain_loop", plainLoop, sumThroughCombiner, kRows);
}
BENCHMARK(BM_SumOverRows);

}  // namespace
