// Timing against a baseline in interleaved rounds, for benchmarks whose
// operation and baseline are short enough to repeat many times each.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "bench/BaselineTiming.hpp"

namespace kamso::bench {

// Runs op in the benchmark loop (itemsPerCall items each, 0: no item count),
// then sets counter to the ratio of op's time to baseline's, the fastest of
// interleaved rounds of each: the machine is shared, and interleaving keeps a
// burst of load from falling on one side only.
template <typename Baseline, typename Op>
void runInterleavedAgainst(benchmark::State& state, const char* counter, Baseline baseline, Op op,
                           std::int64_t itemsPerCall = 0) {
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

// Runs the baseline alone, so that its own time shows in the report.
template <typename Baseline>
void runBaseline(benchmark::State& state, std::int64_t itemsPerCall, Baseline baseline) {
  for (auto _ : state) baseline();
  state.SetItemsProcessed(state.iterations() * itemsPerCall);
}

}  // namespace kamso::bench
