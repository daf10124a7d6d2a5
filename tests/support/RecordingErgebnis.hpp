// A result sink for tests and benchmarks of whole validation runs: it records
// every finding, with a copy of its occurrence, in the order they come.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "rules-runtime/core/IErgebnis.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"

namespace kelbonrules_54_0::testing {

// The add operation a finding came through.
namespace findingKind {
inline const std::string FEHLER = "Fehler";
inline const std::string HINWEIS = "Hinweis";
inline const std::string INFO = "Info";
}  // namespace findingKind

// One finding: kind, name (rule path or "formalePruefung"), key (message
// number or formal error key), occurrence and message text.
struct RecordedFinding {
  std::string kind;
  std::string name;
  std::string key;
  RtExternalIdentifier occurrence;
  std::string text;

  bool operator==(const RecordedFinding&) const = default;
};

inline void PrintTo(const RecordedFinding& finding, std::ostream* out) {
  *out << finding.kind << " " << finding.name << " " << finding.key << " " << finding.occurrence.getName() << "@"
       << finding.occurrence.getUsb() << " \"" << finding.text << "\"";
}

class RecordingErgebnis : public IErgebnis {
 public:
  void addInfo(const std::string& name, const std::string& key, const IIdentifier* occurrence,
               const std::string& message) override {
    add(findingKind::INFO, name, key, occurrence, message);
  }
  void addHinweis(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                  const std::string& message) override {
    add(findingKind::HINWEIS, name, key, occurrence, message);
  }
  void addFehler(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                 const std::string& message) override {
    add(findingKind::FEHLER, name, key, occurrence, message);
  }
  int getAnzahlFehler() const override {
    int count = 0;
    for (const RecordedFinding& finding : findings) count += finding.kind == findingKind::FEHLER ? 1 : 0;
    return count;
  }

  std::vector<RecordedFinding> findings;
  // Called with each finding before it is recorded; a test makes the sink
  // fail by throwing from it (nothing is recorded then).
  std::function<void(const RecordedFinding&)> beforeAdd;

 private:
  void add(const std::string& kind, const std::string& name, const std::string& key, const IIdentifier* occurrence,
           const std::string& message) {
    RecordedFinding finding{kind, name, key, RtExternalIdentifier(*occurrence), message};
    if (beforeAdd) beforeAdd(finding);
    findings.push_back(std::move(finding));
  }
};

}  // namespace kelbonrules_54_0::testing
