#include "rules-runtime/engine/detail/FormalCheckOrder.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "rules-runtime/core/IdentifierOperations.hpp"
#include "rules-runtime/meta/FieldRecordLookup.hpp"

namespace kelbonrules_54_0::detail {

namespace {

// The enclosing occurrence of parentParts, with the view's record of it when
// chain (the record of path, chainOf) names it.
struct Parent {
  IdentifierParts parts;
  const FieldRecord* record;
};

std::optional<Parent> parentOf(const IdentifierParts& parts, std::string_view path, const FieldRecord* chain) {
  if (chain == nullptr || chain->parent == nullptr || parts.indices.empty()) {
    // A top-level group has none; parentParts says so, or throws for an
    // occurrence without index.
    const std::optional<IdentifierParts> parent =
        chain != nullptr && chain->parent == nullptr ? std::nullopt : parentParts(parts, path);
    if (!parent) return std::nullopt;
    return Parent{*parent, nullptr};
  }
  const std::span<const int> indices = parts.indices;
  return Parent{{chain->parent->name, indices.first(indices.size() == 1 ? 1 : indices.size() - 1), parts.usb},
                chain->parent};
}

// compareParts of the two, with the names' ranks standing in for their bytes
// where the view ranked both.
int compareOrdered(const OrderedValue& a, const OrderedValue& b) {
  const std::size_t aSize = a.record->name.size();
  const std::size_t bSize = b.record->name.size();
  if (aSize != bSize) return aSize < bSize ? -1 : 1;
  if (a.indices.size() != b.indices.size()) return a.indices.size() < b.indices.size() ? -1 : 1;
  if (a.usb != b.usb) return a.usb < b.usb ? -1 : 1;
  for (std::size_t level = 0; level < a.indices.size(); ++level) {
    if (a.indices[level] != b.indices[level]) return a.indices[level] < b.indices[level] ? -1 : 1;
  }
  if (a.record == b.record) return 0;
  const std::uint32_t aRank = a.record->rank;
  const std::uint32_t bRank = b.record->rank;
  if (aRank != FieldRecord::NO_RANK && bRank != FieldRecord::NO_RANK) return aRank < bRank ? -1 : aRank > bRank ? 1 : 0;
  const int byName = a.record->name.compare(b.record->name);
  return byName < 0 ? -1 : byName > 0 ? 1 : 0;
}

// firstValuesInOrder for packed keys that hold the whole order.
ValueOrder sortedByKeys(const ValueOrder& order, std::pmr::memory_resource& arena) {
  // The whole key in three words, the position last: of equal identifiers
  // the first collected leads, and stays.
  struct Key {
    std::uint64_t head;
    std::uint64_t tail;
    std::uint64_t rankAndPosition;
  };
  constexpr std::uint64_t kPositionBits = 0xFFFFFFFFU;
  std::pmr::vector<Key> keys(&arena);
  keys.reserve(order.size());
  for (const OrderedValue& value : order) {
    keys.push_back({value.head, value.tail, (std::uint64_t{value.rank} << 32) | value.position});
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.head != b.head) return a.head < b.head;
    if (a.tail != b.tail) return a.tail < b.tail;
    return a.rankAndPosition < b.rankAndPosition;
  });
  ValueOrder sorted(&arena);
  sorted.reserve(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const Key& key = keys[k];
    if (k > 0 && key.head == keys[k - 1].head && key.tail == keys[k - 1].tail &&
        (key.rankAndPosition >> 32) == (keys[k - 1].rankAndPosition >> 32)) {
      continue;
    }
    sorted.push_back(order[key.rankAndPosition & kPositionBits]);
  }
  return sorted;
}

}  // namespace

const FieldRecord* chainOf(const FieldRecord& record, const std::string* path) {
  const std::string* own = record.uniqueName ? &record.pfadName : &record.name;
  return record.parentKnown && own == path ? &record : nullptr;
}

ValueOrder firstValuesInOrder(std::span<const CollectedValue> values, std::pmr::memory_resource& arena) {
  constexpr std::size_t kNameLengths = std::size_t{1} << 24;
  constexpr std::size_t kIndexCounts = std::size_t{1} << 8;
  constexpr std::size_t kPackedLevels = 4;
  constexpr int kPackedIndexLimit = 1 << 16;
  ValueOrder order(&arena);
  order.reserve(values.size());
  bool headsFit = true;
  bool tailsFit = true;
  for (std::size_t position = 0; position < values.size(); ++position) {
    const CollectedValue& value = values[position];
    const std::vector<int>& indices = value.entry->getIndices();
    const int usb = value.entry->getUsb();
    const std::size_t length = value.record->name.size();
    headsFit = headsFit && length < kNameLengths && indices.size() < kIndexCounts;
    // The sign bit flipped: the Usb's order as an unsigned number.
    const std::uint64_t head = (std::uint64_t{length} << 40) | (std::uint64_t{indices.size()} << 32) |
                               (static_cast<std::uint32_t>(usb) ^ 0x80000000U);
    // Equal heads have as many indices: the first in the highest bits.
    std::uint64_t tail = 0;
    tailsFit = tailsFit && indices.size() <= kPackedLevels && value.record->rank != FieldRecord::NO_RANK;
    for (std::size_t level = 0; tailsFit && level < indices.size(); ++level) {
      tailsFit = indices[level] >= 0 && indices[level] < kPackedIndexLimit;
      tail |= static_cast<std::uint64_t>(indices[level]) << (48 - 16 * level);
    }
    order.push_back({head, tail, value.record->rank, value.record, indices, usb, static_cast<std::uint32_t>(position)});
  }
  if (headsFit && tailsFit) return sortedByKeys(order, arena);
  if (!headsFit) {
    for (OrderedValue& value : order) value.head = 0;
  }
  // The heads decide where they differ; compareOrdered where they do not.
  const auto compare = [](const OrderedValue& a, const OrderedValue& b) {
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    return compareOrdered(a, b);
  };
  // Of equal identifiers the first collected leads, and stays.
  std::sort(order.begin(), order.end(), [&compare](const OrderedValue& a, const OrderedValue& b) {
    const int byParts = compare(a, b);
    return byParts != 0 ? byParts < 0 : a.position < b.position;
  });
  order.erase(std::unique(order.begin(), order.end(),
                          [&compare](const OrderedValue& a, const OrderedValue& b) { return compare(a, b) == 0; }),
              order.end());
  return order;
}

ValuesByPosition byPosition(const ValueOrder& order, std::size_t count, std::pmr::memory_resource& arena) {
  ValuesByPosition positions(count, nullptr, &arena);
  for (const OrderedValue& value : order) positions[value.position] = &value;
  return positions;
}

Ancestors ancestorsOf(std::span<const CollectedValue> values, const ValueOrder& order, const ValuesByPosition& walked,
                      FieldRecordLookup& records, std::pmr::memory_resource& arena) {
  const auto pathOf = [](const CollectedValue& value) -> const std::string& {
    return value.path != nullptr ? *value.path : value.record->name;
  };
  // The set does not depend on the order the values are visited in, but the
  // refusal of an occurrence without index does: the first in identifier
  // order is refused.
  for (const OrderedValue& ordered : order) {
    const CollectedValue& value = values[ordered.position];
    if (ordered.indices.empty()) parentOf(ordered.parts(), pathOf(value), value.chain);
  }
  const auto isValue = [&](const IdentifierParts& parts) {
    const auto found = std::lower_bound(
        order.begin(), order.end(), parts,
        [](const OrderedValue& value, const IdentifierParts& key) { return compareParts(value.parts(), key) < 0; });
    return found != order.end() && compareParts(found->parts(), parts) == 0;
  };
  // A parent is looked up in place and built only when it is missing; the
  // walk stops at the first ancestor present. The values are visited in the
  // order of the walk, where siblings mostly follow each other and share
  // their parent: the last one found is tried first.
  Ancestors ancestors(&arena);
  std::optional<Parent> present;
  const auto isPresent = [&](const Parent& parent) {
    if (!present) return false;
    // The same record names the same text.
    if (parent.record != nullptr && parent.record == present->record) {
      const IdentifierParts& a = parent.parts;
      const IdentifierParts& b = present->parts;
      return a.usb == b.usb && std::equal(a.indices.begin(), a.indices.end(), b.indices.begin(), b.indices.end());
    }
    return compareParts(parent.parts, present->parts) == 0;
  };
  for (std::size_t position = 0; position < walked.size(); ++position) {
    if (walked[position] == nullptr) continue;
    const OrderedValue& ordered = *walked[position];
    const CollectedValue& value = values[position];
    const std::optional<Parent> direct = parentOf(ordered.parts(), pathOf(value), value.chain);
    if (!direct || isPresent(*direct)) continue;
    for (std::optional<Parent> parent = direct;
         parent && !ancestors.contains(parent->parts) && !isValue(parent->parts);) {
      const FieldRecord& record = parent->record != nullptr ? *parent->record : records.of(parent->parts.name);
      // The record's name is the parent's: its hash is taken already, and
      // its interned text needs no copy.
      std::vector<int> indices(parent->parts.indices.begin(), parent->parts.indices.end());
      RtInternalIdentifier added =
          record.interned != nullptr
              ? RtInternalIdentifier(*record.interned, std::move(indices), parent->parts.usb)
              : RtInternalIdentifier(std::string(parent->parts.name), record.nameHash, std::move(indices),
                                     parent->parts.usb, std::string(), SemanticIndexSpec());
      const RtInternalIdentifier& child = ancestors.emplace(std::move(added), &record).first->first;
      parent = parentOf(child.parts(), child.getName(), chainOf(record, &record.name));
    }
    // Its texts and indices stay in place: the value's path and indices.
    present = direct;
  }
  return ancestors;
}

}  // namespace kelbonrules_54_0::detail
