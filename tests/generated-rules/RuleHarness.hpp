// The harness of the rule tests: one validation run of a block given as field
// values, through a validator from the exported create function, with a
// recording result sink and log, master data of one federal state and a fixed
// reference date. Rule tests assert the findings by rule path.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/IApplikationsBed.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "tests/support/CopyingErgebnis.hpp"
#include "tests/support/FakeDefdaten.hpp"
#include "tests/support/FieldValues.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/RecordingLogger.hpp"

namespace vimo_kamso_2026::testing {

using kelbonrules_54_0::testing::CopiedFinding;
using kelbonrules_54_0::testing::FieldValue;
using kelbonrules_54_0::testing::FieldValues;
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
  const std::vector<CopiedFinding>& run(const FieldValues& values, int regelart) {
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
    for (const CopiedFinding& finding : run(values, regelart)) out.push_back(pathOf(finding));
    return out;
  }

  static std::string pathOf(const CopiedFinding& finding) {
    return finding.name == FORMAL ? FORMAL + " " + finding.key : finding.name;
  }

  // The findings of one run that come from the formal check or from a rule
  // whose path is in rulePaths, in the order of the run: a test of a few
  // rules ignores what the other rules say about its block.
  std::vector<CopiedFinding> findingsOf(const FieldValues& values, int regelart,
                                        const std::set<std::string>& rulePaths) {
    std::vector<CopiedFinding> out;
    for (const CopiedFinding& finding : run(values, regelart)) {
      if (finding.name == FORMAL || rulePaths.count(finding.name) != 0) out.push_back(finding);
    }
    return out;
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
  kelbonrules_54_0::testing::CopyingErgebnis ergebnis;
  kelbonrules_54_0::testing::RecordingLogger logger;

 private:
  ValidatorPointer validator_;
};

// The first occurrence of a field of the harness data (index 1 on every path
// level, no Usb), the occurrence every rule of the form reports on.
inline kelbonrules_54_0::RtExternalIdentifier firstOccurrence(const std::string& fieldPath) {
  std::vector<int> indices(static_cast<std::size_t>(std::count(fieldPath.begin(), fieldPath.end(), '/')), 1);
  return kelbonrules_54_0::RtExternalIdentifier(std::string(fieldPath), std::move(indices),
                                                kelbonrules_54_0::INDEX_NONE);
}

// The finding of a rule on the first occurrence of its report field; kind is
// findingKind::FEHLER or findingKind::HINWEIS.
inline CopiedFinding ruleFinding(const std::string& kind, const std::string& rulePath, const std::string& number,
                                 const std::string& fieldPath, const std::string& text) {
  return CopiedFinding{kind, rulePath, number, firstOccurrence(fieldPath), text};
}

// The cases of a parameterised rule test print as their name; a test file
// brings this into its own namespace with a using-declaration.
template <typename Case>
requires requires(const Case& c) { std::string(c.name); }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Passes when findings are exactly one formal finding with key on the first
// occurrence of fieldPath: the formal check refused the value, and no rule
// reported on the field it left not evaluable.
inline ::testing::AssertionResult onlyFormalFinding(const std::vector<CopiedFinding>& findings, const std::string& key,
                                                    const std::string& fieldPath) {
  if (findings.size() == 1 && findings[0].name == RuleHarness::FORMAL && findings[0].key == key &&
      findings[0].occurrence == firstOccurrence(fieldPath)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "not only the formal finding " << key << " on " << fieldPath << ": "
                                       << ::testing::PrintToString(findings);
}

}  // namespace vimo_kamso_2026::testing
