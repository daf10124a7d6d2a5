// Measures an operation against a baseline in the same run and reports the
// ratio of the two as a counter.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "bench/BaselineTiming.hpp"

namespace kamso::bench {

// Runs op in the benchmark loop (itemsPerCall items each, none counted for
// 0), then sets counter to its ratio to baseline from interleaved rounds, the
// fastest of each: the machine is shared, and interleaving keeps a burst of
// load from falling on one side only.
template <typename Baseline, typename Op>
void runAgainst(benchmark::State& state, const char* counter, std::int64_t itemsPerCall, Baseline baseline, Op op) {
  for (auto _ : state) op();
  if (itemsPerCall > 0) state.SetItemsProcessed(state.iterations() * itemsPerCall);
  constexpr int kRounds = 50;
  double bestBaseline = std::numeric_limits<double>::infinity();
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    bestBaseline = std::min(bestBaseline, elapsedNanos(baseline));
    best = std::min(best, elapsedNanos(op));
  }
  state.counters[counter] = best / bestBaseline;
}

// The same without items.
template <typename Baseline, typename Op>
void runAgainst(benchmark::State& state, const char* counter, Baseline baseline, Op op) {
  runAgainst(state, counter, 0, baseline, op);
}

// Runs the baseline alone, so that its own time shows in the report.
template <typename Baseline>
void runBaseline(benchmark::State& state, std::int64_t itemsPerCall, Baseline baseline) {
  for (auto _ : state) baseline();
  state.SetItemsProcessed(state.iterations() * itemsPerCall);
}

}  // namespace kamso::bench

// The short name the benchmarks use.
namespace bench = kamso::bench;
