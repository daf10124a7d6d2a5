// Free functions of the data store over identifiers and index vectors.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {

// The internal identifier of a delivered occurrence: the unique name of its
// path, its indices and Usb number. Throws the view's std::invalid_argument
// for a path the model lacks.
RtInternalIdentifier makeInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta);

// The Usb number followed by all indices but the last (the key of a field's
// greatest row). Throws std::invalid_argument for an identifier without
// index.
std::vector<int> usbAndParentIndices(const RtInternalIdentifier& identifier);

// The entries a..min(b, size)-1; empty when a is not below that bound.
std::vector<int> indexSlice(const std::vector<int>& indices, std::size_t a, std::size_t b);

// The Usb number followed by all indices.
std::vector<int> usbAndIndices(const RtInternalIdentifier& identifier);

// The last index. Throws std::invalid_argument for an identifier without
// index.
int lastIndex(const RtInternalIdentifier& identifier);

// The ','-separated decimal integers of text (each an optional sign and
// digits). A part that is none throws boost::bad_lexical_cast.
std::vector<int> parseIndexList(const std::string& text);

// Whether the identifier names a group (its name begins with '/').
bool startsWithSlash(const RtInternalIdentifier& identifier);

// Whether a and b have the same size, start lies inside them and they agree
// from start to the end.
bool sameIndicesFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t start);

}  // namespace kelbonrules_54_0
