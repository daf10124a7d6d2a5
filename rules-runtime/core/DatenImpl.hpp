// The runtime's own in-memory IDaten, for checks that run without caller
// data (the one-value check of a field description).
#pragma once

#include <map>
#include <string>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/IInternedNameCursor.hpp"
#include "rules-runtime/core/InternedName.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"

namespace kelbonrules_54_0 {

// Values by occurrence, in RtExternalIdentifier order. The first value of an
// occurrence stays. Nothing throws except std::bad_alloc.
class DatenImpl : public IDaten {
 public:
  DatenImpl() = default;
  ~DatenImpl() override = default;

  // The value of the occurrence with the identifier's name, indices and Usb;
  // "" for a null identifier or an occurrence not held.
  std::string getWert(const IIdentifier* identifier) const override;
  // "/[usb]/p0[i0]/p1[i1]/.../pm[last index]" over the parts of the name
  // split at '/': the Usb is left out when it is INDEX_NONE; the inner
  // brackets hold their index only when there are as many indices as parts;
  // an identifier without indices gets empty brackets. "" for null.
  std::string getIdentifierText(const IIdentifier* identifier) const override;
  // The same text written at the end of out.
  void appendIdentifierText(std::string& out, const IIdentifier* identifier) const override;
  // A new iterator over all entries in order, owned by the caller; it must
  // not outlive this object or see it changed.
  IDatenIterator* createIterator() const override;
  // Stores a copy of the identifier with the value unless the occurrence is
  // held already, its path interned (internName); a null identifier is
  // ignored.
  void addWert(const IIdentifier* identifier, std::string value) override;

 private:
  struct Entry {
    std::string value;
    const InternedName* name;
  };
  using Werte = std::map<RtExternalIdentifier, Entry>;
  friend class DatenIteratorImpl;

  Werte werte_;
};

// Cursor over the entries of a DatenImpl in map order. getIdentifier,
// getWert and currentInternedName need the cursor on an entry (hasNext
// true).
class DatenIteratorImpl : public IDatenIterator, public IInternedNameCursor {
 public:
  explicit DatenIteratorImpl(const DatenImpl& owner);
  ~DatenIteratorImpl() override = default;

  bool hasNext() const override;
  void next() override;
  // The key of the current entry, owned by the DatenImpl.
  const IIdentifier* getIdentifier() const override;
  std::string getWert() const override;
  const InternedName* currentInternedName() const override;

 private:
  DatenImpl::Werte::const_iterator current_;
  DatenImpl::Werte::const_iterator end_;
};

}  // namespace kelbonrules_54_0
