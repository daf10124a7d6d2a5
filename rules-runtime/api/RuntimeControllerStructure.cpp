// RuntimeController: the tests on the structure of repetitions (duplicates,
// row keys, row order, gaps and overlapping date ranges).
#include "rules-runtime/api/RuntimeController.hpp"

#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/api/detail/RowKey.hpp"
#include "rules-runtime/engine/FieldSelection.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionNotUniqueErrorCache.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/meta/ValidierungQueries.hpp"
#include "rules-runtime/values/DatumBereich.hpp"

namespace kelbonrules_54_0 {

namespace {

// Tests how the repetitions of fields relate to each other: repeated values, equal rows, empty
// rows before filled ones, gaps in numbering and overlapping ranges. Most of the tests walk the
// occurrences of their selectors and take in just the filled ones. Row uniqueness goes another
// way: a RepetitionSpace lists the rows, rowKey condenses each one, and equal pairs are kept in a
// cache that later calls only query. Several tests answer VALIDATION_UNKNOWN where a finding
// depends on a filtered selector or on empty fields, or where it concerns a gap.
const std::string ROWS_NOT_ASCENDING_INFO = "zeilenNichtAufsteigend";

// Where the ascending test finds the row in a state's full index vector.
constexpr int ROW_POSITION = 2;

bool hasFilter(const FieldSelector& selector) { return selector.getFilter() != nullptr; }

// The positions come from generated rules and from states built elsewhere:
// one the vector lacks is a fault of the caller, reported to the rule.
void requirePosition(const std::vector<int>& indices, int position, int lowest, const char* test) {
  // The highest position allowed is one below the length: a vector of three indices takes
  // positions up to 2.
  if (position < lowest || position >= static_cast<int>(indices.size())) {
    throw std::runtime_error(std::string(test) + ": ungueltige Position " + std::to_string(position) +
                             " fuer einen Indexvektor der Laenge " + std::to_string(indices.size()) + ".");
  }
}

// The values already seen, as numbers (by value) or as texts.
class SeenValues {
 public:
  // The mode is fixed for the life of the object, so one of the two sets stays empty and a number
  // is not compared with a text.
  explicit SeenValues(bool asNumber) : asNumber_(asNumber) {}
  // False when the occurrence's value was seen before.
  bool insert(const RuntimeController& controller, const RtInternalIdentifier& occurrence) {
    // std::set::insert reports false in second when an equal element is already there, so one call
    // both tests and records.
    return asNumber_ ? numbers_.insert(controller.getNumber(occurrence)).second
                     : texts_.insert(controller.getRawText(occurrence)).second;
  }

 private:
  bool asNumber_;
  std::set<ZYMRationalNumber> numbers_;
  std::set<std::string> texts_;
};

// Compares entry by entry, so both lists must come from the same selectors in the same order.
// bothEmpty is added to, not reset, which lets one count run over several calls; it means
// something only when the result is true.
template <typename Entries, typename Equal>
bool entriesEqual(const Entries& a, const Entries& b, int& bothEmpty, Equal equal) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A filled entry differs from an empty one, whatever placeholder the empty one holds.
    if (a[i].second != b[i].second) return false;
    if (!a[i].second) {
      ++bothEmpty;
    } else if (!equal(a[i].first, b[i].first)) {
      return false;
    }
  }
  return true;
}

}  // namespace

ValidationResult RuntimeController::duplicateValues(const IterationState& state,
                                                    const std::vector<FieldSelector>& selectors) const {
  if (selectors.empty()) return VALIDATION_FALSE;
  // The first selector decides for all of them whether values are compared as numbers or as texts.
  // The test above ensures that there is a first one.
  SeenValues seen(isZahlFeld(selectors.front().getName(), *model_));
  // Set once a filled occurrence of a repeatable, filtered selector has been seen; from then on a
  // duplicate counts as undetermined, even if its two partners come from selectors without a
  // filter.
  bool tagged = false;
  for (const FieldSelector& selector : selectors) {
    if (!selector.isRepeatable()) {
      const RtInternalIdentifier occurrence = selector.resolve(state);
      // The status is tested first, so empty fields are not recorded and two of them do not count
      // as duplicates.
      if (occurrenceStatus(occurrence, false) == occurrenceStatus::FILLED && !seen.insert(*this, occurrence)) {
        return tagged ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
      }
      continue;
    }
    const FieldSelection selection = bind(selector, state, WalkMode::NARROWED);
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      if (occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED) continue;
      // Set before the insertion so that a duplicate found within this same filtered selector is
      // undetermined too. Two fives from unfiltered selectors met first give VALIDATION_TRUE; a
      // five met again under a filter gives VALIDATION_UNKNOWN.
      if (hasFilter(selector)) tagged = true;
      if (!seen.insert(*this, occurrence)) return tagged ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
    }
  }
  return VALIDATION_FALSE;
}

detail::RowKey RuntimeController::rowKey(const IterationState& state,
                                         const std::vector<FieldSelector>& selectors) const {
  detail::RowKey key;
  bool anyFilled = false;
  for (const FieldSelector& selector : selectors) {
    const RtInternalIdentifier occurrence = FieldSelection(selector, state).firstIdentifier();
    const int status = occurrenceStatus(occurrence, false);
    if (status == occurrenceStatus::NOT_EVALUABLE) {
      // One field that is not evaluable discards the key of the whole row, including the entries
      // collected so far, and so takes the row out of the comparison.
      key.clear();
      return key;
    }
    const bool filled = status == occurrenceStatus::FILLED;
    anyFilled = anyFilled || filled;
    if (isZahlFeld(occurrence.getName(), *model_)) {
      // An empty field still gets an entry, with a placeholder and the flag false, so that entries
      // of different rows stay aligned. The flag also keeps an empty number apart from a filled 0.
      key.numbers.emplace_back(filled ? getNumber(occurrence) : ZYMRationalNumber(0, false, false, false, false),
                               filled);
    } else {
      key.texts.emplace_back(filled ? getRawText(occurrence) : std::string(), filled);
    }
  }
  // A row with nothing filled in gets a cleared key, just like one that is not evaluable, so blank
  // rows are not reported as equal.
  if (!anyFilled) key.clear();
  return key;
}

ValidationResult RuntimeController::rowKeysEqual(const detail::RowKey& a, const detail::RowKey& b) {
  if (a.empty() || b.empty()) return VALIDATION_FALSE;
  // One count for texts and numbers together. The numbers are compared only if the texts agree.
  int bothEmpty = 0;
  const bool equal =
      entriesEqual(a.texts, b.texts, bothEmpty, [](const std::string& x, const std::string& y) { return x == y; }) &&
      entriesEqual(a.numbers, b.numbers, bothEmpty,
                   [](const ZYMRationalNumber& x, const ZYMRationalNumber& y) { return x == y; });
  if (!equal) return VALIDATION_FALSE;
  // Agreement in nothing but empty fields is no match. For three columns, no shared gap gives
  // VALIDATION_TRUE, one or two give VALIDATION_UNKNOWN and three give VALIDATION_FALSE.
  if (bothEmpty == static_cast<int>(a.texts.size() + a.numbers.size())) return VALIDATION_FALSE;
  return bothEmpty > 0 ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
}

RepetitionSpace RuntimeController::uniquenessSpace(const std::vector<int>& indices, const std::vector<int>& positions,
                                                   int existenceLevel) const {
  // The last position is the table's row; a listed position, a level below
  // the Usb.
  requirePosition(indices, 0, 0, "RuntimeController::rowNotUnique");
  std::vector<int> starts = indices;
  std::vector<int> ends = indices;
  for (const int position : positions) {
    // The lowest position is 1 because the level maximum is looked up at position - 1.
    requirePosition(indices, position, 1, "RuntimeController::rowNotUnique");
    starts[static_cast<std::size_t>(position)] = 1;
    ends[static_cast<std::size_t>(position)] = store_->levelMaximum(position - 1);
  }
  // Set after the loop, so the row bounds win even if the last position is also listed. Indices
  // {2, 3, 4} with position 1 give starts {2, 1, 1} and ends {2, levelMaximum(0),
  // getMaxLastIndex()}; positions that are not listed stay fixed at the state's index.
  starts.back() = 1;
  ends.back() = store_->getMaxLastIndex();
  return RepetitionSpace(starts, std::move(ends), &store_->getRepetitionIndexSet(), existenceLevel);
}

void RuntimeController::findEqualRows(const std::vector<FieldSelector>& selectors, const RepetitionSpace& space,
                                      RepetitionNotUniqueErrorCache& cache) const {
  // The rows with a usable key so far. Each new row is compared with all of them, so the work
  // grows with the square of the number of rows.
  std::vector<std::pair<std::vector<int>, detail::RowKey>> known;
  for (RepetitionIterator rows = space.iterator(); rows.hasNext();) {
    const IterationState row = rows.next();
    detail::RowKey key = rowKey(row, selectors);
    if (key.empty()) continue;
    for (const auto& [path, earlier] : known) {
      // An undetermined match is recorded as well, so rowNotUnique later answers VALIDATION_TRUE
      // for rows that agree apart from shared empty fields.
      if (rowKeysEqual(key, earlier) != VALIDATION_FALSE) cache.addPair(path, row.getIndices());
    }
    // Added after the comparison, so a row is not paired with itself.
    known.emplace_back(row.getIndices(), std::move(key));
  }
}

ValidationResult RuntimeController::rowNotUnique(const IterationState& state,
                                                 const std::vector<FieldSelector>& selectors,
                                                 const std::vector<int>& positions,
                                                 RepetitionNotUniqueErrorCache& cache, int existenceLevel) const {
  // The first call searches the whole table and later ones only look up their row. They ignore
  // their selectors, positions and level, so a cache must be kept to one test and to states that
  // agree in the indices not listed in positions.
  if (!cache.isFilled()) {
    findEqualRows(selectors, uniquenessSpace(state.getIndices(), positions, existenceLevel), cache);
    // Marked only after the search has finished: if that throws, the next call searches again.
    cache.setFilled(true);
  }
  return cache.containsPath(state.getIndices()) ? VALIDATION_TRUE : VALIDATION_FALSE;
}

ValidationResult RuntimeController::rowNotUnique(ValidationResult& slot, const IterationState& state,
                                                 const std::vector<FieldSelector>& selectors,
                                                 const std::vector<int>& positions,
                                                 RepetitionNotUniqueErrorCache& cache, int existenceLevel) const {
  return slot = rowNotUnique(state, selectors, positions, cache, existenceLevel);
}

bool RuntimeController::allEmptyAt(const std::vector<int>& indices, const std::vector<FieldSelector>& selectors) const {
  for (const FieldSelector& selector : selectors) {
    const IterationState state{std::vector<int>(indices), std::string()};
    // A field that is not evaluable is not empty, so it makes the answer false. Without selectors
    // the answer is true.
    if (occurrenceStatus(FieldSelection(selector, state).firstIdentifier(), true) != occurrenceStatus::EMPTY) {
      return false;
    }
  }
  return true;
}

ValidationResult RuntimeController::rowsNotAscending(const IterationState& state,
                                                     const std::vector<FieldSelector>& selectors) const {
  if (logger_->isInfoEnabled()) logger_->info(ROWS_NOT_ASCENDING_INFO);
  const std::vector<int>& indices = state.getIndices();
  // This also covers the reads of indices[0] and indices[1] below.
  requirePosition(indices, ROW_POSITION, 0, "RuntimeController::rowsNotAscending");
  const int row = indices[ROW_POSITION];
  // The first row has no row before it.
  if (row == 1) return VALIDATION_FALSE;
  if (anyFilled(state, selectors) == VALIDATION_FALSE) return VALIDATION_FALSE;
  // The current row is filled here, so an entirely empty row before it is the finding. For state
  // {1, 2, 4} the row tested is {1, 2, 3}; rows further up are not looked at.
  return allEmptyAt({indices[0], indices[1], row - 1}, selectors) ? VALIDATION_UNKNOWN : VALIDATION_FALSE;
}

ValidationResult RuntimeController::sheetNumbersHaveGap(const std::string& name) const {
  const RuntimeDataStore::UsbMap* sheets = store_->getUsbMap(name);
  if (sheets == nullptr) return VALIDATION_FALSE;
  const std::map<int, int>& sheetByInternal = store_->getIndexNumbering().getSheetByInternal();
  std::set<int> numbers;
  for (const auto& entry : *sheets) {
    const auto sheet = sheetByInternal.find(entry.first);
    // Internal numbers without a sheet number are left out, and two that map to the same sheet
    // count once.
    if (sheet != sheetByInternal.end()) numbers.insert(sheet->second);
  }
  // Numbers counted from 1 without a gap have a highest value equal to their count. {1, 2, 3}
  // gives 3 and 3, while {1, 2, 4} gives 4 and 3, a gap.
  const bool gap = !numbers.empty() && *numbers.rbegin() != static_cast<int>(numbers.size());
  return gap ? VALIDATION_UNKNOWN : VALIDATION_FALSE;
}

ValidationResult RuntimeController::repetitionsHaveGap(const std::string& name, int usb) const {
  const RuntimeDataStore::UsbMap* sheets = store_->getUsbMap(name);
  if (sheets == nullptr) return VALIDATION_FALSE;
  const auto sheet = sheets->find(usb);
  // The set must not be empty when rbegin() is dereferenced below; without repetitions there is no
  // gap.
  if (sheet == sheets->end() || sheet->second.empty()) return VALIDATION_FALSE;
  const std::set<int>& repetitions = sheet->second;
  // The same reckoning as for sheets, within one usb: {1, 3} has highest value 3 but two entries.
  return *repetitions.rbegin() != static_cast<int>(repetitions.size()) ? VALIDATION_UNKNOWN : VALIDATION_FALSE;
}

ValidationResult RuntimeController::filledRowsContiguous(const IterationState& state,
                                                         const std::vector<FieldSelector>& selectors) const {
  // Rows of all selectors go into one set, so a row counts as filled if any of the fields is, and
  // different columns can close each other's gaps.
  std::set<int> rows;
  for (const FieldSelector& selector : selectors) {
    const FieldSelection selection = bind(selector, state, WalkMode::FULL);
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      const int status = occurrenceStatus(occurrence, false);
      // A single field that is not evaluable settles the answer at once, whatever rows were found
      // before.
      if (status == occurrenceStatus::NOT_EVALUABLE) return FILLED_ROWS_NOT_CONTIGUOUS;
      if (status != occurrenceStatus::FILLED) continue;
      requirePosition(occurrence.getIndices(), 1, 0, "RuntimeController::filledRowsContiguous");
      rows.insert(occurrence.getIndices()[1]);
    }
  }
  // Without any filled row the answer is not contiguous. Rows {1, 2} are contiguous; {2, 3} are
  // not, since the highest is 3 and the count 2.
  const bool contiguous = !rows.empty() && *rows.rbegin() == static_cast<int>(rows.size());
  return contiguous ? FILLED_ROWS_CONTIGUOUS : FILLED_ROWS_NOT_CONTIGUOUS;
}

ValidationResult RuntimeController::rangesOverlap(const IterationState& state,
                                                  const std::vector<FieldSelector>& selectors) const {
  std::vector<DatumBereich> ranges;
  bool tagged = false;
  for (const FieldSelector& selector : selectors) {
    const FieldSelection selection = bind(selector, state, WalkMode::NARROWED);
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      if (occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED) continue;
      // The bounds are read by separate calls, and an unreadable range text makes rangeStart
      // throw, which ends the test.
      DatumBereich range(rangeStart(occurrence).time(), rangeEnd(occurrence).time(), *logger_);
      // Tested before the range is added, so it does not meet itself. tagged covers filtered
      // selectors seen earlier, and the current one is asked directly.
      if (range.overlapsAny(ranges)) return hasFilter(selector) || tagged ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
      if (hasFilter(selector)) tagged = true;
      ranges.push_back(std::move(range));
    }
  }
  return VALIDATION_FALSE;
}

ValidationResult RuntimeController::rangeOverlapsReference(const IterationState& state, const FieldSelector& reference,
                                                           const std::vector<FieldSelector>& selectors) const {
  const FieldSelection referenceSelection(reference, state);
  const RtInternalIdentifier referenceOccurrence = referenceSelection.iterator().nextIdentifier();
  // Without a filled reference there is nothing to overlap with, and the selectors are not walked
  // at all.
  if (occurrenceStatus(referenceOccurrence, false) != occurrenceStatus::FILLED) return VALIDATION_FALSE;
  const DatumBereich referenceRange(rangeStart(referenceOccurrence).time(), rangeEnd(referenceOccurrence).time(),
                                    *logger_);
  for (const FieldSelector& selector : selectors) {
    const FieldSelection selection = bind(selector, state, WalkMode::NARROWED_PRESENT);
    for (FieldSelectionIterator occurrences = selection.iterator(); occurrences.hasNext();) {
      const RtInternalIdentifier occurrence = occurrences.nextIdentifier();
      if (occurrenceStatus(occurrence, false) != occurrenceStatus::FILLED) continue;
      const DatumBereich range(rangeStart(occurrence).time(), rangeEnd(occurrence).time(), *logger_);
      // The first overlap found decides. If it belongs to a filtered selector the answer is
      // undetermined, even if a later selector without a filter would overlap too. A filter on the
      // reference itself has no influence.
      if (range.overlaps(referenceRange)) return hasFilter(selector) ? VALIDATION_UNKNOWN : VALIDATION_TRUE;
    }
  }
  return VALIDATION_FALSE;
}

}  // namespace kelbonrules_54_0
