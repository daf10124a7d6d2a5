// The set of repetition combinations a rule or a selection walks, and the
// iterator that walks it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules-runtime/core/LayerSpec.hpp"
#include "rules-runtime/core/RepetitionIndexSet.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionFilter.hpp"

namespace kelbonrules_54_0 {

class RepetitionIterator;
class RuntimeDataStore;

// One range of indices per position of the full index vector (the Usb
// position first, then one per path level), walked with the last position
// fastest. A position whose start is INDEX_ITERATED (the first such one) is
// iterated over index-field values instead of numbers: the fixed value when
// one is set, else the values the data store holds for the value containers.
// An attached index set skips combinations that hold no data; a filter may
// drop complete combinations.
//
// Pointers (store, index set, filter, outer state) are borrowed and must
// outlive every iterator on the space. A space is narrowed before an
// iterator is taken and not changed while one is in use. Position arguments
// outside the space throw std::runtime_error.
class RepetitionSpace {
 public:
  // Each constructor throws std::invalid_argument when starts and ends differ
  // in length or hold no position.
  RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends);
  RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends, RepetitionIndexSet* indexSet,
                  int existenceLevel);
  RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends, RepetitionIndexSet* indexSet,
                  std::vector<std::string> valueContainers, const RuntimeDataStore* store);
  RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends, const RepetitionFilter* filter,
                  const IterationState* outerState);
  RepetitionSpace(const std::vector<int>& starts, std::vector<int>&& ends, std::vector<std::string> valueContainers,
                  const RuntimeDataStore* store);
  // Copies every field; the pointers stay shared.
  RepetitionSpace(const RepetitionSpace&) = default;
  RepetitionSpace& operator=(const RepetitionSpace&) = default;

  // A new iterator, standing on the first combination if there is one.
  RepetitionIterator iterator() const;
  // The first combination; for a space without any, its starts (an iterated
  // position set to 1) with no semantic value. The state a rule reports an
  // evaluation failure in.
  IterationState firstState() const;

  int getLevelCount() const { return static_cast<int>(starts_.size()); }
  // The product of the widths (end - start + 1) of all positions, widths of 0
  // or less multiplied in as they are; in 64 bits, saturated at the limits.
  std::int64_t getVolume() const;
  // Whether the positions of positive width hold more than 100 combinations.
  bool isLarge() const;
  // Attaches indexSet for existence tests when the space isLarge; returns
  // isLarge.
  bool attachIndexSetIfLarge(RepetitionIndexSet& indexSet);
  bool hasIteratedLevel() const { return iteratedLevel_ >= 0; }
  int getIteratedLevel() const { return iteratedLevel_; }

  // Lowers the end of a position to max, but not below its start. False (and
  // no change) for a single-value position or a max not below the end.
  bool restrictEnd(int position, int max);
  // Pins a position to value. 0 changes nothing (true); a value outside the
  // position's range fails (false).
  bool narrowToIndex(int position, int value);
  // narrowToIndex(i + 1, indices[i]) for each i in order; false at the first
  // failure.
  bool narrowToIndices(const std::vector<int>& indices);
  void setStart(int position, int value);
  void setEnd(int position, int value);
  // The only value of the iterated level; "" lets the store supply them.
  void setFixedValue(std::string value) { fixedValue_ = std::move(value); }
  // The state handed to the filter as the outer state.
  void setOuterState(const IterationState* outerState) { outerState_ = outerState; }

  const std::vector<int>& getStarts() const { return starts_; }
  const std::vector<int>& getEnds() const { return ends_; }
  int getFirstStart() const { return starts_.front(); }
  int getFirstEnd() const { return ends_.front(); }
  int getExistenceLevel() const { return existenceLevel_; }
  const IterationState* getOuterState() const { return outerState_; }

 private:
  friend class RepetitionIterator;

  std::size_t position(int position) const;

  std::vector<int> starts_;
  std::vector<int> ends_;
  int existenceLevel_ = -1;
  int iteratedLevel_ = -1;
  std::vector<std::string> valueContainers_;
  const RuntimeDataStore* store_ = nullptr;
  RepetitionIndexSet* indexSet_ = nullptr;
  std::string fixedValue_;
  const RepetitionFilter* filter_ = nullptr;
  const IterationState* outerState_ = nullptr;
};

// Walks the combinations of a space, holding the next one ahead. Copies
// point to the same space; setSpace re-points one to a copy of its space.
class RepetitionIterator {
 public:
  // Stands on the first combination of space, if there is one.
  explicit RepetitionIterator(const RepetitionSpace& space);

  bool hasNext() const { return hasNext_; }
  // The held combination (no outer state), then moves on. Throws
  // std::runtime_error "NoSuchElement" when none is held, and "Current value
  // not in iteration interval?!?" when the held value of the iterated level
  // is no longer among its values. The data store's failures while loading
  // values pass through.
  IterationState next();
  // Points the iterator to another space of the same shape (a copy of its
  // own), keeping its position.
  void setSpace(const RepetitionSpace& space) { space_ = &space; }

 private:
  bool advance(std::size_t depth, bool step);
  bool advanceLevel(std::size_t depth, bool step);
  bool advanceIteratedLevel(std::size_t depth, bool step);
  std::vector<std::string> loadValues() const;
  bool existsPrefix(std::size_t level) const;

  const RepetitionSpace* space_;
  bool hasNext_ = false;
  std::vector<std::string> values_;
  std::vector<int> current_;
  std::string currentValue_;
};

// A new space over the first and last values of layerSpecs, with the filter
// and state as its outer state; the state's semantic value becomes the fixed
// value of the iterated level unless the state isEmpty. state must outlive
// the space while a filter may run. Throws as the space's constructors.
std::unique_ptr<RepetitionSpace> createSpace(const std::vector<LayerSpec>& layerSpecs, const RepetitionFilter* filter,
                                             const IterationState& state);

// The space of exactly one occurrence: each entry v of the identifier's full
// index vector becomes (v, v), INDEX_FROM_STATE entries taken from state.
// Throws std::invalid_argument when state lacks such a position.
std::unique_ptr<RepetitionSpace> createSpace(const RtInternalIdentifier& identifier, const IterationState& state);

}  // namespace kelbonrules_54_0
