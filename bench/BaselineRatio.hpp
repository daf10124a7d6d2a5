// Measures an operation against a baseline in the same run and reports the
// ratio of the two as a counter.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "bench/BaselineTiming.hpp"

namespace bench {

// Wall-clock nanoseconds of one call of op on this thread.
template <typename Op>
double nanosOf(Op op) {
  const auto start = std::chrono::steady_clock::now();
  op();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

// Runs op in the benchmark loop (itemsPerCall items each), then sets counter
// to its ratio to baseline from interleaved rounds, the fastest of each: the
// machine is shared, and interleaving keeps a burst of load from falling on
// one side only.
template <typename Baseline, typename Op>
void runAgainst(benchmark::State& state, const char* counter, std::int64_t itemsPerCall, Baseline baseline, Op op) {
  for (auto _ : state) op();
  state.SetItemsProcessed(state.iterations() * itemsPerCall);
  constexpr int kRounds = 50;
  double bestBaseline = std::numeric_limits<double>::infinity();
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    bestBaseline = std::min(bestBaseline, nanosOf(baseline));
    best = std::min(best, nanosOf(op));
  }
  state.counters[counter] = best / bestBaseline;
}

// Runs the baseline alone, so that its own time shows in the report.
template <typename Baseline>
void runBaseline(benchmark::State& state, std::int64_t itemsPerCall, Baseline baseline) {
  for (auto _ : state) baseline();
  state.SetItemsProcessed(state.iterations() * itemsPerCall);
}

}  // namespace bench

namespace kamso::bench {

// Runs op in the benchmark loop, then sets counter to the ratio of op's time
// to baseline's, the fastest of interleaved rounds of each: the machine is
// shared, and interleaving keeps a burst of load from falling on one side.
template <typename Baseline, typename Op>
void runInterleavedAgainst(benchmark::State& state, const char* counter, Baseline baseline, Op op) {
  for (auto _ : state) op();
  constexpr int kRounds = 50;
  double bestBaseline = std::numeric_limits<double>::infinity();
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    bestBaseline = std::min(bestBaseline, elapsedNanos(baseline));
    best = std::min(best, elapsedNanos(op));
  }
  state.counters[counter] = best / bestBaseline;
}

}  // namespace kamso::bench
