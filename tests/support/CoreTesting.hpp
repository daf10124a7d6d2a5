// Printers and short builders for the identifier types, so that failed
// expectations show identifiers and tables stay readable.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/LayerSpec.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/core/SemanticIndexSpec.hpp"

namespace kelbonrules_54_0 {

// Turns identifiers, semantic indices and layers into readable text for failed expectations, and
// builds identifiers in one short call. The PrintTo overloads stand in the namespace of the
// printed types because GoogleTest finds them by argument-dependent lookup. The identifier
// printers share this list printer, which writes {1, 2} as (1, 2) and an empty list as ().
inline void printIndices(const std::vector<int>& indices, std::ostream* out) {
  *out << '(';
  for (std::size_t i = 0; i < indices.size(); ++i) *out << (i ? ", " : "") << indices[i];
  *out << ')';
}

// Declared ahead because the two printers call each other: a semantic index may refer to an
// identifier, which may carry a semantic index of its own.
void PrintTo(const RtInternalIdentifier& identifier, std::ostream* out);

inline void PrintTo(const SemanticIndexSpec& semanticIndex, std::ostream* out) {
  if (semanticIndex.isValue()) {
    *out << "VALUE '" << semanticIndex.getValue() << '\'';
  } else if (semanticIndex.isReference()) {
    *out << "REFERENCE ";
    // An index can count as a reference and still hold a null pointer, so this is checked before
    // the dereference below.
    if (semanticIndex.getReference() == nullptr) {
      *out << "null";
    } else {
      // Each reference leads one level deeper; the recursion ends at a value, at no index or at a
      // null reference.
      PrintTo(*semanticIndex.getReference(), out);
    }
  } else {
    *out << "NONE";
  }
}

inline void PrintTo(const RtInternalIdentifier& identifier, std::ostream* out) {
  *out << '\'' << identifier.getName() << "' usb " << identifier.getUsb() << ' ';
  printIndices(identifier.getIndices(), out);
  // Optional parts are printed only when present, so internal("A", {1, 2}, 3) shows as 'A' usb 3
  // (1, 2) with nothing after it.
  if (!identifier.getSemanticIndexSpec().isNone()) {
    *out << ' ';
    PrintTo(identifier.getSemanticIndexSpec(), out);
  }
  if (!identifier.getValueColumn().empty()) *out << " column '" << identifier.getValueColumn() << '\'';
}

inline void PrintTo(const RtExternalIdentifier& identifier, std::ostream* out) {
  *out << '\'' << identifier.getName() << "' usb " << identifier.getUsb() << ' ';
  printIndices(identifier.getIndices(), out);
}

// Found through the namespace of the optional's template argument, so it takes the place of
// GoogleTest's own output for optionals.
inline void PrintTo(const std::optional<RtInternalIdentifier>& identifier, std::ostream* out) {
  if (identifier) {
    PrintTo(*identifier, out);
  } else {
    *out << "no identifier";
  }
}

inline void PrintTo(const LayerSpec& layer, std::ostream* out) {
  *out << '(' << layer.getFirst() << ", " << layer.getLast() << ')';
}

// An internal identifier with no semantic index and no value column.
inline RtInternalIdentifier internal(std::string name, std::vector<int> indices, int usb = INDEX_NONE) {
  return RtInternalIdentifier(std::move(name), std::move(indices), usb);
}

// An internal identifier with a semantic index and a value column.
inline RtInternalIdentifier internal(std::string name, std::vector<int> indices, int usb,
                                     SemanticIndexSpec semanticIndex, std::string valueColumn = "") {
  // The constructor takes the value column before the semantic index; the builder swaps them so
  // that the column can be left out.
  return RtInternalIdentifier(std::move(name), std::move(indices), usb, std::move(valueColumn), semanticIndex);
}

inline RtExternalIdentifier external(std::string name, std::vector<int> indices, int usb = INDEX_NONE) {
  return RtExternalIdentifier(std::move(name), std::move(indices), usb);
}

inline SemanticIndexSpec valueIndex(std::string value) { return SemanticIndexSpec(std::move(value)); }

}  // namespace kelbonrules_54_0
