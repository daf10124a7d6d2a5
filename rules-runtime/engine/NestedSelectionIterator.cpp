/*
 * Walks the inner selections under one outer row at a time. bindRow pins the selections to the row
 * and makes their iterators, nextIdentifier drains these in list order and calls advanceRow when
 * they are used up, and restrictToData starts over on narrowed spaces. The iterators refer to the
 * spaces and selections held beside them, so a change to those must be followed by new or
 * re-pointed iterators.
 */
#include "rules-runtime/engine/NestedSelectionIterator.hpp"

#include <string>
#include <utility>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"

namespace kelbonrules_54_0 {

NestedSelectionIterator::NestedSelectionIterator(const FieldSelector& outer, const std::vector<FieldSelector>& inner,
                                                 const IterationState& state)
    : outerSpace_(outer.createSpace(state)), outerIterator_(outerSpace_->iterator()) {
  const IterationState row = outerIterator_.next();
  selections_.reserve(inner.size());
  for (const FieldSelector& selector : inner) selections_.emplace_back(selector, state);
  bindRow(row.getIndices());
}

NestedSelectionIterator::NestedSelectionIterator(const NestedSelectionIterator& other)
    : outerSpace_(std::make_unique<RepetitionSpace>(*other.outerSpace_)),
      outerIterator_(other.outerIterator_),
      selections_(other.selections_),
      innerIterators_(other.innerIterators_),
      position_(other.position_),
      hasMore_(other.hasMore_) {
  // The copied iterators still refer to the other object's space and selections, so they are
  // re-pointed; innerIterators_[i] belongs to selections_[i] by the order in which bindRow makes
  // them.
  outerIterator_.setSpace(*outerSpace_);
  for (std::size_t i = 0; i < innerIterators_.size(); ++i) innerIterators_[i].setSelection(selections_[i]);
}

NestedSelectionIterator& NestedSelectionIterator::operator=(NestedSelectionIterator other) noexcept {
  swap(other);
  return *this;
}

void NestedSelectionIterator::swap(NestedSelectionIterator& other) noexcept {
  // The spaces and selections stay where they are on the heap, so the
  // iterators keep pointing to them.
  outerSpace_.swap(other.outerSpace_);
  std::swap(outerIterator_, other.outerIterator_);
  selections_.swap(other.selections_);
  innerIterators_.swap(other.innerIterators_);
  std::swap(position_, other.position_);
  std::swap(hasMore_, other.hasMore_);
}

RtInternalIdentifier NestedSelectionIterator::nextIdentifier() {
  while (hasMore_) {
    // Also true at once when there are no inner selections, so the rows then run out without a
    // hit. Selections with 2 and 0 occurrences give two answers, then position_ goes from 0 to 2
    // and the next row is bound.
    if (position_ == innerIterators_.size()) {
      advanceRow();
    } else if (innerIterators_[position_].hasNext()) {
      return innerIterators_[position_].nextIdentifier();
    } else {
      ++position_;
    }
  }
  return RtInternalIdentifier(std::string(), std::vector<int>(), INDEX_NONE);
}

void NestedSelectionIterator::restrictToData(RuntimeDataStore& store) {
  for (int i = 0; i < outerSpace_->getLevelCount(); ++i) outerSpace_->restrictEnd(i, store.getRepetitionCount(i));
  if (outerSpace_->isLarge()) outerSpace_->attachIndexSetIfLarge(store.getRepetitionIndexSet());
  // The levels below this count are pinned by each row, so the selections are narrowed only beyond
  // them.
  const int levels = outerSpace_->getLevelCount();
  for (FieldSelection& selection : selections_) {
    selection.restrictToData(store, levels);
    selection.attachIndexSet(store);
  }
  outerIterator_ = outerSpace_->iterator();
  const IterationState row = outerIterator_.next();
  // An earlier walk may have ended, so the flag is set again; if next throws, it stays as it was.
  hasMore_ = true;
  bindRow(row.getIndices());
}

bool NestedSelectionIterator::advanceRow() {
  if (!outerIterator_.hasNext()) {
    hasMore_ = false;
    return false;
  }
  bindRow(outerIterator_.next().getIndices());
  return true;
}

void NestedSelectionIterator::bindRow(const std::vector<int>& rowIndices) {
  innerIterators_.clear();
  innerIterators_.reserve(selections_.size());
  for (FieldSelection& selection : selections_) {
    for (std::size_t i = 0; i < rowIndices.size(); ++i) selection.pinLevel(static_cast<int>(i), rowIndices[i]);
    // Made after the pins, so that the walk covers this row's repetitions.
    innerIterators_.push_back(selection.iterator());
  }
  position_ = 0;
}

}  // namespace kelbonrules_54_0
