// What the validation view answers about one name, gathered into one record
// for the checks that ask about every value of a block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/InternedName.hpp"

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
  // parentKnown holds for this record and every record above it: its
  // containers can be walked by the parent links alone.
  bool ancestorsKnown = false;
  // Whether the view keeps this record: it lives as long as the model.
  bool kept = false;
  // The interned text of name, when the view keeps an index of its records
  // (FieldRecordIndex); null otherwise.
  const InternedName* interned = nullptr;
  // The interned text of group, set with interned; null otherwise.
  const InternedName* internedGroup = nullptr;
  // The record's place among the records of that index, from 0: a run keeps
  // what it knows per field in a vector of that many slots. NO_SLOT without
  // an index.
  static constexpr std::uint32_t NO_SLOT = UINT32_MAX;
  std::uint32_t slot = NO_SLOT;
};

// A view's records by the interned texts they answer for, so that an
// identifier that carries its interned name finds its record without hashing
// or comparing a text. Built with the view, when every text of the view's
// records is interned, and only read afterwards: any thread reads it without
// a lock, as long as the view lives.
class FieldRecordIndex {
 public:
  // The record of the text; null when the view keeps none for it.
  const FieldRecord* find(const InternedName& name) const { return name.id < byId_.size() ? byId_[name.id] : nullptr; }
  // The number of records; their slots run from 0 to size() - 1.
  std::size_t size() const { return size_; }

  // For the view that builds it: gives the record (whose interned text must
  // be set) the next slot and makes it found by its text.
  void add(FieldRecord& record) {
    const std::uint32_t id = record.interned->id;
    if (byId_.size() <= id) byId_.resize(std::size_t{id} + 1, nullptr);
    byId_[id] = &record;
    record.slot = static_cast<std::uint32_t>(size_++);
  }

 private:
  std::vector<const FieldRecord*> byId_;
  std::size_t size_ = 0;
};

}  // namespace kelbonrules_54_0
