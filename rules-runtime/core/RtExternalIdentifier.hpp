// The runtime's own implementation of IIdentifier, for findings and for the
// data store's records of occurrences as callers name them.
#pragma once

#include <string>
#include <vector>

#include "rules-runtime/core/IIdentifier.hpp"

namespace kelbonrules_54_0 {

// An occurrence as callers address it: the field's path text, one index per
// path level and the Usb number (INDEX_NONE for none). A value type; nothing
// throws except std::bad_alloc.
class RtExternalIdentifier : public IIdentifier {
 public:
  // Copies name, indices and Usb of any identifier.
  explicit RtExternalIdentifier(const IIdentifier& other);
  RtExternalIdentifier(const RtExternalIdentifier& other) = default;
  RtExternalIdentifier(RtExternalIdentifier&& other) noexcept = default;
  RtExternalIdentifier(std::string&& name, std::vector<int>&& indices, int usb);
  // Two path levels.
  RtExternalIdentifier(std::string&& name, int firstIndex, int secondIndex, int usb);
  RtExternalIdentifier& operator=(const RtExternalIdentifier& other) = default;
  RtExternalIdentifier& operator=(RtExternalIdentifier&& other) noexcept = default;
  ~RtExternalIdentifier() override = default;

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  int getUsb() const override { return usb_; }
  // A heap copy owned by the caller.
  RtExternalIdentifier* clone() const override;
  virtual void setUsb(int usb) { usb_ = usb; }
  void setIndices(std::vector<int> indices) { indices_ = std::move(indices); }

  bool operator==(const RtExternalIdentifier& other) const;
  // The order of the data store's sets and of the data facade's map: name
  // byte-wise, then Usb, then the indices lexicographically (a proper prefix
  // first).
  bool operator<(const RtExternalIdentifier& other) const;

 private:
  int usb_;
  std::vector<int> indices_;
  std::string name_;
};

}  // namespace kelbonrules_54_0
