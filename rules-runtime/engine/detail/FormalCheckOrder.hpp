// The identifier order of the values a formal check collected, and the
// containers above them: what the check needs to store both in the store's
// order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {
class FieldRecordLookup;
}  // namespace kelbonrules_54_0

namespace kelbonrules_54_0::detail {

// An accepted value of an occurrence without semantic index, as the walk
// collected it.
struct CollectedValue {
  // Spelled out: clang 14 has no parenthesized aggregate initialization,
  // which emplace_back needs for an aggregate.
  CollectedValue(const FieldRecord* fieldRecord, const IIdentifier* dataEntry, std::string&& deliveredValue,
                 std::string&& internalValue, const std::string* fieldPath, const FieldRecord* chainRecord)
      : record(fieldRecord),
        entry(dataEntry),
        delivered(std::move(deliveredValue)),
        internal(std::move(internalValue)),
        path(fieldPath),
        chain(chainRecord) {}

  // The record of the occurrence's name; the name is the record's.
  const FieldRecord* record;
  // The data's entry, whose indices and Usb the occurrence has; the data
  // keeps it while the block lives.
  const IIdentifier* entry;
  std::string delivered;
  std::string internal;
  // The field's path; null for a container, whose name is its path. Points
  // into a record.
  const std::string* path;
  // The record of that path whose parent the view computed (chainOf).
  const FieldRecord* chain;

  RtInternalIdentifier identifier() const {
    return RtInternalIdentifier(std::string(record->name), std::vector<int>(entry->getIndices()), entry->getUsb());
  }
};

// The record when the view computed the parent of its path and that path is
// the text path points to; null otherwise, and the parent is taken from the
// text.
const FieldRecord* chainOf(const FieldRecord& record, const std::string* path);

// A value to store: its record, the entry's indices and Usb, and its
// position among the collected values.
struct OrderedValue {
  // The name's length, the number of indices and the Usb packed in the
  // order compareParts takes them (0 in all when one value's do not fit),
  // then up to four indices packed and the name's rank: when every value's
  // fit, the three keys hold the whole order.
  std::uint64_t head;
  std::uint64_t tail;
  std::uint32_t rank;
  const FieldRecord* record;
  std::span<const int> indices;
  int usb;
  std::uint32_t position;

  IdentifierParts parts() const { return {record->name, indices, usb}; }
};

// The values to store, in identifier order.
using ValueOrder = std::pmr::vector<OrderedValue>;
// The same by position among the collected values, null for a value
// collected again.
using ValuesByPosition = std::pmr::vector<const OrderedValue*>;
// The containers above the values, each once, with their records.
using Ancestors = std::pmr::map<RtInternalIdentifier, const FieldRecord*, IdentifierPartsOrder>;

// The first collected value of each identifier, in the order of compareParts
// (a name's rank standing in for its bytes where both names are ranked); of
// equal identifiers the one collected first. The entries view the values'
// records and indices, which must outlive them. Allocates from arena only.
ValueOrder firstValuesInOrder(std::span<const CollectedValue> values, std::pmr::memory_resource& arena);

// For each of count collected values its entry of order, or null when order
// holds another value of its identifier. The entries point into order.
ValuesByPosition byPosition(const ValueOrder& order, std::size_t count, std::pmr::memory_resource& arena);

// The containers above the values (with order and walked as
// firstValuesInOrder and byPosition answered for values) that are no values
// themselves, each once: with the view's record where the chain of records
// names it, otherwise with the record of records. Throws
// std::invalid_argument, as parentParts does, for a value without index below
// a container: for the first such value in identifier order.
Ancestors ancestorsOf(std::span<const CollectedValue> values, const ValueOrder& order, const ValuesByPosition& walked,
                      FieldRecordLookup& records, std::pmr::memory_resource& arena);

}  // namespace kelbonrules_54_0::detail
