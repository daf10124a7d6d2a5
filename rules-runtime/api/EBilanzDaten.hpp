// The block data of one run of a rule set with substituted field names, as
// the runtime reads it.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "rules-runtime/api/EBilanzIdentifier.hpp"
#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"

namespace kelbonrules_54_0 {

// One thread at a time, reads included (they add to the run's map): one
// run's. The caller's data under runtime names: reads translate the
// identifier to its external form, the iterator hands out runtime forms.
// Neither the data nor the map is owned; both must outlive the adapter.
// Read-only.
class EBilanzDaten : public IDaten {
 public:
  EBilanzDaten(const IDaten& daten, EBilanzIdentifierMap& map) : daten_(&daten), map_(&map) {}

  // The wrapped data's answers for the external form (null stays null).
  std::string getWert(const IIdentifier* identifier) const override;
  std::string getIdentifierText(const IIdentifier* identifier) const override;
  // A new EBilanzDatenIterator over a new iterator of the wrapped data; the
  // caller owns it.
  IDatenIterator* createIterator() const override;
  // Always throws std::runtime_error "EBilanzDaten::addWert(): not allowed".
  void addWert(const IIdentifier* identifier, std::string value) override;

  // The runtime forms of the identifiers; they live as long as the map.
  std::set<const IIdentifier*> toRuntimeIdentifiers(const std::set<const IIdentifier*>& identifiers) const;
  // The runtime form of identifier (null stays null).
  const IIdentifier* runtimeIdentifier(const IIdentifier* identifier) const {
    return runtimeIdentifierOf(*map_, identifier);
  }

 private:
  const IDaten* daten_;
  EBilanzIdentifierMap* map_;
};

// Walks the wrapped data's entries, identifiers in their runtime form.
// Owns the wrapped iterator; borrows the data adapter.
class EBilanzDatenIterator : public IDatenIterator {
 public:
  EBilanzDatenIterator(const EBilanzDaten& daten, std::unique_ptr<IDatenIterator> wrapped)
      : daten_(&daten), wrapped_(std::move(wrapped)) {}

  bool hasNext() const override { return wrapped_->hasNext(); }
  void next() override { wrapped_->next(); }
  const IIdentifier* getIdentifier() const override { return daten_->runtimeIdentifier(wrapped_->getIdentifier()); }
  std::string getWert() const override { return wrapped_->getWert(); }

 private:
  const EBilanzDaten* daten_;
  std::unique_ptr<IDatenIterator> wrapped_;
};

}  // namespace kelbonrules_54_0
