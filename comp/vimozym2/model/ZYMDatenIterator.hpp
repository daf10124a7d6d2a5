// The iterator over the values of a payload block, for the rules runtime and
// the print engine.
#pragma once

#include <cstddef>
#include <string>

#include "comp/vimozym2/model/detail/OccurrenceStore.hpp"
#include "host/IPrintDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/IInternedNameCursor.hpp"

namespace vimo::zym2 {

// Used on the thread of its block, which it does not own and must not
// outlive; the block's values must not change meanwhile. Runs over the
// values in identifier order; hasNext() is true while it stands on a value,
// and reading when it is false is not allowed.
class ZYMDatenIterator : public kelbonrules_54_0::IDatenIterator,
                         public vimo::plugin2::iface::IPrintDatenIterator,
                         public kelbonrules_54_0::IInternedNameCursor {
 public:
  // At the first entry, or at `position` (the end when it is null).
  explicit ZYMDatenIterator(const detail::OccurrenceStore& store)
      : store_(store), position_(store.begin()), end_(store.end()) {}
  ZYMDatenIterator(const detail::OccurrenceStore& store, const detail::OccurrenceStore::Entry* position)
      : store_(store), position_(position != nullptr ? position : store.end()), end_(store.end()) {}

  bool hasNext() const override { return position_ != end_; }
  void next() override { ++position_; }
  const detail::StoredOccurrence* getIdentifier() const override { return position_->occurrence; }
  std::string getWert() const override { return store_.valueOf(*position_); }
  const kelbonrules_54_0::InternedName* currentInternedName() const override {
    return position_->occurrence->internedName();
  }

 private:
  const detail::OccurrenceStore& store_;
  const detail::OccurrenceStore::Entry* position_;
  const detail::OccurrenceStore::Entry* end_;
};

}  // namespace vimo::zym2
