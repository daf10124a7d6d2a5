// What the host's print engine reads of a payload block: its field
// occurrences and their values.
#pragma once

#include <string>
#include <vector>

namespace vimo::plugin2::iface {

// One field occurrence: its path, one 1-based repetition index per path level,
// its Usb number (-2 for none) and the delivery index. Owned by the block that
// hands it out; never deleted through this interface.
class IPrintIdentifier {
 public:
  virtual const std::string& getName() const = 0;
  virtual const std::vector<int>& getIndices() const = 0;
  virtual int getUsb() const = 0;
  virtual const std::string& getIndexLieferung() const = 0;

 protected:
  ~IPrintIdentifier() = default;
};

// Cursor over the values of a block in identifier order; the caller of the
// block's operation that creates it deletes it. Loop form: while hasNext():
// read, then next().
class IPrintDatenIterator {
 public:
  virtual ~IPrintDatenIterator() = default;

  virtual bool hasNext() const = 0;
  virtual void next() = 0;
  virtual const IPrintIdentifier* getIdentifier() const = 0;
  virtual std::string getWert() const = 0;
};

}  // namespace vimo::plugin2::iface
