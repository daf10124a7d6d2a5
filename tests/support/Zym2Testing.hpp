// Printing the frame's value types in test failures, and an identifier of
// another kind than the frame's own.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "rules-runtime/core/IIdentifier.hpp"

namespace vimo::zym2 {

inline void PrintTo(const ZYMIdentifier& identifier, std::ostream* out) {
  *out << identifier.getName() << " (";
  for (const int index : identifier.getIndices()) {
    *out << index << " ";
  }
  *out << "Usb " << identifier.getUsb() << ")";
}

namespace testing {

// Any identifier the runtime might hand over, indices as given (possibly
// none).
class PlainIdentifier : public kelbonrules_54_0::IIdentifier {
 public:
  PlainIdentifier(std::string path, std::vector<int> indices, int usb = kNoUsb)
      : path_(std::move(path)), indices_(std::move(indices)), usb_(usb) {}

  const std::string& getName() const override { return path_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  int getUsb() const override { return usb_; }
  PlainIdentifier* clone() const override { return new PlainIdentifier(*this); }

 private:
  std::string path_;
  std::vector<int> indices_;
  int usb_;
};

}  // namespace testing
}  // namespace vimo::zym2
