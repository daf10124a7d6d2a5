// The rules runtime's result interface on top of the host's result sink:
// every error and hint of a validation run becomes a filled host entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "host/IHostErgebnis.hpp"
#include "host/IProcessingParameters.hpp"
#include "rules-runtime/core/IErgebnis.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"

namespace vimo::zym2 {

// The key of the formal error of a test identification number, which a test
// case does not report.
inline constexpr const char* kTestIdNummerKey = "testIDNummer";

// One thread at a time, reads included (it keeps what it looked up in the
// model): it lives for one run on that run's thread. Fills one host entry per
// error or hint (the eleven finding fields: ticket, field, last and first
// index, form line, index fields, Usb, private number, rule name, key, text),
// hands it to the sink and counts it. Infos are dropped; so is an error with
// the key kTestIdNummerKey in a test case. The field designation is the
// indexed path of the occurrence when the model answers "Q77DV" with true,
// else the field's name alone. Occurrences are never null; one without any
// index throws std::invalid_argument. Borrows everything it is given, which
// must outlive it. Catches nothing: exceptions of the model (a property of an
// unexpected type, boost::bad_any_cast), the data or the sink reach the
// runtime. Logs nothing. What a finding's path alone decides (its form line,
// the index fields of the groups along it) is looked up in the model once per
// path and kept for the run.
class ZymErgebnisAdapter : public kelbonrules_54_0::IErgebnis {
 public:
  // Reads "Q77DV" of the model and the test-case answer of the parameters
  // once, here.
  ZymErgebnisAdapter(const vimo::plugin2::iface::IProcessingParameters& parameters, const ZYMDaten& daten,
                     const kelbonrules_54_0::IMetaDatenartVZApp& meta, vimo::plugin2::iface::IHostErgebnis& sink);
  ~ZymErgebnisAdapter() override;

  void addInfo(const std::string& name, const std::string& key, const kelbonrules_54_0::IIdentifier* identifier,
               const std::string& text) override;
  void addHinweis(const std::string& name, const std::string& key, const kelbonrules_54_0::IIdentifier* identifier,
                  const std::string& text) override;
  void addFehler(const std::string& name, const std::string& key, const kelbonrules_54_0::IIdentifier* identifier,
                 const std::string& text) override;
  int getAnzahlFehler() const override { return fehler_; }

  // As addHinweis; `zusatz` is not used.
  virtual void addHinweis(const std::string& name, const std::string& key,
                          const kelbonrules_54_0::IIdentifier* identifier, const std::string& zusatz,
                          const std::string& text);
  // Passes an entry the caller filled on as an error (the caller keeps it),
  // under the same rule for kTestIdNummerKey.
  virtual void addFehlerEintrag(const vimo::plugin2::iface::IHostErgebnisEintrag& entry);
  // As addFehler; `zusatz` is not used.
  virtual void addFehler(const std::string& name, const std::string& key,
                         const kelbonrules_54_0::IIdentifier* identifier, const std::string& zusatz,
                         const std::string& text);

  int getAnzahlHinweise() const { return hinweise_; }

 private:
  // An index field of a group along a finding's path.
  struct IndexField {
    const kelbonrules_54_0::IMetaFeld* field;
    std::string path;
    // The number of levels of `path`: how many of the occurrence's indices
    // locate the field's value.
    std::size_t levels;
    std::string name;
  };
  // What the model says about a finding's path.
  struct PathFacts {
    // "VordruckZeilennummer" of the field; empty when it has none or "0".
    std::string formLine;
    // Outermost group first.
    std::vector<IndexField> indexFields;
  };

  // The facts of the path, looked up on its first finding.
  const PathFacts& factsOf(const std::string& path) const;
  void fillEintrag(vimo::plugin2::iface::IHostErgebnisEintrag& entry, const std::string& name, const std::string& key,
                   const kelbonrules_54_0::IIdentifier& identifier, const std::string& text) const;
  // The (name, value) of the index fields of the groups around the
  // occurrence, outermost first.
  vimo::plugin2::iface::IndexFelder collectIndexFieldValues(const kelbonrules_54_0::IIdentifier& identifier,
                                                            const PathFacts& facts) const;
  // Passes a new filled entry to the sink as an error or a hint.
  void report(bool error, const std::string& name, const std::string& key,
              const kelbonrules_54_0::IIdentifier* identifier, const std::string& text);

  bool indexedPaths_;
  bool testCase_;
  const ZYMDaten& daten_;
  vimo::plugin2::iface::IHostErgebnis& sink_;
  std::int32_t hinweise_ = 0;
  std::int32_t fehler_ = 0;
  const kelbonrules_54_0::IMetaDatenartVZApp& meta_;
  mutable std::unordered_map<std::string, PathFacts> pathFacts_;
};

}  // namespace vimo::zym2
