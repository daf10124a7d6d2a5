/*
 * Builds, refills, compares and hashes the key of an occurrence. The name is either an own text or
 * a pointer to an interned one, which must outlive the identifier, and the stored hash belongs to
 * whichever is current. Constructors and resets therefore set name and hash together. Equality,
 * order and hash leave out the value column, so they agree on what counts as the same key.
 */
#include "rules-runtime/core/RtInternalIdentifier.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules-runtime/core/detail/Fnv1aHash.hpp"

namespace kelbonrules_54_0 {

namespace {

// Runs while usb_, the first member, is initialized: an empty vector is refused before the
// constructor forms begin() + 1 and before the name is moved away.
int usbOf(const std::string& name, const std::vector<int>& fullIndices) {
  if (fullIndices.empty()) {
    throw std::invalid_argument("Der Bezeichner '" + name +
                                "' kann nicht aus einem leeren Indexvektor gebildet werden.");
  }
  return fullIndices.front();
}

}  // namespace

// The hash is taken from the member name_, not from the parameter, which has been moved from by
// then. This relies on nameHash_ being declared after name_.
RtInternalIdentifier::RtInternalIdentifier(std::string&& name, std::vector<int>&& indices, int usb)
    : usb_(usb), indices_(std::move(indices)), name_(std::move(name)), nameHash_(detail::hashText(name_)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string&& name, std::vector<int>&& indices, int usb,
                                           std::string&& valueColumn, const SemanticIndexSpec& semanticIndex)
    : usb_(usb),
      indices_(std::move(indices)),
      name_(std::move(name)),
      semanticIndex_(semanticIndex),
      valueColumn_(std::move(valueColumn)),
      nameHash_(detail::hashText(name_)) {}

// The given hash is stored unchecked; a wrong one would make equal identifiers hash differently.
RtInternalIdentifier::RtInternalIdentifier(std::string&& name, std::uint64_t nameHash, std::vector<int>&& indices,
                                           int usb, std::string&& valueColumn, const SemanticIndexSpec& semanticIndex)
    : usb_(usb),
      indices_(std::move(indices)),
      name_(std::move(name)),
      semanticIndex_(semanticIndex),
      valueColumn_(std::move(valueColumn)),
      nameHash_(nameHash) {}

// name_ stays empty here, since getName reads through the interned pointer.
RtInternalIdentifier::RtInternalIdentifier(const InternedName& name, std::vector<int>&& indices, int usb)
    : usb_(usb), indices_(std::move(indices)), interned_(&name), nameHash_(name.hash) {}

RtInternalIdentifier::RtInternalIdentifier(const InternedName& name, std::vector<int>&& indices, int usb,
                                           std::string&& valueColumn, const SemanticIndexSpec& semanticIndex)
    : usb_(usb),
      indices_(std::move(indices)),
      interned_(&name),
      semanticIndex_(semanticIndex),
      valueColumn_(std::move(valueColumn)),
      nameHash_(name.hash) {}

// A full vector {7, 2, 3} gives Usb 7 and indices {2, 3}.
RtInternalIdentifier::RtInternalIdentifier(std::string&& name, const std::vector<int>& fullIndices,
                                           std::string&& valueColumn, const SemanticIndexSpec& semanticIndex)
    : usb_(usbOf(name, fullIndices)),
      indices_(fullIndices.begin() + 1, fullIndices.end()),
      name_(std::move(name)),
      semanticIndex_(semanticIndex),
      valueColumn_(std::move(valueColumn)),
      nameHash_(detail::hashText(name_)) {}

// An unchanged name keeps its stored hash, so walking the occurrences of one field hashes the name
// only once.
void RtInternalIdentifier::reset(std::string_view name, std::span<const int> indices, int usb) {
  reset(name, getName() == name ? nameHash_ : detail::hashText(name), indices, usb);
}

// While a name is interned, name_ may still hold an older text and nameHash_ describes the
// interned one. The own text is therefore rewritten in that case even when the hashes match.
void RtInternalIdentifier::reset(std::string_view name, std::uint64_t nameHash, std::span<const int> indices, int usb) {
  // Different hashes tell different names without reading them; the view
  // may point into the interned text, so the text is taken first.
  if (interned_ != nullptr || nameHash_ != nameHash || name_ != name) name_.assign(name);
  interned_ = nullptr;
  nameHash_ = nameHash;
  resetRest(indices, usb);
}

// Leaves the old text in name_, where getName ignores it; its buffer serves a later reset to an
// own name.
void RtInternalIdentifier::reset(const InternedName& name, std::span<const int> indices, int usb) {
  interned_ = &name;
  nameHash_ = name.hash;
  resetRest(indices, usb);
}

void RtInternalIdentifier::resetRest(std::span<const int> indices, int usb) {
  usb_ = usb;
  // assign reuses the vector's capacity, so only a longer index list than before needs new memory.
  indices_.assign(indices.begin(), indices.end());
  if (!semanticIndex_.isNone()) semanticIndex_ = SemanticIndexSpec();
  valueColumn_.clear();
}

std::vector<int> RtInternalIdentifier::getFullIndices() const {
  std::vector<int> full;
  full.reserve(indices_.size() + 1);
  full.push_back(usb_);
  full.insert(full.end(), indices_.begin(), indices_.end());
  return full;
}

// The copy shares the interned text, if there is one, but owns its indices, value column and any
// referenced occurrence.
std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::clone() const {
  return std::make_unique<RtInternalIdentifier>(*this);
}

bool RtInternalIdentifier::operator==(const RtInternalIdentifier& other) const {
  // Two interned names are equal exactly when they are the same text.
  const bool sameName =
      interned_ != nullptr && other.interned_ != nullptr ? interned_ == other.interned_ : getName() == other.getName();
  // An interned name and an own name with the same text count as equal, so how the name is held
  // does not split keys.
  return sameName && usb_ == other.usb_ && indices_ == other.indices_ && semanticIndex_ == other.semanticIndex_;
}

bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const {
  // Name length decides first: "b" sorts before "aa". Both sides are only viewed, not copied.
  if (const int byParts = compareParts(parts(), other.parts()); byParts != 0) return byParts < 0;
  return semanticIndex_ < other.semanticIndex_;
}

// Mixes just the members that operator== compares, so equal identifiers hash alike. A semantic
// index that refers to another occurrence brings in that occurrence's hash in turn.
std::uint64_t RtInternalIdentifier::hash() const {
  std::uint64_t seed = detail::hashCombine(0, nameHash_);
  seed = detail::hashCombine(seed, detail::hashInt32Range(indices_.begin(), indices_.end()));
  seed = detail::hashCombine(seed, detail::hashInt32(usb_));
  // Most identifiers have no semantic index, whose hash is 0.
  static constexpr std::uint64_t kNoSpecHash = detail::hashUInt64(0);
  const std::uint64_t specHash = semanticIndex_.isNone() ? kNoSpecHash : detail::hashUInt64(semanticIndex_.hash());
  return detail::hashCombine(seed, specHash);
}

}  // namespace kelbonrules_54_0
