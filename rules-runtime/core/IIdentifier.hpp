// The identifier of one field occurrence as callers of the runtime address it.
#pragma once

#include <string>
#include <vector>

namespace kelbonrules_54_0 {

// One occurrence of a field: its path text, one 1-based repetition index per
// path level (first level first) and its Usb number (the repetition of a
// sub-area; -2 when the field has none).
class IIdentifier {
 public:
  virtual ~IIdentifier() = default;

  virtual const std::string& getName() const = 0;
  virtual const std::vector<int>& getIndices() const = 0;
  virtual int getUsb() const = 0;
  // A heap copy; the caller owns it.
  virtual IIdentifier* clone() const = 0;
};

}  // namespace kelbonrules_54_0
