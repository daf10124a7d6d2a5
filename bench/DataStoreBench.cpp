// Lookups in the runtime data store over 10,000 stored occurrences, each
// against the same lookups in a hash map of prebuilt text keys holding the
// same pairs of texts, measured in the same run:
//   vs_string_map_has   hasValue of every occurrence against count of every key
//   vs_string_map_text  getInternalText of every occurrence against reading
//                       the internal text under every key
// The ratios take the fastest of interleaved rounds of both sides.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/BaselineRatio.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "tests/support/FakeValidierung.hpp"

namespace {

using kelbonrules_54_0::DarstellungsInformation;
using kelbonrules_54_0::DarstellungsKonverter;
using kelbonrules_54_0::INDEX_NONE;
using kelbonrules_54_0::Kontrolldaten;
using kelbonrules_54_0::RtInternalIdentifier;
using kelbonrules_54_0::RuntimeDataStore;

constexpr int kFields = 100;
constexpr int kRows = 100;
constexpr int kOccurrences = kFields * kRows;

std::string fieldName(int field) { return "Kz" + std::to_string(10 + field) + (field % 3 == 0 ? "_0" : ""); }

// A payload block's shape: 100 fields of four path levels in a table of 100
// rows.
struct Fixture {
  Fixture() {
    view.addContainer("/Formular", {1});
    view.addContainer("/Formular/Abschnitt", {1, 1});
    view.addContainer("/Formular/Abschnitt/Tabelle", {1, 1, kRows});
    for (int field = 0; field < kFields; ++field) {
      view.addField("/Formular/Abschnitt/Tabelle/Kz" + std::to_string(10 + field), fieldName(field), {1, 1, kRows, 1});
    }
    store = std::make_unique<RuntimeDataStore>(view, kontrolldaten, konverter);
    for (int i = 0; i < kOccurrences; ++i) {
      const int row = i / kFields + 1;
      RtInternalIdentifier identifier(fieldName(i % kFields), {1, 1, row, 1}, INDEX_NONE);
      std::string delivered = std::to_string(i) + ",50";
      std::string internal = std::to_string(i) + ".50";
      std::string key = identifier.getName() + '|' + std::to_string(identifier.getUsb());
      for (const int index : identifier.getIndices()) key += ',' + std::to_string(index);
      keys.push_back(key);
      map.emplace(std::move(key), std::make_pair(delivered, internal));
      store->addValue(identifier, std::move(delivered), std::move(internal));
      // Probes are equal to the stored keys, not the same objects.
      probes.push_back(identifier);
    }
  }

  kelbonrules_54_0::testing::FakeValidierung view;
  Kontrolldaten kontrolldaten;
  DarstellungsKonverter konverter{'.', DarstellungsInformation(), 2000};
  std::unique_ptr<RuntimeDataStore> store;
  std::vector<RtInternalIdentifier> probes;
  std::vector<std::string> keys;
  std::unordered_map<std::string, std::pair<std::string, std::string>> map;
};

const Fixture& fixture() {
  static const Fixture f;
  return f;
}

void mapHas() {
  std::size_t found = 0;
  for (const std::string& key : fixture().keys) found += fixture().map.count(key);
  benchmark::DoNotOptimize(found);
}

void storeHas() {
  std::size_t found = 0;
  for (const RtInternalIdentifier& probe : fixture().probes) found += fixture().store->hasValue(probe) ? 1u : 0u;
  benchmark::DoNotOptimize(found);
}

void mapText() {
  std::size_t length = 0;
  for (const std::string& key : fixture().keys) {
    const auto found = fixture().map.find(key);
    if (found != fixture().map.end()) length += found->second.second.size();
  }
  benchmark::DoNotOptimize(length);
}

void storeText() {
  std::size_t length = 0;
  for (const RtInternalIdentifier& probe : fixture().probes) length += fixture().store->getInternalText(probe).size();
  benchmark::DoNotOptimize(length);
}

void BM_Baseline_StringMapHas(benchmark::State& state) {
  if (fixture().map.size() != kOccurrences) state.SkipWithError("keys are not distinct");
  kamso::bench::runBaseline(state, kOccurrences, mapHas);
}
BENCHMARK(BM_Baseline_StringMapHas);

void BM_StoreHasValue(benchmark::State& state) {
  kamso::bench::runInterleavedAgainst(state, "vs_string_map_has", mapHas, storeHas, kOccurrences);
}
BENCHMARK(BM_StoreHasValue);

void BM_Baseline_StringMapText(benchmark::State& state) { kamso::bench::runBaseline(state, kOccurrences, mapText); }
BENCHMARK(BM_Baseline_StringMapText);

void BM_StoreInternalText(benchmark::State& state) {
  kamso::bench::runInterleavedAgainst(state, "vs_string_map_text", mapText, storeText, kOccurrences);
}
BENCHMARK(BM_StoreInternalText);

}  // namespace
