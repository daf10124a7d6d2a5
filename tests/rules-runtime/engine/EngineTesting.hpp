// Printers of the engine's value types and short builders, so that failed
// expectations show states and tables stay readable.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "tests/rules-runtime/core/CoreTesting.hpp"

namespace kelbonrules_54_0 {

inline void PrintTo(const IterationState& state, std::ostream* out) {
  printIndices(state.getIndices(), out);
  if (!state.getSemanticValue().empty()) *out << " '" << state.getSemanticValue() << '\'';
  if (state.getOuter() != nullptr) *out << " with outer";
}

// Every combination of the space, in walking order.
inline std::vector<IterationState> walk(const RepetitionSpace& space) {
  std::vector<IterationState> states;
  for (RepetitionIterator it = space.iterator(); it.hasNext();) states.push_back(it.next());
  return states;
}

// The full index vectors of states.
inline std::vector<std::vector<int>> indicesOf(const std::vector<IterationState>& states) {
  std::vector<std::vector<int>> indices;
  for (const IterationState& state : states) indices.push_back(state.getIndices());
  return indices;
}

inline IterationState stateOf(std::vector<int> indices, std::string semanticValue = "") {
  return IterationState(std::move(indices), std::move(semanticValue));
}

}  // namespace kelbonrules_54_0
