/*
 * Asks the store in turn about the referenced occurrence, the index field that keys this one, and
 * the occurrence itself once resolved; the first rejection decides. Without a semantic index a
 * single lookup is enough.
 */
#include "rules-runtime/engine/ValidOccurrence.hpp"

#include <algorithm>

#include "rules-runtime/core/IndexMarkers.hpp"

namespace kelbonrules_54_0 {

bool isValidOccurrence(const RtInternalIdentifier& identifier, const RuntimeDataStore& store, bool withAncestors) {
  const SemanticIndexSpec& semanticIndex = identifier.getSemanticIndexSpec();
  if (semanticIndex.isNone()) return !store.isInvalid(identifier, withAncestors);
  if (semanticIndex.isReference() && semanticIndex.getReference() != nullptr &&
      store.isInvalid(*semanticIndex.getReference(), withAncestors)) {
    return false;
  }
  const RtInternalIdentifier keyField = store.resolveIdentifier(store.getIndexFieldIdentifier(identifier));
  if (store.isInvalid(keyField, withAncestors)) return false;
  const RtInternalIdentifier resolved = store.resolveIdentifier(identifier);
  const std::vector<int>& indices = resolved.getIndices();
  // A remaining INDEX_UNRESOLVED means no repetition matched; a rejected index field value may
  // have been the one sought, so absence proves nothing.
  if (std::find(indices.begin(), indices.end(), INDEX_UNRESOLVED) != indices.end() &&
      store.isInvalidIndexField(keyField)) {
    return false;
  }
  return !store.isInvalid(resolved, withAncestors);
}

}  // namespace kelbonrules_54_0
