/*
 * Answers a request for select lists by reading field descriptions from the meta model.
 * getSelectList picks one of two gatherers: gatherOne asks the model for a single field, gatherAll
 * walks the containers through collectFields. Both put only open enumerations into a
 * SelectListDocument that is bound to the caller's text. The result then depends on the gatherer's
 * code first and on whether that text is empty second.
 */
#include "comp/vimozym2/services/SelectListService.hpp"

#include <boost/any.hpp>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/TraceScope.hpp"
#include "comp/vimozym2/services/SelectListDocument.hpp"
#include "rules-runtime/core/MetaAccessors.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

namespace {

using kelbonrules_54_0::IMetaContainer;
using kelbonrules_54_0::IMetaDatenartVZApp;
using kelbonrules_54_0::IMetaFeld;
using kelbonrules_54_0::metaProperty;
using FieldKeys = kelbonrules_54_0::MetaFeldKeys;
using ContainerKeys = kelbonrules_54_0::MetaContainerKeys;
using ModelKeys = kelbonrules_54_0::MetaDatenartVZAppKeys;

const boost::any& property(const kelbonrules_54_0::IMetaEntity& entity, std::string_view key) {
  return entity.getWert(std::string(key));
}

bool isOpenEnumeration(const IMetaFeld& field) {
  return getFeldtyp(field) == kelbonrules_54_0::feldtyp::NICHT_ABGESCHLOSSENE_ENUMERATION;
}

std::vector<std::string> enumerationValues(const IMetaFeld& field) {
  return metaProperty<std::vector<std::string>>(field, FieldKeys::KEY_EnumerationWerte);
}

std::string noFieldInformation(const std::string& subject) {
  return std::string(kLogNoFieldInformationStart) + subject + std::string(kLogNoFieldInformationEnd);
}

int gatherOne(const IMetaDatenartVZApp& meta, const std::string& fieldId, SelectListDocument& document) {
  // The model answers a parameterised query with a boost::any. An empty answer and a stored null
  // pointer are both treated as an unknown field; the cast needs exactly const IMetaFeld*, since
  // any_cast does not convert between pointer types.
  const boost::any answer = meta.getWertParams(std::string(ModelKeys::KEY_MetaFeld), {boost::any(fieldId)});
  const IMetaFeld* field = answer.empty() ? nullptr : boost::any_cast<const IMetaFeld*>(answer);
  if (field == nullptr) {
    hostLog(kLogDetail, noFieldInformation(fieldId));
    return vimo::util::VIMO_GLOBAL_KEINE_DATEN_VORHANDEN;
  }
  // A known field of another type adds nothing yet still yields VIMO_OK. With out empty
  // beforehand, getSelectList then finds it still empty and turns that into
  // VIMO_GLOBAL_KEINE_DATEN_VORHANDEN.
  if (isOpenEnumeration(*field)) {
    document.add(fieldId, enumerationValues(*field));
  }
  return vimo::util::VIMO_OK;
}

int gatherAll(const IMetaDatenartVZApp& meta, SelectListDocument& document) {
  const boost::any& q77dv = property(meta, ModelKeys::KEY_Q77DV);
  // The emptiness test must come first, because casting an empty any to bool would throw; a model
  // without the property therefore falls back to KEY_Name.
  const std::string_view feldkennungKey =
      !q77dv.empty() && boost::any_cast<bool>(q77dv) ? FieldKeys::KEY_PfadName : FieldKeys::KEY_Name;
  for (const IMetaContainer* container :
       metaProperty<std::vector<const IMetaContainer*>>(meta, ModelKeys::KEY_ContainerListe)) {
    std::vector<const IMetaFeld*> fields;
    collectFields(*container, fields);
    for (const IMetaFeld* field : fields) {
      const boost::any& feldkennung = property(*field, feldkennungKey);
      // Checked before the field's type, so a field without Feldkennung ends the walk even if it
      // is no open enumeration and would have added no list.
      if (feldkennung.empty()) {
        hostLog(kLogError, noFieldInformation("Feldkennung"));
        return vimo::util::VIMO_GLOBAL_INTERNER_FEHLER;
      }
      const auto& text = boost::any_cast<const std::string&>(feldkennung);
      if (isOpenEnumeration(*field)) {
        document.add(text, enumerationValues(*field));
      }
    }
  }
  return vimo::util::VIMO_OK;
}

}  // namespace

std::string getFeldtyp(const IMetaFeld& field) {
  const boost::any& type = property(field, FieldKeys::KEY_Feldtyp);
  return type.empty() ? std::string() : boost::any_cast<const std::string&>(type);
}

// Recursion appends to the same vector, so a container's own fields precede those of its
// subcontainers: A with field 1 and subcontainers B (2) and C (3) gives 1, 2, 3.
void collectFields(const IMetaContainer& container, std::vector<const IMetaFeld*>& fields) {
  const auto& own = metaProperty<std::vector<const IMetaFeld*>>(container, ContainerKeys::KEY_FelderListe);
  fields.insert(fields.end(), own.begin(), own.end());
  for (const IMetaContainer* sub :
       metaProperty<std::vector<const IMetaContainer*>>(container, ContainerKeys::KEY_ContainerListe)) {
    collectFields(*sub, fields);
  }
}

SelectListService::SelectListService(const kelbonrules_54_0::ITQValidator& validator,
                                     vimo::plugin2::iface::IPluginContext* context)
    : BasePluginService(context), meta_(validator.getMeta()) {}

int SelectListService::getSelectList(const std::string& fieldId, std::string& out) const {
  const TraceScope trace = TraceScope::ifEnabled(kLogInfo, "vimo::zym2::SelectListService::getSelectList");
  SelectListDocument document(out);
  const int code = fieldId.empty() ? gatherAll(*meta_, document) : gatherOne(*meta_, fieldId, document);
  // Must run before out is examined, since the gatherers only fill the document's map. It also
  // precedes the check of the code, so lists gathered before an error still reach the caller.
  document.write();
  if (code != vimo::util::VIMO_OK) {
    return code;
  }
  if (out.empty()) {
    hostLog(kLogInfo, std::string(kLogNoSelectLists));
    return vimo::util::VIMO_GLOBAL_KEINE_DATEN_VORHANDEN;
  }
  return vimo::util::VIMO_OK;
}

}  // namespace vimo::zym2
