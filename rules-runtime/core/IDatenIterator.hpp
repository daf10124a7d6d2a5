// Cursor over the (identifier, value) entries of a payload block.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

class IIdentifier;

// Loop form: while hasNext(): read getIdentifier() and getWert(), then next().
// One pass reaches every entry of the block exactly once.
class IDatenIterator {
 public:
  virtual ~IDatenIterator() = default;

  // True while the cursor stands on an entry (before the first next() when
  // the block is not empty).
  virtual bool hasNext() const = 0;
  virtual void next() = 0;
  // The identifier of the current entry; owned by the block, valid while the
  // block lives and is not changed.
  virtual const IIdentifier* getIdentifier() const = 0;
  // The value of the current entry: what the block's getWert answers for
  // getIdentifier(), which the formal check relies on to skip the lookup.
  virtual std::string getWert() const = 0;
};

}  // namespace kelbonrules_54_0
