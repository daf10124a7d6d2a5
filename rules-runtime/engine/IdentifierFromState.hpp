// The identifier of a field or group in one combination of repetitions.
#pragma once

#include <string>

#include "rules-runtime/core/InternedName.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/core/SemanticIndexSpec.hpp"
#include "rules-runtime/engine/IterationState.hpp"

namespace kelbonrules_54_0 {

// The occurrence of name in state: the Usb is the state's first full index,
// the indices are the rest. The first INDEX_ITERATED among them becomes
// INDEX_SEMANTIC with a VALUE semantic index of the state's semantic value, unless semantic index
// is not NONE, which then wins. Throws std::invalid_argument when the state
// holds no index. The rule runner locates every hit this way.
RtInternalIdentifier identifierFromState(std::string name, const IterationState& state, std::string valueColumn,
                                         const SemanticIndexSpec& semanticIndex);

// The same with no value column and no semantic index.
RtInternalIdentifier identifierFromState(std::string name, const IterationState& state);

// The first form for a name given as its interned text: the identifier
// carries it without a copy.
RtInternalIdentifier identifierFromState(const InternedName& name, const IterationState& state, std::string valueColumn,
                                         const SemanticIndexSpec& semanticIndex);

}  // namespace kelbonrules_54_0
