/*
 * Gathers what a validation view knows about one text into a FieldRecord, so that repeated
 * questions can be answered from the record. FieldRecordLookup::of takes a record the view holds,
 * then one it built earlier, and calls makeFieldRecord only when both are lacking. storedOf moves
 * from a record to the one of its storage name. The free functions at the end answer from a record
 * where it has the data and otherwise call the view's own getter.
 */
#include "rules-runtime/meta/FieldRecordLookup.hpp"

#include <utility>

#include <boost/any.hpp>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/core/detail/Fnv1aHash.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"
#include "rules-runtime/meta/detail/KeyText.hpp"
#include "rules-runtime/values/FieldPaths.hpp"

namespace kelbonrules_54_0 {

namespace {

bool isUngeprueft(const IFormatDefinition* format) {
  if (format == nullptr || format->getFormatTyp() != formatTyp::STRING) return false;
  // The format type alone does not prove the class; an object of another class gives null here and
  // counts as not ungeprueft.
  const auto* text = dynamic_cast<const FormatDefinitionString*>(format);
  return text != nullptr && text->isUngeprueft();
}

bool isEnumeration(const IFormatDefinition* format) {
  if (format == nullptr) return false;
  // The pointer form of any_cast gives null when the value holds no std::string, where the
  // reference form would throw.
  const auto* feldtyp = boost::any_cast<std::string>(&format->getWert(detail::keyText<MetaFeldKeys::KEY_Feldtyp>()));
  return feldtyp != nullptr && *feldtyp == feldtyp::ENUMERATION;
}

}  // namespace

FieldRecord makeFieldRecord(const IMetaDataValidierung& view, const std::string& text) {
  FieldRecord record;
  record.name = text;
  record.nameHash = detail::hashText(text);
  record.feld = view.isFeld(text);
  record.container = view.isContainer(text);
  record.uniqueName = view.isUniqueName(text);
  record.indexField = view.isIndexField(text);
  record.maxUsb = view.getMaxUSBByName(text);
  record.format = view.getFormatDefinition(text);
  record.ungeprueft = isUngeprueft(record.format);
  record.enumeration = isEnumeration(record.format);
  // The getters from here on are called only for the kinds of text named in their conditions; for
  // other texts the record's members keep their defaults.
  if (record.feld || record.container) record.storeName = view.getUniqueName(text);
  if (record.uniqueName || record.container) {
    record.pfadName = view.getPfadName(text);
    if (!record.pfadName.empty()) record.group = firstPathSegment(record.pfadName);
  }
  // Only the address is kept, so the record must not be used after the view's vector is gone.
  if (record.uniqueName) record.maxIndices = &view.getMaxIndicesByUniqueName(text);
  if (record.container) record.containerMaxIndices = &view.getContainerMaxIndices(text);
  return record;
}

const FieldRecord& FieldRecordLookup::of(std::string_view text) {
  if (const FieldRecord* kept = view_->findFieldRecord(text)) return *kept;
  if (const auto found = built_.find(text); found != built_.end()) return found->second;
  std::string key(text);
  FieldRecord record = makeFieldRecord(*view_, key);
  // The record is complete before it is inserted, so an exception from the view leaves no
  // half-filled entry in built_.
  return built_.emplace(std::move(key), std::move(record)).first->second;
}

const FieldRecord& FieldRecordLookup::storedOf(const FieldRecord& record) {
  // A linked record spares the search by storeName.
  return record.stored != nullptr ? *record.stored : of(record.storeName);
}

const std::vector<long>& requireMaxIndices(const FieldRecord& record, const IMetaDataValidierung& view) {
  return record.maxIndices != nullptr ? *record.maxIndices : view.getMaxIndicesByUniqueName(record.name);
}

const std::string& requirePfadName(const FieldRecord& record, const IMetaDataValidierung& view) {
  // The result is dropped: the call matters only for an exception from the getter, and if it
  // returns, the record's own pfadName is given back.
  if (!record.uniqueName && !record.container) view.getPfadName(record.name);
  return record.pfadName;
}

std::string pfadNameOf(const IMetaDataValidierung& view, const std::string& text) {
  // When the view holds no record, the path is asked for directly and no record is built.
  const FieldRecord* record = view.findFieldRecord(text);
  return record != nullptr ? requirePfadName(*record, view) : view.getPfadName(text);
}

}  // namespace kelbonrules_54_0
