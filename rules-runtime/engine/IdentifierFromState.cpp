#include "rules-runtime/engine/IdentifierFromState.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/values/FieldPaths.hpp"

namespace kelbonrules_54_0 {

RtInternalIdentifier identifierFromState(std::string name, const IterationState& state, std::string valueColumn,
                                         const SemanticIndexSpec& semanticIndex) {
  const std::vector<int>& full = state.getIndices();
  std::vector<int> indices;
  copyRange(full, 1, full.size(), indices);
  SemanticIndexSpec stateSpec;
  const auto iterated = std::find(indices.begin(), indices.end(), INDEX_ITERATED);
  if (iterated != indices.end()) {
    *iterated = INDEX_SEMANTIC;
    stateSpec = SemanticIndexSpec(std::string(state.getSemanticValue()));
  }
  return RtInternalIdentifier(std::move(name), std::move(indices), full.front(), std::move(valueColumn),
                              semanticIndex.isNone() ? stateSpec : semanticIndex);
}

RtInternalIdentifier identifierFromState(std::string name, const IterationState& state) {
  return identifierFromState(std::move(name), state, std::string(), SemanticIndexSpec());
}

}  // namespace kelbonrules_54_0
