// Cost of the allowed-character test over valid field values of the form,
// with the form's allowed ranges, in bytes per second and as a ratio to a
// plain UTF-8 decoding loop over the same texts in the same run:
//   vs_decode  the test of every text against decoding every text
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BaselineRatio.hpp"
#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/core/LegalSequenceNode.hpp"
#include "rules-runtime/formats/LegalCharTester.hpp"
#include "rules-runtime/values/Utf8.hpp"

namespace {

using kamso::bench::runInterleavedAgainst;
using kelbonrules_54_0::LegalCharTester;
using kelbonrules_54_0::LegalSequenceNode;

// Values as a return carries them: names and streets with umlauts, amounts,
// dates, identifiers and a longer free text.
const std::vector<std::string> kTexts = {
    "Müller & Söhne Großhandel GmbH",
    "Königsallee 12a",
    "40212",
    "Düsseldorf",
    "1234567,89",
    "-250,00",
    "20260131",
    "5133081508159",
    "DE123456789",
    "info@beispiel-händler.example",
    "Sämtliche Umsätze wurden zum Regelsteuersatz (19 %) versteuert; "
    "Gutschriften über 1.500,00 € sind in Zeile 27 enthalten. Œuvre, Škoda, Ÿ.",
};

std::int64_t totalBytes() {
  std::int64_t bytes = 0;
  for (const std::string& text : kTexts) bytes += static_cast<std::int64_t>(text.size());
  return bytes;
}

const LegalSequenceNode kNoSequences;

const LegalCharTester& tester() {
  static const LegalCharTester t(vimo_kamso_2026::LEGAL_CHAR_RANGES, kNoSequences, false);
  return t;
}

void decodeAll() {
  std::uint32_t sum = 0;
  for (const std::string& text : kTexts) {
    std::uint64_t cursor = 0;
    while (cursor < text.size()) sum += kelbonrules_54_0::utf8::decodeAt(text, cursor).second;
  }
  benchmark::DoNotOptimize(sum);
}

void testAll() {
  int allowed = 0;
  for (const std::string& text : kTexts) allowed += tester().test(text) ? 1 : 0;
  benchmark::DoNotOptimize(allowed);
}

void BM_Baseline_DecodeUtf8(benchmark::State& state) {
  for (auto _ : state) decodeAll();
  state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_Baseline_DecodeUtf8);

void BM_LegalCharTest(benchmark::State& state) {
  for (const std::string& text : kTexts) {
    if (!tester().test(text)) state.SkipWithError(("refused: " + text).c_str());
  }
  runInterleavedAgainst(state, "vs_decode", decodeAll, testAll);
  state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_LegalCharTest);

}  // namespace
