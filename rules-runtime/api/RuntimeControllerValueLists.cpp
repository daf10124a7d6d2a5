// RuntimeController: the tests that compare the values of two selections, or
// of a selection and a set of texts.
#include "rules-runtime/api/RuntimeController.hpp"

#include <string>
#include <vector>

#include "rules-runtime/engine/FieldSelection.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/meta/ValidierungQueries.hpp"

namespace kelbonrules_54_0 {

namespace {

// Decides whether the values of the tested selectors stay clear of, share or go beyond a second
// group of values. Some entry points gather that group from other selectors as a set of texts, the
// rest take texts or finished sets from the caller; a number set stands beside the texts when the
// tested field is numeric. Both sets then go to disjointCore, sharedCore or outsideCore, which
// walk the tested occurrences. Whatever could not be pinned down, such as a filter, an empty
// occurrence or a lowered range end, is carried as a flag and turns a positive answer into
// VALIDATION_UNKNOWN.
bool hasFilter(const FieldSelector& selector) { return selector.getFilter() != nullptr; }

// A result that is not false becomes undetermined when the values it was
// measured against were uncertain.
ValidationResult weakened(ValidationResult result, bool uncertain) {
  return uncertain && result != VALIDATION_FALSE ? VALIDATION_UNKNOWN : result;
}

}  // namespace

// Unlike narrowToData, level 0 goes to the highest Usb number of the whole
// store and a field's row level stays as bound.
bool RuntimeController::narrowLevelByLevel(FieldSelection& selection) const {
  const int levels = selection.getLevelCount();
  // The last level of a field is its row level and is left out: with three levels the loop
  // restricts levels 0 and 1. A field with one level gives -1 here, so nothing is restricted.
  const int last = selection.isField() ? levels - 2 : levels - 1;
  bool lowered = false;
  for (int level = 0; level <= last; ++level) {
    // levelMaximum counts one lower than the levels of the selection: level 1 asks for
    // levelMaximum(0).
    const int count = level == 0 ? store_->getRepetitionCount(0) : store_->levelMaximum(level - 1);
    // restrictEnd stands left of the || so that it runs on every pass. With the operands swapped,
    // the first lowered level would keep the deeper ones from being restricted.
    lowered = selection.restrictEnd(level, count) || lowered;
  }
  return lowered;
}

// The first selector decides for the whole list, so a list is expected to hold fields of one kind.
// An empty list compares as text.
bool RuntimeController::comparesNumbers(const std::vector<FieldSelector>& tested) const {
  return !tested.empty() && isZahlFeld(tested.front().getName(), *model_);
}

// Returns false as soon as an occurrence is not evaluable; texts is then only partly filled and
// must not be used. On true, uncertain tells whether the set may lack values or hold ones that a
// filter puts in doubt.
bool RuntimeController::collectValues(const IterationState& state, const std::vector<FieldSelector>& selectors,
                                      TextSet& texts, bool& uncertain) const {
  uncertain = false;
  for (const FieldSelector& selector : selectors) {
    // The filter counts even if the selection turns out to have no occurrences, unlike in
    // collectPresentValues.
    if (hasFilter(selector)) uncertain = true;
    FieldSelection selection(selector, state);
    if (narrowLevelByLevel(selection)) uncertain = true;
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      switch (occurrenceStatus(occurrence, false)) {
        case occurrenceStatus::NOT_EVALUABLE:
          return false;
        case occurrenceStatus::EMPTY:
          // An empty occurrence adds no text, but the value it lacks could have changed the
          // answer.
          uncertain = true;
          break;
        default:
          texts.insert(getRawText(occurrence));
      }
    }
  }
  return true;
}

// The lenient counterpart of collectValues: empty and not evaluable occurrences are skipped
// instead of ending the collection. The result is true only if a selector with a filter really
// contributed a filled value.
bool RuntimeController::collectPresentValues(const IterationState& state, const std::vector<FieldSelector>& selectors,
                                             TextSet& texts) const {
  bool filtered = false;
  for (const FieldSelector& selector : selectors) {
    const FieldSelection selection = bind(selector, state, WalkMode::NARROWED_PRESENT);
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      if (occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED) continue;
      texts.insert(getRawText(occurrence));
      if (hasFilter(selector)) filtered = true;
    }
  }
  return filtered;
}

RuntimeController::NumberSet RuntimeController::toNumberSet(const TextSet& texts, bool asNumber) {
  NumberSet numbers;
  // The set stays empty for a text comparison, which is harmless because valueInSets and
  // valueNotInSets then look at texts alone.
  if (!asNumber) return numbers;
  for (const std::string& text : texts) numbers.insert(ZYMRationalNumber(text));
  return numbers;
}

bool RuntimeController::valueInSets(const RtInternalIdentifier& occurrence, const NumberSet& numbers,
                                    const TextSet& texts, bool asNumber) const {
  if (occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED) return false;
  return asNumber ? numbers.contains(getNumber(occurrence)) : texts.contains(getRawText(occurrence));
}

// Not the negation of valueInSets: an occurrence that is not filled gives false in both, so it can
// neither match the set nor count as lying outside it.
bool RuntimeController::valueNotInSets(const RtInternalIdentifier& occurrence, const NumberSet& numbers,
                                       const TextSet& texts, bool asNumber) const {
  if (occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED) return false;
  return !(asNumber ? numbers.contains(getNumber(occurrence)) : texts.contains(getRawText(occurrence)));
}

// A single match or a single occurrence that is not evaluable ends the walk with VALIDATION_FALSE.
// Against the set {5}, the values 3 and 4 give VALIDATION_TRUE, 3 and an empty occurrence
// VALIDATION_UNKNOWN, 3 and 5 VALIDATION_FALSE.
ValidationResult RuntimeController::disjointCore(const IterationState& state, const std::vector<FieldSelector>& tested,
                                                 const NumberSet& numbers, const TextSet& texts, bool asNumber) const {
  bool uncertain = false;
  for (const FieldSelector& selector : tested) {
    FieldSelection selection(selector, state);
    // The narrowing has to come first: behind hasFilter it would be skipped for a selector with a
    // filter, and the walk would cover the range as bound.
    if (narrowLevelByLevel(selection) || hasFilter(selector)) uncertain = true;
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      switch (occurrenceStatus(occurrence, false)) {
        case occurrenceStatus::NOT_EVALUABLE:
          return VALIDATION_FALSE;
        case occurrenceStatus::EMPTY:
          uncertain = true;
          break;
        default:
          if (valueInSets(occurrence, numbers, texts, asNumber)) return VALIDATION_FALSE;
      }
    }
  }
  return uncertain ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
}

ValidationResult RuntimeController::valuesDisjoint(const IterationState& state,
                                                   const std::vector<FieldSelector>& tested,
                                                   const std::vector<FieldSelector>& others) const {
  TextSet texts;
  bool uncertain = false;
  // If the other side cannot be evaluated, the test fails without looking at the tested side.
  if (!collectValues(state, others, texts, uncertain)) return VALIDATION_FALSE;
  const bool asNumber = comparesNumbers(tested);
  return weakened(disjointCore(state, tested, toNumberSet(texts, asNumber), texts, asNumber), uncertain);
}

// Here the caller has collected the sets beforehand: unusable stands for a false from
// collectValues, uncertain for its output flag. asNumber must fit the sets, since it selects which
// of them is searched.
ValidationResult RuntimeController::valuesDisjointFromSets(const IterationState& state,
                                                           const std::vector<FieldSelector>& tested,
                                                           const NumberSet& numbers, const TextSet& texts,
                                                           bool uncertain, bool unusable, bool asNumber) const {
  if (unusable) return VALIDATION_FALSE;
  return weakened(disjointCore(state, tested, numbers, texts, asNumber), uncertain);
}

// The texts are given as such, so nothing is weakened afterwards; VALIDATION_UNKNOWN can still
// come from the tested side.
ValidationResult RuntimeController::noValueInSet(const IterationState& state, const std::vector<FieldSelector>& tested,
                                                 const TextSet& texts) const {
  const bool asNumber = comparesNumbers(tested);
  return disjointCore(state, tested, toNumberSet(texts, asNumber), texts, asNumber);
}

// Stops at the first occurrence that hit accepts, in the order of the list. The callers'
// predicates reject occurrences that are not filled, so these are passed over and do not end the
// search.
template <typename Hit>
ValidationResult RuntimeController::firstHit(const IterationState& state, const std::vector<FieldSelector>& tested,
                                             WalkMode mode, Hit&& hit) const {
  for (const FieldSelector& selector : tested) {
    // A selector that is not repeatable is resolved directly, and a hit on it is VALIDATION_TRUE
    // without regard to a filter.
    if (!selector.isRepeatable()) {
      if (hit(selector.resolve(state))) return VALIDATION_TRUE;
      continue;
    }
    const FieldSelection selection = bind(selector, state, mode);
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      if (hit(occurrences.nextIdentifier())) return hasFilter(selector) ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
    }
  }
  return VALIDATION_FALSE;
}

ValidationResult RuntimeController::sharedCore(const IterationState& state, const std::vector<FieldSelector>& tested,
                                               const NumberSet& numbers, const TextSet& texts, bool asNumber) const {
  // Emptiness is read from texts because numbers is also empty in a text comparison. A caller that
  // passes numbers must therefore pass the matching texts too, or the test fails here.
  if (texts.empty()) return VALIDATION_FALSE;
  return firstHit(state, tested, WalkMode::NARROWED_PRESENT, [&](const RtInternalIdentifier& occurrence) {
    return valueInSets(occurrence, numbers, texts, asNumber);
  });
}

ValidationResult RuntimeController::someValueShared(const IterationState& state,
                                                    const std::vector<FieldSelector>& tested,
                                                    const std::vector<FieldSelector>& others) const {
  TextSet texts;
  // The flag covers the whole set: once a filtered selector has contributed, a match is
  // VALIDATION_UNKNOWN even if the matching text also came from an unfiltered one.
  const bool filtered = collectPresentValues(state, others, texts);
  const bool asNumber = comparesNumbers(tested);
  return weakened(sharedCore(state, tested, toNumberSet(texts, asNumber), texts, asNumber), filtered);
}

ValidationResult RuntimeController::someValueInSets(const IterationState& state,
                                                    const std::vector<FieldSelector>& tested, const NumberSet& numbers,
                                                    const TextSet& texts, bool uncertain, bool asNumber) const {
  return weakened(sharedCore(state, tested, numbers, texts, asNumber), uncertain);
}

ValidationResult RuntimeController::someValueInSet(const IterationState& state,
                                                   const std::vector<FieldSelector>& tested,
                                                   const TextSet& texts) const {
  const bool asNumber = comparesNumbers(tested);
  return sharedCore(state, tested, toNumberSet(texts, asNumber), texts, asNumber);
}

// There is no shortcut for an empty set as in sharedCore: against an empty set, every filled
// occurrence lies outside and is a hit.
ValidationResult RuntimeController::outsideCore(const IterationState& state, const std::vector<FieldSelector>& tested,
                                                const NumberSet& numbers, const TextSet& texts, bool asNumber) const {
  return firstHit(state, tested, WalkMode::NARROWED, [&](const RtInternalIdentifier& occurrence) {
    return valueNotInSets(occurrence, numbers, texts, asNumber);
  });
}

ValidationResult RuntimeController::someValueNotShared(const IterationState& state,
                                                       const std::vector<FieldSelector>& tested,
                                                       const std::vector<FieldSelector>& others) const {
  // Spares collecting the other side, since outsideCore needs a filled occurrence for a hit
  // anyway.
  if (noneFilled(state, tested)) return VALIDATION_FALSE;
  TextSet texts;
  bool uncertain = false;
  if (!collectValues(state, others, texts, uncertain)) return VALIDATION_FALSE;
  const bool asNumber = comparesNumbers(tested);
  // A missing value on the other side could equal the hit: 7 tested against 3 and an empty
  // occurrence is VALIDATION_UNKNOWN, against 3 alone VALIDATION_TRUE.
  return weakened(outsideCore(state, tested, toNumberSet(texts, asNumber), texts, asNumber), uncertain);
}

ValidationResult RuntimeController::someValueNotInSets(const IterationState& state,
                                                       const std::vector<FieldSelector>& tested,
                                                       const NumberSet& numbers, const TextSet& texts, bool uncertain,
                                                       bool unusable, bool asNumber) const {
  // Without a usable set, lying outside it cannot be shown, so the test fails before the walk.
  if (unusable) return VALIDATION_FALSE;
  return weakened(outsideCore(state, tested, numbers, texts, asNumber), uncertain);
}

ValidationResult RuntimeController::someValueNotInSet(const IterationState& state,
                                                      const std::vector<FieldSelector>& tested,
                                                      const TextSet& texts) const {
  const bool asNumber = comparesNumbers(tested);
  return outsideCore(state, tested, toNumberSet(texts, asNumber), texts, asNumber);
}

}  // namespace kelbonrules_54_0
