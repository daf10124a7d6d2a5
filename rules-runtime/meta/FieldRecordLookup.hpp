// Records of the validation view's answers about a name, from the view's
// own records or built from its queries.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/InternedName.hpp"

namespace kelbonrules_54_0 {

// The record of text from the view's queries (its stored link left null).
// Asks only the queries that answer without throwing for a consistent view:
// getUniqueName for a field or container, getPfadName for a unique name or
// container, the two MaxIndices queries for a unique name and a container;
// what such a query throws passes.
FieldRecord makeFieldRecord(const IMetaDataValidierung& view, const std::string& text);

// The records of one view for one task (a formal check, one store call): the
// view's own where it keeps them, otherwise built from its queries on the
// first request of a text and kept by this object, so that a record answers
// what the view answered at that moment. References stay valid as long as
// the view's records and this object live. Single-threaded; throws what
// makeFieldRecord throws.
class FieldRecordLookup {
 public:
  // The view is borrowed and must outlive the lookup.
  explicit FieldRecordLookup(const IMetaDataValidierung& view) : view_(&view) {}
  FieldRecordLookup(const FieldRecordLookup&) = delete;
  FieldRecordLookup& operator=(const FieldRecordLookup&) = delete;

  const FieldRecord& of(std::string_view text);
  // The record of the record's storeName (the unique name of a field, a
  // container's path).
  const FieldRecord& storedOf(const FieldRecord& record);

 private:
  const IMetaDataValidierung* view_;
  std::map<std::string, FieldRecord, std::less<>> built_;
};

// The view's record of name: through the view's index (which must be the
// view's fieldRecordIndex()) by the interned text of name where both are
// given, else by the text; null when the view keeps none. Never throws.
inline const FieldRecord* findRecord(const IMetaDataValidierung& view, const FieldRecordIndex* index,
                                     const std::string& name, const InternedName* interned) {
  return index != nullptr && interned != nullptr ? index->find(*interned) : view.findFieldRecord(name);
}

// The record's MaxIndices for a unique name; for any other text the view's
// getMaxIndicesByUniqueName of it, which throws for the text.
const std::vector<long>& requireMaxIndices(const FieldRecord& record, const IMetaDataValidierung& view);
// The record's pfadName; for a text that is neither a unique name nor a
// container, what the view's getPfadName of it throws.
const std::string& requirePfadName(const FieldRecord& record, const IMetaDataValidierung& view);
// The view's getPfadName of the text, from the view's record where it keeps
// one; throws what getPfadName throws.
std::string pfadNameOf(const IMetaDataValidierung& view, const std::string& text);

}  // namespace kelbonrules_54_0
