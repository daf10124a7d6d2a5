// The entries of the built-in formal error catalogue as fixed text pieces.
#pragma once

#include <span>

namespace kelbonrules_54_0::detail {

// Which id an entry carries: a runtime formal error id, a predefined-type
// error id, or none (a documentation entry that is not loaded).
enum class CatalogIdKind { Runtime, FeldtypVordefiniert, None };

struct CatalogEntry {
  CatalogIdKind kind;
  int id;                 // unused for CatalogIdKind::None
  const char* fieldtype;  // nullptr: entry of no particular field type
  const char* errorKey;
  const char* description;  // documentation only
  const char* errorText;    // with the catalogue's placeholders
};

// A catalogue placeholder and its meaning; documentation only.
struct CatalogParameter {
  const char* name;
  const char* replacement;
};

std::span<const CatalogEntry> catalogEntries();
std::span<const CatalogParameter> catalogParameters();

}  // namespace kelbonrules_54_0::detail
