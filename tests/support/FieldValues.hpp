// Payload blocks for tests and benchmarks, written as lists of field values
// instead of documents.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"

namespace kelbonrules_54_0::testing {

// One entry of a block: the element's path ("/Anmeldungssteuern/..."), its
// text, and its indices (one per path level, first level first; empty: 1 on
// every level) and Usb.
struct FieldValue {
  std::string path;
  std::string value;
  std::vector<int> indices = {};
  int usb = INDEX_NONE;
};

using FieldValues = std::vector<FieldValue>;

// The block's data: each value under the identifier of its path, indices and
// Usb (the first value of an occurrence stays).
inline DatenImpl datenOf(const FieldValues& values) {
  DatenImpl daten;
  for (const FieldValue& entry : values) {
    std::vector<int> indices = entry.indices;
    if (indices.empty()) {
      indices.assign(static_cast<std::size_t>(std::count(entry.path.begin(), entry.path.end(), '/')), 1);
    }
    const RtExternalIdentifier identifier(std::string(entry.path), std::move(indices), entry.usb);
    daten.addWert(&identifier, entry.value);
  }
  return daten;
}

// values with replacements: an entry of replacements takes the place of the
// entry of its path, or is appended when values has none.
inline FieldValues with(FieldValues values, const FieldValues& replacements) {
  for (const FieldValue& replacement : replacements) {
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const FieldValue& entry) { return entry.path == replacement.path; });
    if (found == values.end()) {
      values.push_back(replacement);
    } else {
      *found = replacement;
    }
  }
  return values;
}

// values without the entries of paths, and without every entry below a path
// that names a container.
inline FieldValues without(FieldValues values, const std::vector<std::string>& paths) {
  std::erase_if(values, [&](const FieldValue& entry) {
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
      return entry.path == path || entry.path.starts_with(path + "/");
    });
  });
  return values;
}

}  // namespace kelbonrules_54_0::testing
