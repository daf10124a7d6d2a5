// A node of the tree of allowed multi-code-point sequences.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace kelbonrules_54_0 {

// Each path from the root to a node whose terminal flag is set spells one
// allowed sequence of code points. The root itself is never terminal. A node
// owns its children; once the model holds the tree it is only read, from any
// thread.
struct LegalSequenceNode {
  std::map<std::uint32_t, std::unique_ptr<LegalSequenceNode>> children;
  bool terminal = false;
};

}  // namespace kelbonrules_54_0
