/*
 * Keeps one hash set of index paths per path length, so a lookup picks the set by the path's size
 * and then probes once. Adding splits an occurrence into its prefixes and skips those shared with
 * the previous one. A wildcard query needs marker copies of the paths, which the first query of a
 * position creates and later ones merely look up.
 */
#include "rules-runtime/core/RepetitionIndexSet.hpp"

#include <limits>
#include <stdexcept>
#include <string>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/detail/Fnv1aHash.hpp"

namespace kelbonrules_54_0 {

std::size_t RepetitionIndexSet::PathHash::operator()(const Path& path) const noexcept {
  return static_cast<std::size_t>(detail::hashInt32Range(path.begin(), path.end()));
}

void RepetitionIndexSet::add(const RtInternalIdentifier& identifier) {
  add(identifier.getUsb(), identifier.getIndices());
}

void RepetitionIndexSet::add(int usb, std::span<const int> indices) {
  const std::size_t length = indices.size() + 1;
  if (prefixesByLength_.size() < length) prefixesByLength_.resize(length);
  // Reads the full vector without building it: for usb 7 and indices {2, 3}, entry(0) is 7 and
  // entry(2) is 3.
  const auto entry = [&](std::size_t k) { return k == 0 ? usb : indices[k - 1]; };
  // Occurrences mostly come in order: the prefixes they share with the
  // previous one are recorded already.
  std::size_t shared = 0;
  while (shared < length && shared < lastAdded_.size() && lastAdded_[shared] == entry(shared)) ++shared;
  // After {7, 1, 2}, adding {7, 1, 3} keeps {7, 1} and inserts only the three-entry path; an exact
  // repeat inserts nothing.
  lastAdded_.resize(shared);
  for (std::size_t k = shared; k < length; ++k) {
    lastAdded_.push_back(entry(k));
    prefixesByLength_[k].insert(lastAdded_);
  }
}

bool RepetitionIndexSet::contains(const Path& path) const {
  if (path.empty() || prefixesByLength_.size() < path.size()) return false;
  return prefixesByLength_[path.size() - 1].contains(path);
}

bool RepetitionIndexSet::containsWithWildcard(const Path& path, int level) {
  // No path is long enough to hold a position beyond INT_MAX.
  if (level < 0 || level == std::numeric_limits<int>::max()) return contains(path);
  const int position = level + 1;
  if (!preparedPositions_.contains(position)) {
    addWildcardVariants(position);
    // Noted only after the variants are complete: if building them throws, the next query prepares
    // the position again.
    preparedPositions_.insert(position);
  }
  const auto at = static_cast<std::size_t>(position);
  // At level 0 the path {7, 3} is looked up exactly, while {7, 3, 1} is looked up with the marker
  // in place of 3.
  if (path.size() <= at + 1) return contains(path);
  Path query = path;
  query[at] = INDEX_SEMANTIC;
  return contains(query);
}

void RepetitionIndexSet::addWildcardVariants(int position) {
  if (position < 0) {
    throw std::runtime_error("Die Position " + std::to_string(position) +
                             " eines Platzhalters im Indexpfad darf nicht negativ sein.");
  }
  const auto at = static_cast<std::size_t>(position);
  for (std::size_t k = at; k < prefixesByLength_.size(); ++k) {
    PathSet& paths = prefixesByLength_[k];
    // Collected before inserting, because an insert may rehash the set and invalidate the
    // iteration. Paths that differ only at this position collapse into one variant.
    std::vector<Path> variants;
    variants.reserve(paths.size());
    for (const Path& path : paths) {
      variants.push_back(path);
      variants.back()[at] = INDEX_SEMANTIC;
    }
    for (Path& variant : variants) paths.insert(std::move(variant));
  }
}

}  // namespace kelbonrules_54_0
