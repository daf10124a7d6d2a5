/*
 * Binds a selector or a single identifier to a copy of an iteration state and names the
 * occurrences selected there. The constructors build the repetition space from that copy, the
 * narrowing calls cut it down, and an iterator taken afterwards turns each combination into an
 * identifier. The space may point to the selection's own state as its outer state, so copying,
 * moving and swapping have to redirect that pointer.
 */
#include "rules-runtime/engine/FieldSelection.hpp"

#include <utility>

#include "rules-runtime/engine/IdentifierFromState.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

// A selector without a template gets a default one, so the template can be resolved later without
// a null test.
FieldSelection::FieldSelection(const FieldSelector& selector, const IterationState& state)
    : name_(selector.getName()),
      interned_(selector.internedName()),
      isField_(selector.isField()),
      indexTemplate_(selector.getTemplate() ? *selector.getTemplate() : SemanticIndexTemplate()),
      valueColumn_(selector.getValueColumn()),
      state_(state),
      relativeToOuter_(selector.isRelativeToOuter()) {
  // Built in the copy, so that a filter's outer state lives as long as the
  // selection.
  space_ = selector.createSpace(state_);
}

FieldSelection::FieldSelection(const FieldSelector& selector) : FieldSelection(selector, IterationState()) {}

FieldSelection::FieldSelection(const RtInternalIdentifier& identifier, const IterationState& state)
    : name_(identifier.getName()),
      interned_(identifier.internedName()),
      isField_(!startsWith(identifier.getName(), "/")),
      indexTemplate_(SemanticIndexTemplate::fromSpec(identifier.getSemanticIndexSpec())),
      valueColumn_(identifier.getValueColumn()),
      state_(state),
      relativeToOuter_(false) {
  // The member goes in, not the parameter, so that a pointer the space may keep to its state does
  // not depend on the caller's object.
  space_ = createSpace(identifier, state_);
}

FieldSelection::FieldSelection(const FieldSelection& other)
    : name_(other.name_),
      interned_(other.interned_),
      space_(std::make_unique<RepetitionSpace>(*other.space_)),
      isField_(other.isField_),
      indexTemplate_(other.indexTemplate_),
      valueColumn_(other.valueColumn_),
      state_(other.state_),
      relativeToOuter_(other.relativeToOuter_) {
  // If the copied space points to the source's state, it must follow the copy, or it would dangle
  // once the source is gone.
  adoptOuterState(other);
}

FieldSelection::FieldSelection(FieldSelection&& other) noexcept
    : name_(std::move(other.name_)),
      interned_(other.interned_),
      space_(std::move(other.space_)),
      isField_(other.isField_),
      indexTemplate_(std::move(other.indexTemplate_)),
      valueColumn_(std::move(other.valueColumn_)),
      state_(std::move(other.state_)),
      relativeToOuter_(other.relativeToOuter_) {
  // Only the address of the source's state is compared, so it does not matter that its content has
  // already been moved out.
  adoptOuterState(other);
}

// The by-value parameter makes the copy before anything changes here, so a copy that throws leaves
// this selection as it was, and self-assignment works.
FieldSelection& FieldSelection::operator=(FieldSelection other) noexcept {
  swap(other);
  return *this;
}

FieldSelection::~FieldSelection() = default;

void FieldSelection::swap(FieldSelection& other) noexcept {
  name_.swap(other.name_);
  std::swap(interned_, other.interned_);
  space_.swap(other.space_);
  std::swap(isField_, other.isField_);
  indexTemplate_.swap(other.indexTemplate_);
  valueColumn_.swap(other.valueColumn_);
  state_.swap(other.state_);
  std::swap(relativeToOuter_, other.relativeToOuter_);
  // Each space now sits in the other object but may still point to the state it came with. If this
  // selection's space pointed to its own state, it now belongs to other, and the second call
  // redirects it to the state in other.
  adoptOuterState(other);
  other.adoptOuterState(*this);
}

// Only a pointer to the source's own state is redirected; a different outer state is kept. The
// null test covers a selection whose space has been moved away.
void FieldSelection::adoptOuterState(const FieldSelection& from) {
  if (space_ && space_->getOuterState() == &from.state_) space_->setOuterState(&state_);
}

RtInternalIdentifier FieldSelection::firstIdentifier() const {
  // Without an outer state the selection's own state serves even for a relative selector, where
  // FieldSelector::resolve would throw.
  const IterationState& base = relativeToOuter_ && state_.getOuter() != nullptr ? *state_.getOuter() : state_;
  const SemanticIndexSpec semanticIndex = indexTemplate_.resolve(base);
  return identifierOf(space_->iterator().next(), semanticIndex);
}

RtInternalIdentifier FieldSelection::identifierOf(const IterationState& combination,
                                                  const SemanticIndexSpec& semanticIndex) const {
  if (interned_ != nullptr) return identifierFromState(*interned_, combination, valueColumn_, semanticIndex);
  return identifierFromState(name_, combination, valueColumn_, semanticIndex);
}

FieldSelectionIterator FieldSelection::iterator() const { return FieldSelectionIterator(*this); }

bool FieldSelection::isRepeatedAt(int position) const {
  if (position < 0 || position >= getLevelCount()) return false;
  const auto at = static_cast<std::size_t>(position);
  // A range from 3 to 3 is a single index, and an empty one from 3 to 2 does not count as repeated
  // either.
  return space_->getStarts()[at] < space_->getEnds()[at];
}

void FieldSelection::pinLevel(int position, int value) {
  space_->setStart(position, value);
  space_->setEnd(position, value);
}

bool FieldSelection::restrictEnd(int position, int max) { return space_->restrictEnd(position, max); }

bool FieldSelection::restrictUsbLevel(const RuntimeDataStore& store) {
  return restrictEnd(0, store.getRepetitionCount(0));
}

bool FieldSelection::restrictRowLevel(const RuntimeDataStore& store) {
  return restrictEnd(getLevelCount() - 1, store.getMaxLastIndex());
}

// The last position of a field is its row level, so it is bounded by the row index, whatever from
// is, and left out of the loop. With 4 levels and from = 1, a field has level 3 bounded by rows
// and levels 1 and 2 by repetition counts, while a group has levels 1 to 3 bounded by counts.
bool FieldSelection::restrictToData(const RuntimeDataStore& store, int from) {
  bool changed = isField_ && restrictRowLevel(store);
  const int end = isField_ ? getLevelCount() - 1 : getLevelCount();
  for (int k = from; k < end; ++k) {
    // The call is not joined with changed in one condition, so later levels are still narrowed
    // after an earlier one has changed.
    if (restrictEnd(k, store.getRepetitionCount(k))) changed = true;
  }
  return changed;
}

void FieldSelection::attachIndexSet(RuntimeDataStore& store) {
  // The store settles its index set when asked for it: a small space does
  // not ask.
  if (space_->isLarge()) space_->attachIndexSetIfLarge(store.getRepetitionIndexSet());
}

FieldSelectionIterator::FieldSelectionIterator(const FieldSelection& selection)
    : selection_(&selection), iterator_(selection.space_->iterator()) {}

RtInternalIdentifier FieldSelectionIterator::nextIdentifier() {
  IterationState combination = iterator_.next();
  return selection_->identifierOf(combination, selection_->indexTemplate_.resolve(selection_->state_));
}

// A copied selection owns a space of its own, so both pointers must change together; otherwise the
// iterator would go on walking the old space.
void FieldSelectionIterator::setSelection(const FieldSelection& selection) {
  selection_ = &selection;
  iterator_.setSpace(*selection.space_);
}

}  // namespace kelbonrules_54_0
