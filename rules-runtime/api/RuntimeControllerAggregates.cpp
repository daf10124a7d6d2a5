// RuntimeController: the aggregates over repeated fields and over values the
// caller holds, each run by a combiner.
#include "rules-runtime/api/RuntimeController.hpp"

#include <cstdint>
#include <set>
#include <vector>

#include "rules-runtime/api/DateCombiner.hpp"
#include "rules-runtime/api/FirstValueCombiners.hpp"
#include "rules-runtime/api/NumberCombiner.hpp"
#include "rules-runtime/api/NumberOfDifferentValuesCombiner.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/engine/FieldSelection.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"

namespace kelbonrules_54_0 {

namespace {

// The value getters the driver calls for each evaluable occurrence of a
// selection, with the format of the selection's field.
template <typename In, In (RuntimeController::*get)(const RtInternalIdentifier&) const>
auto byIdentifier(const RuntimeController& controller) {
  // The lambda keeps a reference to the controller, so it must not outlive it; the aggregates
  // below pass *this and use the getter up within the same call. The format argument goes unused
  // because the getters take only the identifier, but it has to stay in the signature, since
  // combineOccurrences calls every getter with both arguments.
  return [&controller](const RtInternalIdentifier& occurrence, const IFormatDefinition*) {
    return (controller.*get)(occurrence);
  };
}

// getNumber without asking again for the evaluability and the format, which
// the walk holds.
auto numbers(const RuntimeController& controller) {
  // Relies on the caller having checked isEvaluable for this occurrence first, as
  // combineOccurrences does before each getter call. The format must be the one belonging to the
  // selector's field.
  return [&controller](const RtInternalIdentifier& occurrence, const IFormatDefinition* format) {
    const std::string& text = controller.getStore()->getInternalText(occurrence);
    // Empty store text is mapped to the shared EMPTY constant; other text is copied into a new
    // string, so the stored one is left untouched.
    return ZYMRationalNumber(text.empty() ? ZYMString::EMPTY : ZYMString(std::string(text), false, false), format);
  };
}

}  // namespace

// Feeds the occurrences of all selectors, in list order, into one combiner taken by value, so each
// call starts from the state its caller built. The return type is deduced from the combiner, which
// means this definition has to stay above the aggregates that call it, and emptyResult and result
// must return the same type.
template <typename Accumulator, typename Getter>
auto RuntimeController::combineOccurrences(const IterationState& state, const std::vector<FieldSelector>& selectors,
                                           Accumulator combiner, Getter getter, bool allOccurrences) const {
  bool open = false;
  for (const FieldSelector& selector : selectors) {
    // One occurrence in every walk: nothing missing, no space to build.
    if (const RtInternalIdentifier* single = singleWalkOccurrence(selector)) {
      const IFormatDefinition* format = formatOf(selector.getName(), selector.internedName());
      // One occurrence that cannot be evaluated decides the whole aggregate: values already added,
      // even from earlier selectors, are dropped. If the first selector supplied 5 and this one is
      // not evaluable, the caller gets emptyResult, not 5.
      if (!isEvaluable(*single, false)) return combiner.emptyResult();
      combiner.add(getter(*single, format), format, true);
      continue;
    }
    FieldSelection selection(selector, state);
    // Read before the selection is narrowed below, so that it still counts the positions the
    // narrowing takes away. Moving it down would hide them from the comparison after the loop.
    const std::int64_t expected = selection.getVolume();
    const IFormatDefinition* format = formatOf(selector.getName(), selector.internedName());
    // The level restriction runs only for selections with such a span. This step, the next one and
    // the check after the loop can each report for the same selector, so the number of addMissing
    // calls is not the number of missing occurrences.
    if (selection.hasUsbSpan() && selection.restrictUsbLevel(*store_)) combiner.addMissing(format);
    if (narrowToData(selection)) combiner.addMissing(format);
    // Set by the mere presence of a filter, whether or not it excludes anything, and kept for all
    // later selectors until it reaches result.
    if (selector.getFilter() != nullptr) open = true;
    if (allOccurrences) selection.attachIndexSet(*store_);
    std::int64_t visited = 0;
    // Nothing but an unevaluable occurrence ends this walk early. The first-value aggregates
    // therefore also run through every remaining occurrence, and one that is not evaluable behind
    // the first value still yields emptyResult.
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      if (!isEvaluable(occurrence, false)) return combiner.emptyResult();
      combiner.add(getter(occurrence, format), format, true);
      ++visited;
    }
    // With a volume of 5 and 3 occurrences visited, 3 < 5 reports a gap, once and not per absent
    // occurrence. The first-value aggregates pass false and skip this comparison, though the two
    // narrowing steps above can still report for them.
    if (allOccurrences && visited < expected) combiner.addMissing(format);
  }
  // With an empty selector list the loop never runs, and this is the result of an untouched
  // combiner with open false.
  return combiner.result(open);
}

// Values the caller holds are folded as they are: none stands for a missing
// occurrence, so the result is the accumulator itself.
template <typename Accumulator, typename Values>
auto RuntimeController::combineValues(const Values& values, Accumulator combiner) {
  // No field stands behind these values, hence the null format, and the last argument is false
  // where the walk over occurrences passes true. An empty container leaves the combiner as
  // constructed.
  for (const auto& value : values) combiner.add(value, nullptr, false);
  return combiner.result(false);
}

// "First" follows the order of the selector list and, within a selector, the order of its
// iterator, so reordering the selectors can change the result.
ZYMDate RuntimeController::firstDate(const IterationState& state, const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, FirstValueCombinerDate(),
                            byIdentifier<ZYMDate, &RuntimeController::getDate>(*this), false);
}

ZYMDateRange RuntimeController::firstDateRange(const IterationState& state,
                                               const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, FirstValueCombinerDateRange(),
                            byIdentifier<ZYMDateRange, &RuntimeController::getDateRange>(*this), false);
}

ZYMString RuntimeController::firstString(const IterationState& state,
                                         const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, FirstValueCombinerString(),
                            byIdentifier<ZYMString, &RuntimeController::getString>(*this), false);
}

ZYMRationalNumber RuntimeController::firstNumber(const IterationState& state,
                                                 const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, NumberCombiner::FirstValueCombinerNumber(), numbers(*this), false);
}

ZYMDate RuntimeController::maxDate(const IterationState& state, const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, DateCombiner::MaxValueCombiner(),
                            byIdentifier<ZYMDate, &RuntimeController::getDate>(*this), true);
}

ZYMDate RuntimeController::minDate(const IterationState& state, const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, DateCombiner::MinValueCombiner(),
                            byIdentifier<ZYMDate, &RuntimeController::getDate>(*this), true);
}

ZYMRationalNumber RuntimeController::maxNumber(const IterationState& state,
                                               const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, NumberCombiner::MaxWertCombiner(), numbers(*this), true);
}

ZYMRationalNumber RuntimeController::minNumber(const IterationState& state,
                                               const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, NumberCombiner::MinWertCombiner(), numbers(*this), true);
}

ZYMRationalNumber RuntimeController::sum(const IterationState& state,
                                         const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, NumberCombiner::SummeCombiner(), numbers(*this), true);
}

// The getter delivers dates while the result is a number: the return type comes from the combiner,
// not from the values fed to it.
ZYMRationalNumber RuntimeController::countDifferentDates(const IterationState& state,
                                                         const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, NumberOfDifferentValuesCombiner<ZYMDate>(),
                            byIdentifier<ZYMDate, &RuntimeController::getDate>(*this), true);
}

ZYMRationalNumber RuntimeController::countDifferentNumbers(const IterationState& state,
                                                           const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, NumberOfDifferentValuesCombiner<ZYMRationalNumber>(), numbers(*this),
                            true);
}

ZYMRationalNumber RuntimeController::countDifferentStrings(const IterationState& state,
                                                           const std::vector<FieldSelector>& selectors) const {
  return combineOccurrences(state, selectors, NumberOfDifferentValuesCombiner<ZYMString>(),
                            byIdentifier<ZYMString, &RuntimeController::getString>(*this), true);
}

ZYMDate RuntimeController::maxOfDates(const std::vector<ZYMDate>& dates) {
  return combineValues(dates, DateCombiner::MaxValueCombiner());
}

ZYMDate RuntimeController::minOfDates(const std::vector<ZYMDate>& dates) {
  return combineValues(dates, DateCombiner::MinValueCombiner());
}

// The parameter hides the file's numbers() helper inside this function. The set has already merged
// equal values, which cannot change a maximum.
ZYMRationalNumber RuntimeController::maxOfNumbers(const std::set<ZYMRationalNumber>& numbers) {
  return combineValues(numbers, NumberCombiner::MaxWertCombiner());
}

ZYMRationalNumber RuntimeController::minOfNumbers(const std::set<ZYMRationalNumber>& numbers) {
  return combineValues(numbers, NumberCombiner::MinWertCombiner());
}

}  // namespace kelbonrules_54_0
