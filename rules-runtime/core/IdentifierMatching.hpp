// Whether an occurrence matches a pattern occurrence whose INDEX_ANY
// positions stand for any repetition.
#pragma once

#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {

class IMetaDataValidierung;

// True when the names are equal, the index counts are equal, the pattern's
// Usb is INDEX_ANY or the identifier's, and every pattern index is INDEX_ANY
// or the identifier's index at that level. Two empty index vectors match.
bool matchesIgnoringZeros(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier);

// As matchesIgnoringZeros, but a pattern index 1 also matches an identifier
// index INDEX_ANY at a level whose "MaxIndices" entry of the field is 1 (a
// level with a single row); a level beyond the field's "MaxIndices" has no
// single row. The view is asked only for such a level; its
// std::invalid_argument for a name that is no field passes through.
bool matchesWithSingleRows(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier,
                           const IMetaDataValidierung& view);

}  // namespace kelbonrules_54_0
