/*
 * Exchanges two states member by member; the outer link is swapped as a pointer, without touching
 * its state.
 */
#include "rules-runtime/engine/IterationState.hpp"

#include <utility>

namespace kelbonrules_54_0 {

void IterationState::swap(IterationState& other) noexcept {
  indices_.swap(other.indices_);
  semanticValue_.swap(other.semanticValue_);
  std::swap(outer_, other.outer_);
}

}  // namespace kelbonrules_54_0
