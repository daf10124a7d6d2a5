// Cost of the pattern cache's lock and of whole-value matches of typical
// field patterns. Each timed benchmark reports its time per operation as a
// ratio to a baseline measured in the same run:
//   vs_unlocked   cached lookup against the same lookup in a map with no lock
//   vs_hand_check a PatternMatcher match against a hand-written check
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
  for (auto _ : state) unlockedLookup();
}
BENCHMARK(BM_Baseline_UnlockedMapLookup)->Threads(1)->Threads(8)->UseRealTime();

void BM_CompileCachedPatternHit(benchmark::State& state) {
  compileCachedPattern(kKz09Pattern);  // every timed call is a hit
  const double baseline = unlockedLookupNanos();
  runAgainst(state, baseline, "vs_unlocked", [] { benchmark::DoNotOptimize(&compileCachedPattern(kKz09Pattern)); });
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
