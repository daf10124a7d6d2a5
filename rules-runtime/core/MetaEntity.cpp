/*
 * Holds property values in a map guarded by a fixed key set. Reads, writes and annotation lookups
 * all pass the same key check, so values_ never contains a key outside keys_, and a miss in
 * values_ means accepted but unset.
 */
#include "rules-runtime/core/MetaEntity.hpp"

#include <stdexcept>
#include <utility>

#include "rules-runtime/core/SchluesselNichtDefiniertException.hpp"

namespace kelbonrules_54_0 {

const boost::any& emptyMetaValue() {
  static const boost::any empty;
  return empty;
}

// Copies the names into owned strings, so the caller's key array need not outlive the entity.
MetaEntity::MetaEntity(std::span<const std::string_view> acceptedKeys)
    : keys_(acceptedKeys.begin(), acceptedKeys.end()) {}

const std::string& MetaEntity::getName() const {
  static const std::string name("MetaEntity");
  return name;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
  requireAccepted(key);
  const auto found = values_.find(key);
  // Returns a reference into the map: storing other keys leaves it valid, while setWert on the
  // same key changes the value seen through it.
  return found == values_.end() ? emptyMetaValue() : found->second;
}

void MetaEntity::setWert(const std::string& key, boost::any value) {
  requireAccepted(key);
  values_.insert_or_assign(key, std::move(value));
}

boost::any MetaEntity::getAnnotation(const std::string& key, const std::vector<boost::any>& params) const {
  if (params.size() != 1) {
    throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
  }
  // The pointer form of any_cast yields null on a type mismatch instead of throwing, which allows
  // the specific message below.
  const auto* annotationKey = boost::any_cast<std::string>(&params.front());
  if (annotationKey == nullptr) {
    throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
  }
  // An unset value and one of another type both give null here, so neither is reported as an
  // error.
  const auto* annotations = boost::any_cast<std::map<std::string, std::string>>(&getWert(key));
  if (annotations == nullptr) {
    return {};
  }
  const auto found = annotations->find(*annotationKey);
  return found == annotations->end() ? boost::any() : boost::any(found->second);
}

void MetaEntity::requireAccepted(const std::string& key) const {
  if (!keys_.contains(key)) {
    throw SchluesselNichtDefiniertException(
        "Unbekannter Schluessel '" + key + "' beim Zugriff auf die Metadatenschnittstelle.", key, this);
  }
}

}  // namespace kelbonrules_54_0
