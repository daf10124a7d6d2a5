// A field occurrence as the payload blocks keep it: one copy per process
// that every block holding a value of that occurrence points to.
#pragma once

#include <string>
#include <vector>

#include "host/IPrintDaten.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/InternedName.hpp"

namespace vimo::zym2::detail {

// Path, indices and Usb of an occurrence, fixed once made, with the path
// interned when it is made. The identifier the block's iterators hand out.
class StoredOccurrence final : public kelbonrules_54_0::IIdentifier, public vimo::plugin2::iface::IPrintIdentifier {
 public:
  explicit StoredOccurrence(const kelbonrules_54_0::IIdentifier& identifier);

  const std::string& getName() const override { return path_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  int getUsb() const override { return usb_; }
  // A ZYMIdentifier the caller owns.
  kelbonrules_54_0::IIdentifier* clone() const override;
  // "DEFAULT", as every ZYMIdentifier.
  const std::string& getIndexLieferung() const override;
  // The interned text of the path; null when the process's table of
  // interned texts had no room for it.
  const kelbonrules_54_0::InternedName* internedName() const { return name_; }

 private:
  std::string path_;
  const kelbonrules_54_0::InternedName* name_;
  std::vector<int> indices_;
  int usb_;
};

// Negative, zero or positive as `a` comes before, is or follows `b` in the
// order of ZYMIdentifier::operator< (path byte-wise, then Usb, then indices).
int compareOccurrences(const kelbonrules_54_0::IIdentifier& a, const kelbonrules_54_0::IIdentifier& b);

// The process-wide occurrence equal to `identifier`, made on first use; null
// when the table is full or the occurrence too long to share (the caller
// keeps its own copy then). Lives as long as the plug-in is loaded. Lock-free:
// any thread may ask at any time.
const StoredOccurrence* sharedOccurrence(const kelbonrules_54_0::IIdentifier& identifier);

}  // namespace vimo::zym2::detail
