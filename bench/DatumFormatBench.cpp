// The formal check of a date against the strict parse of the same date
// alone:
//   vs_strict_parse  the check of a valid date of the pattern "yyyyMMdd"
//                    (target: at most 1.5)
#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BaselineTiming.hpp"
#include "rules-runtime/formats/FormatDefinitionDatum.hpp"
#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/TeilbekanntesDatum.hpp"
#include "tests/support/FormatCheckFakes.hpp"

namespace {

using kamso::bench::nanosPerCall;
using kamso::bench::runAgainst;
using namespace kelbonrules_54_0;

// Times the format check of valid eight-digit dates against a strict parse of the same dates, with
// both sides taking their pattern from this one definition. The ratio benchmark times the parse
// first, then runs every prepared context once to confirm it is valid, and only then measures the
// check.
constexpr FormatDefinitionDatenDatum ERSTELLUNGSDATUM{"yyyyMMdd", true, teilbekanntheit::BEKANNT};

// The fixed seed gives each call the same 1024 dates, so separate calls feed both sides equal
// input. Days stop at 28 so that every month, February included, yields a real date.
std::vector<std::string> dates() {
  std::mt19937 random(20260101u);
  std::uniform_int_distribution<int> year(1900, 2099);
  std::uniform_int_distribution<int> month(1, 12);
  std::uniform_int_distribution<int> day(1, 28);
  std::vector<std::string> values;
  for (int i = 0; i < 1024; ++i) {
    // Eight digits plus the terminating null.
    char text[9];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year(random), month(random), day(random));
    values.emplace_back(text);
  }
  return values;
}

// The closure keeps a reference to values, which must outlive it, and carries its own position
// from call to call.
auto strictParse(const std::vector<std::string>& values) {
  return [&values, i = std::size_t{0}]() mutable {
    benchmark::DoNotOptimize(parseDatumStrict(DatumMitFormat(values[i], ERSTELLUNGSDATUM.pattern)));
    i = i + 1 == values.size() ? 0 : i + 1;
  };
}

void BM_Baseline_StrictParse(benchmark::State& state) {
  const std::vector<std::string> values = dates();
  auto op = strictParse(values);
  for (auto _ : state) op();
}
BENCHMARK(BM_Baseline_StrictParse);

void BM_DateCheck_Valid(benchmark::State& state) {
  const std::vector<std::string> values = dates();
  const double baseline = nanosPerCall(strictParse(values));
  const FormatDefinitionDatum format(ERSTELLUNGSDATUM);
  testing::CheckBench bench({}, "Erstellungsdatum");
  std::vector<FormatCheckContext> checks;
  for (const auto& value : values) checks.push_back(bench.context(value, true));
  // SkipWithError does not leave the function, so the return is needed to keep the timing from
  // running.
  for (auto& check : checks) {
    if (format.check(check, bench.view) != formatCheckResult::VALID) {
      state.SkipWithError("unexpected check result");
      return;
    }
  }
  std::size_t i = 0;
  runAgainst(state, baseline, "vs_strict_parse", [&] {
    benchmark::DoNotOptimize(format.check(checks[i], bench.view));
    // Wraps from 1023 back to 0.
    i = i + 1 == checks.size() ? 0 : i + 1;
  });
}
BENCHMARK(BM_DateCheck_Valid);

}  // namespace
