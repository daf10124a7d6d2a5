// Cost of the value API and the reporting of the rules over the form's own
// model. Each benchmark reports a ratio to a baseline in the same run:
//   vs_hand_loop      a rule of the generated form (a presence test, a number
//                     read, a multiplication, a comparison and a report) over
//                     1,000 rows, against a loop written by hand over the same
//                     store lookups, arithmetic and sink calls
//   vs_plain_report   a report whose text has four field placeholders, against
//                     a report of a plain text; the block's data give each
//                     placeholder's identifier text as the bare path, so
//                     that the ratio is the runtime's own
//   vs_plain_report_runtime_data
//                     the same with the runtime's own block data, which
//                     writes each placeholder's full identifier text
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BaselineRatio.hpp"
#include "bench/FormRun.hpp"
#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/api/MainValidatorController.hpp"
#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/IErgebnis.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/LoggerImpl.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/Severity.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "tests/support/FormatCheckFakes.hpp"

namespace {

using namespace kelbonrules_54_0;
using kelbonrules_54_0::testing::NamingDaten;

constexpr int kRows = 1000;
const std::string kField = "Kz81";
const std::string kRule = "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz81_Obergrenze";
const std::string kNumber = "110085155";
const std::string kText = "Die Bemessungsgrundlage ist auffaellig hoch.";

// Counts the findings, as cheaply as a sink can.
class CountingErgebnis : public IErgebnis {
 public:
  void addInfo(const std::string&, const std::string&, const IIdentifier*, const std::string&) override { ++count; }
  void addHinweis(const std::string&, const std::string&, const IIdentifier*, const std::string&) override { ++count; }
  void addFehler(const std::string&, const std::string&, const IIdentifier*, const std::string&) override { ++count; }
  int getAnzahlFehler() const override { return count; }
  int count = 0;
};

// One run's store with the field filled in every row, every tenth row with
// an amount that makes the rule fire, and the run's rule runner over it; the
// block's data are borrowed.
struct Run : kamso::bench::FormRun {
  explicit Run(IDaten& daten)
      : FormRun(daten, kField, kRows, [](int row) { return std::string(row % 10 == 0 ? "1000" : "10"); }) {}

  CountingErgebnis ergebnis;
  MainValidatorController controller{&ergebnis, &store, &logger, kontrolldaten, &view, nullptr};
};

Run& run() {
  static NamingDaten daten;
  static Run shared(daten);
  return shared;
}

Run& runOverRuntimeData() {
  static DatenImpl daten;
  static Run shared(daten);
  return shared;
}

FieldSelector rowSelector() {
  FieldSelectorBuilder builder;
  builder.setName(kField).setIsField(FieldSelectorBuilder::IS_FIELD).setUsb(INDEX_NONE);
  builder.addIndex(1).addIndex(1).addIndex(1).addIndex(INDEX_FROM_STATE);
  FieldSelector selector;
  builder.build(selector);
  return selector;
}

// The rule as the generator writes it, its space spanning the rows.
void generatedRule() {
  MainValidatorController& ctrl = run().controller;
  ctrl.setRule(kRule, SEVERITY_HINWEIS, 0);
  const std::vector<int> starts{INDEX_NONE, 1, 1, 1, 1};
  const RepetitionSpace space(starts, {INDEX_NONE, 1, 1, 1, kRows});
  const FieldSelector kz81 = rowSelector();
  const std::vector<FieldSelector> presence{kz81};
  const Vergleichsoperator greater = vergleichsoperator::GROESSER;
  const ZYMRationalNumber rate("0.19");
  const ZYMRationalNumber limit("100");
  try {
    for (RepetitionIterator combinations = space.iterator(); combinations.hasNext();) {
      const IterationState state = combinations.next();
      ValidationResult slot = VALIDATION_FALSE;
      if (ctrl.allFilled(slot, state, presence) == VALIDATION_FALSE) continue;
      ZYMRationalNumber number = ZYMRationalNumber::NAN_VALUE;
      const ZYMRationalNumber tax = ctrl.getNumber(number, state, kz81) * rate;
      if (ctrl.compareNumbers(slot, &greater, tax, limit) == VALIDATION_FALSE) continue;
      ctrl.report(kField, state, kNumber, kText);
    }
  } catch (const std::exception& error) {
    ctrl.reportException(kField, space.firstState(), kNumber, error);
  }
}

// The same lookups, arithmetic and findings, written against the store.
void handLoop() {
  Run& shared = run();
  const IFormatDefinition* format = shared.view.getFormatDefinition(kField);
  const ZYMRationalNumber rate("0.19");
  const ZYMRationalNumber limit("100");
  for (int row = 1; row <= kRows; ++row) {
    const RtInternalIdentifier occurrence(std::string(kField), {1, 1, 1, row}, INDEX_NONE);
    if (shared.store.isInvalid(occurrence, false) || !shared.store.hasValue(occurrence)) continue;
    const ZYMString text(std::string(shared.store.getInternalText(occurrence)), false, false);
    const ZYMRationalNumber tax = ZYMRationalNumber(text, format) * rate;
    if (!(tax > limit)) continue;
    const RtExternalIdentifier external = shared.store.toExternalIdentifier(occurrence);
    shared.ergebnis.addHinweis(kRule, kNumber, &external, kText);
  }
}

void BM_Baseline_HandLoop(benchmark::State& state) { kamso::bench::runBaseline(state, kRows, handLoop); }
BENCHMARK(BM_Baseline_HandLoop);

void BM_GeneratedRule(benchmark::State& state) {
  kamso::bench::runInterleavedAgainst(state, "vs_hand_loop", handLoop, generatedRule, kRows);
}
BENCHMARK(BM_GeneratedRule);

const IterationState kState({INDEX_NONE, 1, 1, 1, 1}, "");
const std::string kPlaceholders =
    "Die Felder '$Kz81@-2@1@1@1@1$', '$Kz83@-2@1@1@1@1$', '$Kz35@-2@1@1@1@1$' und '$Kz36@-2@1@1@1@1$' sind "
    "gemeinsam einzugeben.";
const std::string kPlain = "Die Felder der Bemessungsgrundlagen und der Steuern sind gemeinsam einzugeben.";

void plainReport() { run().controller.report(kField, kState, kNumber, kPlain); }
void placeholderReport() { run().controller.report(kField, kState, kNumber, kPlaceholders); }
void plainReportRuntimeData() { runOverRuntimeData().controller.report(kField, kState, kNumber, kPlain); }
void placeholderReportRuntimeData() { runOverRuntimeData().controller.report(kField, kState, kNumber, kPlaceholders); }

void BM_Baseline_PlainReport(benchmark::State& state) { kamso::bench::runBaseline(state, 1, plainReport); }
BENCHMARK(BM_Baseline_PlainReport);

void BM_ReportWithFourPlaceholders(benchmark::State& state) {
  kamso::bench::runInterleavedAgainst(state, "vs_plain_report", plainReport, placeholderReport, 1);
}
BENCHMARK(BM_ReportWithFourPlaceholders);

void BM_ReportWithFourPlaceholdersRuntimeData(benchmark::State& state) {
  kamso::bench::runInterleavedAgainst(state, "vs_plain_report_runtime_data", plainReportRuntimeData,
                                      placeholderReportRuntimeData, 1);
}
BENCHMARK(BM_ReportWithFourPlaceholdersRuntimeData);

}  // namespace
