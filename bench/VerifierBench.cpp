// Checks per second on one core of the bank-identifier, e-mail and tax-number
// verifiers ("items_per_second"), each next to the target rate of one million
// checks per second ("target"). The baseline is one bare whole-value match,
// the smallest unit every verifier is built from.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/BICVerifier.hpp"
#include "rules-runtime/verifiers/EMailVerifier.hpp"
#include "rules-runtime/verifiers/IBANVerifier.hpp"
#include "rules-runtime/verifiers/IBANinternationalVerifier.hpp"
#include "rules-runtime/verifiers/SteuernummerVerifier.hpp"
#include "tests/support/FakeDefdaten.hpp"

namespace {

using kelbonrules_54_0::IDefdatenSteuernummer;
using kelbonrules_54_0::IFeldtypVordefiniert;

constexpr double target = 1e6;

// One iteration is one check, so the iteration count is the item count; it is read after the timed
// loop, when that count is final. The target is a plain counter, shown as it stands and not
// divided by time.
void report(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations());
  state.counters["target"] = target;
}

// Times one value per iteration in round-robin order, so the rate is a mean over the mix. `values`
// must not be empty, since the first element is read without a test. Verdicts are not compared
// with anything; `defdaten` may be null and is only borrowed for the run.
void runChecks(benchmark::State& state, const IFeldtypVordefiniert& verifier, const std::vector<std::string>& values,
               const IDefdatenSteuernummer* defdaten) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(verifier.check(values[i], defdaten));
    // Wraps without a division: with three values the index runs 0, 1, 2, 0.
    i = i + 1 == values.size() ? 0 : i + 1;
  }
  report(state);
}

// Shared by the baseline and both IBAN benchmarks, so that their rates compare over the same
// input.
const std::vector<std::string> ibans = {
    "DE87123456781234567890", "GB42ABCD12345612345678",      "FI2112345600000785",
    "AT611904300234573201",   "FR1420041010050500013M02606", "NL91ABNA0417164300",
};

void BM_Baseline_OneMatch(benchmark::State& state) {
  // Static, so the pattern is compiled once and outside the timed loop; building the matcher is
  // part of each iteration and does count.
  static const kelbonrules_54_0::Pattern pattern =
      kelbonrules_54_0::compilePattern("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", 0);
  std::size_t i = 0;
  for (auto _ : state) {
    kelbonrules_54_0::PatternMatcher matcher(pattern, ibans[i]);
    benchmark::DoNotOptimize(matcher.matches());
    i = i + 1 == ibans.size() ? 0 : i + 1;
  }
  report(state);
}
BENCHMARK(BM_Baseline_OneMatch);

void BM_IBANinternational(benchmark::State& state) {
  runChecks(state, kelbonrules_54_0::IBANinternationalVerifier::getInstance(), ibans, nullptr);
}
BENCHMARK(BM_IBANinternational);

void BM_IBAN_Sepa(benchmark::State& state) {
  runChecks(state, kelbonrules_54_0::IBANVerifier::getInstance(), ibans, nullptr);
}
BENCHMARK(BM_IBAN_Sepa);

void BM_BIC(benchmark::State& state) {
  runChecks(state, kelbonrules_54_0::BICVerifier::getInstance(),
            {"ABCDDEFF", "ABCDDEFF500", "DEUTDEFFXXX", "COBADEHH", "BNPAFRPP"}, nullptr);
}
BENCHMARK(BM_BIC);

void BM_EMail(benchmark::State& state) {
  runChecks(state, kelbonrules_54_0::EMailVerifier::getInstance(),
            {"max.mustermann@example.de", "info@sub.example.com", "o'neil+tag@example.co.uk"}, nullptr);
}
BENCHMARK(BM_EMail);

// The three numbers begin with 2812, which fits both the key 28 and the one listed office. None
// begins with 2812099, so none matches the negative pattern. The data lives on this stack frame
// and has to outlast the call that takes its address.
void BM_Steuernummer_WithDefdaten(benchmark::State& state) {
  kelbonrules_54_0::testing::FakeDefdaten defdaten;
  defdaten.formate[28] = {};
  defdaten.finanzaemter = {2812};
  defdaten.verfahren[28] = {"11er-Verfahren", {0, 0, 0, 0, 0, 2, 9, 8, 7, 6, 5, 4}};
  defdaten.negativmuster[28] = {{"2812099[0-9]{6}", ""}};
  runChecks(state, kelbonrules_54_0::SteuernummerVerifier::getInstance(),
            {"2812034567890", "2812023456788", "2812012345675"}, &defdaten);
}
BENCHMARK(BM_Steuernummer_WithDefdaten);

}  // namespace
