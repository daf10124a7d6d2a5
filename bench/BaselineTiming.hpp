// Timing against a baseline measured in the same run: a benchmark times its
// own loop and reports its time per operation as a ratio counter.
#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

namespace kamso::bench {

// Wall-clock nanoseconds that loop takes on this thread.
template <typename Loop>
double elapsedNanos(Loop loop) {
  const auto start = std::chrono::steady_clock::now();
  loop();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

// Nanoseconds per call of op, measured on this thread over calls calls.
template <typename Op>
double nanosPerCall(Op op, int calls = 1'000'000) {
  return elapsedNanos([&] {
           for (int i = 0; i < calls; ++i) op();
         }) /
         calls;
}

// Times the benchmark loop of one thread and reports the ratio to baseline
// under the counter's name.
template <typename Op>
void runAgainst(benchmark::State& state, double baselineNanos, const char* counter, Op op) {
  const double nanos = elapsedNanos([&] {
                         for (auto _ : state) op();
                       }) /
                       static_cast<double>(state.iterations());
  state.counters[counter] = benchmark::Counter(nanos / baselineNanos, benchmark::Counter::kAvgThreads);
}

}  // namespace kamso::bench
