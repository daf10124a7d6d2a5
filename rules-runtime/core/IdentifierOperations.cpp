#include "rules-runtime/core/IdentifierOperations.hpp"

#include <cstddef>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "rules-runtime/core/SpecialIndices.hpp"

namespace kelbonrules_54_0 {

namespace {

// One position of a filled from b: false when both are set and differ.
bool fillPosition(int& a, int b) {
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
  const std::string::size_type lastSlash = path.rfind('/');
  std::string prefix = lastSlash == std::string::npos ? path : path.substr(0, lastSlash);
  if (prefix.empty()) return std::nullopt;
  const std::vector<int>& indices = identifier.getIndices();
  if (indices.empty()) {
    throw std::invalid_argument("Der Bezeichner '" + identifier.getName() +
                                "' hat keinen Index, aus dem der umgebende Bezeichner gebildet werden kann.");
  }
  std::vector<int> parentIndices(indices.begin(), indices.size() == 1 ? indices.end() : indices.end() - 1);
  return RtInternalIdentifier(std::move(prefix), std::move(parentIndices), identifier.getUsb());
}

std::optional<RtInternalIdentifier> fillWildcards(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
  const std::vector<int>& other = b.getIndices();
  std::vector<int> indices = a.getIndices();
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
