// The range of indices at one position of a full index vector, and the
// conversions between ranges, start/end vectors and an iteration state.
#pragma once

#include <utility>
#include <vector>

namespace kelbonrules_54_0 {

// The indices first..last at one position (the Usb position or one path
// level). For a single value and for the special index values (see
// IndexMarkers.hpp) first and last are equal.
class LayerSpec {
 public:
  LayerSpec(int first, int last) : first_(first), last_(last) {}

  int getFirst() const { return first_; }
  int getLast() const { return last_; }

  // Smaller first, then smaller last.
  bool operator<(const LayerSpec& other) const;
  bool operator==(const LayerSpec& other) const = default;

 private:
  int first_;
  int last_;
};

// One layer range (starts[i], ends[i]) per position. Throws std::invalid_argument
// when the two vectors differ in length.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts, const std::vector<int>& ends);

// The first values and the last values of specs, in order.
std::pair<std::vector<int>, std::vector<int>> layerSpecsToStartEnd(const std::vector<LayerSpec>& specs);

// specs with every INDEX_FROM_STATE first value replaced by the single
// value stateIndices holds at that position; other specs unchanged. Throws
// std::invalid_argument when stateIndices has no entry at such a position.
std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& specs, const std::vector<int>& stateIndices);

}  // namespace kelbonrules_54_0
