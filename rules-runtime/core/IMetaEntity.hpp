// The uniform property interface of every object of the form description.
#pragma once

#include <set>
#include <string>

#include <boost/any.hpp>

namespace kelbonrules_54_0 {

// A meta object (the model of a data kind, a container or a field) answers
// its properties by text key as a boost::any. Each kind of object accepts a
// fixed set of keys (MetaKeys.hpp). Meta objects are built once and then only
// read, from any thread; nothing here locks.
class IMetaEntity {
 public:
  virtual ~IMetaEntity() = default;

  // The accepted keys; owned by the object.
  virtual const std::set<std::string>& getKeys() const = 0;
  // The object's name (for fields and containers the last path segment).
  virtual const std::string& getName() const = 0;
  // The value under an accepted key, owned by the object; an empty boost::any
  // when the key has no value. A key outside getKeys() throws
  // SchluesselNichtDefiniertException; some objects throw std::runtime_error
  // for keys that need a parameter (getWertParams of the derived interfaces).
  // Values keep their exact stored type: a long is not readable as int.
  virtual const boost::any& getWert(const std::string& key) const = 0;
};

}  // namespace kelbonrules_54_0
