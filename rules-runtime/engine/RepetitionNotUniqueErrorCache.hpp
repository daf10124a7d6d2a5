// The outcome of comparing every repetition of a space with every other, kept
// for the uniqueness test of the rules.
#pragma once

#include <cstddef>
#include <map>
#include <unordered_set>
#include <vector>

namespace kelbonrules_54_0 {

// The index paths (full index vectors of an IterationState, Usb number first)
// whose rows were found equal to another row, each with the paths it collided
// with, itself included; and whether the comparison has been done. The rule
// that uses the uniqueness test owns one cache and passes it to every call:
// the first call fills it, later calls only ask it. It describes the rows of
// one run: clear it before it is used on other data. Not shared between
// threads; no lock. Nothing throws except std::bad_alloc.
class RepetitionNotUniqueErrorCache {
 public:
  using Path = std::vector<int>;
  struct PathHash {
    std::size_t operator()(const Path& path) const noexcept;
  };
  using PathSet = std::unordered_set<Path, PathHash>;

  RepetitionNotUniqueErrorCache() = default;
  virtual ~RepetitionNotUniqueErrorCache() = default;

  // Records that a and b collide: afterwards both are keys, and the set of
  // each holds both.
  void addPair(const Path& a, const Path& b);
  // Whether the path took part in any recorded collision.
  bool containsPath(const Path& path) const { return pairs_.contains(path); }
  // The paths the path collided with, itself included; null when none.
  const PathSet* collisionsOf(const Path& path) const;
  // Empty, and not filled.
  void clear();

  // Whether the comparison over the repetition space has been done.
  bool isFilled() const { return filled_; }
  void setFilled(bool filled) { filled_ = filled; }

 private:
  std::map<Path, PathSet> pairs_;
  bool filled_ = false;
};

}  // namespace kelbonrules_54_0
