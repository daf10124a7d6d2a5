// The prefixes of the full index vectors of all stored occurrences, so that
// an iteration can skip index combinations that hold no data.
#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <unordered_set>
#include <vector>

#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {

// For every occurrence added, every prefix of its full index vector: the Usb
// alone, the Usb and the first index, ... up to the whole vector. A query
// may treat one level as any repetition (a wildcard query).
//
// A wildcard query of a level prepares that level once, over the paths
// present at that moment: add every occurrence before the first wildcard
// query. Even queries change the set; it belongs to one validation run and
// one thread.
class RepetitionIndexSet {
 public:
  // A path: the Usb followed by some leading indices of an occurrence.
  using Path = std::vector<int>;

  RepetitionIndexSet() = default;

  // Records the n + 1 prefixes of the identifier's full index vector.
  void add(const RtInternalIdentifier& identifier);
  // The same for the full index vector of usb followed by indices.
  void add(int usb, std::span<const int> indices);
  // Whether exactly this path was recorded; false for an empty path.
  bool contains(const Path& path) const;
  // Whether the path was recorded when its entry at position level + 1 may
  // be any repetition; the path's last entry is never treated so. A negative
  // level asks contains(path).
  bool containsWithWildcard(const Path& path, int level);
  // Adds, for every recorded path with more than position entries, its copy
  // with INDEX_SEMANTIC at position. Throws std::runtime_error for a
  // negative position.
  void addWildcardVariants(int position);

 private:
  struct PathHash {
    std::size_t operator()(const Path& path) const noexcept;
  };
  using PathSet = std::unordered_set<Path, PathHash>;

  // Position k holds the paths of k + 1 entries.
  std::vector<PathSet> prefixesByLength_;
  std::set<int> preparedPositions_;
  // The full index vector of the occurrence added last: its prefixes are all
  // recorded.
  Path lastAdded_;
};

}  // namespace kelbonrules_54_0
