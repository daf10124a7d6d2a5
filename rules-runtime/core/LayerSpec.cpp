/*
 * Converts index ranges to and from parallel start and end vectors, and fills placeholders from an
 * iteration state. Position i of the input always yields position i of the result, so length and
 * order are kept.
 */
#include "rules-runtime/core/LayerSpec.hpp"

#include <cstddef>
#include <stdexcept>
#include <tuple>

#include "rules-runtime/core/IndexMarkers.hpp"

namespace kelbonrules_54_0 {

bool LayerSpec::operator<(const LayerSpec& other) const {
  return std::tie(first_, last_) < std::tie(other.first_, other.last_);
}

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts, const std::vector<int>& ends) {
  // Must come before the loop, which is bounded by starts alone and would read past a shorter
  // ends.
  if (starts.size() != ends.size()) {
    throw std::invalid_argument(
        "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with different "
        "sizes!");
  }
  std::vector<LayerSpec> specs;
  specs.reserve(starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) specs.emplace_back(starts[i], ends[i]);
  return specs;
}

std::pair<std::vector<int>, std::vector<int>> layerSpecsToStartEnd(const std::vector<LayerSpec>& specs) {
  std::pair<std::vector<int>, std::vector<int>> startEnd;
  startEnd.first.reserve(specs.size());
  startEnd.second.reserve(specs.size());
  for (const LayerSpec& layer : specs) {
    startEnd.first.push_back(layer.getFirst());
    startEnd.second.push_back(layer.getLast());
  }
  return startEnd;
}

std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& specs, const std::vector<int>& stateIndices) {
  std::vector<LayerSpec> resolved;
  resolved.reserve(specs.size());
  for (std::size_t i = 0; i < specs.size(); ++i) {
    // Only the first value marks a placeholder; its last value is then dropped. With state {3},
    // the specs (-1,-1),(2,5) become (3,3),(2,5).
    if (specs[i].getFirst() != INDEX_FROM_STATE) {
      resolved.push_back(specs[i]);
      continue;
    }
    // Checked only at placeholders, so a state shorter than specs is accepted as long as the
    // positions beyond it hold fixed ranges.
    if (i >= stateIndices.size()) {
      throw std::invalid_argument(
          "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    resolved.emplace_back(stateIndices[i], stateIndices[i]);
  }
  return resolved;
}

}  // namespace kelbonrules_54_0
