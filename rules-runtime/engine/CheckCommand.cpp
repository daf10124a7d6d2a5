#include "rules-runtime/engine/CheckCommand.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <memory_resource>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/IdentifierOperations.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FormalFindings.hpp"
#include "rules-runtime/formats/FeldWerteIteratorWrapper.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/meta/FieldRecordLookup.hpp"
#include "rules-runtime/values/FieldPaths.hpp"
#include "rules-runtime/values/LegalTime.hpp"
#include "rules-runtime/values/RuntimeConstants.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0 {

namespace {

// Bytes of the formal check's arena kept inside the walk (on the caller's
// stack), and the values it makes room for at once: what a block of a
// hundred values collects and orders fits without a call to the heap, and
// its values are not moved to make room.
constexpr std::size_t kInlineArena = std::size_t{24} << 10;
constexpr std::size_t kValuesStart = 128;

// The value of a container that is present only because a value lies below
// it, and of an unchecked text.
const std::string& PRESENT = UNCHECKED_STRING_VALUE;

Kontrolldaten defaultKontrolldaten() {
  Kontrolldaten kontrolldaten;
  kontrolldaten.pruefmodus = PRUEFMODUS_FORMAL_UND_REGELN;
  kontrolldaten.regelart = REGELART_ALLE;
  kontrolldaten.pruefzeitpunkt = currentLocalTime();
  return kontrolldaten;
}

// Whether the value is longer than the check allows; a text that is not
// valid UTF-8 counts in bytes. Only long texts are decoded.
bool isTooLong(const std::string& value) {
  return static_cast<std::int64_t>(value.size()) > formalFindings::MAX_VALUE_CODE_POINTS &&
         utf8::length(value) > formalFindings::MAX_VALUE_CODE_POINTS;
}

// The record when the view computed the parent of its path and that path is
// the text path points to; null otherwise, and the parent is taken from the
// text.
const FieldRecord* chainOf(const FieldRecord& record, const std::string* path) {
  const std::string* own = record.uniqueName ? &record.pfadName : &record.name;
  return record.parentKnown && own == path ? &record : nullptr;
}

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

}  // namespace

// One walk of the formal check: the values it accepts, collected by
// identifier until the walk ends, and the sink it reports to.
class CheckCommand::FormalCheck {
 public:
  FormalCheck(CheckCommand& command, IErgebnis* result)
      : command_(command),
        meta_(*command.meta_),
        speicher_(command.speicher_),
        result_(result),
        records_(meta_),
        groupsAsContainers_(!meta_.isNotQ77DV()) {
    values_.reserve(kValuesStart);
  }

  // The entry at the walk's cursor, whose value the walk reads there.
  void checkEntry(const IIdentifier& entry, const FeldWerteIteratorWrapper& cursor);
  // Stores what the walk collected and reports the unrecognised entries.
  void finish();

 private:
  // An accepted value of an occurrence without semantic index.
  struct Collected {
    // Spelled out: clang 14 has no parenthesized aggregate initialization,
    // which emplace_back needs for an aggregate.
    Collected(const FieldRecord* fieldRecord, const IIdentifier* dataEntry, std::string deliveredValue,
              std::string internalValue, const std::string* fieldPath, const FieldRecord* chainRecord)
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
  // A value to store: its record, the entry's indices and Usb, and its
  // position in values_.
  struct Ordered {
    // The name's length, the number of indices and the Usb packed in the
    // order compareParts takes them (0 in all when one value's do not fit),
    // then up to four indices packed and the name's rank: when every value's
    // fit, the three keys hold the whole order (sortedByKeys).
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
  using Order = std::pmr::vector<Ordered>;
  // The same by position in values_, null for a value collected again.
  using ByPosition = std::pmr::vector<const Ordered*>;
  // The containers above the values, each once, with their records.
  using Ancestors = std::pmr::map<RtInternalIdentifier, const FieldRecord*, IdentifierPartsOrder>;

  void checkField(const IIdentifier& entry, const FieldRecord& entryRecord, const FeldWerteIteratorWrapper& cursor);
  void checkContainer(const IIdentifier& entry, const FieldRecord& record, const FeldWerteIteratorWrapper& cursor);
  // The index count, lower and upper index checks in this order, each
  // reporting what it finds; the first that fails ends the test.
  bool indicesPass(const IIdentifier& entry, const std::vector<long>& maxima);
  bool indexCountPasses(const IIdentifier& entry, std::size_t expected);
  bool lowerIndicesPass(const IIdentifier& entry);
  bool upperIndicesPass(const IIdentifier& entry, const std::vector<long>& maxima);
  bool usbPasses(const IIdentifier& entry, int maxUsb);
  std::int32_t checkValue(const IIdentifier& entry, const std::string& value, const FieldRecord& field);
  // Collects the value of a field occurrence, built in place.
  void collect(const FieldRecord& field, const IIdentifier& entry, std::string&& delivered, std::string&& internal,
               const std::string* path, const FieldRecord* chain);
  // The first collected value of each identifier, in identifier order.
  Order firstValuesInOrder();
  // The same for packed keys that hold the whole order.
  Order sortedByKeys(const Order& order);
  // Hands the index numbering the values of fields with a Usb, in the order
  // they were collected.
  void recordUsbIndexValues(const ByPosition& byPosition);
  ByPosition byPosition(const Order& order);
  Ancestors ancestorsOf(const Order& order, const ByPosition& byPosition);
  void reportUnrecognised();

  // Reports the finding with its catalogue text, each placeholder of fills
  // replaced; nothing, not even the lookup, when the run reports no findings.
  void report(const IIdentifier& entry, const FormalFinding& finding,
              std::initializer_list<std::pair<const std::string&, std::string>> fills = {});

  CheckCommand& command_;
  const IMetaDataValidierung& meta_;
  RuntimeDataStore& speicher_;
  IErgebnis* result_;
  FieldRecordLookup records_;
  // Whether group entries of the data are checked as containers (a model
  // that is no H-model), and their ancestors added.
  bool groupsAsContainers_;
  // Whether a value of a field with a Usb range was collected.
  bool hasUsbValues_ = false;
  // The walk's arena for what it collects and orders, given back at once
  // when the walk ends.
  alignas(std::max_align_t) std::array<std::byte, kInlineArena> inlineArena_;
  std::pmr::monotonic_buffer_resource arena_{inlineArena_.data(), inlineArena_.size()};
  // What the walk accepted, in the order of the walk; every identifier has a
  // no semantic index.
  std::pmr::vector<Collected> values_{&arena_};
};

void CheckCommand::FormalCheck::checkEntry(const IIdentifier& entry, const FeldWerteIteratorWrapper& cursor) {
  const FieldRecord& record = records_.of(entry.getName());
  if (record.feld) {
    checkField(entry, record, cursor);
  } else if (record.container && groupsAsContainers_) {
    checkContainer(entry, record, cursor);
  } else {
    speicher_.addNonFieldEntry(entry);
  }
}

void CheckCommand::FormalCheck::checkField(const IIdentifier& entry, const FieldRecord& entryRecord,
                                           const FeldWerteIteratorWrapper& cursor) {
  const FieldRecord& field = records_.storedOf(entryRecord);
  const std::vector<long>& maxima = requireMaxIndices(field, meta_);
  if (!indicesPass(entry, maxima) || !usbPasses(entry, field.maxUsb)) {
    return;
  }
  const ValidationLogger& logger = command_.logger_;
  const IDaten& daten = *speicher_.getDaten();
  if (logger.isTraceEnabled()) logger.trace("Field == " + daten.getIdentifierText(&entry));

  const std::string& name = entry.getName();
  const bool byPath = !name.empty() && name.front() == '/';
  const std::string* path = byPath ? &entryRecord.name : &requirePfadName(field, meta_);
  const FieldRecord* chain = chainOf(byPath ? entryRecord : field, path);
  if (field.ungeprueft) {
    collect(field, entry, std::string(PRESENT), std::string(PRESENT), path, chain);
    return;
  }
  std::string value = cursor.currentWert();
  if (isTooLong(value)) {
    report(entry, formalFindings::WERT_ZU_LANG);
    speicher_.addInvalidEntry(entry);
    return;
  }
  if (value.find('\r') != std::string::npos) value = replaceAll(std::move(value), "\r\n", "\n");
  switch (checkValue(entry, value, field)) {
    case formatCheckResult::FORMAL_ERROR:
      speicher_.addInvalidEntry(entry);
      return;
    case formatCheckResult::TEST_ID_NUMBER:
      ++command_.toleriert_;
      break;
    default:
      break;
  }
  std::string internal = field.format == nullptr ? value
                                                 : field.format->convert(value, &command_.darstellung_, false,
                                                                         command_.kontrolldaten_.defdatenSteuernummer);
  collect(field, entry, std::move(value), std::move(internal), path, chain);
}

void CheckCommand::FormalCheck::checkContainer(const IIdentifier& entry, const FieldRecord& record,
                                               const FeldWerteIteratorWrapper& cursor) {
  const std::string& path = entry.getName();
  const std::vector<long>& maxima =
      record.containerMaxIndices != nullptr ? *record.containerMaxIndices : meta_.getContainerMaxIndices(path);
  if (!indicesPass(entry, maxima)) {
    return;
  }
  std::string value = cursor.currentWert();
  if (value.empty()) return;
  // Without a hand-over to the index numbering: a container has no Usb
  // range of its own.
  values_.emplace_back(&record, &entry, std::string(value), std::move(value), nullptr, chainOf(record, &record.name));
}

bool CheckCommand::FormalCheck::indicesPass(const IIdentifier& entry, const std::vector<long>& maxima) {
  // Valid indices pass in one loop; the checks one by one find what to
  // report.
  const std::vector<int>& indices = entry.getIndices();
  if (indices.size() == maxima.size()) {
    bool inRange = true;
    for (std::size_t k = 0; k < indices.size(); ++k) {
      inRange = inRange && indices[k] >= FIRST_REPETITION && indices[k] <= maxima[k];
    }
    if (inRange) return true;
  }
  return indexCountPasses(entry, maxima.size()) && lowerIndicesPass(entry) && upperIndicesPass(entry, maxima);
}

bool CheckCommand::FormalCheck::indexCountPasses(const IIdentifier& entry, std::size_t expected) {
  const std::size_t given = entry.getIndices().size();
  if (given == expected) return true;
  report(entry, formalFindings::FALSCHE_ANZAHL_INDICES,
         {{placeholder::FIELD_PATH_NAME, entry.getName()},
          {placeholder::NUMBER_OF_INDICES_SPECIFIED, std::to_string(given)},
          {placeholder::NUMBER_OF_INDICES_EXPECTED, std::to_string(expected)}});
  return false;
}

bool CheckCommand::FormalCheck::lowerIndicesPass(const IIdentifier& entry) {
  const std::vector<int>& indices = entry.getIndices();
  if (indices.empty()) return true;
  if (indices[0] < FIRST_REPETITION) {
    report(entry, formalFindings::ZU_KLEINE_LFD_NUMMER);
    return false;
  }
  for (std::size_t k = 1; k < indices.size(); ++k) {
    if (indices[k] >= FIRST_REPETITION) continue;
    if (k + 1 == indices.size()) {
      report(entry, formalFindings::ZU_KLEINE_ZEILE);
    } else {
      report(entry, formalFindings::ZU_KLEINE_KONTEXTNUMMER,
             {{placeholder::GROUP_NAME, pathPrefix(entry.getName(), k)},
              {placeholder::GROUP_INDEX_SPECIFIED, std::to_string(indices[k])}});
    }
    return false;
  }
  return true;
}

bool CheckCommand::FormalCheck::upperIndicesPass(const IIdentifier& entry, const std::vector<long>& maxima) {
  const std::vector<int>& indices = entry.getIndices();
  if (indices.empty()) return true;
  if (indices[0] > maxima[0]) {
    report(entry, formalFindings::ZU_GROSSE_LFD_NUMMER);
    return false;
  }
  for (std::size_t k = 1; k < indices.size(); ++k) {
    if (indices[k] <= maxima[k]) continue;
    if (k + 1 == indices.size()) {
      report(entry, formalFindings::ZU_GROSSE_ZEILE);
    } else {
      report(entry, formalFindings::ZU_GROSSE_KONTEXTNUMMER,
             {{placeholder::GROUP_NAME, pathPrefix(entry.getName(), k)},
              {placeholder::GROUP_INDEX_SPECIFIED, std::to_string(indices[k])},
              {placeholder::MAX_GROUP_INDEX, std::to_string(maxima[k])}});
    }
    return false;
  }
  return true;
}

bool CheckCommand::FormalCheck::usbPasses(const IIdentifier& entry, int maxUsb) {
  const int usb = entry.getUsb();
  if (maxUsb == INDEX_NONE) {
    if (usb == INDEX_NONE) return true;
    report(entry, formalFindings::USB_ANGEGEBEN_BEI_MAX_USB_NULL);
  } else if (usb == INDEX_NONE) {
    report(entry, formalFindings::KEIN_USB_ANGEGEBEN);
  } else if (usb < FIRST_REPETITION) {
    report(entry, formalFindings::ZU_KLEINER_USB);
  } else if (usb > maxUsb) {
    report(entry, formalFindings::ZU_GROSSER_USB);
  } else {
    return true;
  }
  return false;
}

std::int32_t CheckCommand::FormalCheck::checkValue(const IIdentifier& entry, const std::string& value,
                                                   const FieldRecord& field) {
  if (value.empty()) {
    report(entry, formalFindings::FELD_LEER);
    return formatCheckResult::FORMAL_ERROR;
  }
  const bool characterTestSkipped = command_.darstellung_.konvertiereEnumerationen() && field.enumeration;
  if (!characterTestSkipped && !command_.zeichenTester_.test(value)) {
    report(entry, formalFindings::ZEICHEN_NICHT_IM_ZEICHENSATZ);
    return formatCheckResult::FORMAL_ERROR;
  }
  if (startsWithBlank(value)) {
    report(entry, formalFindings::FUEHRENDES_BLANK);
    return formatCheckResult::FORMAL_ERROR;
  }
  if (endsWithBlank(value)) {
    report(entry, formalFindings::NACHFOLGENDES_BLANK);
    return formatCheckResult::FORMAL_ERROR;
  }
  // A field without format definition has passed every check it has.
  if (field.format == nullptr) return formatCheckResult::VALID;
  FormatCheckContext context(value, &entry, result_, !command_.meldeFormaleFehler_, &command_.darstellung_,
                             command_.kontrolldaten_.defdatenSteuernummer, &command_.logger_, speicher_.getDaten());
  return field.format->check(context, meta_);
}

void CheckCommand::FormalCheck::collect(const FieldRecord& field, const IIdentifier& entry, std::string&& delivered,
                                        std::string&& internal, const std::string* path, const FieldRecord* chain) {
  if (field.maxUsb != INDEX_NONE) hasUsbValues_ = true;
  values_.emplace_back(&field, &entry, std::move(delivered), std::move(internal), path, chain);
}

void CheckCommand::FormalCheck::finish() {
  const Order order = firstValuesInOrder();
  const ByPosition walked = hasUsbValues_ || groupsAsContainers_ ? byPosition(order) : ByPosition(&arena_);
  if (hasUsbValues_) recordUsbIndexValues(walked);
  const Ancestors ancestors = groupsAsContainers_ ? ancestorsOf(order, walked) : Ancestors(&arena_);
  IndexNumberingTable& numbering = speicher_.getIndexNumbering();
  // The values and their ancestors merged in identifier order; no ancestor
  // equals a value.
  auto ancestor = ancestors.begin();
  const auto storeAncestorsBefore = [&](const RtInternalIdentifier* value) {
    for (; ancestor != ancestors.end() && (value == nullptr || IdentifierPartsOrder()(ancestor->first, *value));
         ++ancestor) {
      RtInternalIdentifier identifier = ancestor->first;
      identifier.setUsb(numbering.toInternalUsb(identifier));
      speicher_.addValue(identifier, std::string(PRESENT), std::string(PRESENT), *ancestor->second);
    }
  };
  speicher_.reserveValues(order.size() + ancestors.size());
  // One identifier walks the values; the store keeps copies.
  RtInternalIdentifier identifier(std::string(), std::vector<int>(), INDEX_NONE);
  for (const Ordered& ordered : order) {
    Collected& value = values_[ordered.position];
    identifier.reset(value.record->name, value.record->nameHash, ordered.indices, ordered.usb);
    storeAncestorsBefore(&identifier);
    identifier.setUsb(numbering.toInternalUsb(identifier));
    speicher_.addValue(identifier, std::move(value.delivered), std::move(value.internal), *value.record);
  }
  storeAncestorsBefore(nullptr);
  speicher_.addIndexFieldDefaults();
  speicher_.registerInvalidEntries();
  reportUnrecognised();
}

namespace {

// compareParts of the two, with the names' ranks standing in for their bytes
// where the view ranked both.
template <typename Ordered>
int compareOrdered(const Ordered& a, const Ordered& b) {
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

}  // namespace

CheckCommand::FormalCheck::Order CheckCommand::FormalCheck::sortedByKeys(const Order& order) {
  // The whole key in three words, the position last: of equal identifiers
  // the first collected leads, and stays.
  struct Key {
    std::uint64_t head;
    std::uint64_t tail;
    std::uint64_t rankAndPosition;
  };
  constexpr std::uint64_t kPositionBits = 0xFFFFFFFFU;
  std::pmr::vector<Key> keys(&arena_);
  keys.reserve(order.size());
  for (const Ordered& value : order) {
    keys.push_back({value.head, value.tail, (std::uint64_t{value.rank} << 32) | value.position});
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.head != b.head) return a.head < b.head;
    if (a.tail != b.tail) return a.tail < b.tail;
    return a.rankAndPosition < b.rankAndPosition;
  });
  Order sorted(&arena_);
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

CheckCommand::FormalCheck::Order CheckCommand::FormalCheck::firstValuesInOrder() {
  constexpr std::size_t kNameLengths = std::size_t{1} << 24;
  constexpr std::size_t kIndexCounts = std::size_t{1} << 8;
  constexpr std::size_t kPackedLevels = 4;
  constexpr int kPackedIndexLimit = 1 << 16;
  Order order(&arena_);
  order.reserve(values_.size());
  bool headsFit = true;
  bool tailsFit = true;
  for (std::size_t position = 0; position < values_.size(); ++position) {
    const Collected& value = values_[position];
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
  if (headsFit && tailsFit) return sortedByKeys(order);
  if (!headsFit) {
    for (Ordered& value : order) value.head = 0;
  }
  // The heads decide where they differ; compareOrdered where they do not.
  const auto compare = [](const Ordered& a, const Ordered& b) {
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    return compareOrdered(a, b);
  };
  // Of equal identifiers the first collected leads, and stays.
  std::sort(order.begin(), order.end(), [&compare](const Ordered& a, const Ordered& b) {
    const int byParts = compare(a, b);
    return byParts != 0 ? byParts < 0 : a.position < b.position;
  });
  order.erase(std::unique(order.begin(), order.end(),
                          [&compare](const Ordered& a, const Ordered& b) { return compare(a, b) == 0; }),
              order.end());
  return order;
}

CheckCommand::FormalCheck::ByPosition CheckCommand::FormalCheck::byPosition(const Order& order) {
  ByPosition positions(values_.size(), nullptr, &arena_);
  for (const Ordered& value : order) positions[value.position] = &value;
  return positions;
}

void CheckCommand::FormalCheck::recordUsbIndexValues(const ByPosition& byPosition) {
  for (std::size_t position = 0; position < byPosition.size(); ++position) {
    const Collected& value = values_[position];
    if (byPosition[position] != nullptr && value.path != nullptr && value.record->maxUsb != INDEX_NONE) {
      speicher_.getIndexNumbering().recordUsbIndexValue(value.identifier(), value.internal);
    }
  }
}

CheckCommand::FormalCheck::Ancestors CheckCommand::FormalCheck::ancestorsOf(const Order& order,
                                                                            const ByPosition& byPosition) {
  const auto pathOf = [](const Collected& value) -> const std::string& {
    return value.path != nullptr ? *value.path : value.record->name;
  };
  // The set does not depend on the order the values are visited in, but the
  // refusal of an occurrence without index does: the first in identifier
  // order is refused.
  for (const Ordered& ordered : order) {
    const Collected& value = values_[ordered.position];
    if (ordered.indices.empty()) parentOf(ordered.parts(), pathOf(value), value.chain);
  }
  const auto isValue = [&](const IdentifierParts& parts) {
    const auto found = std::lower_bound(
        order.begin(), order.end(), parts,
        [](const Ordered& value, const IdentifierParts& key) { return compareParts(value.parts(), key) < 0; });
    return found != order.end() && compareParts(found->parts(), parts) == 0;
  };
  // A parent is looked up in place and built only when it is missing; the
  // walk stops at the first ancestor present. The values are visited in the
  // order of the walk, where siblings mostly follow each other and share
  // their parent: the last one found is tried first.
  Ancestors ancestors(&arena_);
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
  for (std::size_t position = 0; position < byPosition.size(); ++position) {
    if (byPosition[position] == nullptr) continue;
    const Ordered& ordered = *byPosition[position];
    const Collected& value = values_[position];
    const std::optional<Parent> direct = parentOf(ordered.parts(), pathOf(value), value.chain);
    if (!direct || isPresent(*direct)) continue;
    for (std::optional<Parent> parent = direct;
         parent && !ancestors.contains(parent->parts) && !isValue(parent->parts);) {
      const FieldRecord& record = parent->record != nullptr ? *parent->record : records_.of(parent->parts.name);
      RtInternalIdentifier added(std::string(parent->parts.name),
                                 std::vector<int>(parent->parts.indices.begin(), parent->parts.indices.end()),
                                 parent->parts.usb);
      const RtInternalIdentifier& child = ancestors.emplace(std::move(added), &record).first->first;
      parent = parentOf(child.parts(), child.getName(), chainOf(record, &record.name));
    }
    // Its texts and indices stay in place: the value's path and indices.
    present = direct;
  }
  return ancestors;
}

void CheckCommand::FormalCheck::reportUnrecognised() {
  for (const auto& [path, recorded] : speicher_.getNonFieldEntries()) {
    const RtExternalIdentifier unknown(std::string(path), std::vector<int>(recorded.getIndices().size(), INDEX_ANY),
                                       recorded.getUsb() == INDEX_NONE ? INDEX_NONE : INDEX_ANY);
    report(unknown, formalFindings::FELD_UNBEKANNT);
  }
}

void CheckCommand::FormalCheck::report(const IIdentifier& entry, const FormalFinding& finding,
                                       std::initializer_list<std::pair<const std::string&, std::string>> fills) {
  if (!command_.meldeFormaleFehler_) return;
  std::string text = getRuntimeFormalErrorText(finding.runtimeErrorId);
  for (const auto& [name, value] : fills) text = replaceAll(std::move(text), name, value);
  if (finding.traced) {
    command_.addFormalError(result_, &entry, finding.key, text);
  } else {
    command_.addFormalErrorUntraced(result_, &entry, finding.key, text);
  }
}

CheckCommand::CheckCommand(IValidatorIntern* regelwerk, const Kontrolldaten& kontrolldaten, IMetaDataValidierung* meta,
                           ILogger* logger)
    : logger_(logger),
      kontrolldaten_(kontrolldaten),
      darstellung_(meta->getDezimalTrenner(), kontrolldaten_.darstellungsInformation, meta->getPeriodYear()),
      regelwerk_(regelwerk),
      meta_(meta),
      speicher_(*meta, kontrolldaten_, darstellung_),
      zeichenTester_(AllowedCharRanges{meta->getLegalCharRanges().first, meta->getLegalCharRanges().second},
                     meta->getLegalSequences(), meta->isLegalCharCheckDeactivated()),
      meldeFormaleFehler_(kontrolldaten_.regelart == REGELART_FEHLER || kontrolldaten_.regelart == REGELART_ALLE) {}

CheckCommand::CheckCommand(IValidatorIntern* regelwerk, IMetaDataValidierung* meta, ILogger* logger, IDaten* daten)
    : CheckCommand(regelwerk, defaultKontrolldaten(), meta, logger) {
  speicher_.setDaten(daten);
}

CheckCommand::~CheckCommand() = default;

void CheckCommand::checkFormal(IErgebnis* result) {
  if (logger_.isInfoEnabled()) logger_.info("Starte die formale Pruefung");
  const ValidationLogger::TimeValue start = logger_.startTime();
  FormalCheck check(*this, result);
  {
    FeldWerteIteratorWrapper entries(logger_.getLogger(),
                                     std::unique_ptr<IDatenIterator>(speicher_.getDaten()->createIterator()));
    while (entries.hasNext()) {
      check.checkEntry(*entries.current(), entries);
      entries.next();
    }
  }
  check.finish();
  if (logger_.isTraceEnabled()) logger_.logElapsed("Die formale Pruefung benoetigt ", start);
}

void CheckCommand::addFormalError(IErgebnis* result, const IIdentifier* occurrence, const std::string& key,
                                  const std::string& text) {
  if (!meldeFormaleFehler_) return;
  const IDaten* daten = speicher_.getDaten();
  if (logger_.isDebugEnabled()) {
    logger_.debug("Feld <" + daten->getIdentifierText(occurrence) + "> hat formalen Fehler " + key + ": " + text);
  }
  reportFormalErrorText(result, key, occurrence, fillFieldName(text, daten, occurrence), false);
}

void CheckCommand::addFormalErrorUntraced(IErgebnis* result, const IIdentifier* occurrence, const std::string& key,
                                          const std::string& text) {
  if (!meldeFormaleFehler_) return;
  const IDaten* daten = speicher_.getDaten();
  reportFormalErrorText(result, key, occurrence, fillFieldName(text, daten, occurrence), false);
}

}  // namespace kelbonrules_54_0
