// Cost of the formal check of a whole block: a check command over the form's
// own model checks a block of 100 valid values of its fields (numbers, texts,
// yes fields and enumerations), against the same 100 format checks called
// directly with their format definitions looked up beforehand, in the same
// run:
//   vs_format_checks  one command built and its formal check of the block
//                     against the 100 direct format checks
#include <benchmark/benchmark.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "bench/BaselineRatio.hpp"
#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/engine/CheckCommand.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "tests/support/FormatCheckFakes.hpp"
#include "tests/support/PayloadSinks.hpp"

namespace {

using kamso::bench::runBaseline;
using kamso::bench::runInterleavedAgainst;
using kelbonrules_54_0::CheckCommand;
using kelbonrules_54_0::DatenImpl;
using kelbonrules_54_0::FormatCheckContext;
using kelbonrules_54_0::FormatDefinitionDaten;
using kelbonrules_54_0::IFormatDefinition;
using kelbonrules_54_0::MetaDatenartVZApp;
using kelbonrules_54_0::MetaFeldDaten;
using kelbonrules_54_0::RtExternalIdentifier;
using kelbonrules_54_0::testing::RecordingErgebnis;
using vimo::testsupport::SilentLogger;
namespace typCode = kelbonrules_54_0::formatTypCode;

constexpr std::size_t kValues = 100;

// A valid value of the field, or "" for a kind the block leaves out (dates
// and predefined types, whose valid values depend on more than the record).
std::string validValue(const MetaFeldDaten& feld) {
  const FormatDefinitionDaten& format = *feld.format;
  switch (feld.typCode) {
    case typCode::ZAHL:
      return format.zahl.nachkommastellen > 0
                 ? "1234." + std::string(static_cast<std::size_t>(format.zahl.nachkommastellen), '5')
                 : "1234";
    case typCode::STRING:
      return std::string(format.string.muster).empty() ? "Abc" : "12345";
    case typCode::JA:
      return format.ja.wertWahr;
    case typCode::ENUMERATION:
      return format.enumeration.werte[0];
    default:
      return "";
  }
}

struct Fixture {
  MetaDatenartVZApp model{vimo_kamso_2026::DATENART, vimo_kamso_2026::FELD_TABELLEN, vimo_kamso_2026::CONTAINER_TABELLE,
                          nullptr};
  DatenImpl daten;
  // The block's entries with their format definitions, in the order of the
  // block's iterator.
  std::vector<std::pair<const RtExternalIdentifier*, const IFormatDefinition*>> entries;
  SilentLogger logger;

  Fixture() {
    model.getValidierung().setLegalCharRanges(vimo_kamso_2026::LEGAL_CHAR_RANGES.begin,
                                              vimo_kamso_2026::LEGAL_CHAR_RANGES.end);
    std::size_t added = 0;
    for (std::size_t i = 0; i < vimo_kamso_2026::FELD_ANZAHL && added < kValues; ++i) {
      const MetaFeldDaten& feld = vimo_kamso_2026::FELD_TABELLE[i];
      const std::string value = validValue(feld);
      if (value.empty()) continue;
      const std::vector<long>& maxima = model.getValidierung().getMaxIndicesByUniqueName(feld.uniqueName);
      const RtExternalIdentifier occurrence(std::string(feld.pfadName), std::vector<int>(maxima.size(), 1), -2);
      daten.addWert(&occurrence, value);
      ++added;
    }
    std::unique_ptr<kelbonrules_54_0::IDatenIterator> iterator(daten.createIterator());
    for (; iterator->hasNext(); iterator->next()) {
      const auto* occurrence = static_cast<const RtExternalIdentifier*>(iterator->getIdentifier());
      const std::string uniqueName = model.getValidierung().getUniqueName(occurrence->getName());
      entries.emplace_back(occurrence, model.getValidierung().getFormatDefinition(uniqueName));
    }
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The number of findings one formal check of the block reports.
std::size_t checkBlock() {
  Fixture& f = fixture();
  RecordingErgebnis ergebnis;
  CheckCommand command(nullptr, &f.model.getValidierung(), &f.logger, &f.daten);
  command.checkFormal(&ergebnis);
  return ergebnis.findings.size();
}

// The same values through their format definitions alone, each in a context
// like the one the formal check builds.
std::size_t checkFormats() {
  Fixture& f = fixture();
  RecordingErgebnis ergebnis;
  const kelbonrules_54_0::DarstellungsKonverter konverter(f.model.getValidierung().getDezimalTrenner(),
                                                          kelbonrules_54_0::DarstellungsInformation(),
                                                          f.model.getValidierung().getPeriodYear());
  const kelbonrules_54_0::ValidationLogger logger(&f.logger);
  std::size_t valid = 0;
  for (const auto& [occurrence, format] : f.entries) {
    FormatCheckContext context(f.daten.getWert(occurrence), occurrence, &ergebnis, false, &konverter, nullptr, &logger,
                               &f.daten);
    valid += format->check(context, f.model.getValidierung()) == kelbonrules_54_0::formatCheckResult::VALID ? 1u : 0u;
  }
  return valid + ergebnis.findings.size();
}

void BM_Baseline_FormatChecks(benchmark::State& state) {
  runBaseline(state, kValues, [] { benchmark::DoNotOptimize(checkFormats()); });
}
BENCHMARK(BM_Baseline_FormatChecks);

void BM_FormalCheckOfBlock(benchmark::State& state) {
  if (fixture().entries.size() != kValues) state.SkipWithError("the block holds fewer values");
  if (checkBlock() != 0) state.SkipWithError("the block is not valid");
  runInterleavedAgainst(
      state, "vs_format_checks", [] { benchmark::DoNotOptimize(checkFormats()); },
      [] { benchmark::DoNotOptimize(checkBlock()); }, kValues);
}
BENCHMARK(BM_FormalCheckOfBlock);

}  // namespace
