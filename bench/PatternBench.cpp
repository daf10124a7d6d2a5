// Cost of a pattern-cache hit, alone and from several threads at once, and of
// whole-value matches of typical field patterns. Each timed benchmark reports
// ratios to a baseline measured in the same run:
//   vs_unlocked    time of a cached lookup against the same lookup in a map
//                  with no lock (per thread)
//   vs_one_thread  total throughput of all threads as a multiple of one
//                  thread's throughput of the same operation; the unlocked
//                  map shows what the machine allows at that moment
//   vs_hand_check  time of a PatternMatcher match against a hand-written check
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <unordered_map>

#include "bench/BaselineTiming.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternCache.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"

namespace {

using kamso::bench::nanosPerCall;
using kamso::bench::runAgainst;
using kamso::bench::timeLoop;
using kelbonrules_54_0::compileCachedPattern;
using kelbonrules_54_0::compilePattern;
using kelbonrules_54_0::Pattern;
using kelbonrules_54_0::PatternMatcher;

const std::string kPostalCodePattern = "[0-9]{5}";
const std::string kKz09Pattern = "([0-9]{5})|([0-9]{5}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85})";

const std::string kPostalCode = "10115";
const std::string kKz09Digits = "12345";
const std::string kKz09Groups = "12345*Muster Software GmbH*Version 4.2*Kunde 4711*Berlin*Test";
const std::string kKz09FourGroups = "12345*Muster Software GmbH*Version 4.2*Kunde 4711*Berlin";

// Reports vs_one_thread for a benchmark registered with Threads(1) before
// Threads(n): the one-thread runs keep their best time in reference (the run
// least disturbed by other work on the machine), and each thread of a later
// run adds its share of that throughput; the counter sums the shares. Without
// a one-thread run first (a filter), fallbackNanos stands in.
void reportScaling(benchmark::State& state, double nanos, double& reference, double fallbackNanos) {
  if (state.threads() == 1 && (reference == 0 || nanos < reference)) reference = nanos;
  const double oneThread = reference > 0 ? reference : fallbackNanos;
  state.counters["vs_one_thread"] = benchmark::Counter(oneThread / nanos);
}

// The cache's map type and hash, without the lock.
const std::unordered_map<std::string, Pattern>& unlockedMap() {
  static const std::unordered_map<std::string, Pattern> map = [] {
    std::unordered_map<std::string, Pattern> m(8);
    m.max_load_factor(1.0f);
    m.emplace(kKz09Pattern, compilePattern(kKz09Pattern));
    m.emplace(kPostalCodePattern, compilePattern(kPostalCodePattern));
    return m;
  }();
  return map;
}

void unlockedLookup() { benchmark::DoNotOptimize(&unlockedMap().find(kKz09Pattern)->second); }

double unlockedLookupNanos() {
  static const double nanos = nanosPerCall(unlockedLookup);
  return nanos;
}

void BM_Baseline_UnlockedMapLookup(benchmark::State& state) {
  static double oneThread = 0;
  const double fallback = unlockedLookupNanos();
  reportScaling(state, timeLoop(state, unlockedLookup), oneThread, fallback);
}
BENCHMARK(BM_Baseline_UnlockedMapLookup)->Threads(1)->Threads(8)->UseRealTime();

void cachedHit() { benchmark::DoNotOptimize(&compileCachedPattern(kKz09Pattern)); }

// Measured alone, before any thread of a benchmark times its loop.
double cachedHitNanos() {
  static const double nanos = [] {
    cachedHit();  // every timed call is a hit
    return nanosPerCall(cachedHit);
  }();
  return nanos;
}

void BM_CompileCachedPatternHit(benchmark::State& state) {
  static double oneThread = 0;
  const double fallback = cachedHitNanos();
  const double unlocked = unlockedLookupNanos();
  const double nanos = timeLoop(state, cachedHit);
  state.counters["vs_unlocked"] = benchmark::Counter(nanos / unlocked, benchmark::Counter::kAvgThreads);
  reportScaling(state, nanos, oneThread, fallback);
}
BENCHMARK(BM_CompileCachedPatternHit)->Threads(1)->Threads(8)->UseRealTime();

bool handCheckPostalCode(const std::string& value) {
  if (value.size() != 5) return false;
  for (const char c : value) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

double handCheckNanos() {
  static const double nanos = nanosPerCall([] { benchmark::DoNotOptimize(handCheckPostalCode(kPostalCode)); });
  return nanos;
}

void BM_Baseline_HandCheckPostalCode(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(handCheckPostalCode(kPostalCode));
}
BENCHMARK(BM_Baseline_HandCheckPostalCode);

// A matcher per value on the stack, as the verifiers use it.
void matchWholeValue(benchmark::State& state, const std::string& expression, const std::string& subject,
                     bool expected) {
  const Pattern pattern = compilePattern(expression);
  if (PatternMatcher(pattern, subject).matches() != expected) {
    state.SkipWithError("unexpected match result");
    return;
  }
  runAgainst(state, handCheckNanos(), "vs_hand_check", [&] {
    PatternMatcher matcher(pattern, subject);
    benchmark::DoNotOptimize(matcher.matches());
  });
}

void BM_MatchPostalCode(benchmark::State& state) { matchWholeValue(state, kPostalCodePattern, kPostalCode, true); }
BENCHMARK(BM_MatchPostalCode);

void BM_MatchKz09Digits(benchmark::State& state) { matchWholeValue(state, kKz09Pattern, kKz09Digits, true); }
BENCHMARK(BM_MatchKz09Digits);

void BM_MatchKz09FiveGroups(benchmark::State& state) { matchWholeValue(state, kKz09Pattern, kKz09Groups, true); }
BENCHMARK(BM_MatchKz09FiveGroups);

void BM_MatchKz09FourGroupsRefused(benchmark::State& state) {
  matchWholeValue(state, kKz09Pattern, kKz09FourGroups, false);
}
BENCHMARK(BM_MatchKz09FourGroupsRefused);

}  // namespace
