// A selector (or an identifier) bound to an iteration state, with the
// repetition space of every occurrence it selects.
#pragma once

#include <memory>
#include <string>

#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "rules-runtime/engine/SemanticIndexTemplate.hpp"

namespace kelbonrules_54_0 {

class FieldSelectionIterator;
class RuntimeDataStore;

// The occurrences a selector selects in a state: its name, template and
// value column, a copy of the state, and the space the selector spans there
// (owned; narrowed by the operations below before an iteration starts).
// A value type: copies own a copy of the space. Position arguments outside
// the space throw std::runtime_error.
class FieldSelection {
 public:
  // Throws what the selector's createSpace throws.
  FieldSelection(const FieldSelector& selector, const IterationState& state);
  // In an empty state.
  explicit FieldSelection(const FieldSelector& selector);
  // The space of exactly the identifier's occurrence; a field unless its
  // name begins with '/'; its semantic index as template.
  FieldSelection(const RtInternalIdentifier& identifier, const IterationState& state);
  FieldSelection(const FieldSelection& other);
  FieldSelection(FieldSelection&& other) noexcept;
  FieldSelection& operator=(FieldSelection other) noexcept;
  ~FieldSelection();

  void swap(FieldSelection& other) noexcept;

  // The identifier of the first combination, its semantic index resolved in the state
  // (in its outer state when the selector is relative to it and the state
  // has one). Throws
  // std::runtime_error "NoSuchElement" for a space without combination.
  RtInternalIdentifier firstIdentifier() const;
  // An iterator over every combination; it borrows the selection.
  FieldSelectionIterator iterator() const;

  const std::string& getName() const { return name_; }
  // The interned text of the name, from the selector or identifier the
  // selection was made of; null when that had none.
  const InternedName* internedName() const { return interned_; }
  bool isField() const { return isField_; }
  int getLevelCount() const { return space_->getLevelCount(); }
  std::int64_t getVolume() const { return space_->getVolume(); }
  // Whether the position exists and spans more than one index.
  bool isRepeatedAt(int position) const;
  bool hasUsbSpan() const { return space_->getFirstStart() < space_->getFirstEnd(); }
  const RepetitionSpace& getSpace() const { return *space_; }
  const SemanticIndexTemplate& getTemplate() const { return indexTemplate_; }
  const std::string& getValueColumn() const { return valueColumn_; }
  const IterationState& getState() const { return state_; }

  // Narrowing of the space.
  void pinLevel(int position, int value);
  bool restrictEnd(int position, int max);
  // The Usb position to the store's highest Usb number.
  bool restrictUsbLevel(const RuntimeDataStore& store);
  // The last position to the highest row index of any field.
  bool restrictRowLevel(const RuntimeDataStore& store);
  // A field's row level as restrictRowLevel, then each position from `from`
  // on (for a field up to, not including, its row level) to the store's
  // repetition count there. Whether anything changed.
  bool restrictToData(const RuntimeDataStore& store, int from);
  // Existence tests over the store's index set when the space is large.
  void attachIndexSet(RuntimeDataStore& store);

 private:
  friend class FieldSelectionIterator;

  // The space's outer state, when it is this selection's state, follows the
  // state to the new object.
  void adoptOuterState(const FieldSelection& from);
  // identifierFromState of the selection's name (interned where it is),
  // the combination, value column and semantic index.
  RtInternalIdentifier identifierOf(const IterationState& combination, const SemanticIndexSpec& semanticIndex) const;

  std::string name_;
  // The identifiers the selection names carry it when it is there.
  const InternedName* interned_;
  std::unique_ptr<RepetitionSpace> space_;
  bool isField_;
  SemanticIndexTemplate indexTemplate_;
  std::string valueColumn_;
  IterationState state_;
  bool relativeToOuter_;
};

// Walks a selection's combinations as identifiers. Borrows the selection
// and its space, which must outlive it.
class FieldSelectionIterator {
 public:
  explicit FieldSelectionIterator(const FieldSelection& selection);

  bool hasNext() const { return iterator_.hasNext(); }
  // The identifier of the next combination, its semantic index resolved in the
  // selection's own state. Throws std::runtime_error "NoSuchElement" when
  // none is left.
  RtInternalIdentifier nextIdentifier();
  // Points the iterator to a copy of its selection, keeping its position.
  void setSelection(const FieldSelection& selection);

 private:
  const FieldSelection* selection_;
  RepetitionIterator iterator_;
};

}  // namespace kelbonrules_54_0
