// The identifier of one field or group occurrence inside the rules runtime:
// the key of the data store and the place of a rule hit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules-runtime/core/InternedName.hpp"
#include "rules-runtime/core/SemanticIndexSpec.hpp"

namespace kelbonrules_54_0 {

// The parts of an occurrence that the order of RtInternalIdentifier compares
// before the semantic index, viewed in place: a key for ordered containers
// whose identifiers all have no semantic index, looked up without building one.
// The texts and indices it views must outlive it.
struct IdentifierParts {
  std::string_view name;
  std::span<const int> indices;
  int usb;
};

// -1, 0 or 1 as a orders before, equal to or after b in the order of
// RtInternalIdentifier::operator< without its last step, the semantic index.
// Inline: sorting and ordered lookups call it for every step.
inline int compareParts(const IdentifierParts& a, const IdentifierParts& b) {
  if (a.name.size() != b.name.size()) return a.name.size() < b.name.size() ? -1 : 1;
  if (a.indices.size() != b.indices.size()) return a.indices.size() < b.indices.size() ? -1 : 1;
  if (a.usb != b.usb) return a.usb < b.usb ? -1 : 1;
  const auto [mine, theirs] = std::mismatch(a.indices.begin(), a.indices.end(), b.indices.begin());
  if (mine != a.indices.end()) return *mine < *theirs ? -1 : 1;
  // Equal lengths, so compare() orders by the unsigned bytes alone.
  const int byName = a.name.compare(b.name);
  return byName < 0 ? -1 : byName > 0 ? 1 : 0;
}

// A field occurrence: the field's unique name (for a group its container
// path, beginning with '/'), its Usb number (INDEX_NONE when the field has no
// sheet number, INDEX_ANY as wildcard), one repetition index per level of its
// path (first level first, the field's own row last), a semantic index for an
// INDEX_SEMANTIC level, and the value column of the field's enumeration table
// through which the value is read ("" for the value itself). The full index
// vector is the Usb followed by the indices.
//
// The value column takes no part in equality, order or hash: two identifiers
// that differ only there are the same key. A value type; a moved-from
// identifier may only be assigned or destroyed. Nothing throws except where
// stated and std::bad_alloc.
class RtInternalIdentifier {
 public:
  // No semantic index and no value column.
  RtInternalIdentifier(std::string&& name, std::vector<int>&& indices, int usb);
  RtInternalIdentifier(std::string&& name, std::vector<int>&& indices, int usb, std::string&& valueColumn,
                       const SemanticIndexSpec& semanticIndex);
  // The same with the name's hash known (as reset's), which must be the hash
  // of name: a rule's selector keeps it for every occurrence it names.
  RtInternalIdentifier(std::string&& name, std::uint64_t nameHash, std::vector<int>&& indices, int usb,
                       std::string&& valueColumn, const SemanticIndexSpec& semanticIndex);
  // The same with the name interned (internName), whose text, hash and
  // number the identifier carries without a copy: a selector or a stored
  // value that knows its field hands it on.
  RtInternalIdentifier(const InternedName& name, std::vector<int>&& indices, int usb);
  RtInternalIdentifier(const InternedName& name, std::vector<int>&& indices, int usb, std::string&& valueColumn,
                       const SemanticIndexSpec& semanticIndex);
  // The Usb is the first entry of fullIndices, the indices are the rest.
  // Throws std::invalid_argument when fullIndices is empty.
  RtInternalIdentifier(std::string&& name, const std::vector<int>& fullIndices, std::string&& valueColumn,
                       const SemanticIndexSpec& semanticIndex);
  RtInternalIdentifier(const RtInternalIdentifier&) = default;
  RtInternalIdentifier(RtInternalIdentifier&&) noexcept = default;
  RtInternalIdentifier& operator=(const RtInternalIdentifier&) = default;
  RtInternalIdentifier& operator=(RtInternalIdentifier&&) noexcept = default;
  virtual ~RtInternalIdentifier() = default;

  int getUsb() const { return usb_; }
  void setUsb(int usb) { usb_ = usb; }
  const std::vector<int>& getIndices() const { return indices_; }
  void setIndices(std::vector<int> indices) { indices_ = std::move(indices); }
  const std::string& getName() const { return interned_ != nullptr ? interned_->text : name_; }
  // The interned text of the name when the identifier was made or reset
  // with one; null when it holds its name as a text of its own (even when
  // an equal text is interned).
  const InternedName* internedName() const { return interned_; }
  const SemanticIndexSpec& getSemanticIndexSpec() const { return semanticIndex_; }
  const std::string& getValueColumn() const { return valueColumn_; }
  // A new vector: the Usb followed by the indices.
  std::vector<int> getFullIndices() const;
  // Name, indices and Usb in place; valid while this identifier is unchanged.
  IdentifierParts parts() const { return {getName(), indices_, usb_}; }
  // Becomes the identifier of name, indices and usb without semantic index
  // and value column, keeping its buffers: one identifier walks many
  // occurrences without a call to the heap. The views may not point into
  // this identifier.
  void reset(std::string_view name, std::span<const int> indices, int usb);
  // The same with the name's hash known (FieldRecord::nameHash), which must
  // be the hash of name.
  void reset(std::string_view name, std::uint64_t nameHash, std::span<const int> indices, int usb);
  // The same with the name interned: no text is copied.
  void reset(const InternedName& name, std::span<const int> indices, int usb);

  // A heap copy owned by the caller.
  std::unique_ptr<RtInternalIdentifier> clone() const;

  // Same name, Usb, indices and semantic index.
  bool operator==(const RtInternalIdentifier& other) const;
  bool operator!=(const RtInternalIdentifier& other) const { return !(*this == other); }
  // The data store's key order, a strict weak order: the shorter name first
  // (by length only), then fewer indices, the smaller Usb, the indices level
  // by level, the name byte-wise, and last the semantic index.
  bool operator<(const RtInternalIdentifier& other) const;
  // hash_combine from seed 0 over H(name), the hash range of the indices
  // (each by H4), H4(usb) and H8(the semantic index's hash).
  std::uint64_t hash() const;
  // H(name), taken when the name was set.
  std::uint64_t nameHash() const { return nameHash_; }

 private:
  // Indices, Usb, no semantic index and no value column, as every reset.
  void resetRest(std::span<const int> indices, int usb);

  int usb_;
  std::vector<int> indices_;
  // The name: the interned text when there is one, else name_.
  const InternedName* interned_ = nullptr;
  std::string name_;
  SemanticIndexSpec semanticIndex_;
  std::string valueColumn_;
  // H(name), taken once: the name never changes, and hashing its bytes one
  // by one is the dearest part of a lookup in the data store.
  std::uint64_t nameHash_;
};

// The order of RtInternalIdentifier for ordered containers whose keys all
// have no semantic index, also between an identifier and IdentifierParts.
struct IdentifierPartsOrder {
  using is_transparent = void;

  static IdentifierParts partsOf(const RtInternalIdentifier& identifier) { return identifier.parts(); }
  static const IdentifierParts& partsOf(const IdentifierParts& parts) { return parts; }

  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return compareParts(partsOf(a), partsOf(b)) < 0;
  }
};

}  // namespace kelbonrules_54_0

// Hash containers of identifiers use the identifier's own hash.
template <>
struct std::hash<kelbonrules_54_0::RtInternalIdentifier> {
  std::size_t operator()(const kelbonrules_54_0::RtInternalIdentifier& identifier) const {
    return static_cast<std::size_t>(identifier.hash());
  }
};
