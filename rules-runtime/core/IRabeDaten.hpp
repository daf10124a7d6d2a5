// The RABE data of a payload block: reference identifiers of fields and two
// block-level identifiers.
#pragma once

#include <string>

#include "rules-runtime/core/IRabeDatenIterator.hpp"

namespace kelbonrules_54_0 {

class IIdentifier;

// Written by the payload reader, read by the data writer. The identifiers
// passed in are owned by the caller and valid only during the call: an
// implementation copies what it keeps. Failures only by exceptions.
class IRabeDaten {
 public:
  virtual ~IRabeDaten() = default;

  // The reference identifier of the occurrence; "" for null or absent.
  virtual std::string getReferenzId(const IIdentifier* identifier) const = 0;
  virtual void setReferenzId(const IIdentifier* identifier, const std::string& referenzId) = 0;
  virtual std::string getRabeId() const = 0;
  virtual void setRabeId(const std::string& rabeId) = 0;
  virtual std::string getVerifikationsId() const = 0;
  virtual void setVerifikationsId(const std::string& verifikationsId) = 0;
  // A new iterator over the reference identifiers; the caller owns it.
  virtual IRabeDatenIterator* createIterator() const = 0;
};

}  // namespace kelbonrules_54_0
