/*
 * Derives new identifiers from existing ones without changing the inputs. parentIdentifier leaves
 * the parent rule to parentParts, which returns views, and copies those into an identifier that
 * owns its data. A bad position or a missing index throws, whereas a missing parent or conflicting
 * values give an empty optional.
 */
#include "rules-runtime/core/IdentifierOperations.hpp"

#include <cstddef>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"

namespace kelbonrules_54_0 {

namespace {

// One position of a filled from b: false when both are set and differ.
bool fillPosition(int& a, int b) {
  // A wildcard in b leaves a as it is, so a position that is INDEX_ANY in both stays open in the
  // result.
  if (b == INDEX_ANY || b == a) return true;
  if (a != INDEX_ANY) return false;
  a = b;
  return true;
}

}  // namespace

RtInternalIdentifier withIndexReplaced(const RtInternalIdentifier& source, int position, int value) {
  std::vector<int> indices = source.getIndices();
  if (position < 0 || static_cast<std::size_t>(position) >= indices.size()) {
    std::ostringstream message;
    // The classic locale keeps a global locale from adding digit grouping to the numbers in the
    // message.
    message.imbue(std::locale::classic());
    message << "Die Indexposition " << position << " liegt ausserhalb der " << indices.size()
            << " Indizes des Bezeichners '" << source.getName() << "'.";
    throw std::runtime_error(message.str());
  }
  indices[static_cast<std::size_t>(position)] = value;
  return RtInternalIdentifier(std::string(source.getName()), std::move(indices), source.getUsb(),
                              std::string(source.getValueColumn()), SemanticIndexSpec());
}

std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier, const std::string& path) {
  const std::optional<IdentifierParts> parent = parentParts(identifier.parts(), path);
  if (!parent) return std::nullopt;
  return RtInternalIdentifier(std::string(parent->name),
                              std::vector<int>(parent->indices.begin(), parent->indices.end()), parent->usb);
}

std::optional<IdentifierParts> parentParts(const IdentifierParts& identifier, std::string_view path) {
  const std::string_view::size_type lastSlash = path.rfind('/');
  // "/A/B" gives "/A" and "/A" gives an empty prefix; a path without a slash stays whole. The
  // empty case returns before the index test, so a top-level group without indices does not throw.
  const std::string_view prefix = lastSlash == std::string_view::npos ? path : path.substr(0, lastSlash);
  if (prefix.empty()) return std::nullopt;
  const std::span<const int> indices = identifier.indices;
  if (indices.empty()) {
    throw std::invalid_argument("Der Bezeichner '" + std::string(identifier.name) +
                                "' hat keinen Index, aus dem der umgebende Bezeichner gebildet werden kann.");
  }
  // Indices {2, 5, 3} become {2, 5}, while {4} stays {4}. The result is valid only while the path
  // and the index storage live.
  return IdentifierParts{prefix, indices.first(indices.size() == 1 ? 1 : indices.size() - 1), identifier.usb};
}

std::optional<RtInternalIdentifier> fillWildcards(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
  const std::vector<int>& other = b.getIndices();
  std::vector<int> indices = a.getIndices();
  // Names are not compared, and extra levels of b are ignored: {INDEX_ANY, 2} filled from {3, 2,
  // 7} gives {3, 2}, but from {3, 4} nothing.
  if (other.size() < indices.size()) return std::nullopt;
  int usb = a.getUsb();
  if (!fillPosition(usb, b.getUsb())) return std::nullopt;
  for (std::size_t level = 0; level < indices.size(); ++level) {
    if (!fillPosition(indices[level], other[level])) return std::nullopt;
  }
  return RtInternalIdentifier(std::string(a.getName()), std::move(indices), usb, std::string(a.getValueColumn()),
                              a.getSemanticIndexSpec());
}

}  // namespace kelbonrules_54_0
