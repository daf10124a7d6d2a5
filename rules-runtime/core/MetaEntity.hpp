// The property holder on which every concrete meta class is built.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaEntity.hpp"

namespace kelbonrules_54_0 {

// The one process-wide empty value that every accepted but unset key answers.
// Built on first use under the thread-safe initialisation of a local static.
const boost::any& emptyMetaValue();

// A fixed set of accepted keys and the values stored under them. Concrete meta
// classes embed one and delegate to it. Values are set while the model is
// built and only read afterwards; there is no lock.
class MetaEntity : public IMetaEntity {
 public:
  // Accepts the given key names; a repeated name is accepted once.
  explicit MetaEntity(std::span<const std::string_view> acceptedKeys);

  const std::set<std::string>& getKeys() const override { return keys_; }
  // The text "MetaEntity"; the embedding classes answer their own names.
  const std::string& getName() const override;
  // The stored value, or emptyMetaValue() when the key has none. An
  // unaccepted key throws SchluesselNichtDefiniertException "Unbekannter
  // Schluessel '<key>' beim Zugriff auf die Metadatenschnittstelle." naming
  // this entity.
  const boost::any& getWert(const std::string& key) const override;

  // Stores the value under the key, replacing an earlier one. An unaccepted
  // key throws as getWert and stores nothing.
  void setWert(const std::string& key, boost::any value);

  // One annotation: params must hold exactly one std::string, the annotation
  // key, else std::runtime_error "Anzahl der zusaetzlich zum Schluessel
  // uebergebenen Parameter muss 1 sein" or "Falscher Datentyp fuer Parameter
  // (erwartet: std::string als Annotation key).". Then the value under key
  // must be a std::map<std::string, std::string>; the result holds a copy of
  // the mapped text (empty texts included) when the annotation key is in it,
  // and is empty otherwise, also when key has no map. An unaccepted key
  // throws as getWert.
  boost::any getAnnotation(const std::string& key, const std::vector<boost::any>& params) const;

 private:
  void requireAccepted(const std::string& key) const;

  std::set<std::string> keys_;
  std::map<std::string, boost::any> values_;
};

}  // namespace kelbonrules_54_0
