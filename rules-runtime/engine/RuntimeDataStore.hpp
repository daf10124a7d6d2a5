// Everything one validation run knows about the field values of a payload
// block once the formal check has read them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory_resource>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules-runtime/core/IApplikationsBed.hpp"
#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/RepetitionIndexSet.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/engine/FieldValueCache.hpp"
#include "rules-runtime/engine/IndexNumberingTable.hpp"
#include "rules-runtime/engine/IterationState.hpp"
#include "rules-runtime/engine/detail/StableChunks.hpp"

namespace kelbonrules_54_0 {

class DarstellungsKonverter;
struct FieldRecord;
class FieldRecordIndex;

// The runtime data store of one run: the accepted values keyed by internal
// identifier, each with its delivered text (the block's value, which
// messages quote) and its internal text (converted by the field's format,
// which the rules compute with); the rejected occurrences; the entries that
// are no fields; the repetition statistics; the Usb numbering; the index
// values through which repetitions are addressed by content; the run's
// application conditions and data.
//
// Filled by the formal check (addValue, then addIndexFieldDefaults, then
// registerInvalidEntries) and read by the rules; nothing is removed. Every
// lookup of a semantically addressed occurrence (INDEX_SEMANTIC with a semantic index)
// resolves it again. Lookups of absent data answer "", false or null, never
// throw. The store catches nothing: exceptions of the validation view (an
// unknown name), of a format definition or of the numbering pass to the
// caller. One store per run, used on the run's thread only; no lock.
class RuntimeDataStore {
 public:
  // Usb number to the distinct first indices stored with it.
  using UsbMap = std::map<int, std::set<int>>;

  // All three are borrowed and must outlive the store.
  RuntimeDataStore(const IMetaDataValidierung& meta, const Kontrolldaten& kontrolldaten,
                   const DarstellungsKonverter& konverter);
  RuntimeDataStore(const RuntimeDataStore&) = delete;
  RuntimeDataStore& operator=(const RuntimeDataStore&) = delete;

  // Wiring.
  // Replaces the conditions by a copy of registry (unless it is the store's
  // own map); the conditions stay borrowed.
  void setApplicationConditions(const ApplikationsBedRegistry& registry);
  void setDaten(IDaten* daten) { daten_ = daten; }
  IDaten* getDaten() const { return daten_; }
  // The condition registered under name; null when none is.
  IApplikationsBed* getApplicationCondition(const std::string& name) const;

  // Storing.
  // Records the internal text in the index value cache, then the repetition
  // statistics, then keeps the pair of texts unless the identifier already
  // has one: the first value stored wins, while cache and statistics count
  // every call. The identifier must have an index (else
  // std::invalid_argument). The first indices by group and Usb and the
  // repetition index set are filled on their first query after a value was
  // stored: most runs never ask for them.
  void addValue(const RtInternalIdentifier& identifier, std::string deliveredText, std::string internalText);
  // The same with the validation view's record of the identifier's name
  // (FieldRecordLookup), which must live through the call. The store keeps
  // a copy of the identifier.
  void addValue(const RtInternalIdentifier& identifier, std::string&& deliveredText, std::string&& internalText,
                const FieldRecord& record);
  // Makes room for this many more values; only a hint.
  void reserveValues(std::size_t count);
  // Keeps a copy of an occurrence whose value the formal check rejected.
  void addInvalidEntry(const IIdentifier& identifier);
  // Keeps a copy of the first entry per name that is no field of the model.
  void addNonFieldEntry(const IIdentifier& identifier);
  // Once after the formal check: marks each rejected entry (under its unique
  // name and internal Usb) and its containers as invalid, and an index
  // field's prefix as invalid.
  void registerInvalidEntries();
  // Once after all accepted values: stores the "SValue" default of each index
  // field the value cache proposes (delivered text: the default converted to
  // the displayed form).
  void addIndexFieldDefaults();
  // Marks an occurrence the rules found formally wrong, with its containers,
  // its external form and, for an index field, its prefix.
  void markInvalid(const RtInternalIdentifier& identifier);

  // Reading values.
  // A copy when there is no semantic index; otherwise its INDEX_SEMANTIC level replaced by
  // the repetition that carries the semantic index's value (INDEX_UNRESOLVED when none
  // does) and no semantic index.
  RtInternalIdentifier resolveIdentifier(const RtInternalIdentifier& identifier) const;
  // A REFERENCE semantic index's occurrence's internal text, else the semantic index's value.
  std::string semanticIndexValue(const SemanticIndexSpec& semanticIndex) const;
  // The identifier with its first INDEX_SEMANTIC level replaced by the
  // repetition whose index field carries value. Throws std::runtime_error
  // when the identifier has no such level.
  RtInternalIdentifier resolveSemanticIndex(const RtInternalIdentifier& identifier, const std::string& value) const;
  bool hasValue(const RtInternalIdentifier& identifier) const;
  // The delivered text of the resolved occurrence; "" when none is stored.
  // The reference lives as long as the store.
  const std::string& getDeliveredText(const RtInternalIdentifier& identifier) const;
  // The internal text of the resolved occurrence, read through the
  // identifier's value column; "" when none is stored.
  const std::string& getInternalText(const RtInternalIdentifier& identifier) const;
  // text itself for an empty value column, else that column of the field's
  // enumeration table for the value.
  const std::string& applyEnumerationColumn(const RtInternalIdentifier& identifier, const std::string& text) const;
  // The field's "SValue" text; "" when it has none.
  std::string getSValue(const std::string& uniqueName) const;

  // Identifiers.
  // The resolved occurrence under its path and delivered Usb number.
  RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& identifier) const;
  // The occurrence of the index field that keys the identifier's first
  // INDEX_SEMANTIC level p: the first index field of the container of p,
  // the first p + 2 indices with the last set to 1, Usb INDEX_NONE, the
  // identifier's semantic index. Throws std::runtime_error when there is no such level
  // or the container lists no index field.
  RtInternalIdentifier getIndexFieldIdentifier(const RtInternalIdentifier& identifier) const;
  // The repetition of the top-level group whose index field carries value.
  int getTopLevelRepetition(const std::string& groupName, const std::string& value) const;

  // Rejected values.
  // Whether the occurrence was rejected, or, with includeContainers, holds a
  // rejected occurrence.
  bool isInvalid(const RtInternalIdentifier& identifier, bool includeContainers) const;
  bool isInvalidIndexField(const RtInternalIdentifier& identifier) const;
  // Inserts a pointer to each rejected entry; valid while the store lives.
  void collectInvalidEntries(std::set<const IIdentifier*>& target) const;
  const std::map<std::string, RtExternalIdentifier>& getNonFieldEntries() const { return nonFieldEntries_; }

  // Repetition statistics.
  // The store's own count: level 0 the highest Usb number stored (0 when
  // none is positive), level n the highest index at position n - 1.
  int getRepetitionCount(int level) const;
  // The highest index stored at position i (a field's own row excluded); 1
  // when nothing was stored there.
  int levelMaximum(int position) const;
  // The highest row index of any field occurrence.
  int getMaxLastIndex() const { return maxLastIndex_; }
  // 0 until a field with a Usb received a value; then the number of sheets
  // when the model names USB index fields, else the highest Usb number.
  int getUsbCount() const;
  // The group's Usb numbers with their first indices; null when none.
  const UsbMap* getUsbMap(const std::string& group) const;
  int countFirstIndices(const std::string& group, int usb) const;
  bool hasGroup(const std::string& group) const;
  // The highest Usb number stored for any of the groups; 0 for none.
  int getMaxUsbOfGroups(const std::vector<std::string>& groups) const;
  // The same for one group.
  int getMaxUsbOfGroup(const std::string& group) const;
  // The prefixes of every stored occurrence, for existence tests; a query may
  // add wildcard variants. Values stored after this call reach the set on the
  // next call only.
  RepetitionIndexSet& getRepetitionIndexSet();
  const IndexNumberingTable& getIndexNumbering() const { return indexNumbering_; }
  IndexNumberingTable& getIndexNumbering() { return indexNumbering_; }

  // Iteration support.
  // The index values recorded for the containers under the prefix each
  // derives from stateIndices, each once, in ascending order.
  std::vector<std::string> getIndexValues(const std::vector<std::string>& containerPaths,
                                          const std::vector<int>& stateIndices) const;
  // For each level i but the container's own: 1 when its maximum is 1, else
  // stateIndices[i + 1]. Throws std::runtime_error when stateIndices is too
  // short.
  std::vector<int> containerPrefix(const std::string& containerPath, const std::vector<int>& stateIndices) const;
  // A copy of state whose index at position level is the repetition of the
  // container whose index field carries value (under the state's indices
  // 1..level-1), and whose semantic value is value; the outer state stays.
  // Throws std::runtime_error for a level beyond the state's indices.
  IterationState makeIterationState(const IterationState& state, const std::string& containerPath, int level,
                                    const std::string& value) const;

 private:
  using Texts = std::pair<std::string, std::string>;
  // The key of a stored value: an identifier without semantic index, its
  // indices copied (in place when few, else into the run's arena), its name
  // too unless a record the view keeps holds it, with the identifier's hash.
  // In place in a stored value, which never moves.
  struct StoredKey {
    static constexpr std::size_t IN_PLACE = 4;

    std::string_view name;
    std::span<const int> indices;
    int usb;
    std::uint64_t hash;
    int inPlace[IN_PLACE];
  };
  // A stored value: its key and its texts, in place while the store lives;
  // for a field the view indexes its slot (else NO_SLOT, and the value is
  // found through the hashed slots) and the position + 1 of the field's next
  // value (0 for none).
  struct StoredValue {
    StoredValue(std::string_view name, int usb, std::uint64_t hash, std::string&& deliveredText,
                std::string&& internalText, std::uint32_t slot)
        : key{name, {}, usb, hash, {}}, texts(std::move(deliveredText), std::move(internalText)), fieldSlot(slot) {}

    StoredKey key;
    Texts texts;
    std::uint32_t fieldSlot;
    std::uint32_t nextOfField = 0;
  };
  // Whether the key is the identifier's, which it is only without semantic
  // index.
  static bool sameKey(const StoredKey& key, const RtInternalIdentifier& identifier);
  // The same for a key of the identifier's field: Usb and indices alone.
  static bool sameRepetition(const StoredKey& key, const RtInternalIdentifier& identifier);

  // The slot of the identifier's field among the view's indexed records
  // (FieldRecord::slot), found by its interned name or else its name;
  // NO_SLOT when the view indexes no record of it.
  std::uint32_t fieldSlotOf(const RtInternalIdentifier& identifier) const;
  // The position + 1 of the stored value of the identifier (without
  // semantic index); 0 when none is stored.
  std::uint32_t positionOf(const RtInternalIdentifier& identifier) const;
  // The same within the values of the field in slot.
  std::uint32_t positionInField(std::uint32_t slot, const RtInternalIdentifier& identifier) const;

  // Stores a new value of the identifier: its indices copied into its key
  // or the arena, its name too unless the view keeps the record of the name.
  StoredValue& storeNew(const RtInternalIdentifier& identifier, std::uint64_t hash, const FieldRecord& record,
                        std::string&& deliveredText, std::string&& internalText, std::uint32_t slot);
  // The stored texts of the resolved occurrence; null when none.
  const Texts* findTexts(const RtInternalIdentifier& identifier) const;
  // The same for an identifier taken as it is.
  const Texts* findStored(const RtInternalIdentifier& identifier) const;
  // The slot that holds the identifier's value, else the free slot where
  // its search ended. The slots must not be empty.
  std::size_t slotOf(const RtInternalIdentifier& identifier, std::uint64_t hash) const;
  std::size_t firstSlot(std::uint64_t hash) const;
  // Makes room for this many values in all, the slots at most a quarter
  // full afterwards.
  void growSlots(std::size_t values);
  // Counts the occurrence's indices and Usb at once; returns the group name
  // under which its first index is settled later.
  const std::string& recordRepetitions(const RtInternalIdentifier& identifier, const FieldRecord& record);
  // Hands the values stored since the last query of each to the first
  // indices by group, and to the repetition index set: each is filled only
  // when it is asked for.
  void settleFirstIndices() const;
  void settleIndexSet() const;
  std::set<int>& firstIndicesOf(const std::string& group, int usb) const;
  void markInvalidInternal(const RtInternalIdentifier& identifier);

  // The run's arena for the stored values and their slots, given back at
  // once with the store.
  std::pmr::monotonic_buffer_resource arena_;
  // Only identifiers without semantic index (a lookup resolves one first),
  // in the order stored; in chunks, so that no value moves.
  detail::StableChunks<StoredValue> storedValues_{&arena_};
  // The view's records by interned name; null when it keeps no index. Then
  // every value is found through slots_.
  const FieldRecordIndex* records_;
  // Per indexed field (FieldRecord::slot): the position + 1 of its first
  // stored value, 0 for none; its other values follow through nextOfField.
  // Sized on the first value stored.
  std::pmr::vector<std::uint32_t> firstOfField_{&arena_};
  // The values of fields the view does not index: open addressing over
  // storedValues_ by the identifiers' hashes: each slot holds a value's
  // position + 1, 0 when free; a power of two long (2 to the slotBits_), at
  // most half full, searched forward.
  std::pmr::vector<std::uint32_t> slots_{&arena_};
  int slotBits_ = 0;
  std::set<RtInternalIdentifier> invalidIdentifiers_;
  std::set<RtExternalIdentifier> invalidEntries_;
  std::map<std::string, RtExternalIdentifier> nonFieldEntries_;
  std::int32_t maxLastIndex_ = 0;
  // A stored value, for its first index and its prefixes: its key in
  // storedValues_ (values never move) and its group in groupNames_.
  struct PendingRepetition {
    const StoredKey* key;
    const std::string* group;
  };
  std::pmr::vector<PendingRepetition> pendingRepetitions_{&arena_};
  // How many of them the first indices and the index set hold. Moved on by
  // the const queries: mutable, and the store is used on one thread only.
  mutable std::size_t firstIndicesSettled_ = 0;
  mutable std::size_t indexSetSettled_ = 0;
  // The groups of the stored values, each once with the highest Usb number
  // stored under it (what getMaxUsbOfGroups answers without settling the
  // first indices), and the one of the last.
  std::map<std::string, int, std::less<>> groupNames_;
  std::pair<const std::string, int>* lastGroup_ = nullptr;
  // The interned group text that lastGroup_ was found for; null when it
  // came from a record without one.
  const InternedName* lastGroupName_ = nullptr;
  // Group, Usb number: first indices.
  mutable std::map<std::string, UsbMap> firstIndicesByGroup_;
  // The set of the last group and Usb number stored: neighbouring values
  // mostly share them.
  mutable struct LastFirstIndices {
    std::string group;
    int usb = 0;
    std::set<int>* indices = nullptr;
  } lastFirstIndices_;
  IDaten* daten_ = nullptr;
  ApplikationsBedRegistry applicationConditions_;
  const IMetaDataValidierung* meta_;
  const Kontrolldaten* kontrolldaten_;
  const DarstellungsKonverter* konverter_;
  IndexNumberingTable indexNumbering_;
  std::int32_t maxUsb_ = 0;
  bool usbUsed_ = false;
  FieldValueCache indexValueCache_;
  std::set<RtInternalIdentifier> containersOfInvalid_;
  std::vector<int> levelMaxima_{1};
  mutable RepetitionIndexSet repetitionIndexSet_;
};

}  // namespace kelbonrules_54_0
