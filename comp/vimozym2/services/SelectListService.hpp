// The select-list service: the allowed values of the fields whose type is an
// open enumeration, read from the rule set's meta model and written as an XML
// document (see SelectListDocument).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comp/vimozym2/services/BasePluginService.hpp"
#include "host/ISelectListService.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/ITQValidator.hpp"

namespace vimo::zym2 {

// The log texts of getSelectList ("Keine Informationen zu Feld " + the id or
// the word "Feldkennung" + " gefunden.").
inline constexpr std::string_view kLogNoFieldInformationStart = "Keine Informationen zu Feld ";
inline constexpr std::string_view kLogNoFieldInformationEnd = " gefunden.";
inline constexpr std::string_view kLogNoSelectLists =
    "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.";

// The field's "Feldtyp" text, or the empty text when it has none. A value of
// another type throws boost::bad_any_cast.
std::string getFeldtyp(const kelbonrules_54_0::IMetaFeld& field);

// Appends the fields of the container's "FelderListe", then those of each
// container of its "ContainerListe", depth first. A missing list or one of
// another type throws boost::bad_any_cast.
void collectFields(const kelbonrules_54_0::IMetaContainer& container,
                   std::vector<const kelbonrules_54_0::IMetaFeld*>& fields);

// Holds the model of the validator it was made with (not owned; it must
// outlive the service) and nothing between calls, so calls from several
// threads may run at once. Owns the host context.
class SelectListService : public BasePluginService<vimo::plugin2::iface::ISelectListService> {
 public:
  // Asks the validator for its model once; what that throws passes, and the
  // context is deleted.
  SelectListService(const kelbonrules_54_0::ITQValidator& validator, vimo::plugin2::iface::IPluginContext* context);

  // Appends the document of one field (fieldId as the model's "MetaFeld"
  // finds it, listed under fieldId) or, for an empty fieldId, of every field
  // (listed under "PfadName" when the model's "Q77DV" is true, else "Name";
  // the first field of a Feldkennung supplies the list).
  // - 0 when out is not empty afterwards (also from text it held before);
  // - VIMO_GLOBAL_KEINE_DATEN_VORHANDEN for an unknown field (logged at
  //   level 1, out untouched) or when out stays empty (logged at level 2);
  // - VIMO_GLOBAL_INTERNER_FEHLER when a field has no Feldkennung (logged at
  //   level 4); the lists gathered before it are written.
  // A model answer of an unexpected type throws boost::bad_any_cast after
  // the lists gathered so far are written. Catches nothing.
  int getSelectList(const std::string& fieldId, std::string& out) const override;

 private:
  const kelbonrules_54_0::IMetaDatenartVZApp* meta_;
};

}  // namespace vimo::zym2
