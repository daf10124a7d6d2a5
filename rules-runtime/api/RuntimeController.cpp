// RuntimeController: construction, the status of an occurrence, the tests of
// the presence of values and groups, and the run operations.
#include "rules-runtime/api/RuntimeController.hpp"

#include <string>
#include <vector>

#include "rules-runtime/api/detail/ResolvedOccurrence.hpp"
#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FieldSelection.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/engine/SemanticIndexTemplate.hpp"
#include "rules-runtime/engine/ValidOccurrence.hpp"
#include "rules-runtime/meta/FieldRecordLookup.hpp"
#include "rules-runtime/values/FieldPaths.hpp"

namespace kelbonrules_54_0 {

namespace {

const std::string USB_INDEX_INVALID_REASON =
    "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.";

// A null filter pointer means the selector is unfiltered. The tests ask this to decide whether a
// hit is certain (VALIDATION_TRUE) or only VALIDATION_UNKNOWN.
bool hasFilter(const FieldSelector& selector) { return selector.getFilter() != nullptr; }

}  // namespace

// The model is dereferenced here already, so it must not be null. The pointer to its record index
// is fetched once and kept for the controller's lifetime, as is the copied reference time.
RuntimeController::RuntimeController(IErgebnis* result, RuntimeDataStore* store, ValidationLogger* logger,
                                     const Kontrolldaten& kontrolldaten, IMetaDataValidierung* model)
    : model_(model),
      result_(result),
      logger_(logger),
      kontrolldaten_(&kontrolldaten),
      store_(store),
      referenceTime_(kontrolldaten.pruefzeitpunkt),
      records_(model->fieldRecordIndex()) {}

const IFormatDefinition* RuntimeController::formatOf(const std::string& name, const InternedName* interned) const {
  const FieldRecord* record = findRecord(*model_, records_, name, interned);
  // A record's format is returned even when it is null. The model is asked by name only when no
  // record was found.
  return record != nullptr ? record->format : model_->getFormatDefinition(name);
}

detail::ResolvedOccurrence RuntimeController::resolved(const IterationState& state,
                                                       const FieldSelector& selector) const {
  // Hands over the controller's single reused identifier together with its held mark, which is why
  // even const operations must stay on one thread.
  return detail::ResolvedOccurrence(selector, state, reused_, reusedHeld_);
}

bool RuntimeController::isEvaluable(const RtInternalIdentifier& occurrence, bool withAncestors) const {
  // Groups above the occurrence are looked at only when the caller asks for it and the model's
  // isNotQ77DV() is false. Otherwise the occurrence alone decides.
  return isValidOccurrence(occurrence, *store_, withAncestors && !model_->isNotQ77DV());
}

int RuntimeController::occurrenceStatus(const RtInternalIdentifier& occurrence, bool withAncestors) const {
  // Evaluability is tested before the value, so a rejected occurrence reports NOT_EVALUABLE even
  // if the store holds a value for it. Swapping the two tests would let rejected values count as
  // filled.
  if (!isEvaluable(occurrence, withAncestors)) return occurrenceStatus::NOT_EVALUABLE;
  return store_->hasValue(occurrence) ? occurrenceStatus::FILLED : occurrenceStatus::EMPTY;
}

const FieldRecord* RuntimeController::groupRecord(const std::string& name, const InternedName* interned) const {
  const FieldRecord* record = findRecord(*model_, records_, name, interned);
  // A record counts only if its name is unique or it is a container, and it has a path. For any
  // other name null sends narrowToData to the model and makes singleWalkOccurrence decline.
  return record != nullptr && (record->uniqueName || record->container) && !record->pfadName.empty() ? record : nullptr;
}

const RtInternalIdentifier* RuntimeController::singleWalkOccurrence(const FieldSelector& selector) const {
  // A space of one combination: the narrowing lowers none of its
  // single-value positions and attaches no index set, so the walk yields the
  // combination the fixed occurrence was made of, in every run.
  const RtInternalIdentifier* fixed = selector.fixedOccurrence();
  if (fixed == nullptr || selector.isRepeatable() || hasFilter(selector) ||
      selector.getUsbRange().getFirst() == INDEX_ITERATED) {
    return nullptr;
  }
  // Without a group record, narrowToData would ask the model, which may throw. Returning null
  // keeps the caller on the selection walk, so that exception is not skipped by the shortcut.
  return groupRecord(selector.getName(), selector.internedName()) != nullptr ? fixed : nullptr;
}

bool RuntimeController::narrowToData(FieldSelection& selection) const {
  // The model's record holds the group of a unique name or container path
  // with a path; any other name asks the model, which throws for it.
  const FieldRecord* record = groupRecord(selection.getName(), selection.internedName());
  // Keeps the computed path segment alive, because group below is a reference to either this
  // string or the record's own group. It has to be declared outside the conditional expression.
  std::string asked;
  const std::string& group =
      record != nullptr ? record->group : (asked = firstPathSegment(model_->getPfadName(selection.getName())));
  // Level 0 of a selection is the Usb, bounded by the highest Usb of this group. The index
  // positions start at level 1.
  bool lowered = selection.restrictEnd(0, store_->getMaxUsbOfGroup(group));
  const int levels = selection.getLevelCount();
  // A field's last level is its row, which is narrowed separately below. With 4 levels a field has
  // group levels 1 and 2 and row level 3; a group with 3 levels also has group levels 1 and 2, but
  // no row.
  const int lastGroupLevel = selection.isField() ? levels - 2 : levels - 1;
  for (int level = 1; level <= lastGroupLevel; ++level) {
    // The call stands to the left of || on purpose: with lowered first, a bound already lowered
    // would short-circuit and leave the remaining levels wide. The store counts from the top
    // group, so level 1 takes its maximum 0.
    lowered = selection.restrictEnd(level, store_->levelMaximum(level - 1)) || lowered;
  }
  if (selection.isField()) lowered = selection.restrictRowLevel(*store_) || lowered;
  return lowered;
}

FieldSelection RuntimeController::bind(const FieldSelector& selector, const IterationState& state, WalkMode mode,
                                       bool* lowered) const {
  FieldSelection selection(selector, state);
  // FULL short-circuits before narrowToData, so the bounds stay as the selector gave them and
  // lowered is reported as false.
  const bool narrowed = mode != WalkMode::FULL && narrowToData(selection);
  if (lowered != nullptr) *lowered = narrowed;
  // Comes after the narrowing, so that the index set is attached to the already lowered bounds.
  if (mode == WalkMode::NARROWED_PRESENT) selection.attachIndexSet(*store_);
  return selection;
}

template <typename Visit>
bool RuntimeController::visit(const FieldSelector& selector, const IterationState& state, WalkMode mode,
                              Visit&& visitOccurrence) const {
  // A non-repeatable selector ignores mode. The temporary from resolved() lives until the visitor
  // has returned, and the identifier behind it is reused, so a visitor must not keep the
  // reference.
  if (!selector.isRepeatable()) return visitOccurrence(resolved(state, selector).get());
  const FieldSelection selection = bind(selector, state, mode);
  for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
    if (visitOccurrence(occurrences.nextIdentifier())) return true;
  }
  return false;
}

ValidationResult RuntimeController::allFilled(const IterationState& state,
                                              const std::vector<FieldSelector>& selectors) const {
  bool tagged = false;
  for (const FieldSelector& selector : selectors) {
    // The mark is set whether or not the walk finds anything. A single filtered repeatable
    // selector makes the positive answer VALIDATION_UNKNOWN, while an unfilled occurrence still
    // gives a plain VALIDATION_FALSE.
    if (selector.isRepeatable() && hasFilter(selector)) tagged = true;
    // The walk must be FULL: with rows 1 to 3 in the selector and only 1 and 2 in the data, row 3
    // is unfilled and decides the test. A narrowed walk would stop at row 2 and answer
    // VALIDATION_TRUE.
    const bool unfilled = visit(selector, state, WalkMode::FULL, [this](const RtInternalIdentifier& occurrence) {
      return occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED;
    });
    if (unfilled) return VALIDATION_FALSE;
  }
  return tagged ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
}

ValidationResult RuntimeController::anyFilled(const IterationState& state,
                                              const std::vector<FieldSelector>& selectors) const {
  for (const FieldSelector& selector : selectors) {
    const bool filled =
        visit(selector, state, WalkMode::NARROWED_PRESENT, [this](const RtInternalIdentifier& occurrence) {
          return occurrenceStatus(occurrence, false) == occurrenceStatus::FILLED;
        });
    // Only the selector that produced the hit matters. A filter on an earlier selector without a
    // hit does not weaken the answer.
    if (filled) return selector.isRepeatable() && hasFilter(selector) ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
  }
  return VALIDATION_FALSE;
}

ValidationResult RuntimeController::allEmpty(const IterationState& state,
                                             const std::vector<FieldSelector>& selectors) const {
  for (const FieldSelector& selector : selectors) {
    // Combinations beyond the stored data have no value and could not be the filled one looked
    // for, so the narrowed space is enough. A rejected occurrence, or one below the ancestor rule,
    // counts against emptiness just like a filled one.
    const bool notEmpty = visit(selector, state, WalkMode::NARROWED, [this](const RtInternalIdentifier& occurrence) {
      return occurrenceStatus(occurrence, true) != occurrenceStatus::EMPTY;
    });
    if (notEmpty) return VALIDATION_FALSE;
  }
  return VALIDATION_UNKNOWN;
}

ValidationResult RuntimeController::anyEmpty(const IterationState& state,
                                             const std::vector<FieldSelector>& selectors) const {
  for (const FieldSelector& selector : selectors) {
    // Walks the full space, because an occurrence beyond the stored data is exactly what counts as
    // empty here. A rejected occurrence does not count as empty.
    const bool empty = visit(selector, state, WalkMode::FULL, [this](const RtInternalIdentifier& occurrence) {
      return occurrenceStatus(occurrence, true) == occurrenceStatus::EMPTY;
    });
    if (empty) return VALIDATION_UNKNOWN;
  }
  return VALIDATION_FALSE;
}

ValidationResult RuntimeController::partlyFilled(const IterationState& state,
                                                 const std::vector<FieldSelector>& selectors) const {
  // Comparing with VALIDATION_FALSE lets both certain and undetermined hits through. Rejected
  // occurrences help neither side: one filled and one rejected occurrence give VALIDATION_FALSE,
  // since none is empty.
  if (anyFilled(state, selectors) == VALIDATION_FALSE) return VALIDATION_FALSE;
  if (anyEmpty(state, selectors) == VALIDATION_FALSE) return VALIDATION_FALSE;
  return VALIDATION_UNKNOWN;
}

ValidationResult RuntimeController::atLeastTwoFilled(const IterationState& state,
                                                     const std::vector<FieldSelector>& selectors) const {
  // The count runs on across selectors and nothing removes duplicates, so an occurrence named by
  // two selectors counts twice.
  int count = 0;
  bool tagged = false;
  for (const FieldSelector& selector : selectors) {
    const bool filter = selector.isRepeatable() && hasFilter(selector);
    bool undetermined = false;
    const bool two = visit(selector, state, WalkMode::NARROWED, [&](const RtInternalIdentifier& occurrence) {
      if (occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED) return false;
      if (++count >= 2) {
        // The answer is uncertain if either of the two hits came through a filter: filter stands
        // for the current one, tagged for the earlier one. One hit in a filtered selector followed
        // by one in an unfiltered selector gives VALIDATION_UNKNOWN.
        undetermined = filter || tagged;
        return true;
      }
      if (filter) tagged = true;
      return false;
    });
    if (two) return undetermined ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
  }
  return VALIDATION_FALSE;
}

ValidationResult RuntimeController::notExactlyOneFilled(const IterationState& state,
                                                        const std::vector<FieldSelector>& selectors) const {
  // A rejected occurrence makes allEmpty answer VALIDATION_FALSE, so the decision then rests on
  // the count: none filled and one rejected gives VALIDATION_FALSE.
  if (allEmpty(state, selectors) != VALIDATION_FALSE) return VALIDATION_UNKNOWN;
  return atLeastTwoFilled(state, selectors);
}

bool RuntimeController::noneFilled(const IterationState& state, const std::vector<FieldSelector>& selectors) const {
  for (const FieldSelector& selector : selectors) {
    // Unlike allEmpty, this passes over rejected occurrences, and an empty selector list gives
    // true.
    const bool filled = visit(selector, state, WalkMode::NARROWED, [this](const RtInternalIdentifier& occurrence) {
      return occurrenceStatus(occurrence, false) == occurrenceStatus::FILLED;
    });
    if (filled) return false;
  }
  return true;
}

ValidationResult RuntimeController::allFilled(ValidationResult& slot, const IterationState& state,
                                              const std::vector<FieldSelector>& selectors) const {
  // The slot is written only after the test has returned, so an exception leaves its old value in
  // place. The same holds for the other slot forms.
  return slot = allFilled(state, selectors);
}

ValidationResult RuntimeController::anyFilled(ValidationResult& slot, const IterationState& state,
                                              const std::vector<FieldSelector>& selectors) const {
  return slot = anyFilled(state, selectors);
}

ValidationResult RuntimeController::allEmpty(ValidationResult& slot, const IterationState& state,
                                             const std::vector<FieldSelector>& selectors) const {
  return slot = allEmpty(state, selectors);
}

ValidationResult RuntimeController::anyEmpty(ValidationResult& slot, const IterationState& state,
                                             const std::vector<FieldSelector>& selectors) const {
  return slot = anyEmpty(state, selectors);
}

ValidationResult RuntimeController::partlyFilled(ValidationResult& slot, const IterationState& state,
                                                 const std::vector<FieldSelector>& selectors) const {
  return slot = partlyFilled(state, selectors);
}

int RuntimeController::resolveRepetition(const IterationState& state, const FieldSelector& selector,
                                         const std::string& name, int repetition) const {
  if (repetition == INDEX_ITERATED) {
    // In an empty state there is no semantic value to look up, so the marker itself is returned.
    // The caller then looks it up like a plain repetition number.
    return state.isEmpty() ? repetition : store_->getTopLevelRepetition(name, state.getSemanticValue());
  }
  // Ordinary repetition numbers leave here unchanged, as does INDEX_SEMANTIC when the selector has
  // no template to resolve it with.
  if (repetition != INDEX_SEMANTIC || selector.getTemplate() == nullptr) return repetition;
  const SemanticIndexSpec semanticIndex = selector.getTemplate()->resolve(state);
  if (semanticIndex.isNone()) return repetition;
  // Two lookups in the store: first the value that the semantic index points to, then the
  // top-level repetition of the group carrying that value.
  return store_->getTopLevelRepetition(name, store_->semanticIndexValue(semanticIndex));
}

ValidationResult RuntimeController::groupExists(const IterationState& state, const FieldSelector& selector,
                                                const std::string& name, int repetition, int usb) const {
  // Maps each Usb to the repetitions recorded under it. With {1: {1, 2}, 2: {1}}, repetition 2 on
  // Usb 2 is not recorded, but repetition 2 on any Usb is.
  const RuntimeDataStore::UsbMap* sheets = store_->getUsbMap(name);
  if (sheets == nullptr || sheets->empty()) return VALIDATION_FALSE;
  if (repetition == INDEX_ANY && usb == INDEX_ANY) return VALIDATION_TRUE;
  if (repetition == INDEX_ANY) return sheets->contains(usb) ? VALIDATION_TRUE : VALIDATION_FALSE;
  if (usb == INDEX_ANY) {
    for (const auto& [sheet, repetitions] : *sheets) {
      // With the Usb left open the repetition is compared as given. Markers are resolved only when
      // both numbers are specified.
      if (repetitions.contains(repetition)) return VALIDATION_TRUE;
    }
    return VALIDATION_FALSE;
  }
  const auto sheet = sheets->find(usb);
  if (sheet == sheets->end()) return VALIDATION_FALSE;
  // The repetition is resolved last, so no semantic lookup takes place for a group or Usb that is
  // not recorded.
  return sheet->second.contains(resolveRepetition(state, selector, name, repetition)) ? VALIDATION_TRUE
                                                                                      : VALIDATION_FALSE;
}

ValidationResult RuntimeController::groupExists(const std::string& name, int repetition, int usb) const {
  // With the empty state INDEX_ITERATED stays unresolved, so this form is meant for plain numbers
  // and INDEX_ANY.
  return groupExists(IterationState(), FieldSelector(), name, repetition, usb);
}

ValidationResult RuntimeController::groupExists(ValidationResult& slot, const std::string& name, int repetition,
                                                int usb) const {
  return slot = groupExists(name, repetition, usb);
}

ValidationResult RuntimeController::groupMissing(const IterationState& state, const FieldSelector& selector,
                                                 const std::string& name, int repetition, int usb) const {
  if (groupExists(state, selector, name, repetition, usb) != VALIDATION_FALSE) return VALIDATION_FALSE;
  // The Usb map is keyed by the name without a slash, whereas the identifier needs the leading
  // one. The repetition is resolved again so that the evaluability test looks at the same
  // occurrence as the existence test.
  const RtInternalIdentifier group(prependSlash(name), {resolveRepetition(state, selector, name, repetition)}, usb);
  // VALIDATION_FALSE therefore has two meanings: the group is recorded, or it cannot be judged.
  // Callers must not read it as proof that the group exists.
  return isEvaluable(group, true) ? VALIDATION_UNKNOWN : VALIDATION_FALSE;
}

ValidationResult RuntimeController::groupMissing(const FieldSelector& selector, const std::string& name, int repetition,
                                                 int usb) const {
  return groupMissing(IterationState(), selector, name, repetition, usb);
}

bool RuntimeController::usbIndexFieldsValid() const {
  // Nothing is remembered between calls, so the reason is reported again each time this is asked
  // while an index is invalid.
  if (!store_->getIndexNumbering().hasInvalidUsbIndex()) return true;
  ruleNotEvaluated(USB_INDEX_INVALID_REASON);
  return false;
}

// Level 0 is the top group here, one less than the level of the same position in a FieldSelection,
// where 0 is the Usb.
int RuntimeController::getRepetitionCount(int level) const { return store_->levelMaximum(level); }

RuntimeController::TimeValue RuntimeController::startTimer() const { return logger_->startTime(); }

RuntimeController::TimeValue RuntimeController::startTimer(TimeValue& slot) const { return slot = startTimer(); }

void RuntimeController::logRuleTime(const std::string& rule, int repetition, const TimeValue& start) const {
  // The start value should come from startTimer of this controller, since the same logger measures
  // the elapsed time against it.
  logger_->logRuleTime(rule, repetition, start);
}

int RuntimeController::storeMaxLastIndex() const { return store_->getMaxLastIndex(); }

// The store's own getRepetitionCount counts the Usb as level 0, unlike the controller's method of
// the same name. Calling that one here would return the top group's maximum instead.
int RuntimeController::storeMaxUsb() const { return store_->getRepetitionCount(0); }

}  // namespace kelbonrules_54_0
