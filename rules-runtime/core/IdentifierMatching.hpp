// Whether an occurrence matches a pattern occurrence whose INDEX_ANY
// positions stand for any repetition.
#pragma once

#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {

// True when the names are equal, the index counts are equal, the pattern's
// Usb is INDEX_ANY or the identifier's, and every pattern index is INDEX_ANY
// or the identifier's index at that level. Two empty index vectors match.
bool matchesIgnoringZeros(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier);

}  // namespace kelbonrules_54_0
