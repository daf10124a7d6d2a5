// Printers of the engine's value types and short builders, so that failed
// expectations show states and selectors and tables stay readable.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "rules-runtime/core/LayerSpec.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/RepetitionSpace.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {

inline void PrintTo(const IterationState& state, std::ostream* out) {
  printIndices(state.getIndices(), out);
  if (!state.getSemanticValue().empty()) *out << " '" << state.getSemanticValue() << '\'';
  if (state.getOuter() != nullptr) *out << " with outer";
}

inline void PrintTo(const FieldSelector& selector, std::ostream* out) {
  *out << '\'' << selector.getName() << "' usb ";
  PrintTo(selector.getUsbRange(), out);
  for (const LayerSpec& range : selector.getIndexRanges()) {
    *out << ' ';
    PrintTo(range, out);
  }
  if (!selector.getValueColumn().empty()) *out << " column '" << selector.getValueColumn() << '\'';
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

// The selector of a text, as a field: the text form alone makes a group.
inline FieldSelector fieldSelector(const std::string& text) {
  const FieldSelector parsed = FieldSelector::parse(text);
  FieldSelector selector;
  FieldSelectorBuilder()
      .fromSelector(parsed)
      .setIsField(FieldSelectorBuilder::IS_FIELD)
      .setTemplate(*parsed.getTemplate())
      .build(selector);
  return selector;
}

}  // namespace kelbonrules_54_0
