// What the benchmarks share: timing a measured call against its baseline in
// the same run, wall and CPU time of a run and documents made once per size.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kamso::bench {

// The document of the given size, made by make(size) on first use.
inline const std::string& documentOfSize(std::size_t size, std::string (*make)(std::size_t)) {
  static std::map<std::pair<std::string (*)(std::size_t), std::size_t>, std::string> documents;
  auto [at, added] = documents.try_emplace({make, size});
  if (added) {
    at->second = make(size);
  }
  return at->second;
}

// Runs baseline() and then measured() in every iteration and reports the
// measured time as the iteration's manual time, with the counters
// "bare_us", "<measuredName>_us" and "ratio" (measured over baseline) and
// bytes_per_second over `bytes`. measured returns "" or the error that ends
// the benchmark.
template <typename Baseline, typename Measured>
void timeAgainstBaseline(benchmark::State& state, std::size_t bytes, const std::string& measuredName, Baseline baseline,
                         Measured measured) {
  using Clock = std::chrono::steady_clock;
  Clock::duration bare{};
  Clock::duration timed{};
  for (auto _ : state) {
    const auto start = Clock::now();
    baseline();
    const auto middle = Clock::now();
    const std::string error = measured();
    const auto end = Clock::now();
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    bare += middle - start;
    timed += end - middle;
    state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / iterations;
  state.counters[measuredName + "_us"] = std::chrono::duration<double, std::micro>(timed).count() / iterations;
  state.counters["ratio"] = std::chrono::duration<double>(timed).count() / std::chrono::duration<double>(bare).count();
  state.SetBytesProcessed(static_cast<std::int64_t>(static_cast<std::size_t>(state.iterations()) * bytes));
}

// Wall-clock nanoseconds that loop takes on this thread.
template <typename Loop>
double elapsedNanos(Loop loop) {
  const auto start = std::chrono::steady_clock::now();
  loop();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

// CPU nanoseconds the calling thread has used so far.
inline double threadCpuNanos() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Wall-clock and CPU nanoseconds of one run on this thread.
struct Times {
  double wall = 0;
  double cpu = 0;
};

template <typename Op>
Times timed(Op op) {
  const double cpu = threadCpuNanos();
  const double wall = elapsedNanos(op);
  return {wall, threadCpuNanos() - cpu};
}

// The middle value (the upper one of an even count); 0 for no values.
inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Nanoseconds per call of op, measured on this thread over calls calls.
template <typename Op>
double nanosPerCall(Op op, int calls = 1'000'000) {
  return elapsedNanos([&] {
           for (int i = 0; i < calls; ++i) op();
         }) /
         calls;
}

// Nanoseconds per iteration of the benchmark loop on this thread. The loop
// runs as one batch, timed inside, so that the waits for the other threads
// at its start and end are left out, as the library's own timer does.
template <typename Op>
double timeLoop(benchmark::State& state, Op op) {
  const benchmark::IterationCount count = state.max_iterations;
  double nanos = 0;
  while (state.KeepRunningBatch(count)) {
    nanos = elapsedNanos([&] {
      for (benchmark::IterationCount i = 0; i < count; ++i) op();
    });
  }
  return nanos / static_cast<double>(count);
}

// Times the benchmark loop of one thread and reports the ratio to baseline
// under the counter's name.
template <typename Op>
void runAgainst(benchmark::State& state, double baselineNanos, const char* counter, Op op) {
  state.counters[counter] = benchmark::Counter(timeLoop(state, op) / baselineNanos, benchmark::Counter::kAvgThreads);
}

}  // namespace kamso::bench
