/*
 * Files every collision under both of its paths, so that a lookup by either one finds the other.
 */
#include "rules-runtime/engine/RepetitionNotUniqueErrorCache.hpp"

#include <boost/container_hash/hash.hpp>

namespace kelbonrules_54_0 {

std::size_t RepetitionNotUniqueErrorCache::PathHash::operator()(const Path& path) const noexcept {
  return boost::hash_range(path.begin(), path.end());
}

void RepetitionNotUniqueErrorCache::addPair(const Path& a, const Path& b) {
  for (const Path* key : {&a, &b}) {
    // Collisions are not joined: after (A, B) and (B, C), B has {A, B, C} but A only {A, B}.
    PathSet& collisions = pairs_[*key];
    collisions.insert(a);
    collisions.insert(b);
  }
}

const RepetitionNotUniqueErrorCache::PathSet* RepetitionNotUniqueErrorCache::collisionsOf(const Path& path) const {
  const auto found = pairs_.find(path);
  return found == pairs_.end() ? nullptr : &found->second;
}

void RepetitionNotUniqueErrorCache::clear() {
  pairs_.clear();
  filled_ = false;
}

}  // namespace kelbonrules_54_0
