/*
 * Compares a pattern occurrence with an actual one, giving up at the first mismatch. Both public
 * tests pass through one shared gate on name, index count and Usb, then walk the index levels in
 * step; they differ in how they judge a level whose indices are unequal.
 */
#include "rules-runtime/core/IdentifierMatching.hpp"

#include <cstddef>
#include <vector>

#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"

namespace kelbonrules_54_0 {

namespace {

// The size comparison protects the callers' loops, which subscript both vectors up to the
// pattern's size. INDEX_ANY is a wildcard on the pattern side alone: it does not excuse an
// identifier's Usb from a pattern that sets one.
bool sameFieldAndUsb(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
  return pattern.getName() == identifier.getName() && pattern.getIndices().size() == identifier.getIndices().size() &&
         (pattern.getUsb() == INDEX_ANY || pattern.getUsb() == identifier.getUsb());
}

}  // namespace

bool matchesIgnoringZeros(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
  if (!sameFieldAndUsb(pattern, identifier)) return false;
  const std::vector<int>& wanted = pattern.getIndices();
  const std::vector<int>& actual = identifier.getIndices();
  for (std::size_t level = 0; level < wanted.size(); ++level) {
    if (wanted[level] != INDEX_ANY && wanted[level] != actual[level]) return false;
  }
  return true;
}

bool matchesWithSingleRows(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier,
                           const IMetaDataValidierung& view) {
  if (!sameFieldAndUsb(pattern, identifier)) return false;
  const std::vector<int>& wanted = pattern.getIndices();
  const std::vector<int>& actual = identifier.getIndices();
  // Asked only when needed: most matches never look at the model.
  const std::vector<long>* maxIndices = nullptr;
  for (std::size_t level = 0; level < wanted.size(); ++level) {
    const int p = wanted[level];
    const int q = actual[level];
    if (p == INDEX_ANY || p == q) continue;
    if (p != FIRST_REPETITION || q != INDEX_ANY) return false;
    if (maxIndices == nullptr) maxIndices = &view.getMaxIndices(view.getMetaFeld(identifier.getName()));
    // With "MaxIndices" {1, 99}, pattern {1, 3} matches {INDEX_ANY, 3}; with {5, 99} it fails at
    // level 0.
    if (level >= maxIndices->size() || (*maxIndices)[level] != 1) return false;
  }
  return true;
}

}  // namespace kelbonrules_54_0
