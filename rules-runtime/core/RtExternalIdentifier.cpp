/*
 * Builds, copies and compares occurrences named by text, Usb and indices. Equality and order read
 * the same three members, so two identifiers of which neither sorts first are equal, as ordered
 * containers expect.
 */
#include "rules-runtime/core/RtExternalIdentifier.hpp"

#include <tuple>
#include <utility>

namespace kelbonrules_54_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : usb_(other.getUsb()), indices_(other.getIndices()), name_(other.getName()) {}

RtExternalIdentifier::RtExternalIdentifier(std::string&& name, std::vector<int>&& indices, int usb)
    : usb_(usb), indices_(std::move(indices)), name_(std::move(name)) {}

RtExternalIdentifier::RtExternalIdentifier(std::string&& name, int firstIndex, int secondIndex, int usb)
    : usb_(usb), indices_{firstIndex, secondIndex}, name_(std::move(name)) {}

RtExternalIdentifier* RtExternalIdentifier::clone() const { return new RtExternalIdentifier(*this); }

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const {
  return name_ == other.name_ && usb_ == other.usb_ && indices_ == other.indices_;
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const {
  // The ties hold references, so nothing is copied; name "a" with Usb 5 sorts before name "b" with
  // Usb 1.
  return std::tie(name_, usb_, indices_) < std::tie(other.name_, other.usb_, other.indices_);
}

}  // namespace kelbonrules_54_0
