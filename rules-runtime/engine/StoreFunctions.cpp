/*
 * Derives index keys from identifiers, cuts and compares index vectors and parses index lists. The
 * functions share no state and can be called in any order; the vectors they return are new ones,
 * independent of the arguments.
 */
#include "rules-runtime/engine/StoreFunctions.hpp"

#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules-runtime/values/StringHelpers.hpp"

namespace kelbonrules_54_0 {

namespace {

// Guards usbAndParentIndices and lastIndex, whose end() - 1 and back() are undefined on an empty
// vector.
const std::vector<int>& requireIndex(const RtInternalIdentifier& identifier) {
  if (identifier.getIndices().empty()) {
    throw std::invalid_argument("Der Bezeichner '" + identifier.getName() + "' hat keinen Index.");
  }
  return identifier.getIndices();
}

}  // namespace

RtInternalIdentifier makeInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta) {
  return RtInternalIdentifier(meta.getUniqueName(identifier.getName()), std::vector<int>(identifier.getIndices()),
                              identifier.getUsb());
}

std::vector<int> usbAndParentIndices(const RtInternalIdentifier& identifier) {
  const std::vector<int>& indices = requireIndex(identifier);
  std::vector<int> key;
  key.reserve(indices.size());
  key.push_back(identifier.getUsb());
  // Usb 2 with indices {1, 4, 7} gives {2, 1, 4}; a single index leaves just the Usb number.
  key.insert(key.end(), indices.begin(), indices.end() - 1);
  return key;
}

std::vector<int> indexSlice(const std::vector<int>& indices, std::size_t a, std::size_t b) {
  // Clamped, so {5, 6, 7} with a = 1 and b = 9 gives {6, 7}.
  const std::size_t end = std::min(b, indices.size());
  if (a >= end) return {};
  return std::vector<int>(indices.begin() + static_cast<std::ptrdiff_t>(a),
                          indices.begin() + static_cast<std::ptrdiff_t>(end));
}

std::vector<int> usbAndIndices(const RtInternalIdentifier& identifier) { return identifier.getFullIndices(); }

int lastIndex(const RtInternalIdentifier& identifier) { return requireIndex(identifier).back(); }

std::vector<int> parseIndexList(const std::string& text) {
  std::vector<std::string> parts;
  split(text, ',', parts);
  std::vector<int> indices;
  indices.reserve(parts.size());
  // lexical_cast must consume the whole part, so a blank inside it or a number beyond int throws
  // too.
  for (const std::string& part : parts) indices.push_back(boost::lexical_cast<int>(part));
  return indices;
}

bool startsWithSlash(const RtInternalIdentifier& identifier) { return startsWith(identifier.getName(), "/"); }

bool sameIndicesFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t start) {
  // Equal sizes come first because std::equal reads b as far as a reaches. Two empty vectors give
  // false even for start 0.
  return a.size() == b.size() && start < a.size() &&
         std::equal(a.begin() + static_cast<std::ptrdiff_t>(start), a.end(),
                    b.begin() + static_cast<std::ptrdiff_t>(start));
}

}  // namespace kelbonrules_54_0
