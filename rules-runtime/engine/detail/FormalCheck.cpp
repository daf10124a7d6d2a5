#include "rules-runtime/engine/detail/FormalCheck.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IInternedNameCursor.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/ValidationLogger.hpp"
#include "rules-runtime/engine/CheckCommand.hpp"
#include "rules-runtime/engine/FormalFindings.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/engine/detail/FormalCheckOrder.hpp"
#include "rules-runtime/formats/FeldWerteIteratorWrapper.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/formats/LegalCharTester.hpp"
#include "rules-runtime/meta/FieldRecordLookup.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/FieldPaths.hpp"
#include "rules-runtime/values/RuntimeConstants.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/Utf8.hpp"

namespace kelbonrules_54_0::detail {

namespace {

// Bytes of the walk's arena kept inside the walk (on the caller's stack), and
// the values it makes room for at once: what a block of a hundred values
// collects and orders fits without a call to the heap, and its values are not
// moved to make room.
constexpr std::size_t kInlineArena = std::size_t{24} << 10;
constexpr std::size_t kValuesStart = 128;

// The value of a container that is present only because a value lies below
// it, and of an unchecked text.
const std::string& PRESENT = UNCHECKED_STRING_VALUE;

// Whether the value is longer than the check allows; a text that is not
// valid UTF-8 counts in bytes. Only long texts are decoded.
bool isTooLong(const std::string& value) {
  return static_cast<std::int64_t>(value.size()) > formalFindings::MAX_VALUE_CODE_POINTS &&
         utf8::length(value) > formalFindings::MAX_VALUE_CODE_POINTS;
}

// The identifier becomes the occurrence of the record's name with the
// indices and Usb, the name interned where the record's is.
void resetTo(RtInternalIdentifier& identifier, const FieldRecord& record, std::span<const int> indices, int usb) {
  if (record.interned != nullptr) {
    identifier.reset(*record.interned, indices, usb);
  } else {
    identifier.reset(record.name, record.nameHash, indices, usb);
  }
}

// One walk: the values it accepts, collected by identifier until the walk
// ends, and the sink it reports to.
class FormalCheck {
 public:
  FormalCheck(const FormalCheckRun& run, IErgebnis* result)
      : run_(run),
        meta_(run.meta),
        speicher_(run.speicher),
        result_(result),
        records_(meta_),
        index_(meta_.fieldRecordIndex()),
        groupsAsContainers_(!meta_.isNotQ77DV()),
        walkOrder_(index_ != nullptr) {
    values_.reserve(kValuesStart);
  }
  FormalCheck(const FormalCheck&) = delete;
  FormalCheck& operator=(const FormalCheck&) = delete;

  // The entry at the walk's cursor, whose value the walk reads there, with
  // the interned text of its path when the cursor gives one.
  void checkEntry(const IIdentifier& entry, const InternedName* path, const FeldWerteIteratorWrapper& cursor);
  // Stores what the walk collected and reports the unrecognised entries.
  void finish();

 private:
  // The record of the entry's path: by its interned text where the view
  // indexes its records, else by the text.
  const FieldRecord& recordOf(const IIdentifier& entry, const InternedName* path);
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
  // Keeps walkOrder_ true only while the value's place in the store's order
  // cannot show (walkOrder_).
  void noteOrderMatters(const CollectedValue& value);
  // finish in identifier order, and in the order of the walk.
  void storeInIdentifierOrder();
  void storeInWalkOrder();
  // Hands the index numbering the values of fields with a Usb, in the order
  // they were collected.
  void recordUsbIndexValues(const ValuesByPosition& walked);
  void reportUnrecognised();

  // Reports the finding with its catalogue text, each placeholder of fills
  // replaced; nothing, not even the lookup, when the run reports no findings.
  void report(const IIdentifier& entry, const FormalFinding& finding,
              std::initializer_list<std::pair<const std::string&, std::string>> fills = {});

  const FormalCheckRun& run_;
  const IMetaDataValidierung& meta_;
  RuntimeDataStore& speicher_;
  IErgebnis* result_;
  FieldRecordLookup records_;
  const FieldRecordIndex* index_;
  // Whether group entries of the data are checked as containers (a model
  // that is no H-model), and their ancestors added.
  bool groupsAsContainers_;
  // Whether a value of a field with a Usb range was collected.
  bool hasUsbValues_ = false;
  // Whether the values may be stored in the order of the walk instead of
  // identifier order: the order in which the store takes values shows only
  // in the Usb numbering (a value with a Usb number), in the repetitions an
  // index field's value names (the last of equal values wins) and in which
  // failure comes first (a value without index). Without any of them, and
  // with containers the parent links of the model reach, the store ends up
  // the same either way, and the sort is saved. Only over a view that
  // indexes its records.
  bool walkOrder_;
  // The walk's arena for what it collects and orders, given back at once
  // when the walk ends.
  alignas(std::max_align_t) std::array<std::byte, kInlineArena> inlineArena_;
  std::pmr::monotonic_buffer_resource arena_{inlineArena_.data(), inlineArena_.size()};
  // What the walk accepted, in the order of the walk; no identifier has a
  // semantic index.
  std::pmr::vector<CollectedValue> values_{&arena_};
};

const FieldRecord& FormalCheck::recordOf(const IIdentifier& entry, const InternedName* path) {
  if (path != nullptr && index_ != nullptr) {
    if (const FieldRecord* record = index_->find(*path)) return *record;
  }
  // A text the view keeps no record of gets one built from the queries.
  return records_.of(entry.getName());
}

void FormalCheck::checkEntry(const IIdentifier& entry, const InternedName* path,
                             const FeldWerteIteratorWrapper& cursor) {
  const FieldRecord& record = recordOf(entry, path);
  if (record.feld) {
    checkField(entry, record, cursor);
  } else if (record.container && groupsAsContainers_) {
    checkContainer(entry, record, cursor);
  } else {
    speicher_.addNonFieldEntry(entry);
  }
}

void FormalCheck::checkField(const IIdentifier& entry, const FieldRecord& entryRecord,
                             const FeldWerteIteratorWrapper& cursor) {
  const FieldRecord& field = records_.storedOf(entryRecord);
  const std::vector<long>& maxima = requireMaxIndices(field, meta_);
  if (!indicesPass(entry, maxima) || !usbPasses(entry, field.maxUsb)) {
    return;
  }
  const ValidationLogger& logger = run_.logger;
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
      ++run_.toleriert;
      break;
    default:
      break;
  }
  std::string internal = field.format == nullptr ? value
                                                 : field.format->convert(value, &run_.darstellung, false,
                                                                         run_.kontrolldaten.defdatenSteuernummer);
  collect(field, entry, std::move(value), std::move(internal), path, chain);
}

void FormalCheck::checkContainer(const IIdentifier& entry, const FieldRecord& record,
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
  noteOrderMatters(values_.emplace_back(&record, &entry, std::string(value), std::move(value), nullptr,
                                        chainOf(record, &record.name)));
}

bool FormalCheck::indicesPass(const IIdentifier& entry, const std::vector<long>& maxima) {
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

bool FormalCheck::indexCountPasses(const IIdentifier& entry, std::size_t expected) {
  const std::size_t given = entry.getIndices().size();
  if (given == expected) return true;
  report(entry, formalFindings::FALSCHE_ANZAHL_INDICES,
         {{placeholder::FIELD_PATH_NAME, entry.getName()},
          {placeholder::NUMBER_OF_INDICES_SPECIFIED, std::to_string(given)},
          {placeholder::NUMBER_OF_INDICES_EXPECTED, std::to_string(expected)}});
  return false;
}

bool FormalCheck::lowerIndicesPass(const IIdentifier& entry) {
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

bool FormalCheck::upperIndicesPass(const IIdentifier& entry, const std::vector<long>& maxima) {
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

bool FormalCheck::usbPasses(const IIdentifier& entry, int maxUsb) {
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

std::int32_t FormalCheck::checkValue(const IIdentifier& entry, const std::string& value, const FieldRecord& field) {
  if (value.empty()) {
    report(entry, formalFindings::FELD_LEER);
    return formatCheckResult::FORMAL_ERROR;
  }
  const bool characterTestSkipped = run_.darstellung.konvertiereEnumerationen() && field.enumeration;
  if (!characterTestSkipped && !run_.zeichenTester.test(value)) {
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
  FormatCheckContext context(value, &entry, result_, !run_.meldeFormaleFehler, &run_.darstellung,
                             run_.kontrolldaten.defdatenSteuernummer, &run_.logger, speicher_.getDaten());
  return field.format->check(context, meta_);
}

void FormalCheck::collect(const FieldRecord& field, const IIdentifier& entry, std::string&& delivered,
                          std::string&& internal, const std::string* path, const FieldRecord* chain) {
  if (field.maxUsb != INDEX_NONE) hasUsbValues_ = true;
  noteOrderMatters(values_.emplace_back(&field, &entry, std::move(delivered), std::move(internal), path, chain));
}

void FormalCheck::noteOrderMatters(const CollectedValue& value) {
  const bool climbable = !groupsAsContainers_ || (value.chain != nullptr && value.chain->ancestorsKnown);
  walkOrder_ = walkOrder_ && value.entry->getUsb() == INDEX_NONE && !value.record->indexField &&
               !value.entry->getIndices().empty() && climbable;
}

void FormalCheck::finish() {
  if (walkOrder_) {
    storeInWalkOrder();
  } else {
    storeInIdentifierOrder();
  }
  speicher_.addIndexFieldDefaults();
  speicher_.registerInvalidEntries();
  reportUnrecognised();
}

void FormalCheck::storeInWalkOrder() {
  // The store keeps the first value of an identifier, as identifier order
  // with the walk's order among equals does. Every Usb is INDEX_NONE, which
  // the numbering leaves as it is.
  RtInternalIdentifier identifier(std::string(), std::vector<int>(), INDEX_NONE);
  for (CollectedValue& value : values_) {
    resetTo(identifier, *value.record, value.entry->getIndices(), INDEX_NONE);
    speicher_.addValue(identifier, std::move(value.delivered), std::move(value.internal), *value.record);
  }
  if (!groupsAsContainers_) return;
  // Every container above a value that is no value itself, each once: a
  // climb stops at the first container present, whose own containers are
  // present then too, so the order of the climbs does not matter.
  // Siblings mostly follow each other: the container the last climb began
  // at is present, and needs no lookup.
  const FieldRecord* lastParent = nullptr;
  std::span<const int> lastIndices;
  const auto parentIndices = [](std::span<const int> indices) {
    return indices.first(indices.size() == 1 ? 1 : indices.size() - 1);
  };
  for (const CollectedValue& value : values_) {
    const FieldRecord* parent = value.chain->parent;
    std::span<const int> indices = parentIndices(value.entry->getIndices());
    if (parent == nullptr ||
        (parent == lastParent && std::equal(indices.begin(), indices.end(), lastIndices.begin(), lastIndices.end()))) {
      continue;
    }
    lastParent = parent;
    lastIndices = indices;
    for (; parent != nullptr; parent = parent->parent, indices = parentIndices(indices)) {
      resetTo(identifier, *parent, indices, INDEX_NONE);
      if (speicher_.hasValue(identifier)) break;
      speicher_.addValue(identifier, std::string(PRESENT), std::string(PRESENT), *parent);
    }
  }
}

void FormalCheck::storeInIdentifierOrder() {
  const ValueOrder order = firstValuesInOrder(values_, arena_);
  const ValuesByPosition walked =
      hasUsbValues_ || groupsAsContainers_ ? byPosition(order, values_.size(), arena_) : ValuesByPosition(&arena_);
  if (hasUsbValues_) recordUsbIndexValues(walked);
  const Ancestors ancestors =
      groupsAsContainers_ ? ancestorsOf(values_, order, walked, records_, arena_) : Ancestors(&arena_);
  IndexNumberingTable& numbering = speicher_.getIndexNumbering();
  // The values and their ancestors merged in identifier order; no ancestor
  // equals a value.
  auto ancestor = ancestors.begin();
  // One identifier walks the ancestors too; the store keeps copies.
  RtInternalIdentifier container(std::string(), std::vector<int>(), INDEX_NONE);
  const auto storeAncestorsBefore = [&](const RtInternalIdentifier* value) {
    for (; ancestor != ancestors.end() && (value == nullptr || IdentifierPartsOrder()(ancestor->first, *value));
         ++ancestor) {
      const RtInternalIdentifier& present = ancestor->first;
      resetTo(container, *ancestor->second, present.getIndices(), present.getUsb());
      container.setUsb(numbering.toInternalUsb(container));
      speicher_.addValue(container, std::string(PRESENT), std::string(PRESENT), *ancestor->second);
    }
  };
  speicher_.reserveValues(order.size() + ancestors.size());
  // One identifier walks the values; the store keeps copies.
  RtInternalIdentifier identifier(std::string(), std::vector<int>(), INDEX_NONE);
  for (const OrderedValue& ordered : order) {
    CollectedValue& value = values_[ordered.position];
    resetTo(identifier, *value.record, ordered.indices, ordered.usb);
    storeAncestorsBefore(&identifier);
    identifier.setUsb(numbering.toInternalUsb(identifier));
    speicher_.addValue(identifier, std::move(value.delivered), std::move(value.internal), *value.record);
  }
  storeAncestorsBefore(nullptr);
}

void FormalCheck::recordUsbIndexValues(const ValuesByPosition& walked) {
  for (std::size_t position = 0; position < walked.size(); ++position) {
    const CollectedValue& value = values_[position];
    if (walked[position] != nullptr && value.path != nullptr && value.record->maxUsb != INDEX_NONE) {
      speicher_.getIndexNumbering().recordUsbIndexValue(value.identifier(), value.internal);
    }
  }
}

void FormalCheck::reportUnrecognised() {
  for (const auto& [path, recorded] : speicher_.getNonFieldEntries()) {
    const RtExternalIdentifier unknown(std::string(path), std::vector<int>(recorded.getIndices().size(), INDEX_ANY),
                                       recorded.getUsb() == INDEX_NONE ? INDEX_NONE : INDEX_ANY);
    report(unknown, formalFindings::FELD_UNBEKANNT);
  }
}

void FormalCheck::report(const IIdentifier& entry, const FormalFinding& finding,
                         std::initializer_list<std::pair<const std::string&, std::string>> fills) {
  if (!run_.meldeFormaleFehler) return;
  std::string text = getRuntimeFormalErrorText(finding.runtimeErrorId);
  for (const auto& [name, value] : fills) text = replaceAll(std::move(text), name, value);
  if (finding.traced) {
    run_.reporter.addFormalError(result_, &entry, finding.key, text);
  } else {
    run_.reporter.addFormalErrorUntraced(result_, &entry, finding.key, text);
  }
}

}  // namespace

void checkFormally(const FormalCheckRun& run, IErgebnis* result) {
  FormalCheck check(run, result);
  {
    std::unique_ptr<IDatenIterator> iterator(run.speicher.getDaten()->createIterator());
    // Asked once per walk: a cast per entry would cost what it saves.
    const auto* paths = dynamic_cast<const IInternedNameCursor*>(iterator.get());
    FeldWerteIteratorWrapper entries(run.logger.getLogger(), std::move(iterator));
    while (entries.hasNext()) {
      const IIdentifier* entry = entries.current();
      check.checkEntry(*entry, paths != nullptr ? paths->currentInternedName() : nullptr, entries);
      entries.next();
    }
  }
  check.finish();
}

}  // namespace kelbonrules_54_0::detail
