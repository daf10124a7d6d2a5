// A test that a repetition space applies to each complete combination.
#pragma once

namespace kelbonrules_54_0 {

class IterationState;

// Decides whether a combination of a repetition space is walked. Selectors
// carry one by pointer (not owned); the runtime defines no implementation.
class RepetitionFilter {
 public:
  virtual ~RepetitionFilter() = default;

  // True keeps the combination. The state lives only for the call; its outer
  // state is the state the space was built in.
  virtual bool keep(const IterationState& combination) const = 0;
};

}  // namespace kelbonrules_54_0
