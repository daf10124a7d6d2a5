// The flat value store of a payload block: one small entry per field
// occurrence in identifier order, the value texts side by side in one buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comp/vimozym2/model/detail/StoredOccurrence.hpp"
#include "rules-runtime/core/IIdentifier.hpp"

namespace vimo::zym2::detail {

// One thread at a time, reads included: a read sorts in what the stores left
// out of order. Values by occurrence in ZYMIdentifier order, each occurrence
// once. An entry
// points to the process-wide copy of its occurrence (the store's own when
// the process-wide table is full), so it holds no path or index list of its
// own. Values stored out of order are sorted in on the next read: a payload
// read in document order costs one sort. Entries handed out stay valid until
// the next store. Identifiers without indices throw std::invalid_argument "Es
// muss immer mindestens ein Index angegeben werden" from put, insert and find.
class OccurrenceStore {
 public:
  struct Entry {
    const StoredOccurrence* occurrence;
    std::uint32_t valueOffset;
    std::uint32_t valueLength;
  };

  // Stores the value, replacing one held before.
  void put(const kelbonrules_54_0::IIdentifier& identifier, std::string_view value);
  // Stores the value only when none is held; true when stored.
  bool insert(const kelbonrules_54_0::IIdentifier& identifier, std::string_view value);
  // The entry of the occurrence; null when none.
  const Entry* find(const kelbonrules_54_0::IIdentifier& identifier) const;
  std::string valueOf(const Entry& entry) const;
  void clear();
  // Sorts in what is out of order and gives back the room the stores left
  // unused, for a store that is mostly read from now on.
  void shrink();

  // The entries in order.
  const Entry* begin() const;
  const Entry* end() const;
  std::size_t size() const;

  // Same occurrences with the same values.
  bool operator==(const OccurrenceStore& other) const;

 private:
  // Where the entry of `identifier` is or would go, in sorted entries.
  std::vector<Entry>::iterator position(const kelbonrules_54_0::IIdentifier& identifier) const;
  Entry entryFor(const kelbonrules_54_0::IIdentifier& identifier);
  void setValue(Entry& entry, std::string_view value);
  // Sorts the entries and keeps the last stored of each occurrence.
  void settle() const;
  void compactValues();
  std::string_view valueView(const Entry& entry) const;

  // Mutable: reads sort in what the stores left out of order.
  mutable std::vector<Entry> entries_;
  mutable bool sorted_ = true;
  std::string values_;
  // Bytes of values_ no entry refers to any more.
  mutable std::size_t unusedBytes_ = 0;
  // The occurrences the process-wide table had no room for; copies share them.
  std::vector<std::shared_ptr<const StoredOccurrence>> ownOccurrences_;
};

}  // namespace vimo::zym2::detail
