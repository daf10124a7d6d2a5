// The iterator over the reference ids of RABE data.
#pragma once

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/model/detail/ValueCursor.hpp"
#include "rules-runtime/core/IRabeDatenIterator.hpp"

namespace vimo::zym2 {

// Runs over the reference ids in identifier order. Does not own the RABE
// data and must not outlive them; they must not change meanwhile.
class ZYMRabeDatenIterator : public detail::ValueCursor<kelbonrules_54_0::IRabeDatenIterator> {
 public:
  explicit ZYMRabeDatenIterator(const ZYMWerte& referenzIds) : ValueCursor(referenzIds) {}
};

}  // namespace vimo::zym2
