// Formal checks of the text formats:
//   vs_set_find     the check of a period value (enumeration membership)
//                   against std::unordered_set::find of the same value in a
//                   set of the period list (target: at most 3)
//   bytes_per_second the Kennzahl 09 check of values of 95, 1,000 and 99,999
//                   code points whose content defeats backtracking; flat or
//                   rising over the lengths when the check is linear
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BaselineTiming.hpp"
#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"
#include "tests/support/FormatCheckFakes.hpp"

namespace {

using kamso::bench::nanosPerCall;
using kamso::bench::runAgainst;
using namespace kelbonrules_54_0;

// The form's period enumeration and Kennzahl 09 record.
constexpr int ZEITRAUM = 18;
constexpr int KENNZAHL_09 = 21;

const FormatDefinitionDaten& formRecord(int number) { return vimo_kamso_2026::FORMAT_TABELLE[number - 1]; }

std::vector<std::string> periodValues() {
  std::vector<std::string> values;
  for (TextListe wert = formRecord(ZEITRAUM).enumeration.werte; *wert != nullptr; ++wert) values.emplace_back(*wert);
  return values;
}

// Contexts whose findings are answered, not collected, so that a long run
// does not pile them up.
std::vector<FormatCheckContext> contexts(testing::CheckBench& bench, const std::vector<std::string>& values) {
  std::vector<FormatCheckContext> result;
  for (const auto& value : values) result.push_back(bench.context(value, true));
  return result;
}

auto setFind(const std::unordered_set<std::string>& set, const std::vector<std::string>& values) {
  return [&set, &values, i = std::size_t{0}]() mutable {
    benchmark::DoNotOptimize(set.find(values[i]));
    i = i + 1 == values.size() ? 0 : i + 1;
  };
}

void BM_Baseline_UnorderedSetFind(benchmark::State& state) {
  const std::vector<std::string> values = periodValues();
  const std::unordered_set<std::string> set(values.begin(), values.end());
  auto op = setFind(set, values);
  for (auto _ : state) op();
}
BENCHMARK(BM_Baseline_UnorderedSetFind);

void BM_PeriodCheck_Membership(benchmark::State& state) {
  const std::vector<std::string> values = periodValues();
  const std::unordered_set<std::string> set(values.begin(), values.end());
  const double baseline = nanosPerCall(setFind(set, values));
  const FormatDefinitionString format(formRecord(ZEITRAUM).enumeration);
  testing::CheckBench bench({}, "Zeitraum");
  std::vector<FormatCheckContext> checks = contexts(bench, values);
  std::size_t i = 0;
  runAgainst(state, baseline, "vs_set_find", [&] {
    benchmark::DoNotOptimize(format.check(checks[i], bench.view));
    i = i + 1 == checks.size() ? 0 : i + 1;
  });
}
BENCHMARK(BM_PeriodCheck_Membership);

// Five digits and then content that backtracking cannot settle quickly.
std::string kennzahl09Value(std::size_t codePoints, bool tail) {
  std::string value = "12345";
  const std::size_t rest = codePoints - 5;
  // Asterisks only, or four fifths asterisks and a tail of letters that no
  // group can hold.
  const std::size_t letters = tail ? rest / 5 : 0;
  value += std::string(rest - letters, '*');
  value += std::string(letters, 'a');
  return value;
}

void kennzahl09Check(benchmark::State& state, bool tail) {
  const auto length = static_cast<std::size_t>(state.range(0));
  const FormatDefinitionString format(formRecord(KENNZAHL_09).string);
  testing::CheckBench bench({}, "Kz09_0");
  std::vector<FormatCheckContext> checks = contexts(bench, {kennzahl09Value(length, tail)});
  for (auto _ : state) benchmark::DoNotOptimize(format.check(checks[0], bench.view));
  state.SetBytesProcessed(static_cast<std::int64_t>(static_cast<std::size_t>(state.iterations()) * length));
}

void BM_Kennzahl09Check_Asterisks(benchmark::State& state) { kennzahl09Check(state, false); }
BENCHMARK(BM_Kennzahl09Check_Asterisks)->Arg(95)->Arg(1000)->Arg(99999);

void BM_Kennzahl09Check_AsterisksThenLetters(benchmark::State& state) { kennzahl09Check(state, true); }
// 435 code points: the longest value the pattern can match, where the
// linear matcher has to run.
BENCHMARK(BM_Kennzahl09Check_AsterisksThenLetters)->Arg(95)->Arg(435)->Arg(1000)->Arg(99999);

}  // namespace
