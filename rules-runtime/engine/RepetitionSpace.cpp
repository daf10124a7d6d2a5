/*
 * Walks the cross product of index ranges by a depth-first recursion, one call depth per position,
 * and offers ways to measure and narrow the ranges beforehand. The iterator stays one combination
 * ahead: its constructor searches for the first, and each next() hands out the held one and
 * searches for its successor. A complete combination has to pass the filter before it counts as
 * found. Starts, ends and the borrowed pointers are read from the space at each move, which is why
 * the space has to be settled before a walk begins.
 */
#include "rules-runtime/engine/RepetitionSpace.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/engine/detail/Positions.hpp"

namespace kelbonrules_54_0 {

namespace {

// Above this many combinations a walk pays for an existence test per step.
constexpr std::int64_t kLargeVolume = 100;

int firstIterated(const std::vector<int>& starts) {
  const auto found = std::find(starts.begin(), starts.end(), INDEX_ITERATED);
  return found == starts.end() ? -1 : static_cast<int>(found - starts.begin());
}

// 64 bits hold the difference of any two ints.
std::int64_t width(int start, int end) { return std::int64_t{end} - start + 1; }

}  // namespace

RepetitionSpace::RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends)
    : starts_(starts), ends_(std::move(ends)), iteratedLevel_(firstIterated(starts_)) {
  // The other constructors delegate here, so this check holds for them too. The iterated level is
  // found once from the starts as given; setStart and narrowToIndex do not look for it again.
  if (starts_.size() != ends_.size() || starts_.empty()) {
    throw std::invalid_argument("Ein Wiederholungsraum braucht gleich viele Anfaenge und Enden, mindestens eines.");
  }
}

RepetitionSpace::RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends, RepetitionIndexSet* indexSet,
                                 int existenceLevel)
    : RepetitionSpace(starts, std::move(ends)) {
  indexSet_ = indexSet;
  existenceLevel_ = existenceLevel;
}

RepetitionSpace::RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends, RepetitionIndexSet* indexSet,
                                 std::vector<std::string> valueContainers, const RuntimeDataStore* store)
    : RepetitionSpace(starts, std::move(ends)) {
  indexSet_ = indexSet;
  valueContainers_ = std::move(valueContainers);
  store_ = store;
}

RepetitionSpace::RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends,
                                 const RepetitionFilter* filter, const IterationState* outerState)
    : RepetitionSpace(starts, std::move(ends)) {
  filter_ = filter;
  outerState_ = outerState;
}

RepetitionSpace::RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends,
                                 std::vector<std::string> valueContainers, const RuntimeDataStore* store)
    : RepetitionSpace(starts, std::move(ends)) {
  valueContainers_ = std::move(valueContainers);
  store_ = store;
}

RepetitionIterator RepetitionSpace::iterator() const { return RepetitionIterator(*this); }

IterationState RepetitionSpace::firstState() const {
  RepetitionIterator first = iterator();
  // next() also searches for the second combination, so the filter and the store may be asked
  // beyond the first.
  if (first.hasNext()) return first.next();
  std::vector<int> indices = starts_;
  if (iteratedLevel_ >= 0) indices[static_cast<std::size_t>(iteratedLevel_)] = FIRST_REPETITION;
  return IterationState(std::move(indices), std::string());
}

std::int64_t RepetitionSpace::getVolume() const {
  std::int64_t volume = 1;
  for (std::size_t k = 0; k < starts_.size(); ++k) {
    const std::int64_t w = width(starts_[k], ends_[k]);
    if (__builtin_mul_overflow(volume, w, &volume)) {
      const bool negative = (volume < 0) != (w < 0);
      return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
  }
  return volume;
}

bool RepetitionSpace::isLarge() const {
  // The product stays at most 100 before each step, so 64 bits never overflow.
  std::int64_t product = 1;
  for (std::size_t k = 0; k < starts_.size(); ++k) {
    const std::int64_t w = width(starts_[k], ends_[k]);
    // Widths of 0 or less are left out instead of emptying the product: widths 60, 0 and 2 give
    // 120 and count as large.
    if (w <= 0) continue;
    product *= w;
    if (product > kLargeVolume) return true;
  }
  return false;
}

bool RepetitionSpace::attachIndexSetIfLarge(RepetitionIndexSet& indexSet) {
  const bool large = isLarge();
  // A space that is not large keeps the index set it already had.
  if (large) indexSet_ = &indexSet;
  return large;
}

std::size_t RepetitionSpace::position(int position) const {
  return detail::checkedPosition(position, starts_.size(), "des Wiederholungsraums");
}

bool RepetitionSpace::restrictEnd(int at, int max) {
  const std::size_t k = position(at);
  // A range 2..9 becomes 2..5 for a max of 5 and 2..2 for a max of 1; a max of 9 or more changes
  // nothing.
  if (starts_[k] == ends_[k] || max >= ends_[k]) return false;
  ends_[k] = std::max(max, starts_[k]);
  return true;
}

bool RepetitionSpace::narrowToIndex(int at, int value) {
  const std::size_t k = position(at);
  // Tested before the range, since a range 1..5 would otherwise refuse the wildcard 0.
  if (value == INDEX_ANY) return true;
  if (value < starts_[k] || value > ends_[k]) return false;
  starts_[k] = value;
  ends_[k] = value;
  return true;
}

bool RepetitionSpace::narrowToIndices(const std::vector<int>& indices) {
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // Entry i goes to position i + 1 because position 0 is the Usb. Positions narrowed before a
    // failure stay narrowed.
    if (!narrowToIndex(static_cast<int>(i) + 1, indices[i])) return false;
  }
  return true;
}

void RepetitionSpace::setStart(int at, int value) { starts_[position(at)] = value; }

void RepetitionSpace::setEnd(int at, int value) { ends_[position(at)] = value; }

RepetitionIterator::RepetitionIterator(const RepetitionSpace& space) : space_(&space), current_(space.starts_) {
  hasNext_ = advance(0, false);
}

IterationState RepetitionIterator::next() {
  if (!hasNext_) throw std::runtime_error("NoSuchElement");
  // Copies are needed because advance goes on writing into current_ and currentValue_.
  IterationState state{std::vector<int>(current_), std::string(currentValue_)};
  hasNext_ = advance(0, true);
  return state;
}

// step false: begin this level and all deeper ones afresh; true: move on from
// the held combination.
bool RepetitionIterator::advance(std::size_t depth, bool step) {
  const std::size_t levels = space_->ends_.size();
  if (depth < levels) {
    // Deeper levels move first; only when they are used up does this level take its next value and
    // begin them afresh. Two levels 1..2 give (1,1), (1,2), (2,1), (2,2). The test on depth keeps
    // the last level from asking the end of the recursion, which could accept the held combination
    // again.
    if (step && depth + 1 < levels && advance(depth + 1, true)) return true;
    if (static_cast<int>(depth) == space_->iteratedLevel_) return advanceIteratedLevel(depth, step);
    return advanceLevel(depth, step);
  }
  // A refusal goes back to the deepest level, which then tries its next value.
  if (space_->filter_ == nullptr) return true;
  return space_->filter_->keep(
      IterationState(std::vector<int>(current_), std::string(currentValue_), space_->outerState_));
}

bool RepetitionIterator::advanceLevel(std::size_t depth, bool step) {
  // 64 bits: stepping past an end of INT_MAX must not wrap.
  std::int64_t i = step ? std::int64_t{current_[depth]} + 1 : space_->starts_[depth];
  for (; i <= space_->ends_[depth]; ++i) {
    current_[depth] = static_cast<int>(i);
    // A level restarted afresh is walked without the existence test.
    if ((!step || existsPrefix(depth)) && advance(depth + 1, false)) return true;
  }
  return false;
}

bool RepetitionIterator::advanceIteratedLevel(std::size_t depth, bool step) {
  if (!step) {
    // Loaded anew on each fresh start, because the store chooses the values by the outer positions
    // now in current_.
    values_ = loadValues();
    currentValue_.clear();
  }
  std::size_t from = 0;
  // With values a, b, c and b held, the walk goes on at c. Nothing held means starting at the
  // first value.
  if (!currentValue_.empty()) {
    const auto held = std::find(values_.begin(), values_.end(), currentValue_);
    if (held == values_.end()) throw std::runtime_error("Current value not in iteration interval?!?");
    from = static_cast<std::size_t>(held - values_.begin()) + 1;
  }
  for (std::size_t i = from; i < values_.size(); ++i) {
    currentValue_ = values_[i];
    if (advance(depth + 1, false)) return true;
  }
  return false;
}

std::vector<std::string> RepetitionIterator::loadValues() const {
  std::vector<std::string> values;
  // The fixed value takes precedence over the store. With neither, the iterated level has no value
  // and so the space has no combination.
  if (!space_->fixedValue_.empty()) {
    values.push_back(space_->fixedValue_);
  } else if (space_->store_ != nullptr) {
    values = space_->store_->getIndexValues(space_->valueContainers_, current_);
  }
  // "" marks a level not yet started: an empty value would be walked again
  // and again.
  std::erase(values, std::string());
  return values;
}

bool RepetitionIterator::existsPrefix(std::size_t level) const {
  if (space_->indexSet_ == nullptr) return true;
  RepetitionIndexSet::Path prefix(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(level) + 1);
  int wildcardLevel = space_->existenceLevel_;
  const int iterated = space_->iteratedLevel_;
  if (iterated >= 0) {
    // An iterated level overrides the existence level given to the constructor. The walk holds a
    // value there and no number, so its entry takes the semantic marker: iterated level 2 tested
    // at level 3 gives a prefix of four entries, the marker at index 2, and wildcard level 1.
    wildcardLevel = iterated - 1;
    if (static_cast<std::size_t>(iterated) < level + 1) prefix[static_cast<std::size_t>(iterated)] = INDEX_SEMANTIC;
  }
  return space_->indexSet_->containsWithWildcard(prefix, wildcardLevel);
}

std::unique_ptr<RepetitionSpace> createSpace(const std::vector<LayerSpec>& layerSpecs, const RepetitionFilter* filter,
                                             const IterationState& state) {
  auto [starts, ends] = layerSpecsToStartEnd(layerSpecs);
  auto space = std::make_unique<RepetitionSpace>(starts, std::move(ends), filter, &state);
  if (!state.isEmpty()) space->setFixedValue(state.getSemanticValue());
  return space;
}

std::unique_ptr<RepetitionSpace> createSpace(const RtInternalIdentifier& identifier, const IterationState& state) {
  const std::vector<int> full = identifier.getFullIndices();
  // Without a filter the walk does not read the outer state.
  return createSpace(resolveLayerSpecs(startEndIndicesToLayerSpecs(full, full), state.getIndices()), nullptr, state);
}

}  // namespace kelbonrules_54_0
