// Positions of elements among the same-named children of their parent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vimo::util::xml {

// One counter per (open element, child name) that has occurred, kept per name
// so that counting takes no look-up by text and, once the document's names
// and depth have been seen, no allocation.
class SiblingCounters {
 public:
  // Counts an element with the name id as a child of the open element whose
  // key is `parent` (unique per element; 0 for the document level) and
  // returns its position, from 1.
  std::int64_t count(std::uint32_t name, std::uint64_t parent);
  // The counted element opens: its children are counted from 0.
  void open();
  // The innermost open element closes: its children's counters go.
  void close();

 private:
  // Per name id: (parent key, count) of the open elements that have children
  // of that name, innermost last.
  std::vector<std::vector<std::pair<std::uint64_t, std::int64_t>>> byName_;
  // Per level (document level 0): the name ids counted below that level.
  std::vector<std::vector<std::uint32_t>> counted_{1};
  std::size_t depth_ = 0;
};

}  // namespace vimo::util::xml
