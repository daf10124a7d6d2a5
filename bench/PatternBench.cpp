// Cost of a pattern-cache hit, alone and from several threads at once, and of
// whole-value matches of typical field patterns. Each timed benchmark reports
// ratios to a baseline measured in the same run:
//   vs_unlocked    time of a cached lookup against the same lookup in a map
//                  with no lock (per thread)
//   vs_one_thread  total throughput of all threads as a multiple of one
//                  thread's throughput of the same operation; the unlocked
//                  map shows what the machine allows at that moment
//   vs_hand_check  time of a PatternMatcher match against a hand-written check
//   vs_pcre2       time of a whole-value test of the Kennzahl 09 pattern's
//                  worst values (its time per check is the benchmark's
//                  time) against the same test on PCRE2 alone, as it ran
//                  before: budgeted backtracking, then the DFA matcher
#define PCRE2_CODE_UNIT_WIDTH 8

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include <pcre2.h>

#include "bench/BaselineRatio.hpp"
#include "bench/BaselineTiming.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternCache.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/WholeValueExpression.hpp"

namespace {

using kamso::bench::nanosPerCall;
using kamso::bench::runAgainst;
using kamso::bench::runInterleavedAgainst;
using kamso::bench::timeLoop;
using kelbonrules_54_0::compileCachedPattern;
using kelbonrules_54_0::compilePattern;
using kelbonrules_54_0::Pattern;
using kelbonrules_54_0::PatternMatcher;
using kelbonrules_54_0::WholeValueExpression;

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

// The values that keep the most states of the Kennzahl 09 pattern alive:
// five digits and asterisks, each of which may end one group and start the
// next; with a tail of letters that no group can hold, none of the many
// placements of the groups holds, which backtracking takes longest to learn.
std::string kz09WorstValue(std::size_t codePoints, bool letterTail) {
  const std::size_t letters = letterTail ? (codePoints - 5) / 5 : 0;
  return "12345" + std::string(codePoints - 5 - letters, '*') + std::string(letters, 'a');
}

// The whole-value test as it ran on PCRE2 alone: backtracking within a
// budget of 5000 steps, then the DFA matcher.
bool pcre2Matches(const Pattern& pattern, const std::string& subject) {
  static pcre2_match_data* const matchData = pcre2_match_data_create(1, nullptr);
  static pcre2_match_context* const budget = [] {
    pcre2_match_context* context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(context, 5000);
    return context;
  }();
  static std::vector<int> workspace(std::size_t{1} << 20);
  const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
  const int rc = pcre2_match(pattern.code(), text, subject.size(), 0, 0, matchData, budget);
  if (rc != PCRE2_ERROR_MATCHLIMIT) return rc >= 0;
  const int dfa = pcre2_dfa_match(pattern.code(), text, subject.size(), 0, 0, matchData, nullptr, workspace.data(),
                                  workspace.size());
  return dfa >= 0 && pcre2_get_ovector_pointer(matchData)[1] == subject.size();
}

void matchKz09WorstValue(benchmark::State& state, bool letterTail) {
  const std::string subject = kz09WorstValue(static_cast<std::size_t>(state.range(0)), letterTail);
  const WholeValueExpression expression(kKz09Pattern);
  const Pattern pattern = compilePattern(kKz09Pattern);
  if (!expression.isLinear() || expression.matches(subject) != pcre2Matches(pattern, subject)) {
    state.SkipWithError("the matchers disagree, or the pattern is not linear");
    return;
  }
  runInterleavedAgainst(
      state, "vs_pcre2", [&] { benchmark::DoNotOptimize(pcre2Matches(pattern, subject)); },
      [&] { benchmark::DoNotOptimize(expression.matches(subject)); });
}

void BM_Kz09WorstValue_Asterisks(benchmark::State& state) { matchKz09WorstValue(state, false); }
// 95: the field's longest value; 435: the pattern's longest match.
BENCHMARK(BM_Kz09WorstValue_Asterisks)->Arg(95)->Arg(435)->Unit(benchmark::kMicrosecond);

void BM_Kz09WorstValue_AsterisksThenLetters(benchmark::State& state) { matchKz09WorstValue(state, true); }
BENCHMARK(BM_Kz09WorstValue_AsterisksThenLetters)->Arg(95)->Arg(435)->Unit(benchmark::kMicrosecond);

}  // namespace
