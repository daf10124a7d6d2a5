// The failure of a meta access under a key the object does not accept.
#pragma once

#include <stdexcept>
#include <string>

namespace kelbonrules_54_0 {

class IMetaEntity;

// Thrown by MetaEntity for a key outside its accepted set ("Schluessel nicht
// definiert": key not defined). Records a copy of the key and the entity on
// which the access failed (not owned; it may be gone when the exception is
// handled, so handlers compare the pointer rather than use it).
class SchluesselNichtDefiniertException : public std::runtime_error {
 public:
  SchluesselNichtDefiniertException(const std::string& message, std::string key, const IMetaEntity* entity);

  const std::string& getKey() const { return key_; }
  const IMetaEntity* getEntity() const { return entity_; }

 private:
  std::string key_;
  const IMetaEntity* entity_;
};

}  // namespace kelbonrules_54_0
