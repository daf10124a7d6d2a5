// The builder of the tree of allowed multi-code-point sequences.
#pragma once

#include <cstdint>
#include <vector>

#include "rules-runtime/core/LegalSequenceNode.hpp"

namespace kelbonrules_54_0 {

// A new root holding every sequence: each code point of a sequence is a node
// below the previous one, the node of its last code point terminal. Shared
// prefixes share nodes; a terminal flag once set stays set; an empty sequence
// adds nothing. The root is never terminal. Throws only std::bad_alloc.
LegalSequenceNode buildLegalSequenceTree(const std::vector<std::vector<std::uint32_t>>& sequences);

}  // namespace kelbonrules_54_0
