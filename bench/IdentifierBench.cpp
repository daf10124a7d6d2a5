// Cost of the data store's key: hashing internal identifiers and looking
// them up in a hash set, over 10,000 occurrences, each against the same work
// on a hash set of prebuilt text keys measured in the same run:
//   vs_string_hash    hashing every identifier against hashing every key
//   vs_string_lookup  finding every identifier against finding every key
// The ratios take the fastest of interleaved rounds of both sides.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/BaselineRatio.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/core/SemanticIndexSpec.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"

namespace {

using kelbonrules_54_0::INDEX_NONE;
using kelbonrules_54_0::INDEX_SEMANTIC;
using kelbonrules_54_0::RtInternalIdentifier;
using kelbonrules_54_0::SemanticIndexSpec;

constexpr int kOccurrences = 10'000;

// Occurrences shaped like a payload block's: 100 fields of four path levels,
// 100 rows each, every tenth field addressed by an index-field value.
std::vector<RtInternalIdentifier> makeIdentifiers() {
  std::vector<RtInternalIdentifier> identifiers;
  identifiers.reserve(kOccurrences);
  for (int i = 0; i < kOccurrences; ++i) {
    const int field = i % 100;
    const int row = i / 100 + 1;
    std::string name = "Kz" + std::to_string(10 + field) + (field % 3 == 0 ? "_0" : "");
    if (field % 10 == 0) {
      identifiers.emplace_back(std::move(name), std::vector<int>{1, INDEX_SEMANTIC, 1, row}, INDEX_NONE, "",
                               SemanticIndexSpec("DE" + std::to_string(row)));
    } else {
      identifiers.emplace_back(std::move(name), std::vector<int>{1, 1, 1, row}, INDEX_NONE);
    }
  }
  return identifiers;
}

// The same occurrences as text keys, built once before any timing.
std::vector<std::string> makeKeys(const std::vector<RtInternalIdentifier>& identifiers) {
  std::vector<std::string> keys;
  keys.reserve(identifiers.size());
  for (const RtInternalIdentifier& identifier : identifiers) {
    std::string key = identifier.getName() + '|' + std::to_string(identifier.getUsb());
    for (const int index : identifier.getIndices()) key += ',' + std::to_string(index);
    key += '|' + identifier.getSemanticIndexSpec().getValue();
    keys.push_back(std::move(key));
  }
  return keys;
}

struct Fixture {
  std::vector<RtInternalIdentifier> identifiers = makeIdentifiers();
  std::vector<RtInternalIdentifier> identifierProbes = identifiers;  // equal, not the same objects
  std::vector<std::string> keys = makeKeys(identifiers);
  std::vector<std::string> keyProbes = keys;
  std::unordered_set<RtInternalIdentifier> identifierSet{identifiers.begin(), identifiers.end()};
  std::unordered_set<std::string> keySet{keys.begin(), keys.end()};
};

const Fixture& fixture() {
  static const Fixture f;
  return f;
}

void hashKeys() {
  std::size_t sum = 0;
  for (const std::string& key : fixture().keyProbes) sum += std::hash<std::string>()(key);
  benchmark::DoNotOptimize(sum);
}

void hashIdentifiers() {
  std::size_t sum = 0;
  for (const RtInternalIdentifier& identifier : fixture().identifierProbes) {
    sum += std::hash<RtInternalIdentifier>()(identifier);
  }
  benchmark::DoNotOptimize(sum);
}

void findKeys() {
  std::size_t found = 0;
  for (const std::string& key : fixture().keyProbes) found += fixture().keySet.count(key);
  benchmark::DoNotOptimize(found);
}

void findIdentifiers() {
  std::size_t found = 0;
  for (const RtInternalIdentifier& identifier : fixture().identifierProbes) {
    found += fixture().identifierSet.count(identifier);
  }
  benchmark::DoNotOptimize(found);
}

void BM_Baseline_HashStringKeys(benchmark::State& state) { kamso::bench::runBaseline(state, kOccurrences, hashKeys); }
BENCHMARK(BM_Baseline_HashStringKeys);

void BM_HashIdentifiers(benchmark::State& state) {
  kamso::bench::runInterleavedAgainst(state, "vs_string_hash", hashKeys, hashIdentifiers, kOccurrences);
}
BENCHMARK(BM_HashIdentifiers);

void BM_Baseline_FindStringKeys(benchmark::State& state) {
  if (fixture().keySet.size() != kOccurrences) state.SkipWithError("keys are not distinct");
  kamso::bench::runBaseline(state, kOccurrences, findKeys);
}
BENCHMARK(BM_Baseline_FindStringKeys);

void BM_FindIdentifiers(benchmark::State& state) {
  if (fixture().identifierSet.size() != kOccurrences) state.SkipWithError("identifiers are not distinct");
  kamso::bench::runInterleavedAgainst(state, "vs_string_lookup", findKeys, findIdentifiers, kOccurrences);
}
BENCHMARK(BM_FindIdentifiers);

}  // namespace
