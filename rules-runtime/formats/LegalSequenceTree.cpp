/*
 * Merges code-point sequences into a prefix tree by walking down from the root for each one and
 * adding the nodes that are missing.
 */
#include "rules-runtime/formats/LegalSequenceTree.hpp"

#include <memory>

namespace kelbonrules_54_0 {

LegalSequenceNode buildLegalSequenceTree(const std::vector<std::vector<std::uint32_t>>& sequences) {
  LegalSequenceNode root;
  for (const auto& sequence : sequences) {
    LegalSequenceNode* node = &root;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
      auto& child = node->children[sequence[i]];
      if (!child) child = std::make_unique<LegalSequenceNode>();
      // {65} and {65, 66} share the node of 65, and both nodes end up terminal in either order of
      // insertion.
      if (i + 1 == sequence.size()) child->terminal = true;
      node = child.get();
    }
  }
  return root;
}

}  // namespace kelbonrules_54_0
