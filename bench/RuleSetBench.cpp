// Cost of the form's rule set on one payload block (a valid advance return of
// 80 values) through the validator's checkAll, each measured against the
// formal check alone (rule kind 2) of the same block in the same run:
//   BM_FormalCheckOnly           the baseline
//   BM_AllRules                  all 109 rules, none firing: vs_formal_check,
//                                rules_us_per_block and rules_ns_per_rule
//   BM_AllRulesManyFiring        the same with 36 hints firing
//   BM_EightThreadsAgainstOne    eight runs at once on eight threads, sharing
//                                the validator and the model, each with its
//                                own block, sink and control data, over the
//                                valid block and over the one with many hints:
//                                throughput_vs_one_thread is their throughput
//                                of runs of all rules over that of one thread,
//                                formal_check_throughput_vs_one_thread the
//                                same for the formal check alone, so that a
//                                loaded machine shows as such; cpus_used is
//                                the processor time the eight threads of all
//                                rules got over their wall time (at most 8,
//                                less on a busy machine),
//                                cpu_per_block_vs_one_thread the processor
//                                time of one block on eight threads over that
//                                on one (1 when the runs do not hinder each
//                                other)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "bench/BaselineTiming.hpp"
#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/IApplikationsBed.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "tests/support/FakeDefdaten.hpp"
#include "tests/support/FieldValues.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/PayloadSinks.hpp"
#include "tests/support/CopyingErgebnis.hpp"

namespace {

using namespace kelbonrules_54_0;
using kamso::bench::elapsedNanos;

// The rules of a run of all rules: the document-level six and the 103 of the
// root.
constexpr double kRulesRun = 6 + 103;
constexpr int kRounds = 30;
constexpr int kThreads = 8;
constexpr int kRunsPerThread = 40;

const vimo_kamso_2026::TQValidator_vimo_kamso_2026& validator() {
  static const vimo_kamso_2026::TQValidator_vimo_kamso_2026 shared;
  return shared;
}

// What one thread's runs own: master data, control data, block, sink, log.
class Runner {
 public:
  explicit Runner(const testing::FieldValues& values) : daten_(testing::datenOf(values)) {
    kontrolldaten_.defdatenSteuernummer = &defdaten_;
    kontrolldaten_.pruefzeitpunkt = boost::posix_time::ptime(boost::gregorian::date(2026, 5, 15));
  }
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // One checkAll of the block; the number of findings.
  std::size_t run(int regelart) {
    kontrolldaten_.regelart = regelart;
    ergebnis_.findings.clear();
    validator().checkAll(&daten_, conditions_, &ergebnis_, kontrolldaten_, &logger_);
    return ergebnis_.findings.size();
  }

 private:
  testing::FakeDefdaten defdaten_ = testing::oneStateDefdaten();
  Kontrolldaten kontrolldaten_;
  DatenImpl daten_;
  ApplikationsBedRegistry conditions_;
  testing::CopyingErgebnis ergebnis_;
  vimo::testsupport::SilentLogger logger_;
};

Runner& validRunner() {
  static Runner runner(testing::validAdvanceReturn());
  return runner;
}

Runner& firingRunner() {
  static Runner runner(testing::advanceReturnWithManyHints());
  return runner;
}

// Runs all rules over runner's block in the benchmark loop, then compares
// the fastest of interleaved rounds with the formal check alone.
void runAllRulesAgainstFormalCheck(benchmark::State& state, Runner& runner) {
  for (auto _ : state) benchmark::DoNotOptimize(runner.run(REGELART_ALLE));
  double formal = std::numeric_limits<double>::infinity();
  double all = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    formal = std::min(formal, elapsedNanos([&] { runner.run(REGELART_KEINE); }));
    all = std::min(all, elapsedNanos([&] { runner.run(REGELART_ALLE); }));
  }
  state.counters["vs_formal_check"] = all / formal;
  state.counters["rules_us_per_block"] = (all - formal) / 1000;
  state.counters["rules_ns_per_rule"] = (all - formal) / kRulesRun;
}

void BM_FormalCheckOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(validRunner().run(REGELART_KEINE));
}
BENCHMARK(BM_FormalCheckOnly)->Unit(benchmark::kMicrosecond);

void BM_AllRules(benchmark::State& state) { runAllRulesAgainstFormalCheck(state, validRunner()); }
BENCHMARK(BM_AllRules)->Unit(benchmark::kMicrosecond);

void BM_AllRulesManyFiring(benchmark::State& state) {
  if (firingRunner().run(REGELART_ALLE) != 36) state.SkipWithError("the block does not fire its 36 hints");
  runAllRulesAgainstFormalCheck(state, firingRunner());
}
BENCHMARK(BM_AllRulesManyFiring)->Unit(benchmark::kMicrosecond);

// Wall and processor time of kRunsPerThread runs of the rule kind regelart
// on each of threads threads at once, each thread with a runner of its own.
struct ThreadTimes {
  double wallNanos;
  double cpuNanos;
};

ThreadTimes timesOnThreads(const std::vector<std::unique_ptr<Runner>>& runners, int threads, int regelart) {
  const std::clock_t cpuStart = std::clock();
  const double wall = elapsedNanos([&] {
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&runner = *runners[static_cast<std::size_t>(t)], regelart] {
        for (int i = 0; i < kRunsPerThread; ++i) runner.run(regelart);
      });
    }
    for (std::thread& worker : workers) worker.join();
  });
  return {wall, static_cast<double>(std::clock() - cpuStart) * 1e9 / CLOCKS_PER_SEC};
}

// The faster of two measurements by wall time.
ThreadTimes faster(const ThreadTimes& a, const ThreadTimes& b) { return b.wallNanos < a.wallNanos ? b : a; }

void BM_EightThreadsAgainstOne(benchmark::State& state, testing::FieldValues (*block)()) {
  std::vector<std::unique_ptr<Runner>> runners;
  for (int t = 0; t < kThreads; ++t) runners.push_back(std::make_unique<Runner>(block()));
  const ThreadTimes none{std::numeric_limits<double>::infinity(), 0};
  ThreadTimes one = none, eight = none, formalOne = none, formalEight = none;
  for (auto _ : state) {
    one = faster(one, timesOnThreads(runners, 1, REGELART_ALLE));
    eight = faster(eight, timesOnThreads(runners, kThreads, REGELART_ALLE));
    formalOne = faster(formalOne, timesOnThreads(runners, 1, REGELART_KEINE));
    formalEight = faster(formalEight, timesOnThreads(runners, kThreads, REGELART_KEINE));
  }
  constexpr double kBlocksOnEight = static_cast<double>(kThreads) * kRunsPerThread;
  state.SetItemsProcessed(state.iterations() * 2 * (1 + kThreads) * kRunsPerThread);
  state.counters["one_thread_blocks_per_s"] = kRunsPerThread / (one.wallNanos / 1e9);
  state.counters["eight_threads_blocks_per_s"] = kBlocksOnEight / (eight.wallNanos / 1e9);
  state.counters["throughput_vs_one_thread"] = kThreads * one.wallNanos / eight.wallNanos;
  state.counters["formal_check_throughput_vs_one_thread"] = kThreads * formalOne.wallNanos / formalEight.wallNanos;
  state.counters["cpus_used"] = eight.cpuNanos / eight.wallNanos;
  state.counters["cpu_per_block_vs_one_thread"] = (eight.cpuNanos / kBlocksOnEight) / (one.cpuNanos / kRunsPerThread);
}

BENCHMARK_CAPTURE(BM_EightThreadsAgainstOne, ValidBlock, testing::validAdvanceReturn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_EightThreadsAgainstOne, ManyHints, testing::advanceReturnWithManyHints)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
