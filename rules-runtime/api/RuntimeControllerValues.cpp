// RuntimeController: the values of occurrences, the counts over selectors and
// the tests of an occurrence against a set.
#include "rules-runtime/api/RuntimeController.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-runtime/api/detail/ResolvedOccurrence.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FieldSelection.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/NestedSelectionIterator.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"
#include "rules-runtime/formats/FormatDefinitionVordefiniert.hpp"
#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0 {

namespace {

// A count, which no selection of a form comes near the int range of.
int countValue(std::int64_t count) {
  // The limit is applied before the cast, so 3000000000 becomes 2147483647 and does not wrap. Only
  // the upper end is limited; callers pass counts and indices.
  return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

ZYMRationalNumber number(std::int64_t value) {
  // The first two flags are not evaluable and empty, in this order. ZYMString takes the same two
  // the other way round, so they must not be copied from one constructor call to the other.
  return ZYMRationalNumber(countValue(value), false, false, false, false);
}

bool onlyDigits(const std::string& text) {
  // An empty text passes, because all_of is true for an empty range. A sign, a blank or a
  // separator makes the result false.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool hasFilter(const FieldSelector& selector) { return selector.getFilter() != nullptr; }

}  // namespace

// Evaluability is settled before the store is read, so an occurrence that is not evaluable is
// reported as such even if the store holds a text for it.
ZYMString RuntimeController::getString(const RtInternalIdentifier& occurrence) const {
  if (!isEvaluable(occurrence, false)) return ZYMString::NOT_EVALUABLE;
  const std::string& text = store_->getInternalText(occurrence);
  if (text.empty()) return ZYMString::EMPTY;
  return ZYMString(std::string(text), false, false);
}

ZYMString RuntimeController::getString(const IterationState& state, const FieldSelector& selector) const {
  // The reference from get() is used up within this expression, while the object returned by
  // resolved() still exists; it should not be kept beyond it.
  return getString(resolved(state, selector).get());
}

// The same lookup with the arguments swapped; the parameter types alone tell the two overloads
// apart.
ZYMString RuntimeController::getString(const FieldSelector& selector, const IterationState& state) const {
  return getString(resolved(state, selector).get());
}

// Stores the result in slot and also returns it by value, so the caller can go on using it in an
// expression while the slot keeps it. The slot overloads of getNumber, getLength and countFilled
// work the same way.
ZYMString RuntimeController::getString(ZYMString& slot, const IterationState& state,
                                       const FieldSelector& selector) const {
  return slot = getString(state, selector);
}

// Not evaluable and empty both come back as an empty string. A caller that must tell them apart
// has to ask occurrenceStatus first, as the set comparisons do.
std::string RuntimeController::getRawText(const RtInternalIdentifier& occurrence) const {
  if (!isEvaluable(occurrence, false)) return std::string();
  return store_->getInternalText(occurrence);
}

// The number is built from getString, so its not evaluable and empty states reach the constructor
// together with the format of the occurrence.
ZYMRationalNumber RuntimeController::getNumber(const RtInternalIdentifier& occurrence) const {
  return ZYMRationalNumber(getString(occurrence), formatOf(occurrence));
}

ZYMRationalNumber RuntimeController::getNumber(const IterationState& state, const FieldSelector& selector) const {
  return getNumber(resolved(state, selector).get());
}

ZYMRationalNumber RuntimeController::getNumber(ZYMRationalNumber& slot, const IterationState& state,
                                               const FieldSelector& selector) const {
  return slot = getNumber(state, selector);
}

// Skips the evaluability check of getNumber, so the caller must have made it already, as
// sumOfProducts does for both factors. An empty text still becomes ZYMString::EMPTY.
ZYMRationalNumber RuntimeController::getNumberUnchecked(const RtInternalIdentifier& occurrence) const {
  const std::string& text = store_->getInternalText(occurrence);
  const ZYMString value = text.empty() ? ZYMString::EMPTY : ZYMString(std::string(text), false, false);
  return ZYMRationalNumber(value, formatOf(occurrence));
}

ZYMRationalNumber RuntimeController::getLength(const RtInternalIdentifier& occurrence) const {
  const ZYMString text = getString(occurrence);
  // The length is computed even for a text without a value; the two flags taken over from the text
  // tell the reader whether the number means anything.
  return ZYMRationalNumber(countValue(utf8::length(text.value())), text.isNotEvaluable(), text.isEmpty(), false, false);
}

ZYMRationalNumber RuntimeController::getLength(const IterationState& state, const FieldSelector& selector) const {
  return getLength(resolved(state, selector).get());
}

ZYMRationalNumber RuntimeController::getLength(ZYMRationalNumber& slot, const IterationState& state,
                                               const FieldSelector& selector) const {
  return slot = getLength(state, selector);
}

// start counts from 0 and end is exclusive: 1 and 3 on "abcdef" give "bc". A range outside the
// text yields an empty part without raising an error.
ZYMString RuntimeController::substring(const RtInternalIdentifier& occurrence, int start, int end) const {
  const ZYMString text = getString(occurrence);
  std::string part;
  // The comparisons run from left to right so that end is known not to be negative before it is
  // measured against the length. The length comes from utf8::length, as the positions are not byte
  // offsets.
  if (!text.value().empty() && start >= 0 && start <= end && end <= utf8::length(text.value())) {
    part = utf8::substring(text.value(), static_cast<std::uint64_t>(start), static_cast<std::uint64_t>(end - start));
  }
  // The flags describe the source text, not the part: a filled text with a range outside it gives
  // an empty part that is flagged neither empty nor not evaluable.
  return ZYMString(std::move(part), text.isEmpty(), text.isNotEvaluable());
}

ZYMRationalNumber RuntimeController::substringAsNumber(const RtInternalIdentifier& occurrence, int start,
                                                       int end) const {
  const ZYMString part = substring(occurrence, start, end);
  // A part such as "1a" is not handed to the parser; it becomes a default RationalNumber, and the
  // flags still are those of the source text.
  const RationalNumber value = onlyDigits(part.value()) ? RationalNumber(part.value()) : RationalNumber();
  return ZYMRationalNumber(value, part.isNotEvaluable(), part.isEmpty(), false, false);
}

ZYMString RuntimeController::makeString(std::string&& text) { return ZYMString(std::move(text), false, false); }

ZYMRationalNumber RuntimeController::topRepetitionOf(const IterationState& state, const FieldSelector& selector) const {
  const RtInternalIdentifier occurrence = selector.resolve(state);
  // The list of indices is checked first because front() must not be called on an empty one. The
  // occurrence must also be filled, which repetitionOf does not ask for.
  if (occurrence.getIndices().empty() || occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED) {
    return ZYMRationalNumber::NOT_EVALUABLE;
  }
  return number(occurrence.getIndices().front());
}

ZYMRationalNumber RuntimeController::repetitionOf(const IterationState& state, const FieldSelector& selector) const {
  // The store resolves the identifier first, since its last index may still be a marker and not a
  // row; if INDEX_UNRESOLVED remains, there is no number to report.
  const RtInternalIdentifier resolved = store_->resolveIdentifier(selector.resolve(state));
  if (resolved.getIndices().empty() || resolved.getIndices().back() == INDEX_UNRESOLVED) {
    return ZYMRationalNumber::NOT_EVALUABLE;
  }
  return number(resolved.getIndices().back());
}

ZYMRationalNumber RuntimeController::countGroupRepetitions(const std::string& name, int usb) const {
  // The empty flag is set on purpose next to a real count: as in countFilled, it says that the
  // true count may be greater. usbCount does the same.
  return ZYMRationalNumber(store_->countFirstIndices(name, usb), false, true, false, false);
}

ZYMRationalNumber RuntimeController::usbCount() const {
  return ZYMRationalNumber(store_->getUsbCount(), false, true, false, false);
}

// Counts filled occurrences and compares them with the number the selectors ask for. If a selector
// asks for 10, the data reaches to 3 and 2 are filled, the result is 2 with the empty flag,
// because 2 is less than 10.
ZYMRationalNumber RuntimeController::countFilled(const IterationState& state,
                                                 const std::vector<FieldSelector>& selectors) const {
  // Both totals are 64 bits wide, as volumes of several selectors are added up; countValue limits
  // the count only when the result is built.
  std::int64_t expected = 0;
  std::int64_t count = 0;
  bool tagged = false;
  // False for an occurrence that is not evaluable, which ends the count.
  const auto tally = [&](const RtInternalIdentifier& occurrence, const FieldSelector& selector) {
    int status = occurrenceStatus(occurrence, false);
    // An empty status is asked for a second time with the other setting of the second argument,
    // and that answer decides whether the occurrence counts.
    if (status == occurrenceStatus::EMPTY) status = occurrenceStatus(occurrence, true);
    if (status == occurrenceStatus::NOT_EVALUABLE) return false;
    if (status == occurrenceStatus::FILLED) {
      ++count;
      tagged = tagged || hasFilter(selector);
    }
    return true;
  };
  for (const FieldSelector& selector : selectors) {
    // A selector that stands for one occurrence skips building a selection; it adds exactly 1 to
    // the expected number.
    if (const RtInternalIdentifier* single = singleWalkOccurrence(selector)) {
      ++expected;
      if (!tally(*single, selector)) return ZYMRationalNumber::NOT_EVALUABLE;
      continue;
    }
    FieldSelection selection(selector, state);
    // The combinations the selector asks for, not those left after the
    // narrowing: fewer filled ones mean the true count may be greater.
    expected += selection.getVolume();
    // Must stay below getVolume, which would otherwise return the narrowed size and hide the
    // missing occurrences.
    narrowToData(selection);
    selection.attachIndexSet(*store_);
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      if (!tally(occurrences.nextIdentifier(), selector)) return ZYMRationalNumber::NOT_EVALUABLE;
    }
  }
  // Once a filtered selector has contributed a filled occurrence, both flags are set, even if
  // count has reached expected.
  if (tagged) return ZYMRationalNumber(countValue(count), false, true, true, false);
  return ZYMRationalNumber(countValue(count), false, count < expected, false, false);
}

ZYMRationalNumber RuntimeController::countFilled(ZYMRationalNumber& slot, const IterationState& state,
                                                 const std::vector<FieldSelector>& selectors) const {
  return slot = countFilled(state, selectors);
}

// Counts rows, not fields: a row is counted once as soon as one of its dependents is filled. A row
// with three dependents of which two are filled adds 1.
ZYMRationalNumber RuntimeController::countFilledNested(
    const IterationState& state, const std::map<FieldSelector, std::vector<FieldSelector>>& anchors) const {
  std::int64_t expected = 0;
  std::int64_t count = 0;
  for (const auto& [anchor, dependents] : anchors) {
    NestedSelectionIterator rows(anchor, dependents, state);
    // Taken before restrictToData for the same reason as in countFilled: rows without data must
    // still count as expected.
    expected += rows.getVolume();
    rows.restrictToData(*store_);
    // The walk signals its end with an identifier that has an empty name.
    for (RtInternalIdentifier occurrence = rows.nextIdentifier(); !occurrence.getName().empty();
         occurrence = rows.nextIdentifier()) {
      const int status = occurrenceStatus(occurrence, false);
      if (status == occurrenceStatus::NOT_EVALUABLE) return ZYMRationalNumber::NOT_EVALUABLE;
      if (status == occurrenceStatus::FILLED) {
        ++count;
        // Leaves the remaining dependents of this row unvisited, otherwise a second filled one
        // would count the row again. An empty dependent does not get here, so the walk goes on to
        // the next one.
        rows.advanceRow();
      }
    }
  }
  return ZYMRationalNumber(countValue(count), false, count < expected, false, false);
}

// equal is asked only once not evaluable and empty are ruled out, so it need not handle them. With
// the values "A", empty, "A", a count for "A" gives 2 with the empty flag, since the gap might
// become a third match.
template <typename Equal>
ZYMRationalNumber RuntimeController::countEqual(const IterationState& state,
                                                const std::vector<FieldSelector>& selectors, Equal&& equal) const {
  std::int64_t count = 0;
  bool uncertain = false;
  bool tagged = false;
  for (const FieldSelector& selector : selectors) {
    bool lowered = false;
    const FieldSelection selection = bind(selector, state, WalkMode::NARROWED, &lowered);
    // A lowered range or a filter makes the count uncertain even without a match; tagged below
    // needs an actual match from a filtered selector.
    uncertain = uncertain || lowered || hasFilter(selector);
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      const int status = occurrenceStatus(occurrence, false);
      if (status == occurrenceStatus::NOT_EVALUABLE) return ZYMRationalNumber::NOT_EVALUABLE;
      if (status == occurrenceStatus::EMPTY) {
        uncertain = true;
      } else if (equal(occurrence)) {
        ++count;
        tagged = tagged || hasFilter(selector);
      }
    }
  }
  return ZYMRationalNumber(countValue(count), false, tagged || uncertain, tagged, false);
}

ZYMRationalNumber RuntimeController::countEqualText(const std::string& text, const IterationState& state,
                                                    const std::vector<FieldSelector>& selectors) const {
  return countEqual(state, selectors,
                    [this, &text](const RtInternalIdentifier& occurrence) { return getRawText(occurrence) == text; });
}

// Compares the parsed numbers, where countEqualText compares the raw texts; each occurrence is
// read with its own format.
ZYMRationalNumber RuntimeController::countEqualNumber(const ZYMRationalNumber& value, const IterationState& state,
                                                      const std::vector<FieldSelector>& selectors) const {
  return countEqual(state, selectors,
                    [this, &value](const RtInternalIdentifier& occurrence) { return getNumber(occurrence) == value; });
}

// Finds the highest last index among the filled occurrences. With rows 1 to 5 visited and 1 and 3
// filled, the result is 3 with the empty flag, because row 5 could still be filled; if row 5 is
// filled, the result is 5 without it.
ZYMRationalNumber RuntimeController::maxFilledRepetition(const IterationState& state,
                                                         const std::vector<FieldSelector>& selectors) const {
  int highest = 0;
  int visited = 0;
  for (const FieldSelector& selector : selectors) {
    // The full walk is needed here: visited has to reflect the rows asked for, not just those with
    // data.
    const FieldSelection selection = bind(selector, state, WalkMode::FULL);
    int last = 0;
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      const int status = occurrenceStatus(occurrence, false);
      if (status == occurrenceStatus::NOT_EVALUABLE) return ZYMRationalNumber::NOT_EVALUABLE;
      // Overwritten on each step, so after the loop it holds the index of the occurrence visited
      // last, filled or not. An occurrence without indices counts as 0.
      last = occurrence.getIndices().empty() ? 0 : occurrence.getIndices().back();
      if (status == occurrenceStatus::FILLED) highest = std::max(highest, last);
    }
    visited = std::max(visited, last);
  }
  return ZYMRationalNumber(highest, false, highest < visited, false, false);
}

ZYMRationalNumber RuntimeController::sumOfProducts(const IterationState& state,
                                                   const std::vector<FieldSelector>& selectors) const {
  ZYMRationalNumber sum(0, false, false, false, false);
  // Has to return before front() and back() below, which need at least one selection.
  if (selectors.empty()) return sum;
  bool uncertain = false;
  std::vector<FieldSelection> selections;
  selections.reserve(selectors.size());
  for (const FieldSelector& selector : selectors) {
    bool lowered = false;
    selections.push_back(bind(selector, state, WalkMode::NARROWED, &lowered));
    uncertain = uncertain || lowered || hasFilter(selector);
  }
  // The iterators are taken only after the vector is complete, so no later push_back can move the
  // selections they walk over.
  FieldSelectionIterator first = selections.front().iterator();
  FieldSelectionIterator second = selections.back().iterator();
  // With a single selector both factors come from one walk, in pairs; an
  // odd last occurrence has no partner and ends the sum.
  FieldSelectionIterator& last = selections.size() == 1 ? first : second;
  while (first.hasNext()) {
    const RtInternalIdentifier a = first.nextIdentifier();
    // Checked after the first factor is taken, because with one selector that step has just
    // advanced the same walk. With two walks, the shorter one ends the sum.
    if (!last.hasNext()) break;
    const RtInternalIdentifier b = last.nextIdentifier();
    if (!isEvaluable(a, false) || !isEvaluable(b, false)) return ZYMRationalNumber::NOT_EVALUABLE;
    sum = sum + getNumberUnchecked(a) * getNumberUnchecked(b);
  }
  // Keeps the sum reached so far but sets both flags, since a lowered range or a filter may have
  // left products out or let doubtful ones in.
  if (uncertain) return ZYMRationalNumber(sum.value(), false, true, true, false);
  return sum;
}

ValidationResult RuntimeController::numberInSet(const IterationState& state, const FieldSelector& selector,
                                                const std::set<ZYMRationalNumber>& set) const {
  const std::string text = getRawText(selector.resolve(state));
  // Covers an occurrence that is not evaluable as well as an empty one, as getRawText returns an
  // empty string for both.
  if (text.empty()) return VALIDATION_FALSE;
  const auto found = set.find(ZYMRationalNumber(text));
  // Finding an entry is not enough: one that is itself empty or not evaluable does not count as a
  // match.
  if (found == set.end() || found->isNotEvaluable() || found->isEmpty()) return VALIDATION_FALSE;
  return VALIDATION_TRUE;
}

// The whole set is examined, because an entry after an empty one can still settle the test. For
// the value 5, a set of empty and 5 gives VALIDATION_FALSE; for 7 it gives VALIDATION_UNKNOWN, and
// with 5 alone VALIDATION_TRUE.
ValidationResult RuntimeController::numberNotInSet(const IterationState& state, const FieldSelector& selector,
                                                   const std::set<ZYMRationalNumber>& set) const {
  const std::string text = getRawText(selector.resolve(state));
  if (text.empty()) return VALIDATION_FALSE;
  const ZYMRationalNumber value(text);
  bool uncertain = false;
  for (const ZYMRationalNumber& element : set) {
    if (element.isNotEvaluable()) return VALIDATION_FALSE;
    if (element.isEmpty()) {
      uncertain = true;
    } else if (element == value) {
      return VALIDATION_FALSE;
    }
  }
  return uncertain ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
}

ValidationResult RuntimeController::stringInSet(const IterationState& state, const FieldSelector& selector,
                                                const std::set<ZYMString>& set) const {
  const ZYMString text = getString(state, selector);
  // hasValue is checked first so that a text without a value cannot match a corresponding entry of
  // the set.
  if (!text.hasValue() || !set.contains(text)) return VALIDATION_FALSE;
  return VALIDATION_TRUE;
}

ValidationResult RuntimeController::stringNotInSet(const IterationState& state, const FieldSelector& selector,
                                                   const std::set<ZYMString>& set) const {
  const ZYMString text = getString(state, selector);
  if (!text.hasValue() || set.contains(text)) return VALIDATION_FALSE;
  // A match is already excluded here; the loop looks only for entries without a definite value,
  // and the first of them in set order decides the result.
  for (const ZYMString& element : set) {
    if (element.isNotEvaluable()) return VALIDATION_FALSE;
    if (element.isEmpty()) return VALIDATION_UNKNOWN;
  }
  return VALIDATION_TRUE;
}

ValidationResult RuntimeController::notInCategory(const IterationState& state,
                                                  const std::vector<FieldSelector>& selectors,
                                                  const std::vector<ZYMString>& category) const {
  std::vector<std::string> path;
  path.reserve(category.size());
  for (const ZYMString& element : category) {
    // A single path element without a value fails the test, as the category could not be looked
    // up.
    if (element.isEmpty() || element.isNotEvaluable() || !element.hasValue()) return VALIDATION_FALSE;
    path.push_back(element.value());
  }
  // Only the first selector is tested. at() throws std::out_of_range for an empty list.
  const FieldSelector& field = selectors.at(0);
  const ZYMString text = getString(state, field);
  if (text.isEmpty() || text.isNotEvaluable() || !text.hasValue()) return VALIDATION_FALSE;
  const auto* format = dynamic_cast<const FormatDefinitionString*>(formatOf(field.getName(), field.internedName()));
  // The cast gives null for a format of another type as well as for a missing one. Since the text
  // is checked before, the exception arises only for a field that has a value.
  if (format == nullptr) {
    throw std::invalid_argument("RuntimeController::notInCategory(): no text format for " + field.getName());
  }
  return format->getKategorieWerte(path).contains(text.value()) ? VALIDATION_FALSE : VALIDATION_TRUE;
}

// An occurrence that is not filled gives std::nullopt, which keeps "nothing to check" apart from
// both outcomes of the format check.
std::optional<bool> RuntimeController::failsPredefined(const IterationState& state, const FieldSelector& selector,
                                                       const std::string& typeName) const {
  const RtInternalIdentifier occurrence = selector.resolve(state);
  if (occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED) return std::nullopt;
  const FormatDefinitionVordefiniert format(-1, -1, typeName);
  return format.isUngueltig(store_->getInternalText(occurrence), kontrolldaten().defdatenSteuernummer) != 0;
}

ValidationResult RuntimeController::isValidPredefined(const IterationState& state, const FieldSelector& selector,
                                                      const std::string& typeName) const {
  const std::optional<bool> fails = failsPredefined(state, selector, typeName);
  // The value has to be read with *fails; the optional by itself would only say whether there was
  // something to check. Without a filled occurrence, this test and isInvalidPredefined both give
  // VALIDATION_FALSE, so neither can replace the negation of the other.
  return fails.has_value() && !*fails ? VALIDATION_TRUE : VALIDATION_FALSE;
}

ValidationResult RuntimeController::isInvalidPredefined(const IterationState& state, const FieldSelector& selector,
                                                        const std::string& typeName) const {
  const std::optional<bool> fails = failsPredefined(state, selector, typeName);
  return fails.has_value() && *fails ? VALIDATION_TRUE : VALIDATION_FALSE;
}

}  // namespace kelbonrules_54_0
