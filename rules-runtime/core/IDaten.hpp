// The field values of one payload block as the rules runtime reads them.
#pragma once

#include <string>

#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/IIdentifier.hpp"

namespace kelbonrules_54_0 {

// The values of one block, keyed by field occurrence. Values must stay stable
// during a validation run. Failures are reported only by exceptions.
class IDaten {
 public:
  virtual ~IDaten() = default;

  // The value text of the occurrence; "" for a null identifier or an
  // occurrence the block does not hold.
  virtual std::string getWert(const IIdentifier* identifier) const = 0;
  // A display text of the occurrence for messages and traces ("" for null);
  // never parsed by the runtime and never failing for a valid identifier.
  virtual std::string getIdentifierText(const IIdentifier* identifier) const = 0;
  // Appends getIdentifierText of the identifier to out. This body goes
  // through a text of its own; data that can write in place override it.
  virtual void appendIdentifierText(std::string& out, const IIdentifier* identifier) const;
  // A new iterator over all entries; the caller owns it.
  virtual IDatenIterator* createIterator() const = 0;
  // Stores a value. This body discards it, so read-only blocks need not
  // override it.
  virtual void addWert(const IIdentifier* identifier, std::string value);
};

inline void IDaten::appendIdentifierText(std::string& out, const IIdentifier* identifier) const {
  out += getIdentifierText(identifier);
}

inline void IDaten::addWert(const IIdentifier*, std::string) {}

}  // namespace kelbonrules_54_0
