/*
 * Turns one combination of repetitions into the identifier of the occurrence at that place. All
 * overloads end in one shared helper that splits the state's index vector and settles the semantic
 * index; it is handed a small callback that only builds the identifier, so a plain string and an
 * interned name follow the same rules. The helper calls the callback once, which is why name and
 * value column may be moved inside it.
 */
#include "rules-runtime/engine/IdentifierFromState.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/values/FieldPaths.hpp"

namespace kelbonrules_54_0 {

namespace {

// The identifier of the name, made by make from the indices, the Usb and the
// semantic index the state gives.
template <typename Make>
RtInternalIdentifier fromState(const IterationState& state, const SemanticIndexSpec& semanticIndex, Make&& make) {
  const std::vector<int>& full = state.getIndices();
  std::vector<int> indices;
  copyRange(full, 1, full.size(), indices);
  SemanticIndexSpec stateIndex;
  const auto iterated = std::find(indices.begin(), indices.end(), INDEX_ITERATED);
  // Only the first iterated level is replaced, and this happens even when the caller's semantic
  // index wins below. With {2, 1, INDEX_ITERATED, 3} the Usb is 2 and the indices become {1,
  // INDEX_SEMANTIC, 3}.
  if (iterated != indices.end()) {
    *iterated = INDEX_SEMANTIC;
    stateIndex = SemanticIndexSpec(std::string(state.getSemanticValue()));
  }
  return make(std::move(indices), full.front(), semanticIndex.isNone() ? stateIndex : semanticIndex);
}

}  // namespace

RtInternalIdentifier identifierFromState(std::string name, const IterationState& state, std::string valueColumn,
                                         const SemanticIndexSpec& semanticIndex) {
  return fromState(state, semanticIndex, [&](std::vector<int>&& indices, int usb, const SemanticIndexSpec& semantic) {
    return RtInternalIdentifier(std::move(name), std::move(indices), usb, std::move(valueColumn), semantic);
  });
}

RtInternalIdentifier identifierFromState(const InternedName& name, const IterationState& state, std::string valueColumn,
                                         const SemanticIndexSpec& semanticIndex) {
  return fromState(state, semanticIndex, [&](std::vector<int>&& indices, int usb, const SemanticIndexSpec& semantic) {
    return RtInternalIdentifier(name, std::move(indices), usb, std::move(valueColumn), semantic);
  });
}

RtInternalIdentifier identifierFromState(std::string name, const IterationState& state) {
  return identifierFromState(std::move(name), state, std::string(), SemanticIndexSpec());
}

}  // namespace kelbonrules_54_0
