// The iterator over the values of a payload block, for the rules runtime and
// the print engine.
#pragma once

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/model/detail/ValueCursor.hpp"
#include "host/IPrintDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"

namespace vimo::zym2 {

// Runs over a block's values in identifier order. Does not own the block and
// must not outlive it; the block's values must not change meanwhile.
class ZYMDatenIterator
    : public detail::ValueCursor<kelbonrules_54_0::IDatenIterator, vimo::plugin2::iface::IPrintDatenIterator> {
 public:
  explicit ZYMDatenIterator(const ZYMWerte& werte) : ValueCursor(werte) {}
  // At the value of `identifier`, at the end when there is none.
  ZYMDatenIterator(const ZYMWerte& werte, const ZYMIdentifier& identifier)
      : ValueCursor(werte.find(identifier), werte.end()) {}
};

}  // namespace vimo::zym2
