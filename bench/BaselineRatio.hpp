// Timing of a benchmarked operation against a baseline in the same run, for
// the benchmarks that report their cost as a ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace kamso::bench {

// Wall-clock nanoseconds of one call of op on this thread.
template <typename Op>
double nanosOf(Op op) {
  const auto start = std::chrono::steady_clock::now();
  op();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

// Runs op in the benchmark loop, then sets counter to the ratio of op's time
// to baseline's, the fastest of interleaved rounds of each: the machine is
// shared, and interleaving keeps a burst of load from falling on one side.
template <typename Baseline, typename Op>
void runAgainst(benchmark::State& state, const char* counter, Baseline baseline, Op op) {
  for (auto _ : state) op();
  constexpr int kRounds = 50;
  double bestBaseline = std::numeric_limits<double>::infinity();
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    bestBaseline = std::min(bestBaseline, nanosOf(baseline));
    best = std::min(best, nanosOf(op));
  }
  state.counters[counter] = best / bestBaseline;
}

}  // namespace kamso::bench
