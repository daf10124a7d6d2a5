// Formal checks of the number and predefined-type formats, each against a
// baseline measured in the same run:
//   vs_one_match      a money-amount check (valid, and invalid with the
//                     finding reported) against one whole-value match of the
//                     amount pattern from the pattern cache (target: 3)
//   vs_verifier       a tax number checked through the predefined-type format
//                     against the tax-number verifier alone (target: 1.2)
//   ns_per_code_point the number check of an over-long value; constant over
//                     the lengths when the check is linear
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BaselineTiming.hpp"
#include "rules-runtime/formats/FormatDefinitionVordefiniert.hpp"
#include "rules-runtime/formats/FormatDefinitionZahl.hpp"
#include "rules-runtime/values/PatternCache.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/SteuernummerVerifier.hpp"
#include "tests/support/FakeDefdaten.hpp"
#include "tests/support/FormatCheckFakes.hpp"

namespace {

using kamso::bench::elapsedNanos;
using kamso::bench::nanosPerCall;
using kamso::bench::runAgainst;
using namespace kelbonrules_54_0;

// A sink that only counts, so that reporting costs what a real sink's
// bookkeeping would at least cost.
class CountingErgebnis : public IErgebnis {
 public:
  void addInfo(const std::string&, const std::string&, const IIdentifier*, const std::string&) override {}
  void addHinweis(const std::string&, const std::string&, const IIdentifier*, const std::string&) override {}
  void addFehler(const std::string&, const std::string&, const IIdentifier*, const std::string& text) override {
    ++fehler;
    bytes += text.size();
  }
  int getAnzahlFehler() const override { return static_cast<int>(fehler); }

  std::size_t fehler = 0;
  std::size_t bytes = 0;
};

// The form's amounts with cents and sign: 11 digits before the separator,
// two after, at most 15 characters.
constexpr FormatDefinitionDatenZahl CENT_MIT_VORZEICHEN{true, true, false, false, 11,   2,  2,
                                                        -1,   4,    15,    15,    true, "", ""};
// The pattern of such an amount with the displayed separator ','.
const std::string AMOUNT_PATTERN = "[-]?[0-9]+,[0-9]{2}";

std::string validAmount(std::mt19937& random) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> firstDigit(1, 9);
  std::uniform_int_distribution<int> length(1, 11);
  std::string amount = random() % 3 == 0 ? "-" : "";
  const int n = length(random);
  amount += static_cast<char>('0' + (n == 1 ? digit(random) : firstDigit(random)));
  for (int i = 1; i < n; ++i) amount += static_cast<char>('0' + digit(random));
  amount += ',';
  amount += static_cast<char>('0' + digit(random));
  amount += static_cast<char>('0' + digit(random));
  return amount;
}

// A valid amount spoiled in one of the ways typed amounts go wrong.
std::string invalidAmount(std::mt19937& random) {
  std::string amount = validAmount(random);
  switch (random() % 7) {
    case 0:
      amount[amount.find(',')] = '.';  // the other separator
      break;
    case 1:
      amount.pop_back();  // one decimal place
      break;
    case 2:
      amount.insert(amount[0] == '-' ? 1 : 0, "+");
      break;
    case 3:
      amount.insert(amount.size() - 3, "O");  // a letter for a zero
      break;
    case 4:
      amount.insert(amount[0] == '-' ? 1 : 0, "0");  // leading zero
      break;
    case 5:
      amount = "123456789012,00";  // too many digits before the separator
      break;
    default:
      amount = "1234567890123,456";  // more than 15 digits
      break;
  }
  return amount;
}

std::vector<std::string> amounts(bool valid) {
  std::mt19937 random(valid ? 20260101u : 20261231u);
  std::vector<std::string> values;
  for (int i = 0; i < 1024; ++i) values.push_back(valid ? validAmount(random) : invalidAmount(random));
  return values;
}

// The run's objects, with the displayed separator ','.
struct Run {
  Run() : bench(testing::CheckBench::withSeparator(",")) {}

  std::vector<FormatCheckContext> contexts(const std::vector<std::string>& values,
                                           const IDefdatenSteuernummer* defdaten = nullptr) {
    std::vector<FormatCheckContext> result;
    for (const auto& value : values) {
      result.emplace_back(value, &bench.identifier, &ergebnis, false, &bench.konverter, defdaten, nullptr,
                          &bench.daten);
    }
    return result;
  }

  testing::CheckBench bench;
  CountingErgebnis ergebnis;
};

// Checks the contexts in turn, each expected to answer expected, and
// reports the time per check as a ratio to baseline.
void checkAgainst(benchmark::State& state, const IFormatDefinition& format, Run& run,
                  std::vector<FormatCheckContext> contexts, std::int32_t expected, double baseline,
                  const char* counter) {
  for (auto& context : contexts) {
    if (format.check(context, run.bench.view) != expected) {
      state.SkipWithError("unexpected check result");
      return;
    }
  }
  std::size_t i = 0;
  runAgainst(state, baseline, counter, [&] {
    benchmark::DoNotOptimize(format.check(contexts[i], run.bench.view));
    i = i + 1 == contexts.size() ? 0 : i + 1;
  });
}

// One whole-value match of the amount pattern per call, taken in turn.
auto oneMatch(const std::vector<std::string>& values) {
  return [&values, &pattern = compileCachedPattern(AMOUNT_PATTERN), i = std::size_t{0}]() mutable {
    PatternMatcher matcher(pattern, values[i]);
    benchmark::DoNotOptimize(matcher.matches());
    i = i + 1 == values.size() ? 0 : i + 1;
  };
}

void BM_Baseline_OneCachedAmountMatch(benchmark::State& state) {
  const std::vector<std::string> values = amounts(true);
  auto op = oneMatch(values);
  for (auto _ : state) op();
}
BENCHMARK(BM_Baseline_OneCachedAmountMatch);

void amountChecks(benchmark::State& state, bool valid) {
  const std::vector<std::string> values = amounts(valid);
  const double baseline = nanosPerCall(oneMatch(values));
  const FormatDefinitionZahl format(CENT_MIT_VORZEICHEN);
  Run run;
  checkAgainst(state, format, run, run.contexts(values),
               valid ? formatCheckResult::VALID : formatCheckResult::FORMAL_ERROR, baseline, "vs_one_match");
}

void BM_AmountCheck_Valid(benchmark::State& state) { amountChecks(state, true); }
BENCHMARK(BM_AmountCheck_Valid);

void BM_AmountCheck_InvalidReported(benchmark::State& state) { amountChecks(state, false); }
BENCHMARK(BM_AmountCheck_InvalidReported);

// Over-long values: digits only, or digits with the separator in the
// middle. Both end at the 15-digit step, after one pass over the value.
void overLongCheck(benchmark::State& state, bool withSeparator) {
  const auto length = static_cast<std::size_t>(state.range(0));
  std::string value(length, '7');
  if (withSeparator) value[length / 2] = ',';
  const FormatDefinitionZahl format(CENT_MIT_VORZEICHEN);
  Run run;
  std::vector<FormatCheckContext> contexts = run.contexts({value});
  const double nanos = elapsedNanos([&] {
                         for (auto _ : state) benchmark::DoNotOptimize(format.check(contexts[0], run.bench.view));
                       }) /
                       static_cast<double>(state.iterations());
  state.counters["ns_per_code_point"] = nanos / static_cast<double>(length);
  state.SetComplexityN(state.range(0));
}

void BM_OverLongNumber_Digits(benchmark::State& state) { overLongCheck(state, false); }
BENCHMARK(BM_OverLongNumber_Digits)->Arg(999)->Arg(9999)->Arg(99999)->Complexity(benchmark::oN);

void BM_OverLongNumber_WithSeparator(benchmark::State& state) { overLongCheck(state, true); }
BENCHMARK(BM_OverLongNumber_WithSeparator)->Arg(999)->Arg(9999)->Arg(99999)->Complexity(benchmark::oN);

// One state's master data, with a negative pattern as the verifier
// benchmark has it.
const testing::FakeDefdaten& defdaten() {
  static const testing::FakeDefdaten daten = [] {
    testing::FakeDefdaten d = testing::oneStateDefdaten();
    d.negativmuster[28] = {{"2812099[0-9]{6}", ""}};
    return d;
  }();
  return daten;
}

const std::vector<std::string> taxNumbers = {"2812034567890", "2812023456788", "2812012345675"};

// The tax-number verifier alone, the numbers taken in turn.
auto verifierAlone() {
  return [&verifier = SteuernummerVerifier::getInstance(), i = std::size_t{0}]() mutable {
    benchmark::DoNotOptimize(verifier.check(taxNumbers[i], &defdaten()));
    i = i + 1 == taxNumbers.size() ? 0 : i + 1;
  };
}

void BM_Baseline_SteuernummerVerifier(benchmark::State& state) {
  auto op = verifierAlone();
  for (auto _ : state) op();
}
BENCHMARK(BM_Baseline_SteuernummerVerifier);

void BM_Steuernummer_PredefinedFormat(benchmark::State& state) {
  const double baseline = nanosPerCall(verifierAlone());
  const FormatDefinitionVordefiniert format(FormatDefinitionDatenVordefiniert{13, 13, "Steuernummer"});
  Run run;
  checkAgainst(state, format, run, run.contexts(taxNumbers, &defdaten()), formatCheckResult::VALID, baseline,
               "vs_verifier");
}
BENCHMARK(BM_Steuernummer_PredefinedFormat);

}  // namespace
