// Timing against a baseline in interleaved rounds, for benchmarks whose
// operation and baseline are short enough to repeat many times each.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

#include "bench/BaselineTiming.hpp"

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
