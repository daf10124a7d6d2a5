// Cost of reading a date strictly in its pattern and of converting a displayed
// date to its internal form, each against a hand-written baseline of the same
// work and against compiling the pattern's expression on every parse.
#include <string>

#include <benchmark/benchmark.h>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules-runtime/core/DarstellungsInformation.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/DatumPattern.hpp"

namespace {

using namespace kelbonrules_54_0;

const std::string PATTERN = "dd.MM.yyyy";
const std::string TEXT = "24.12.2026";

int digitsAt(const std::string& text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return -1;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The floor: a parser written for this one pattern.
void BM_StrictParse_Baseline(benchmark::State& state) {
  for (auto _ : state) {
    const std::string text = TEXT;
    boost::posix_time::ptime time;
    if (text.size() == 10 && text[2] == '.' && text[5] == '.') {
      const int day = digitsAt(text, 0, 2), month = digitsAt(text, 3, 2), year = digitsAt(text, 6, 4);
      if (day > 0 && month > 0 && year >= 1400) {
        time = boost::posix_time::ptime(boost::gregorian::date(
            static_cast<unsigned short>(year), static_cast<unsigned short>(month), static_cast<unsigned short>(day)));
      }
    }
    benchmark::DoNotOptimize(time);
  }
}
BENCHMARK(BM_StrictParse_Baseline);

void BM_StrictParse(benchmark::State& state) {
  for (auto _ : state) {
    const DatumMitFormat datum(TEXT, PATTERN);
    benchmark::DoNotOptimize(parseDatumStrict(datum));
  }
}
BENCHMARK(BM_StrictParse);

// What every parse cost when the expression was compiled anew each time.
void BM_StrictParse_CompilingEachTime(benchmark::State& state) {
  for (auto _ : state) {
    const DatumMitFormat datum(TEXT, PATTERN);
    benchmark::DoNotOptimize(buildDatumRegex(PATTERN));
    benchmark::DoNotOptimize(parseDatumStrict(datum));
  }
}
BENCHMARK(BM_StrictParse_CompilingEachTime);

// The floor: the displayed date's characters moved into the internal order.
void BM_DisplayToInternal_Baseline(benchmark::State& state) {
  for (auto _ : state) {
    const std::string text = TEXT;
    std::string internal;
    internal.reserve(8);
    internal.append(text, 6, 4).append(text, 3, 2).append(text, 0, 2);
    benchmark::DoNotOptimize(internal);
  }
}
BENCHMARK(BM_DisplayToInternal_Baseline);

void BM_DisplayToInternal(benchmark::State& state) {
  DarstellungsInformation settings;
  settings.setWert("DatumTrenner", ".");
  settings.setWert("DatumBereichTrenner", "-");
  settings.setWert("DatumReihenfolge", "TMJ");
  const DarstellungsKonverter konverter('.', settings, 2026);
  for (auto _ : state) {
    benchmark::DoNotOptimize(konverter.datumFromDisplay(TEXT, "yyyyMMdd", false));
  }
}
BENCHMARK(BM_DisplayToInternal);

}  // namespace
