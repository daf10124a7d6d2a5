// The amount test of a generated rule (base times rate against the declared
// tax, tolerance 10.00) in exact rule numbers, against the same work in plain
// 64-bit integer cents, the floor for this arithmetic.
#include <chrono>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "rules-runtime/formats/FormatDefinitionZahl.hpp"
#include "rules-runtime/values/Comparisons.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "rules-runtime/values/ZYMString.hpp"

namespace kelbonrules_54_0 {
namespace {

// The field texts of the road: base "1000", declared tax "190.00".
struct Fields {
  std::string base = "1000";
  std::string tax = "190.00";
  std::string rate = "0.19";
};

// Decimal text to cents: optional '-', digits, at most two decimals after
// '.' or ','. Enough for the texts above; no checks, as the baseline is the
// cheapest honest reading of the same field.
std::int64_t parseCents(const std::string& text) {
  std::int64_t value = 0;
  int decimals = -1;
  bool negative = false;
  for (const char c : text) {
    if (c == '-') {
      negative = true;
    } else if (c == '.' || c == ',') {
      decimals = 0;
    } else {
      value = value * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
    }
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) value *= 10;
  return negative ? -value : value;
}

bool integerAmountTest(const Fields& fields) {
  const std::int64_t base = parseCents(fields.base);
  const std::int64_t tax = parseCents(fields.tax);
  const std::int64_t rate = parseCents(fields.rate);
  const std::int64_t product = base * rate / 100;
  const std::int64_t difference = product - tax;
  return (difference < 0 ? -difference : difference) > 1000;
}

const FormatDefinitionDatenZahl MONEY_RECORD{true, true, false, false, 13, 2, -1, -1, 0, 15, 15, true, "", ""};

ValidationResult exactAmountTest(const ZYMString& base, const ZYMString& tax, const std::string& rate,
                                 const FormatDefinitionZahl& format) {
  const ZYMRationalNumber baseNumber(base, &format);
  const ZYMRationalNumber taxNumber(tax, &format);
  const ZYMRationalNumber rateNumber(rate);
  return compareNumbers(8, baseNumber * rateNumber, taxNumber);
}

void BM_AmountTestIntegerCents(benchmark::State& state) {
  Fields fields;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fields);
    benchmark::DoNotOptimize(integerAmountTest(fields));
  }
}
BENCHMARK(BM_AmountTestIntegerCents);

void BM_AmountTestExact(benchmark::State& state) {
  Fields fields;
  const ZYMString base(std::string(fields.base), false, false);
  const ZYMString tax(std::string(fields.tax), false, false);
  const FormatDefinitionZahl format(MONEY_RECORD);
  for (auto _ : state) {
    benchmark::DoNotOptimize(fields);
    benchmark::DoNotOptimize(exactAmountTest(base, tax, fields.rate, format));
  }
}
BENCHMARK(BM_AmountTestExact);

// Both roads in alternating chunks, so that both see the same machine load;
// reports the time of one test on each road and "ratio", exact over integer.
void BM_AmountTestRatio(benchmark::State& state) {
  constexpr int CHUNK = 256;
  using Clock = std::chrono::steady_clock;
  Fields fields;
  const ZYMString base(std::string(fields.base), false, false);
  const ZYMString tax(std::string(fields.tax), false, false);
  const FormatDefinitionZahl format(MONEY_RECORD);
  Clock::duration exactTime{};
  Clock::duration integerTime{};
  for (auto _ : state) {
    const auto exactStart = Clock::now();
    for (int i = 0; i < CHUNK; ++i) {
      benchmark::DoNotOptimize(fields);
      benchmark::DoNotOptimize(exactAmountTest(base, tax, fields.rate, format));
    }
    const auto integerStart = Clock::now();
    for (int i = 0; i < CHUNK; ++i) {
      benchmark::DoNotOptimize(fields);
      benchmark::DoNotOptimize(integerAmountTest(fields));
    }
    const auto end = Clock::now();
    exactTime += integerStart - exactStart;
    integerTime += end - integerStart;
  }
  const double tests = static_cast<double>(state.iterations()) * CHUNK;
  const double exactNs = std::chrono::duration<double, std::nano>(exactTime).count() / tests;
  const double integerNs = std::chrono::duration<double, std::nano>(integerTime).count() / tests;
  state.counters["exact_ns"] = exactNs;
  state.counters["integer_ns"] = integerNs;
  state.counters["ratio"] = exactNs / integerNs;
}
BENCHMARK(BM_AmountTestRatio);

// A literal of the rules, built anew at each evaluation.
void BM_LiteralConstant(benchmark::State& state) {
  const std::string text = "10.00";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(ZYMRationalNumber(text));
  }
}
BENCHMARK(BM_LiteralConstant);

}  // namespace
}  // namespace kelbonrules_54_0
