// The harness of the rule tests: one validation run of a block given as field
// values, through a validator from the exported create function, with a
// recording result sink and log, master data of one federal state and a fixed
// reference date. Rule tests assert the findings by rule path.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "rules-runtime/core/IApplikationsBed.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "tests/rules-runtime/core/RecordingLogger.hpp"
#include "tests/support/FakeDefdaten.hpp"
#include "tests/support/FieldValues.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/RecordingErgebnis.hpp"

namespace vimo_kamso_2026::testing {

using kelbonrules_54_0::testing::FieldValue;
using kelbonrules_54_0::testing::FieldValues;
using kelbonrules_54_0::testing::RecordedFinding;
using kelbonrules_54_0::testing::with;
using kelbonrules_54_0::testing::without;
namespace kamso = kelbonrules_54_0::testing::kamso;
namespace findingKind = kelbonrules_54_0::testing::findingKind;

// The reference date of every run: 15 May 2026, 00:00.
inline const boost::posix_time::ptime REFERENCE_TIME(boost::gregorian::date(2026, 5, 15));

// Frees a validator of the exported create function.
struct ValidatorRelease {
  void operator()(const TQValidator_vimo_kamso_2026* validator) const { ReleaseTQValidator_vimo_kamso_2026(validator); }
};
using ValidatorPointer = std::unique_ptr<const TQValidator_vimo_kamso_2026, ValidatorRelease>;

inline ValidatorPointer createValidator() { return ValidatorPointer(ErzeugeTQValidator_vimo_kamso_2026()); }

// The runs of one test: its own validator, sink, log and control data. A
// test may change the control data and the log's levels before a run; each
// run starts with an empty sink and log.
class RuleHarness {
 public:
  explicit RuleHarness(std::set<std::string> enabledLevels = {})
      : logger(std::move(enabledLevels)), validator_(createValidator()) {
    kontrolldaten.defdatenSteuernummer = &defdaten;
    kontrolldaten.pruefzeitpunkt = REFERENCE_TIME;
  }

  // The findings of one run over values with the rule kind regelart (a
  // REGELART_ constant), in the order of the run. Exceptions of the run
  // pass.
  const std::vector<RecordedFinding>& run(const FieldValues& values, int regelart) {
    kontrolldaten.regelart = regelart;
    ergebnis.findings.clear();
    logger.lines.clear();
    kelbonrules_54_0::DatenImpl daten = kelbonrules_54_0::testing::datenOf(values);
    validator_->checkAll(&daten, conditions, &ergebnis, kontrolldaten, &logger);
    return ergebnis.findings;
  }

  // The rule paths of the findings of one run, in order; formal findings as
  // "formalePruefung <key>".
  std::vector<std::string> paths(const FieldValues& values, int regelart) {
    std::vector<std::string> out;
    for (const RecordedFinding& finding : run(values, regelart)) out.push_back(pathOf(finding));
    return out;
  }

  static std::string pathOf(const RecordedFinding& finding) {
    return finding.name == FORMAL ? FORMAL + " " + finding.key : finding.name;
  }

  // What a message placeholder of the field at path becomes in a finding:
  // the data's identifier text of its first occurrence between two '$'.
  static std::string placeholderOf(const std::string& path) {
    const kelbonrules_54_0::DatenImpl daten = kelbonrules_54_0::testing::datenOf({{path, "x"}});
    const std::unique_ptr<kelbonrules_54_0::IDatenIterator> entry(daten.createIterator());
    return "$" + daten.getIdentifierText(entry->getIdentifier()) + "$";
  }

  const TQValidator_vimo_kamso_2026& validator() const { return *validator_; }

  // The name under which the formal check reports.
  static inline const std::string FORMAL = "formalePruefung";

  kelbonrules_54_0::testing::FakeDefdaten defdaten = kelbonrules_54_0::testing::oneStateDefdaten();
  kelbonrules_54_0::Kontrolldaten kontrolldaten;
  kelbonrules_54_0::ApplikationsBedRegistry conditions;
  kelbonrules_54_0::testing::RecordingErgebnis ergebnis;
  kelbonrules_54_0::testing::RecordingLogger logger;

 private:
  ValidatorPointer validator_;
};

}  // namespace vimo_kamso_2026::testing
