/*
 * Holds the delivered and internal texts of field occurrences and answers which repetitions,
 * groups and index-field values exist. A value whose field has a record slot is found through a
 * linked chain per field, any other through a hash table with open addressing; both refer to
 * storedValues_ by positions counted from 1, with 0 for none. Adding a value updates the maxima at
 * once but queues its part in the first indices and the repetition index set, which are settled
 * when asked for. An identifier addressed by an index field's value is first turned into a
 * numbered one through the index value cache.
 */
#include "rules-runtime/engine/RuntimeDataStore.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/IdentifierOperations.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/InternedName.hpp"
#include "rules-runtime/engine/StoreFunctions.hpp"
#include "rules-runtime/engine/detail/ModelQueries.hpp"
#include "rules-runtime/engine/detail/Positions.hpp"
#include "rules-runtime/meta/FieldRecordLookup.hpp"
#include "rules-runtime/values/FieldPaths.hpp"
#include "rules-runtime/values/RuntimeConstants.hpp"

namespace kelbonrules_54_0 {

namespace {

// The 0-based place of the first semantic marker among the indices, the Usb not counted. For (2,
// marker, 1) it gives 1, which is also the length of the prefix in front of the marker.
std::size_t semanticPosition(const RtInternalIdentifier& identifier) {
  const std::vector<int>& indices = identifier.getIndices();
  const auto found = std::find(indices.begin(), indices.end(), INDEX_SEMANTIC);
  if (found == indices.end()) {
    throw std::runtime_error("Der Bezeichner '" + identifier.getName() +
                             "' hat keine Ebene, die ueber den Wert eines Indexfelds bestimmt wird.");
  }
  return static_cast<std::size_t>(found - indices.begin());
}

// The store's own hash of a key: the name's hash, taken when the identifier
// got its name, with the Usb and the indices mixed in by one multiplication
// each. Cheaper than the identifier's hash, which hashes each number byte by
// byte, and only the store's slots use it.
std::uint64_t keyHash(std::uint64_t nameHash, int usb, std::span<const int> indices) {
  // Multiplying by an odd number modulo 2^64 is reversible, so this step never merges two
  // different hashes.
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
  std::uint64_t hash = (nameHash ^ static_cast<std::uint32_t>(usb)) * kOdd;
  // Without the cast a negative index would be sign-extended into the upper 32 bits. Each index is
  // mixed into the product of those before it, so their order counts.
  for (const int index : indices) hash = (hash ^ static_cast<std::uint32_t>(index)) * kOdd;
  // A product carries only upwards; the shift brings high bits back into the low ones.
  return hash ^ (hash >> 29);
}

std::uint64_t keyHash(const RtInternalIdentifier& identifier) {
  return keyHash(identifier.nameHash(), identifier.getUsb(), identifier.getIndices());
}

}  // namespace

// The three arguments are kept by address and must outlive the store. Where records_ is null, no
// field has a slot and every stored value goes through the hash table.
RuntimeDataStore::RuntimeDataStore(const IMetaDataValidierung& meta, const Kontrolldaten& kontrolldaten,
                                   const DarstellungsKonverter& konverter)
    : records_(meta.fieldRecordIndex()),
      meta_(&meta),
      kontrolldaten_(&kontrolldaten),
      konverter_(&konverter),
      indexNumbering_(meta),
      indexValueCache_(meta) {}

void RuntimeDataStore::setApplicationConditions(const ApplikationsBedRegistry& registry) {
  if (&registry == &applicationConditions_) return;
  // The registry is copied but its conditions are held by pointer, so they must live as long as
  // the store hands them out.
  applicationConditions_ = registry;
}

IApplikationsBed* RuntimeDataStore::getApplicationCondition(const std::string& name) const {
  const auto found = applicationConditions_.find(name);
  return found == applicationConditions_.end() ? nullptr : found->second;
}

void RuntimeDataStore::addValue(const RtInternalIdentifier& identifier, std::string deliveredText,
                                std::string internalText) {
  FieldRecordLookup records(*meta_);
  addValue(identifier, std::move(deliveredText), std::move(internalText), records.of(identifier.getName()));
}

void RuntimeDataStore::addValue(const RtInternalIdentifier& identifier, std::string&& deliveredText,
                                std::string&& internalText, const FieldRecord& record) {
  // Has to run before internalText is moved into the stored value. It also sees repeated values,
  // since duplicates are detected only further down.
  indexValueCache_.onValueAdded(identifier, internalText, record);
  // Throws when there are no indices, so the calls to front() below can rely on at least one.
  const std::string& group = recordRepetitions(identifier, record);
  if (!identifier.getSemanticIndexSpec().isNone()) {
    // No lookup finds its texts (it resolves the semantic index first):
    // only the statistics count it.
    firstIndicesOf(group, identifier.getUsb()).insert(identifier.getIndices().front());
    // Entered directly instead of queued: the queue points to keys of stored values, and this
    // value is not stored.
    repetitionIndexSet_.add(identifier);
    return;
  }
  // A value stored again settles what its first call settles.
  if (records_ != nullptr && record.slot != FieldRecord::NO_SLOT) {
    // The record is the view's, of the identifier's name: its slot is the
    // field's, and no hash is needed.
    if (firstOfField_.empty()) firstOfField_.assign(records_->size(), 0);
    // link ends on the field that holds 0, either the head of the chain or the nextOfField of its
    // last value. It is written after storeNew has appended, so storedValues_ must not move its
    // elements when it grows.
    std::uint32_t* link = &firstOfField_[record.slot];
    for (; *link != 0; link = &storedValues_[*link - 1].nextOfField) {
      // The first texts of an occurrence stay; those of a later call are dropped.
      if (sameRepetition(storedValues_[*link - 1].key, identifier)) return;
    }
    storeNew(identifier, 0, record, std::move(deliveredText), std::move(internalText), record.slot);
    *link = static_cast<std::uint32_t>(storedValues_.size());
  } else {
    const std::uint64_t hash = keyHash(identifier);
    // Grows before the slot is sought, because growing would make a slot found earlier
    // meaningless. The table stays at most half full: 64 slots serve up to 32 stored values, and
    // the 33rd asks for 132 and gets 256. Values kept in field chains are counted too, which only
    // makes the table roomier.
    if (2 * (storedValues_.size() + 1) > slots_.size()) growSlots(storedValues_.size() + 1);
    const std::size_t slot = slotOf(identifier, hash);
    if (slots_[slot] != 0) return;
    storeNew(identifier, hash, record, std::move(deliveredText), std::move(internalText), FieldRecord::NO_SLOT);
    slots_[slot] = static_cast<std::uint32_t>(storedValues_.size());
  }
  // The queue holds addresses of the key in storedValues_ and of the group text in groupNames_;
  // neither may move or vanish before the entry is settled in both structures.
  pendingRepetitions_.push_back({&storedValues_.back().key, &group});
}

// Sizes the hash table once for count further values, which saves rehashing in between.
// storedValues_ itself is not reserved.
void RuntimeDataStore::reserveValues(std::size_t count) {
  // Values of indexed fields need no slots.
  if (records_ == nullptr) growSlots(storedValues_.size() + count);
}

// Leaves out the name and is therefore valid only among values of one field. The form of
// std::equal with four iterators compares lengths too, so (1, 2) and (1, 2, 1) differ.
bool RuntimeDataStore::sameRepetition(const StoredKey& key, const RtInternalIdentifier& identifier) {
  return key.usb == identifier.getUsb() && std::equal(key.indices.begin(), key.indices.end(),
                                                      identifier.getIndices().begin(), identifier.getIndices().end());
}

// Decides whether the chain or the hash table is searched, so it must agree with the slot of the
// record given to addValue: a value filed in the other structure would not be found.
std::uint32_t RuntimeDataStore::fieldSlotOf(const RtInternalIdentifier& identifier) const {
  if (records_ == nullptr) return FieldRecord::NO_SLOT;
  const FieldRecord* record = findRecord(*meta_, records_, identifier.getName(), identifier.internedName());
  return record != nullptr ? record->slot : FieldRecord::NO_SLOT;
}

std::uint32_t RuntimeDataStore::positionOf(const RtInternalIdentifier& identifier) const {
  const std::uint32_t field = fieldSlotOf(identifier);
  if (field != FieldRecord::NO_SLOT) return positionInField(field, identifier);
  // slotOf needs a table: with no slots its mask would wrap round to all ones.
  if (slots_.empty()) return 0;
  return slots_[slotOf(identifier, keyHash(identifier))];
}

std::uint32_t RuntimeDataStore::positionInField(std::uint32_t slot, const RtInternalIdentifier& identifier) const {
  // The heads are allocated with the first value of a field that has a slot; before that there is
  // nothing to index.
  if (firstOfField_.empty()) return 0;
  for (std::uint32_t at = firstOfField_[slot]; at != 0; at = storedValues_[at - 1].nextOfField) {
    if (sameRepetition(storedValues_[at - 1].key, identifier)) return at;
  }
  return 0;
}

bool RuntimeDataStore::sameKey(const StoredKey& key, const RtInternalIdentifier& identifier) {
  // Stored keys are addressed by number only, so an identifier with a semantic index matches none
  // until it is resolved.
  return identifier.getSemanticIndexSpec().isNone() && key.usb == identifier.getUsb() &&
         key.name == identifier.getName() &&
         std::equal(key.indices.begin(), key.indices.end(), identifier.getIndices().begin(),
                    identifier.getIndices().end());
}

std::size_t RuntimeDataStore::firstSlot(std::uint64_t hash) const {
  // The high bits of the product mix every bit of the hash.
  constexpr std::uint64_t kFibonacci = 0x9E3779B97F4A7C15ULL;
  // Takes the top slotBits_ bits of the product: 6 bits mean a shift by 58 and a slot from 0 to
  // 63. slotBits_ must be at least 1, as a shift by 64 is undefined.
  return static_cast<std::size_t>((hash * kFibonacci) >> (64 - slotBits_));
}

// Probes linearly and returns either the slot that holds the identifier or the free one where it
// belongs. The loop ends only because the table always has a free slot. A free slot proves the key
// absent as long as entries are not taken out of the table singly.
std::size_t RuntimeDataStore::slotOf(const RtInternalIdentifier& identifier, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = firstSlot(hash);; slot = (slot + 1) & mask) {
    const std::uint32_t held = slots_[slot];
    if (held == 0) return slot;
    const StoredKey& key = storedValues_[held - 1].key;
    // Comparing the hashes first spares the text comparison for nearly every foreign key on the
    // way.
    if (key.hash == hash && sameKey(key, identifier)) return slot;
  }
}

// Picks the smallest power of two that gives four slots per value, but at least 64: 100 values
// need 400 and get 512. The power of two is what lets slotOf wrap with a mask. The table never
// shrinks, since the search begins at the present size.
void RuntimeDataStore::growSlots(std::size_t values) {
  constexpr int kFewestBits = 6;
  int bits = std::max(slotBits_, kFewestBits);
  while ((std::size_t{1} << bits) < 4 * values) ++bits;
  if (bits == slotBits_) return;
  slotBits_ = bits;
  slots_.assign(std::size_t{1} << bits, 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t position = 0; position < storedValues_.size(); ++position) {
    // Values in a field chain were stored with hash 0 and are reached through firstOfField_, so
    // they take no slot.
    if (storedValues_[position].fieldSlot != FieldRecord::NO_SLOT) continue;
    // The hash kept in the key saves computing it again. The keys are known to differ, so the
    // first free slot will do without comparing them.
    std::size_t slot = firstSlot(storedValues_[position].key.hash);
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(position + 1);
  }
}

// Appends without looking for a duplicate: the caller has checked that. The caller also has to
// enter the new position, which equals storedValues_.size() afterwards, into the chain or the
// table.
RuntimeDataStore::StoredValue& RuntimeDataStore::storeNew(const RtInternalIdentifier& identifier, std::uint64_t hash,
                                                          const FieldRecord& record, std::string&& deliveredText,
                                                          std::string&& internalText, std::uint32_t slot) {
  const std::string& name = identifier.getName();
  // A record the view keeps outlives the store: its name (the identifier's,
  // by the caller's contract) needs no copy.
  std::string_view kept;
  if (record.kept) {
    kept = record.name;
  } else {
    // Never asked for nothing: an empty name still gets a byte.
    auto* text = static_cast<char*>(arena_.allocate(std::max<std::size_t>(name.size(), 1), alignof(char)));
    std::copy(name.begin(), name.end(), text);
    kept = std::string_view(text, name.size());
  }
  StoredValue& value = storedValues_.emplace_back(kept, identifier.getUsb(), hash, std::move(deliveredText),
                                                  std::move(internalText), slot);
  const std::vector<int>& indices = identifier.getIndices();
  int* numbers = value.key.inPlace;
  // Short index vectors stay inside the key and longer ones go to the arena.
  if (indices.size() > StoredKey::IN_PLACE) {
    numbers = static_cast<int*>(arena_.allocate(indices.size() * sizeof(int), alignof(int)));
  }
  std::copy(indices.begin(), indices.end(), numbers);
  // Set only once the element is in place, because the span may point into the element itself. A
  // copied or moved key would still refer to the numbers of the old one.
  value.key.indices = std::span<const int>(numbers, indices.size());
  return value;
}

void RuntimeDataStore::addInvalidEntry(const IIdentifier& identifier) {
  invalidEntries_.insert(RtExternalIdentifier(identifier));
}

void RuntimeDataStore::addNonFieldEntry(const IIdentifier& identifier) {
  // Keeps the first entry of a name; further ones with the same name are ignored, whatever their
  // indices.
  nonFieldEntries_.try_emplace(identifier.getName(), identifier);
}

// An entry from addInvalidEntry counts for isInvalid only after this call has translated it to its
// internal form.
void RuntimeDataStore::registerInvalidEntries() {
  for (const RtExternalIdentifier& entry : invalidEntries_) {
    RtInternalIdentifier internal = makeInternalIdentifier(entry, *meta_);
    // isInvalid is asked with internal identifiers, so the Usb is translated before the entry is
    // marked.
    internal.setUsb(indexNumbering_.toInternalUsb(internal));
    // Not markInvalid, which would write to the set being walked.
    markInvalidInternal(internal);
    if (meta_->isIndexField(internal.getName())) indexValueCache_.markInvalidIndexField(internal);
  }
}

void RuntimeDataStore::addIndexFieldDefaults() {
  for (const RtInternalIdentifier& candidate : indexValueCache_.takeDefaultCandidates()) {
    const IFormatDefinition* format = meta_->getFormatDefinition(candidate.getName());
    // The internal text is made first because the delivered one is converted from it; it is moved
    // away only after that.
    std::string internal = detail::formatText(format, "SValue");
    std::string delivered = format->convert(internal, konverter_, true, kontrolldaten_->defdatenSteuernummer);
    addValue(candidate, std::move(delivered), std::move(internal));
  }
}

void RuntimeDataStore::markInvalid(const RtInternalIdentifier& identifier) {
  markInvalidInternal(identifier);
  // Adds the external form as well, so that collectInvalidEntries reports the entry.
  invalidEntries_.insert(toExternalIdentifier(identifier));
  if (meta_->isIndexField(identifier.getName())) indexValueCache_.markInvalidIndexField(identifier);
}

RtInternalIdentifier RuntimeDataStore::resolveIdentifier(const RtInternalIdentifier& identifier) const {
  if (identifier.getSemanticIndexSpec().isNone()) return identifier;
  return resolveSemanticIndex(identifier, semanticIndexValue(identifier.getSemanticIndexSpec()));
}

std::string RuntimeDataStore::semanticIndexValue(const SemanticIndexSpec& semanticIndex) const {
  // A referenced value is read like any other, so the reference may itself carry a semantic index
  // and is then resolved in turn. A null reference gives an empty value.
  if (semanticIndex.isReference())
    return semanticIndex.getReference() == nullptr ? std::string() : getInternalText(*semanticIndex.getReference());
  return semanticIndex.getValue();
}

// Replaces the marker by the repetition whose index field holds value. For (2, marker, 1), p is 1
// and the search prefix is (2); if repetition 3 is found, the result is (2, 3, 1).
RtInternalIdentifier RuntimeDataStore::resolveSemanticIndex(const RtInternalIdentifier& identifier,
                                                            const std::string& value) const {
  const std::size_t p = semanticPosition(identifier);
  const std::string container = pathPrefix(pfadNameOf(*meta_, identifier.getName()), p);
  const std::vector<int>& indices = identifier.getIndices();
  const std::vector<int> prefix(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(p));
  return withIndexReplaced(identifier, static_cast<int>(p), indexValueCache_.findRepetition(container, prefix, value));
}

const RuntimeDataStore::Texts* RuntimeDataStore::findTexts(const RtInternalIdentifier& identifier) const {
  // Most occurrences are addressed by number: look them up without a copy.
  return identifier.getSemanticIndexSpec().isNone() ? findStored(identifier)
                                                    : findStored(resolveIdentifier(identifier));
}

const RuntimeDataStore::Texts* RuntimeDataStore::findStored(const RtInternalIdentifier& identifier) const {
  const std::uint32_t held = positionOf(identifier);
  return held == 0 ? nullptr : &storedValues_[held - 1].texts;
}

bool RuntimeDataStore::hasValue(const RtInternalIdentifier& identifier) const {
  return findTexts(identifier) != nullptr;
}

// A missing value yields a shared constant; a caller that must tell it from a stored text of the
// same content asks hasValue.
const std::string& RuntimeDataStore::getDeliveredText(const RtInternalIdentifier& identifier) const {
  const Texts* texts = findTexts(identifier);
  return texts == nullptr ? TEXT_OF_FIELD_WITHOUT_ENTRY : texts->first;
}

const std::string& RuntimeDataStore::getInternalText(const RtInternalIdentifier& identifier) const {
  const Texts* texts = findTexts(identifier);
  // The constant for a missing value is returned as it is, without going through the value column.
  return texts == nullptr ? TEXT_OF_FIELD_WITHOUT_ENTRY : applyEnumerationColumn(identifier, texts->second);
}

const std::string& RuntimeDataStore::applyEnumerationColumn(const RtInternalIdentifier& identifier,
                                                            const std::string& text) const {
  if (identifier.getValueColumn().empty()) return text;
  return detail::enumerationTableText(*meta_, identifier.getName(), text, identifier.getValueColumn());
}

std::string RuntimeDataStore::getSValue(const std::string& uniqueName) const {
  return detail::formatText(meta_->getFormatDefinition(uniqueName), "SValue");
}

RtExternalIdentifier RuntimeDataStore::toExternalIdentifier(const RtInternalIdentifier& identifier) const {
  // Most occurrences are addressed by number: nothing to resolve, no copy.
  std::optional<RtInternalIdentifier> resolved;
  if (!identifier.getSemanticIndexSpec().isNone()) resolved = resolveIdentifier(identifier);
  const RtInternalIdentifier& occurrence = resolved ? *resolved : identifier;
  // The path comes from the identifier's name, which resolving leaves alone, while indices and Usb
  // need the resolved occurrence.
  return RtExternalIdentifier(pfadNameOf(*meta_, identifier.getName()), std::vector<int>(occurrence.getIndices()),
                              indexNumbering_.toExternalUsb(occurrence));
}

RtInternalIdentifier RuntimeDataStore::getIndexFieldIdentifier(const RtInternalIdentifier& identifier) const {
  const std::size_t p = semanticPosition(identifier);
  const std::string container = pathPrefix(pfadNameOf(*meta_, identifier.getName()), p);
  const std::vector<const IMetaFeld*>* fields = meta_->getIndexFields(container);
  if (fields == nullptr || fields->empty()) {
    throw std::runtime_error("Der Container '" + container + "' hat kein Indexfeld.");
  }
  // A group occurrence at the container's own level gets the field's row
  // appended: the range copy fills it with 0, which then becomes 1.
  std::vector<int> indices;
  // With (2, marker, 5), p is 1: three entries are copied and the last is set to 1, giving (2,
  // marker, 1).
  copyRange(identifier.getIndices(), 0, p + 2, indices);
  indices.back() = FIRST_REPETITION;
  // The semantic index is passed on because the copied indices still contain the marker, which a
  // later lookup has to resolve.
  return RtInternalIdentifier(detail::fieldText(*fields->front(), "UniqueName"), std::move(indices), INDEX_NONE, "",
                              identifier.getSemanticIndexSpec());
}

int RuntimeDataStore::getTopLevelRepetition(const std::string& groupName, const std::string& value) const {
  // The prefix is empty because a top-level group has no repeated levels above it.
  return indexValueCache_.findRepetition(prependSlash(groupName), {}, value);
}

bool RuntimeDataStore::isInvalid(const RtInternalIdentifier& identifier, bool includeContainers) const {
  if (invalidIdentifiers_.contains(identifier)) return true;
  // containersOfInvalid_ holds the ancestors of invalid identifiers, so with includeContainers a
  // container counts as invalid as soon as something below it does.
  return includeContainers && containersOfInvalid_.contains(identifier);
}

bool RuntimeDataStore::isInvalidIndexField(const RtInternalIdentifier& identifier) const {
  return indexValueCache_.isInvalidIndexField(identifier);
}

void RuntimeDataStore::collectInvalidEntries(std::set<const IIdentifier*>& target) const {
  // The target receives addresses of the store's own entries, which must not be used after the
  // store is gone.
  for (const RtExternalIdentifier& entry : invalidEntries_) target.insert(&entry);
}

// Level 0 is the Usb, so level n above it reads levelMaxima_[n - 1].
int RuntimeDataStore::getRepetitionCount(int level) const { return level == 0 ? maxUsb_ : levelMaximum(level - 1); }

int RuntimeDataStore::levelMaximum(int position) const {
  // A level that no value has reached counts as occurring once.
  if (position < 0 || static_cast<std::size_t>(position) >= levelMaxima_.size()) return FIRST_REPETITION;
  return levelMaxima_[static_cast<std::size_t>(position)];
}

int RuntimeDataStore::getUsbCount() const {
  if (!usbUsed_) return 0;
  // With Usb index fields the numbered sheets are counted; otherwise the highest Usb seen stands
  // for the count, gaps included.
  if (detail::hasUsbIndexFields(*meta_)) return static_cast<int>(indexNumbering_.getInternalBySheet().size());
  return maxUsb_;
}

const RuntimeDataStore::UsbMap* RuntimeDataStore::getUsbMap(const std::string& group) const {
  // Values still queued would be missing from the map, so they are settled before the search.
  settleFirstIndices();
  const auto found = firstIndicesByGroup_.find(group);
  return found == firstIndicesByGroup_.end() ? nullptr : &found->second;
}

int RuntimeDataStore::countFirstIndices(const std::string& group, int usb) const {
  const UsbMap* usbMap = getUsbMap(group);
  if (usbMap == nullptr) return 0;
  const auto found = usbMap->find(usb);
  // Counts distinct first indices: values in rows 1, 1 and 3 give 2.
  return found == usbMap->end() ? 0 : static_cast<int>(found->second.size());
}

bool RuntimeDataStore::hasGroup(const std::string& group) const {
  const UsbMap* usbMap = getUsbMap(group);
  return usbMap != nullptr && !usbMap->empty();
}

int RuntimeDataStore::getMaxUsbOfGroups(const std::vector<std::string>& groups) const {
  std::optional<int> highest;
  for (const std::string& group : groups) {
    const auto found = groupNames_.find(group);
    if (found == groupNames_.end()) continue;
    // The optional keeps the start value out of the maximum: 0 is returned only when no group is
    // known or 0 is the highest recorded.
    highest = std::max(highest.value_or(found->second), found->second);
  }
  return highest.value_or(0);
}

int RuntimeDataStore::getMaxUsbOfGroup(const std::string& group) const {
  const auto found = groupNames_.find(group);
  return found == groupNames_.end() ? 0 : found->second;
}

std::vector<std::string> RuntimeDataStore::getIndexValues(const std::vector<std::string>& containerPaths,
                                                          const std::vector<int>& stateIndices) const {
  // The set merges the containers and removes duplicates. RepetitionIterator finds its place by
  // searching for the held value, so a list a, b, a would send it from the last a back to b
  // without end.
  std::set<std::string> values;
  for (const std::string& container : containerPaths) {
    const FieldValueCache::IndexValues* recorded =
        indexValueCache_.indexValuesFor(container, containerPrefix(container, stateIndices));
    if (recorded == nullptr) continue;
    for (const auto& entry : *recorded) values.insert(entry.first);
  }
  return {values.begin(), values.end()};
}

std::vector<int> RuntimeDataStore::containerPrefix(const std::string& containerPath,
                                                   const std::vector<int>& stateIndices) const {
  const std::vector<long>& maxima = meta_->getContainerMaxIndices(containerPath);
  std::vector<int> prefix;
  // Leaves out the container's own level, whose repetition is what the caller is looking for.
  // Maxima (1, 5, 9) and state (7, 1, 4, 2) give (1, 4): the first level cannot repeat, and the
  // second reads state position 2 because the Usb occupies position 0.
  for (std::size_t i = 0; i + 1 < maxima.size(); ++i) {
    prefix.push_back(maxima[i] == 1 ? FIRST_REPETITION
                                    : stateIndices[detail::checkedPosition(static_cast<long long>(i) + 1,
                                                                           stateIndices.size(), "des Zustands")]);
  }
  return prefix;
}

IterationState RuntimeDataStore::makeIterationState(const IterationState& state, const std::string& containerPath,
                                                    int level, const std::string& value) const {
  std::vector<int> indices = state.getIndices();
  const std::size_t at = detail::checkedPosition(level, indices.size(), "des Zustands");
  // Starts after the Usb at position 0, as prefixes for the cache hold path levels only.
  const std::vector<int> prefix = indexSlice(indices, 1, at);
  indices[at] = indexValueCache_.findRepetition(containerPath, prefix, value);
  return IterationState(std::move(indices), std::string(value), state.getOuter());
}

RepetitionIndexSet& RuntimeDataStore::getRepetitionIndexSet() {
  // Values stored later are queued again and enter the set only at the next call, even for a
  // caller that kept the reference.
  settleIndexSet();
  return repetitionIndexSet_;
}

const std::string& RuntimeDataStore::recordRepetitions(const RtInternalIdentifier& identifier,
                                                       const FieldRecord& record) {
  const std::vector<int>& indices = identifier.getIndices();
  if (indices.empty()) {
    throw std::invalid_argument("Der Wert von '" + identifier.getName() +
                                "' kann ohne Wiederholungsindex nicht gespeichert werden.");
  }
  const std::string& name = identifier.getName();
  // A unique name with indices (2, 3, 4) raises the level maxima by (2, 3) and maxLastIndex_ by 4;
  // any other name counts all three as levels.
  std::size_t counted = indices.size();
  if (record.uniqueName) {
    // A field's own row counts towards maxLastIndex, not towards the level
    // maxima.
    maxLastIndex_ = std::max(maxLastIndex_, indices.back());
    counted = indices.size() - 1;
  }
  if (levelMaxima_.size() < counted) levelMaxima_.resize(counted, FIRST_REPETITION);
  for (std::size_t i = 0; i < counted; ++i) levelMaxima_[i] = std::max(levelMaxima_[i], indices[i]);
  maxUsb_ = std::max(maxUsb_, identifier.getUsb());
  if (record.maxUsb != INDEX_NONE) usbUsed_ = true;
  // The record has no group only for a name that is no unique name or
  // container, or a path without text; the view's answer throws then.
  std::string asked;
  const std::string& group = record.pfadName.empty() ? (asked = detail::groupOf(*meta_, name)) : record.group;
  // An interned group text is the same text exactly when it is the same
  // object: neighbouring values mostly share their group.
  const InternedName* groupName = &group == &record.group ? record.internedGroup : nullptr;
  // The same interned object as last time needs no comparison; otherwise the text is compared with
  // the last group before the map is searched. A null groupName always takes the text comparison,
  // because two nulls say nothing about equal groups.
  if (groupName == nullptr || groupName != lastGroupName_) {
    if (lastGroup_ == nullptr || lastGroup_->first != group) {
      lastGroup_ = &*groupNames_.try_emplace(group, identifier.getUsb()).first;
    }
    lastGroupName_ = groupName;
  }
  lastGroup_->second = std::max(lastGroup_->second, identifier.getUsb());
  // Returns the key inside groupNames_ and not the local text, because addValue queues its
  // address.
  return lastGroup_->first;
}

// Each of the two settling methods has its own counter into the queue, so each structure takes an
// entry exactly once although they are settled at different times. Both fill members from const
// methods, so reading from several threads needs synchronisation by the caller.
void RuntimeDataStore::settleFirstIndices() const {
  for (; firstIndicesSettled_ < pendingRepetitions_.size(); ++firstIndicesSettled_) {
    const PendingRepetition& pending = pendingRepetitions_[firstIndicesSettled_];
    firstIndicesOf(*pending.group, pending.key->usb).insert(pending.key->indices.front());
  }
}

void RuntimeDataStore::settleIndexSet() const {
  for (; indexSetSettled_ < pendingRepetitions_.size(); ++indexSetSettled_) {
    const PendingRepetition& pending = pendingRepetitions_[indexSetSettled_];
    repetitionIndexSet_.add(pending.key->usb, pending.key->indices);
  }
}

std::set<int>& RuntimeDataStore::firstIndicesOf(const std::string& group, int usb) const {
  // Neighbouring values often share group and Usb, so the last set is remembered. Pointer, group
  // and Usb must change together, or values would land in a foreign set.
  if (lastFirstIndices_.indices == nullptr || lastFirstIndices_.usb != usb || lastFirstIndices_.group != group) {
    // Map nodes never move: the pointer stays valid.
    lastFirstIndices_.indices = &firstIndicesByGroup_[group][usb];
    lastFirstIndices_.group = group;
    lastFirstIndices_.usb = usb;
  }
  return *lastFirstIndices_.indices;
}

void RuntimeDataStore::markInvalidInternal(const RtInternalIdentifier& identifier) {
  invalidIdentifiers_.insert(identifier);
  // Only the first step needs the path looked up from the name; the name of a parent already
  // serves as its path.
  std::optional<RtInternalIdentifier> parent = parentIdentifier(identifier, pfadNameOf(*meta_, identifier.getName()));
  // Stops at the first container already entered, because its own ancestors were entered with it.
  // After /a/b/c, marking /a/b/d finds /a/b present and adds no container.
  while (parent && containersOfInvalid_.insert(*parent).second) {
    parent = parentIdentifier(*parent, parent->getName());
  }
}

}  // namespace kelbonrules_54_0
