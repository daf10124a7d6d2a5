/*
 * Keeps presentation texts in a map keyed by key and qualifier; the overloads without a qualifier
 * pass an empty one, so both forms reach the same entries.
 */
#include "rules-runtime/core/DarstellungsInformation.hpp"

#include <stdexcept>

namespace kelbonrules_54_0 {

namespace {

// getWert returns a reference, so the text for an absent entry needs an object that outlives the
// call.
const std::string& nullText() {
  static const std::string text("null");
  return text;
}

}  // namespace

void DarstellungsInformation::setWert(const std::string& key, const std::string& qualifier, const std::string& value) {
  // Only the key is checked; an empty qualifier or value is stored as given.
  if (key.empty()) {
    throw std::runtime_error("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" + key +
                             "', Wert = '" + value + "')");
  }
  werte_.insert_or_assign({key, qualifier}, value);
}

void DarstellungsInformation::setWert(const std::string& key, const std::string& value) {
  setWert(key, std::string(), value);
}

const std::string& DarstellungsInformation::getWert(const std::string& key, const std::string& qualifier) const {
  const auto found = werte_.find({key, qualifier});
  // A reference to a stored value shows the new text after a later setWert for the same pair.
  return found == werte_.end() ? nullText() : found->second;
}

const std::string& DarstellungsInformation::getWert(const std::string& key) const {
  return getWert(key, std::string());
}

bool DarstellungsInformation::hasWert(const std::string& key, const std::string& qualifier) const {
  return werte_.contains({key, qualifier});
}

}  // namespace kelbonrules_54_0
