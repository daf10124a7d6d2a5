/*
 * Passes findings on to the caller's result, swapping the occurrence for its external form from
 * the run's map, so that the caller sees its own field names.
 */
#include "rules-runtime/api/EBilanzErgebnis.hpp"

namespace kelbonrules_54_0 {

void EBilanzErgebnis::addInfo(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                              const std::string& message) {
  // The occurrence is handed over as a pointer into the translation, not as a copy; null, a
  // finding without an occurrence, stays null.
  ergebnis_->addInfo(name, key, externalIdentifierOf(*map_, occurrence), message);
}

void EBilanzErgebnis::addHinweis(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                                 const std::string& message) {
  ergebnis_->addHinweis(name, key, externalIdentifierOf(*map_, occurrence), message);
}

void EBilanzErgebnis::addFehler(const std::string& name, const std::string& key, const IIdentifier* occurrence,
                                const std::string& message) {
  ergebnis_->addFehler(name, key, externalIdentifierOf(*map_, occurrence), message);
}

}  // namespace kelbonrules_54_0
