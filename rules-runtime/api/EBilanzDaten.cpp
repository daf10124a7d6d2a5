/*
 * Lets rules that use substitute names read the caller's data: an identifier is put into its
 * external form through the run's map before a lookup reaches the wrapped data, and writes are
 * refused.
 */
#include "rules-runtime/api/EBilanzDaten.hpp"

#include <stdexcept>

namespace kelbonrules_54_0 {

std::string EBilanzDaten::getWert(const IIdentifier* identifier) const {
  return daten_->getWert(externalIdentifierOf(*map_, identifier));
}

std::string EBilanzDaten::getIdentifierText(const IIdentifier* identifier) const {
  return daten_->getIdentifierText(externalIdentifierOf(*map_, identifier));
}

IDatenIterator* EBilanzDaten::createIterator() const {
  return new EBilanzDatenIterator(*this, std::unique_ptr<IDatenIterator>(daten_->createIterator()));
}

void EBilanzDaten::addWert(const IIdentifier*, std::string) {
  throw std::runtime_error("EBilanzDaten::addWert(): not allowed");
}

// Identifiers with the same external form can share one map entry, so the answer may hold fewer
// elements than the input; null stays an element.
std::set<const IIdentifier*> EBilanzDaten::toRuntimeIdentifiers(const std::set<const IIdentifier*>& identifiers) const {
  std::set<const IIdentifier*> translated;
  for (const IIdentifier* identifier : identifiers) translated.insert(runtimeIdentifier(identifier));
  return translated;
}

}  // namespace kelbonrules_54_0
