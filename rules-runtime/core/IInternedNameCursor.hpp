// What a cursor over a block's entries may offer beside IDatenIterator: the
// interned path of the entry it stands on, fixed when the entry was made.
#pragma once

#include "rules-runtime/core/InternedName.hpp"

namespace kelbonrules_54_0 {

// Implemented by the iterators (IDatenIterator) of data whose entries carry
// their interned path. The formal check asks for it once per walk and then
// finds each entry's field record by that pointer instead of by its path
// text. Same thread and lifetime rules as the iterator it is part of.
class IInternedNameCursor {
 public:
  virtual ~IInternedNameCursor() = default;

  // The interned text equal to getIdentifier()->getName() of the entry the
  // cursor stands on; null when the entry's path is not interned. Only while
  // hasNext() is true; never throws.
  virtual const InternedName* currentInternedName() const = 0;
};

}  // namespace kelbonrules_54_0
