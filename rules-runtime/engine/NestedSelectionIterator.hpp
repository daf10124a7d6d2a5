// Walks the occurrences of inner fields row by row of an outer group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/engine/FieldSelection.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"

namespace kelbonrules_54_0 {

class RuntimeDataStore;

// For each combination (row) of an outer selector, the occurrences of every
// inner selector pinned to that row: row by row, within a row selection by
// selection in list order, within a selection in the order of its space.
// Every inner selector has at least the outer selector's positions (the
// inner fields lie inside the outer group). Rows only advance; after the
// last one nextIdentifier keeps answering the end identifier (empty name,
// Usb INDEX_NONE, no indices). A value type: copies own copies of every
// space and go on independently from the same point.
class NestedSelectionIterator {
 public:
  // Stands on the first row. Throws std::runtime_error "NoSuchElement" when
  // the outer space has no combination, and what the selectors' createSpace
  // throws.
  NestedSelectionIterator(const FieldSelector& outer, const std::vector<FieldSelector>& inner,
                          const IterationState& state);
  NestedSelectionIterator(const NestedSelectionIterator& other);
  NestedSelectionIterator(NestedSelectionIterator&& other) noexcept = default;
  NestedSelectionIterator& operator=(NestedSelectionIterator other) noexcept;
  ~NestedSelectionIterator() = default;

  void swap(NestedSelectionIterator& other) noexcept;

  // The next occurrence, or the end identifier.
  RtInternalIdentifier nextIdentifier();
  // Narrows the outer space to the store's repetition counts (with existence
  // tests when large) and each selection beyond the outer positions, then
  // restarts from the first row. Throws "NoSuchElement" when no row is left.
  void restrictToData(RuntimeDataStore& store);
  // Moves to the next row, skipping what is left of this one; false when
  // none is left.
  bool advanceRow();
  // The number of combinations of the outer space.
  std::int64_t getVolume() const { return outerSpace_->getVolume(); }

 private:
  void bindRow(const std::vector<int>& rowIndices);

  std::unique_ptr<RepetitionSpace> outerSpace_;
  RepetitionIterator outerIterator_;
  std::vector<FieldSelection> selections_;
  std::vector<FieldSelectionIterator> innerIterators_;
  std::size_t position_ = 0;
  bool hasMore_ = true;
};

}  // namespace kelbonrules_54_0
