// One combination of repetitions that a rule is evaluated in.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kelbonrules_54_0 {

// A combination of a repetition space: the full index vector (the Usb
// position first, then one index per path level; special index values
// allowed, an iterated level keeps INDEX_ITERATED), the value of the iterated
// level ("" when the space has none) and a link to the state a space was
// built in (set only in the states a space hands to its filter; not owned).
// A value type; nothing throws except std::bad_alloc.
class IterationState {
 public:
  IterationState() = default;
  IterationState(std::vector<int>&& indices, std::string&& semanticValue, const IterationState* outer = nullptr)
      : indices_(std::move(indices)), semanticValue_(std::move(semanticValue)), outer_(outer) {}
  IterationState(const IterationState&) = default;
  IterationState(IterationState&&) noexcept = default;
  IterationState& operator=(const IterationState&) = default;
  IterationState& operator=(IterationState&&) noexcept = default;
  virtual ~IterationState() = default;

  void swap(IterationState& other) noexcept;

  const std::vector<int>& getIndices() const { return indices_; }
  // The index at a position of the full vector. No range test: the position
  // must exist (callers that take positions from outside check them).
  int getIndex(std::size_t position) const { return indices_[position]; }
  // The last index; the state must hold one.
  int getLastIndex() const { return indices_.back(); }
  const std::string& getSemanticValue() const { return semanticValue_; }
  const IterationState* getOuter() const { return outer_; }
  // Neither indices nor a semantic value.
  bool isEmpty() const { return indices_.empty() && semanticValue_.empty(); }

 private:
  std::vector<int> indices_;
  std::string semanticValue_;
  const IterationState* outer_ = nullptr;
};

}  // namespace kelbonrules_54_0
