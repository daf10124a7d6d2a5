// The result sink of one run of a rule set with substituted field names.
#pragma once

#include <string>

#include "rules-runtime/api/EBilanzIdentifier.hpp"
#include "rules-runtime/core/IErgebnis.hpp"

namespace kelbonrules_54_0 {

// One thread at a time: one run's. Hands every finding to the caller's
// result with the occurrence in its external form, name, key and text
// unchanged. Neither the result nor the map is owned; both must outlive the
// adapter. The wrapped result's exceptions pass.
class EBilanzErgebnis : public IErgebnis {
 public:
  EBilanzErgebnis(IErgebnis& ergebnis, EBilanzIdentifierMap& map) : ergebnis_(&ergebnis), map_(&map) {}

  void addInfo(const std::string& name, const std::string& key, const IIdentifier* occurrence,
               const std::string& message) override;
  void addHinweis(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                  const std::string& message) override;
  void addFehler(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                 const std::string& message) override;
  int getAnzahlFehler() const override { return ergebnis_->getAnzahlFehler(); }

 private:
  IErgebnis* ergebnis_;
  EBilanzIdentifierMap* map_;
};

}  // namespace kelbonrules_54_0
