/*
 * Holds nothing, a text, or an owned copy of another identifier, with kind_ telling which. An
 * identifier itself contains a semantic index, so the reference sits behind a pointer, and
 * copying, comparing and hashing can recurse through a chain of references.
 */
#include "rules-runtime/core/SemanticIndexSpec.hpp"

#include <utility>

#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/core/detail/Fnv1aHash.hpp"

namespace kelbonrules_54_0 {

SemanticIndexSpec::SemanticIndexSpec() : kind_(NONE) {}

// The copy includes the occurrence's own semantic index; later changes to the original do not
// reach it.
SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& occurrence)
    : kind_(REFERENCE), reference_(std::make_unique<RtInternalIdentifier>(occurrence)) {}

SemanticIndexSpec::SemanticIndexSpec(std::string&& value) : kind_(VALUE), value_(std::move(value)) {}

SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : kind_(other.kind_),
      reference_(other.reference_ ? std::make_unique<RtInternalIdentifier>(*other.reference_) : nullptr),
      value_(other.value_) {}

SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept
    : kind_(other.kind_), reference_(std::move(other.reference_)), value_(std::move(other.value_)) {
  // The source has lost its reference, so it becomes NONE rather than a REFERENCE without one. The
  // text is cleared too, because a moved-from string has unspecified contents.
  other.kind_ = NONE;
  other.value_.clear();
}

// Any copying happens while the argument is made, so a failed allocation leaves this object
// unchanged.
SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec other) noexcept {
  swap(other);
  return *this;
}

// Defined here because destroying the unique_ptr needs the complete RtInternalIdentifier, which
// the header only declares.
SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
  std::swap(kind_, other.kind_);
  reference_.swap(other.reference_);
  value_.swap(other.value_);
}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
  if (kind_ != other.kind_) return false;
  if (reference_ && other.reference_) {
    if (!(*reference_ == *other.reference_)) return false;
  } else if (reference_ || other.reference_) {
    return false;
  }
  return value_ == other.value_;
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const {
  if (kind_ != other.kind_) return kind_ < other.kind_;
  if (reference_ && other.reference_) {
    if (*reference_ < *other.reference_) return true;
    // Both directions are tested so that equal references fall through to the text.
    if (*other.reference_ < *reference_) return false;
  } else if (reference_ || other.reference_) {
    // Exactly one side has a reference here; this one sorts first when it is the side without.
    return other.reference_ != nullptr;
  }
  return value_ < other.value_;
}

std::uint64_t SemanticIndexSpec::hash() const {
  if (kind_ == VALUE) return detail::hashText(value_) + detail::HASH_GOLDEN;
  if (kind_ == REFERENCE && reference_) return detail::hashUInt64(reference_->hash()) + detail::HASH_GOLDEN;
  // NONE ends here, and so does a REFERENCE whose pointer is null.
  return 0;
}

}  // namespace kelbonrules_54_0
