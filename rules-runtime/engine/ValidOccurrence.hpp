// Whether the formal check left a field occurrence usable for the rules.
#pragma once

#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"

namespace kelbonrules_54_0 {

// True unless the occurrence was rejected (or, withAncestors, holds a
// rejected occurrence). A semantically addressed occurrence is resolved
// first, and is also not valid when its referenced occurrence or the index
// field that keys it was rejected, or when no repetition carries its value
// while a value of that index field was rejected. Throws the store's
// std::runtime_error for a semantic index other than NONE without an INDEX_SEMANTIC level.
bool isValidOccurrence(const RtInternalIdentifier& identifier, const RuntimeDataStore& store, bool withAncestors);

}  // namespace kelbonrules_54_0
