// How a repetition level marked INDEX_SEMANTIC is found: by a text value or
// by the value of another field occurrence.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kelbonrules_54_0 {

class RtInternalIdentifier;

// The semantic index of an identifier: the value that the index field of the
// repetition at the identifier's INDEX_SEMANTIC level must carry. A value
// type; a reference is owned and copied deeply. Nothing here throws except
// std::bad_alloc.
class SemanticIndexSpec {
 public:
  // The kinds, in their order.
  static constexpr std::int32_t NONE = 0;       // no semantic index
  static constexpr std::int32_t REFERENCE = 1;  // the value of another occurrence
  static constexpr std::int32_t VALUE = 2;      // the text itself

  // NONE, without reference or value.
  SemanticIndexSpec();
  // REFERENCE to a copy of occurrence.
  explicit SemanticIndexSpec(const RtInternalIdentifier& occurrence);
  // VALUE with the text.
  explicit SemanticIndexSpec(std::string&& value);
  SemanticIndexSpec(const SemanticIndexSpec& other);
  SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
  // Copy-and-swap: other is taken by value and the old contents leave with it.
  SemanticIndexSpec& operator=(SemanticIndexSpec other) noexcept;
  virtual ~SemanticIndexSpec();

  void swap(SemanticIndexSpec& other) noexcept;

  std::int32_t getKind() const { return kind_; }
  bool isNone() const { return kind_ == NONE; }
  bool isReference() const { return kind_ == REFERENCE; }
  bool isValue() const { return kind_ == VALUE; }
  // The referenced occurrence, owned by this semantic index; null unless REFERENCE.
  const RtInternalIdentifier* getReference() const { return reference_.get(); }
  // The text of a VALUE semantic index; "" otherwise.
  const std::string& getValue() const { return value_; }

  // Same kind, equal references (or both absent), same value.
  bool operator==(const SemanticIndexSpec& other) const;
  // Strict order: kind, then the referenced occurrences (an absent one
  // first), then the value byte-wise.
  bool operator<(const SemanticIndexSpec& other) const;
  // VALUE: H(value) + golden; REFERENCE with a reference: H8(its hash) +
  // golden; otherwise 0.
  std::uint64_t hash() const;

 private:
  std::int32_t kind_;
  std::unique_ptr<RtInternalIdentifier> reference_;
  std::string value_;
};

}  // namespace kelbonrules_54_0
