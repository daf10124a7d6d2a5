// Cursor over the reference-identifier entries of RABE data.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

class IIdentifier;

// Loop form: while hasNext(): read getIdentifier() and getWert(), then next().
// One pass reaches every entry exactly once. The caller of createIterator
// owns the iterator.
class IRabeDatenIterator {
 public:
  virtual ~IRabeDatenIterator() = default;

  // True while the cursor stands on an entry.
  virtual bool hasNext() const = 0;
  virtual void next() = 0;
  // The identifier of the current entry; owned by the RABE data, valid while
  // they live and are not changed.
  virtual const IIdentifier* getIdentifier() const = 0;
  // The reference identifier of the current entry.
  virtual std::string getWert() const = 0;
};

}  // namespace kelbonrules_54_0
