// Identifiers derived from identifiers: a resolved level, the enclosing
// occurrence, wildcards filled from another occurrence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {

// A copy of source whose index at position (0-based, into getIndices) is
// value and whose semantic index is NONE; the data store resolves an
// INDEX_SEMANTIC level this way. Throws std::runtime_error when position is
// not an index position of source.
RtInternalIdentifier withIndexReplaced(const RtInternalIdentifier& source, int position, int value);

// The occurrence of the container that encloses identifier, whose field or
// group has the '/'-path path: that path without its last segment, all
// indices but the last (the first one stays when there is only one), the
// same Usb, no value column and no semantic index. Empty when the path before its
// last '/' is empty (a top-level group). Throws std::invalid_argument when a
// parent exists and identifier has no index.
std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier, const std::string& path);
// The parts of parentIdentifier of an identifier with these parts, in place:
// they view path and the identifier's indices. Empty and throwing as
// parentIdentifier.
std::optional<IdentifierParts> parentParts(const IdentifierParts& identifier, std::string_view path);

// a with its INDEX_ANY positions (Usb and indices) taken from b, keeping a's
// name, value column and semantic index. Empty when b has fewer indices than a or when
// a position is set in both to different values.
std::optional<RtInternalIdentifier> fillWildcards(const RtInternalIdentifier& a, const RtInternalIdentifier& b);

}  // namespace kelbonrules_54_0
