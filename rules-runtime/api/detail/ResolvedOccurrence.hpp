// The occurrence a selector names in a state, for one use by the controller.
#pragma once

#include <optional>

#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/engine/FieldSelector.hpp"
#include "rules-runtime/engine/IterationState.hpp"

namespace kelbonrules_54_0::detail {

// A selector that names the same occurrence in every state hands out the
// identifier it made with itself; another plain selector resolves into the
// controller's one reused identifier (no name copy, no index vector from the
// heap) while no other use holds it; any other selector, or a nested use,
// resolves into an identifier of its own. Throws what the selector's resolve
// throws.
class ResolvedOccurrence {
 public:
  ResolvedOccurrence(const FieldSelector& selector, const IterationState& state, RtInternalIdentifier& reused,
                     bool& held) {
    if (const RtInternalIdentifier* fixed = selector.fixedOccurrence()) {
      occurrence_ = fixed;
    } else if (!held && selector.resolvesPlain() && selector.resolveInto(state, reused)) {
      held = true;
      held_ = &held;
      occurrence_ = &reused;
    } else {
      occurrence_ = &own_.emplace(selector.resolve(state));
    }
  }
  ResolvedOccurrence(const ResolvedOccurrence&) = delete;
  ResolvedOccurrence& operator=(const ResolvedOccurrence&) = delete;
  ~ResolvedOccurrence() {
    if (held_ != nullptr) *held_ = false;
  }

  const RtInternalIdentifier& get() const { return *occurrence_; }

 private:
  std::optional<RtInternalIdentifier> own_;
  const RtInternalIdentifier* occurrence_ = nullptr;
  bool* held_ = nullptr;
};

}  // namespace kelbonrules_54_0::detail
