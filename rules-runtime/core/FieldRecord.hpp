// What the validation view answers about one name, gathered into one record
// for the checks that ask about every value of a block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"

namespace kelbonrules_54_0 {

class IFormatDefinition;

// The validation view's answers for one text (a field path, a unique name or
// a container path), each taken from the view's own query for that text, so
// that a record says exactly what the queries say. An answer that a query
// gives only by throwing is absent (empty text, null pointer); whoever needs
// it asks the query and gets its exception.
//
// A view that keeps records builds them with the model and never changes
// them: they are read from any thread without a lock and live as long as the
// model.
struct FieldRecord {
  // The text the record answers for.
  std::string name;
  // isFeld and isContainer of the text.
  bool feld = false;
  bool container = false;
  // isUniqueName of the text: a field's unique name, not a path.
  bool uniqueName = false;
  // isIndexField of the text.
  bool indexField = false;
  // getMaxUSBByName of the text.
  int maxUsb = INDEX_NONE;
  // getFormatDefinition of the text, and two facts of that format: an
  // unchecked free text, and "Feldtyp" "Enumeration".
  const IFormatDefinition* format = nullptr;
  bool ungeprueft = false;
  bool enumeration = false;
  // getUniqueName of a field or container; "" otherwise.
  std::string storeName;
  // getPfadName of a unique name or container; "" otherwise.
  std::string pfadName;
  // The first segment of pfadName; "" when pfadName is.
  std::string group;
  // getMaxIndicesByUniqueName of a unique name; null otherwise.
  const std::vector<long>* maxIndices = nullptr;
  // getContainerMaxIndices of a container; null otherwise.
  const std::vector<long>* containerMaxIndices = nullptr;
  // The view's record of storeName; null in a record built outside a view.
  const FieldRecord* stored = nullptr;
  // The hash of name that an identifier of this name takes once
  // (RtInternalIdentifier), taken here once for every run.
  std::uint64_t nameHash = 0;

  // What a view that keeps records adds once all are built, for the formal
  // check's walk; a record built outside a view leaves them as here.
  // The place of name among the names of the view's records in byte order:
  // two ranked names compare as their ranks do. NO_RANK when unranked.
  static constexpr std::uint32_t NO_RANK = UINT32_MAX;
  std::uint32_t rank = NO_RANK;
  // The enclosing container of the record's path (the pfadName of a unique
  // name, else the name itself): true with parent null when the text before
  // the path's last '/' is empty, a top-level group; the view's record of
  // that text otherwise, when the view keeps one.
  bool parentKnown = false;
  const FieldRecord* parent = nullptr;
  // Whether the view keeps this record: it lives as long as the model.
  bool kept = false;
};

}  // namespace kelbonrules_54_0
