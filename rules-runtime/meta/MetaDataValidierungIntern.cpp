/*
 * Answers questions about one model by looking up a field or container and reading a typed value
 * from it. The constructor asks these same queries about every lookup text of the model and keeps
 * the answers as records, linked to their parents and ranked by name. Where the table of interned
 * texts has room, the records can also be found by interned text. Queries that require a name
 * throw std::invalid_argument for an unknown one, while the yes/no and set queries answer false or
 * an empty set.
 */
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/InternedName.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/meta/FieldRecordLookup.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/meta/detail/KeyText.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"

namespace kelbonrules_54_0 {

namespace {

using detail::keyText;
using FeldKeys = MetaFeldKeys;
using ContainerKeys = MetaContainerKeys;
using ModelKeys = MetaDatenartVZAppKeys;

// The period year of a model that is not period-based.
constexpr int PERIOD_YEAR_OHNE_VZ = 2000;
// Answer for a name without an entry in the map. It differs from the -1 with which a container's
// record says that it has no "MaxUSB".
constexpr int KEIN_MAX_USB = -2;
constexpr int KEINE_MAX_ZEILE = 0;
// The model annotation that switches the allowed-character test off.
const std::string DEACTIVATE_LEGAL_CHAR_CHECK = "_brixo.q77.kernel.deactivateLegalCharCheck";

// Reads a value in place, without copying it. T must be exactly the stored type: boost::any_cast
// converts nothing, so asking for int where a long is stored throws boost::bad_any_cast.
template <typename T>
const T& property(const IMetaEntity& entity, const std::string& key) {
  return boost::any_cast<const T&>(entity.getWert(key));
}

// Only builds the exception; the caller has to throw it.
std::invalid_argument notDefined(const char* kind, const std::string& name) {
  return std::invalid_argument(std::string(kind) + " <" + name + "> in Regelmenge nicht definiert");
}

// The "PfadName" or "UniqueName" of every entry of a container list.
template <typename Entry>
void collect(const IMetaContainer* container, const std::string& listKey, const std::string& nameKey,
             std::set<std::string>& target) {
  // An unknown container adds nothing, which is why the set queries return an empty set instead of
  // throwing.
  if (container == nullptr) return;
  for (const Entry* entry : property<std::vector<const Entry*>>(*container, listKey)) {
    target.insert(property<std::string>(*entry, nameKey));
  }
}

}  // namespace

// Keeps pointers to the arguments, so the model, lists and maps must outlive the view. The records
// are built in the body because they query this object, which needs all the members above to be
// set first.
MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& model, char dezimalTrenner,
                                                     const std::vector<std::string>& usbIndexFieldNames,
                                                     std::int32_t vz, const boost::posix_time::ptime& periodStart,
                                                     const std::map<std::string, int>& maxUsbByName,
                                                     const std::map<std::string, int>& maxZeileByUniqueName)
    : model_(&model),
      dezimalTrenner_(dezimalTrenner),
      usbIndexFieldNames_(&usbIndexFieldNames),
      vz_(vz),
      periodStart_(&periodStart),
      maxUsbByName_(&maxUsbByName),
      maxZeileByUniqueName_(&maxZeileByUniqueName),
      hasIndexFields_(property<bool>(model, keyText<ModelKeys::KEY_IndexFields>())) {
  buildFieldRecords();
}

// Works in passes that depend on each other: create all records, link each to its stored record
// and parent, follow the finished parent links upwards, then rank and index. The linked pointers
// stay valid because std::unordered_map does not move its elements when it grows.
void MetaDataValidierungIntern::buildFieldRecords() {
  // The view's own answers: a record says what the queries say.
  const IMetaDataValidierung& view = *this;
  // Paths share long prefixes, and their hash reads only their tails: more
  // buckets keep the chains short.
  fieldRecords_.max_load_factor(0.25F);
  // The record is made before its text is inserted, so a first getFormatDefinition of that text
  // during the build finds no record and asks the model. A repeated text keeps its first record.
  for (const std::string& text : model_->getLookupTexts()) fieldRecords_.try_emplace(text, makeFieldRecord(view, text));
  std::vector<FieldRecord*> byName;
  byName.reserve(fieldRecords_.size());
  for (auto& [text, record] : fieldRecords_) {
    if (record.feld || record.container) {
      // For a field, storeName leads from any of its texts to the record of its unique name. The
      // link stays null when that text has no record.
      const auto stored = fieldRecords_.find(record.storeName);
      if (stored != fieldRecords_.end()) record.stored = &stored->second;
    }
    // The prefix parentParts takes of the path the formal check walks up.
    const std::string& path = record.uniqueName ? record.pfadName : record.name;
    // Cuts the last segment: "/A/B/C" gives "/A/B". For a unique name the field's path is cut, not
    // the name itself. The view into path avoids a copy, and the map can be searched with it
    // directly.
    const std::string_view::size_type lastSlash = path.rfind('/');
    const std::string_view prefix =
        lastSlash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(0, lastSlash);
    // "/A" leaves an empty prefix: nothing lies above it, so the parent counts as known although
    // the pointer is null. An unknown parent also has a null pointer, and only parentKnown tells
    // the two apart.
    if (prefix.empty()) {
      record.parentKnown = true;
    } else if (const auto parent = fieldRecords_.find(prefix); parent != fieldRecords_.end()) {
      record.parentKnown = true;
      record.parent = &parent->second;
    }
    record.kept = true;
    byName.push_back(&record);
  }
  // Needs every parent link, hence a loop of its own. The climb reaches null only if no step is
  // unknown. With records for "/A", "/A/B" and "/A/B/C", the last climbs to null and gets true;
  // without one for "/A/B", it stops at itself and gets false.
  for (FieldRecord* record : byName) {
    const FieldRecord* above = record;
    while (above != nullptr && above->parentKnown) above = above->parent;
    record->ancestorsKnown = above == nullptr;
  }
  // The map's iteration order means nothing, so the records are sorted by the bytes of their names
  // before ranks are given from 0: "/A" gets 0, "/A/B" 1 and "/B" 2.
  std::sort(byName.begin(), byName.end(), [](const FieldRecord* a, const FieldRecord* b) { return a->name < b->name; });
  for (std::size_t rank = 0; rank < byName.size(); ++rank) byName[rank]->rank = static_cast<std::uint32_t>(rank);
  indexFieldRecords(byName);
}

// Interns every name and group before it changes any record. The early return therefore leaves all
// records as they were and hasRecordIndex_ false, and lookups go by text.
void MetaDataValidierungIntern::indexFieldRecords(const std::vector<FieldRecord*>& records) {
  // An index that misses a text would answer "no record" for it: without
  // room for every text there is no index, and the records keep no slots.
  std::vector<std::pair<const InternedName*, const InternedName*>> names;
  names.reserve(records.size());
  for (const FieldRecord* record : records) {
    names.emplace_back(internName(record->name), internName(record->group));
    if (names.back().first == nullptr || names.back().second == nullptr) return;
  }
  // Both interned texts are set before add, which receives nothing but the record.
  for (std::size_t k = 0; k < records.size(); ++k) {
    records[k]->interned = names[k].first;
    records[k]->internedGroup = names[k].second;
    recordIndex_.add(*records[k]);
  }
  hasRecordIndex_ = true;
}

// Stores the two pointers only, so the array must stay alive as long as the view uses it. Until
// the first call both are null, an empty range.
void MetaDataValidierungIntern::setLegalCharRanges(const std::uint32_t* begin, const std::uint32_t* end) {
  legalRangesBegin_ = begin;
  legalRangesEnd_ = end;
}

void MetaDataValidierungIntern::setLegalSequences(LegalSequenceNode root) { legalSequences_ = std::move(root); }

std::pair<const std::uint32_t*, const std::uint32_t*> MetaDataValidierungIntern::getLegalCharRanges() const {
  return {legalRangesBegin_, legalRangesEnd_};
}

const std::string& MetaDataValidierungIntern::modelText(const std::string& key) const {
  return property<std::string>(*model_, key);
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
  return modelText(keyText<ModelKeys::KEY_Anwendung>());
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
  return modelText(keyText<ModelKeys::KEY_Datenart>());
}

bool MetaDataValidierungIntern::isVZbasiert() const {
  return property<bool>(*model_, keyText<ModelKeys::KEY_VZbasiert>());
}

const std::string& MetaDataValidierungIntern::getVZ() const { return modelText(keyText<ModelKeys::KEY_VZ>()); }

const std::string& MetaDataValidierungIntern::getAppVersion() const {
  return modelText(keyText<ModelKeys::KEY_AppVersion>());
}

const std::string& MetaDataValidierungIntern::getVersion() const {
  return modelText(keyText<ModelKeys::KEY_Version>());
}

// vz_ counts only for a period-based model; otherwise its value is ignored and 2000 is returned.
int MetaDataValidierungIntern::getPeriodYear() const { return isVZbasiert() ? vz_ : PERIOD_YEAR_OHNE_VZ; }

// Unique names go first, so a text that is both a unique name and a container path gives the
// field's path. Since the container lookup comes last, the exception speaks of a "Container" even
// when a field was meant.
std::string MetaDataValidierungIntern::getPfadName(const std::string& uniqueNameOrContainerPath) const {
  if (const IMetaFeld* field = model_->findFeldEindeutig(uniqueNameOrContainerPath)) {
    return property<std::string>(*field, keyText<FeldKeys::KEY_PfadName>());
  }
  return property<std::string>(requireContainer(uniqueNameOrContainerPath), keyText<ContainerKeys::KEY_PfadName>());
}

// Accepts a field's path as well as its unique name. A container has no separate unique name, so
// its path comes back unchanged.
std::string MetaDataValidierungIntern::getUniqueName(const std::string& pathOrUniqueName) const {
  if (const IMetaFeld* field = model_->findFeld(pathOrUniqueName)) {
    return property<std::string>(*field, keyText<FeldKeys::KEY_UniqueName>());
  }
  if (isContainer(pathOrUniqueName)) return pathOrUniqueName;
  throw notDefined("Feld", pathOrUniqueName);
}

bool MetaDataValidierungIntern::isFeld(const std::string& pathOrUniqueName) const {
  return model_->findFeld(pathOrUniqueName) != nullptr;
}

bool MetaDataValidierungIntern::isContainer(const std::string& text) const {
  return model_->findContainer(text) != nullptr;
}

// The field is dereferenced without a test and must not be null. The result refers to the value
// inside the field.
const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const IMetaFeld* field) const {
  return property<std::vector<long>>(*field, keyText<FeldKeys::KEY_MaxIndices>());
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesByUniqueName(const std::string& uniqueName) const {
  return getMaxIndices(&requireFeld(uniqueName));
}

const std::vector<long>& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& containerPath) const {
  return property<std::vector<long>>(requireContainer(containerPath), keyText<ContainerKeys::KEY_MaxIndices>());
}

int MetaDataValidierungIntern::getValidierungNumber(const std::string& uniqueName) const {
  return property<int>(requireFeld(uniqueName), keyText<FeldKeys::KEY_Validierung>());
}

bool MetaDataValidierungIntern::isUniqueName(const std::string& text) const {
  return model_->findFeldEindeutig(text) != nullptr;
}

// The stored byte has three states: not read, 1 for false and 2 for true. A model whose flag is
// true stores 1, and the answer is false. Relaxed order is enough because no other data is
// published through the byte. If reading the flag throws, nothing is stored and the next call
// reads again.
bool MetaDataValidierungIntern::isNotQ77DV() const {
  constexpr std::uint8_t kFalse = 1;
  constexpr std::uint8_t kTrue = 2;
  std::uint8_t answer = notQ77DV_.load(std::memory_order_relaxed);
  if (answer == kNotRead) {
    answer = property<bool>(*model_, keyText<ModelKeys::KEY_Q77DV>()) ? kFalse : kTrue;
    notQ77DV_.store(answer, std::memory_order_relaxed);
  }
  return answer == kTrue;
}

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(const std::string& containerPath) const {
  // The stored value is itself a pointer, to the container's own vector, so the result lives as
  // long as the container.
  return property<const std::vector<const IMetaFeld*>*>(requireContainer(containerPath),
                                                        keyText<ContainerKeys::KEY_IndexFields>());
}

// Looks up by unique name only and answers false when nothing is found, unlike
// isExplicitlyMandatory, which also accepts a path.
bool MetaDataValidierungIntern::isIndexField(const std::string& uniqueName) const {
  const IMetaFeld* field = model_->findFeldEindeutig(uniqueName);
  return field != nullptr && property<bool>(*field, keyText<FeldKeys::KEY_IndexField>());
}

bool MetaDataValidierungIntern::hasIndexFields() const { return hasIndexFields_; }

bool MetaDataValidierungIntern::isExplicitlyMandatory(const std::string& pathOrUniqueName) const {
  const IMetaFeld* field = model_->findFeld(pathOrUniqueName);
  return field != nullptr && property<bool>(*field, keyText<FeldKeys::KEY_ExplicitlyMandatory>());
}

const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(const std::string& pathOrUniqueName) const {
  const IMetaFeld* field = model_->findFeld(pathOrUniqueName);
  if (field == nullptr) {
    throw std::invalid_argument("The set of fields does not contain <" + pathOrUniqueName + ">.");
  }
  return field;
}

// Joins field unique names and sub-container paths into one sorted set without descending into the
// sub-containers. A text present in both appears once.
std::set<std::string> MetaDataValidierungIntern::getContainerEntries(const std::string& containerPath) const {
  std::set<std::string> entries = getFieldUniqueNames(containerPath);
  entries.merge(getSubContainerPaths(containerPath));
  return entries;
}

std::set<std::string> MetaDataValidierungIntern::getSubContainerPaths(const std::string& containerPath) const {
  std::set<std::string> paths;
  collect<IMetaContainer>(model_->findContainer(containerPath), keyText<ContainerKeys::KEY_ContainerListe>(),
                          keyText<ContainerKeys::KEY_PfadName>(), paths);
  return paths;
}

std::set<std::string> MetaDataValidierungIntern::getFieldUniqueNames(const std::string& containerPath) const {
  std::set<std::string> names;
  collect<IMetaFeld>(model_->findContainer(containerPath), keyText<ContainerKeys::KEY_FelderListe>(),
                     keyText<FeldKeys::KEY_UniqueName>(), names);
  return names;
}

int MetaDataValidierungIntern::getMaxUSBByName(const std::string& containerPathOrUniqueName) const {
  const auto found = maxUsbByName_->find(containerPathOrUniqueName);
  return found == maxUsbByName_->end() ? KEIN_MAX_USB : found->second;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
  // A record holds its text's answer and is found by a cheaper hash than the
  // model's ordered map; texts without one (and a text with a NUL, which the
  // model reads up to it) ask the model.
  if (const FieldRecord* record = findFieldRecord(uniqueName)) return record->format;
  // Going through c_str() ends the text at its first zero byte: "AB", a zero byte and "C" reach
  // the model as "AB". The record search above compared the whole text.
  return model_->findFormatDefinition(std::string_view(uniqueName.c_str()));
}

int MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
  const auto found = maxZeileByUniqueName_->find(uniqueName);
  return found == maxZeileByUniqueName_->end() ? KEINE_MAX_ZEILE : found->second;
}

// getMetaFeld throws instead of returning null, so its result can be dereferenced directly.
std::string MetaDataValidierungIntern::getMandatoryText(const std::string& pathOrUniqueName) const {
  const IMetaFeld& field = *getMetaFeld(pathOrUniqueName);
  // Only an explicitly mandatory field carries a message of its own.
  if (property<bool>(field, keyText<FeldKeys::KEY_ExplicitlyMandatory>())) {
    return property<std::string>(field, keyText<FeldKeys::KEY_CustomErrorMessageForRequired>());
  }
  return getRuntimeFormalErrorText(feldFehler::PFLICHTFELD);
}

// Only the presence of the annotation counts: any value it carries switches the test off, because
// the value itself is not looked at.
bool MetaDataValidierungIntern::isLegalCharCheckDeactivated() const {
  return !model_->getWertParams(keyText<ModelKeys::KEY_Annotation>(), {boost::any(DEACTIVATE_LEGAL_CHAR_CHECK)})
              .empty();
}

// Null tells the caller to search by text, as findRecord does with findFieldRecord.
const FieldRecordIndex* MetaDataValidierungIntern::fieldRecordIndex() const {
  return hasRecordIndex_ ? &recordIndex_ : nullptr;
}

// Hash and comparison both accept a string_view, so no std::string is built for the search. The
// map does not change after construction, so the returned pointer holds as long as the view.
const FieldRecord* MetaDataValidierungIntern::findFieldRecord(std::string_view text) const {
  const auto found = fieldRecords_.find(text);
  return found == fieldRecords_.end() ? nullptr : &found->second;
}

// Turns a missing field into an exception, so callers can read properties without a null test.
// Only unique names are looked up here; getMetaFeld is the counterpart that also takes paths.
const IMetaFeld& MetaDataValidierungIntern::requireFeld(const std::string& uniqueName) const {
  const IMetaFeld* field = model_->findFeldEindeutig(uniqueName);
  if (field == nullptr) throw notDefined("Feld", uniqueName);
  return *field;
}

const IMetaContainer& MetaDataValidierungIntern::requireContainer(const std::string& containerPath) const {
  const IMetaContainer* container = model_->findContainer(containerPath);
  if (container == nullptr) throw notDefined("Container", containerPath);
  return *container;
}

}  // namespace kelbonrules_54_0
