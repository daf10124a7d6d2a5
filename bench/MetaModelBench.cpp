// Cost of the form model: a field lookup by path through the validation view
// against std::map::find on the same paths in the same run, and the time to
// build the whole model from the form's 122 field records.
//   vs_map_find  every path through getMetaFeld against every path through
//                std::map::find
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "bench/BaselineRatio.hpp"
#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"

namespace {

using kamso::bench::runInterleavedAgainst;
using kelbonrules_54_0::IMetaFeld;
using kelbonrules_54_0::MetaDatenartVZApp;

struct Fixture {
  MetaDatenartVZApp model{vimo_kamso_2026::DATENART, vimo_kamso_2026::FELD_TABELLEN, vimo_kamso_2026::CONTAINER_TABELLE,
                          nullptr};
  std::vector<std::string> paths;
  std::map<std::string, const IMetaFeld*> byPath;

  Fixture() {
    for (std::size_t i = 0; i < vimo_kamso_2026::FELD_ANZAHL; ++i) {
      const std::string path = vimo_kamso_2026::FELD_TABELLE[i].pfadName;
      paths.push_back(path);
      byPath.emplace(path, model.findFeldByPath(path));
    }
  }
};

const Fixture& fixture() {
  static const Fixture f;
  return f;
}

void findInMap() {
  const Fixture& f = fixture();
  for (const std::string& path : f.paths) benchmark::DoNotOptimize(f.byPath.find(path)->second);
}

void findThroughView() {
  const Fixture& f = fixture();
  const kelbonrules_54_0::IMetaDataValidierung& view = f.model.getValidierung();
  for (const std::string& path : f.paths) benchmark::DoNotOptimize(view.getMetaFeld(path));
}

void BM_Baseline_MapFind(benchmark::State& state) {
  for (auto _ : state) findInMap();
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fixture().paths.size()));
}
BENCHMARK(BM_Baseline_MapFind);

void BM_FieldByPathThroughView(benchmark::State& state) {
  for (const std::string& path : fixture().paths) {
    if (fixture().model.getValidierung().getMetaFeld(path) != fixture().byPath.at(path)) {
      state.SkipWithError(("another field for " + path).c_str());
    }
  }
  runInterleavedAgainst(state, "vs_map_find", findInMap, findThroughView);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fixture().paths.size()));
}
BENCHMARK(BM_FieldByPathThroughView);

// The whole model of the form: containers, 122 fields with their formats,
// lookup tables and the validation view.
void BM_BuildFormModel(benchmark::State& state) {
  for (auto _ : state) {
    const MetaDatenartVZApp model(vimo_kamso_2026::DATENART, vimo_kamso_2026::FELD_TABELLEN,
                                  vimo_kamso_2026::CONTAINER_TABELLE, nullptr);
    benchmark::DoNotOptimize(&model);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(vimo_kamso_2026::FELD_ANZAHL));
}
BENCHMARK(BM_BuildFormModel)->Unit(benchmark::kMicrosecond);

}  // namespace
