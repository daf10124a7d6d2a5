#include "rules-runtime/core/IdentifierMatching.hpp"

#include <cstddef>
#include <vector>

#include "rules-runtime/core/SpecialIndices.hpp"

namespace kelbonrules_54_0 {

namespace {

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

}  // namespace kelbonrules_54_0
