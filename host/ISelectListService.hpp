// The host's select-list service (kind 1): the values a user may choose for
// the fields of a form, as an XML document.
#pragma once

#include <string>

#include "host/IPluginContext.hpp"

namespace vimo::plugin2::iface {

// Thread-safe: calls from several host threads may run at once, each on its
// own output text. Created by the plug-in's export with a context it owns;
// the host owns the service and deletes it through the virtual destructor.
class ISelectListService {
 public:
  virtual ~ISelectListService() = default;
  // Appends the select-list document of one field (fieldId not empty) or of
  // every field to out: 0; VIMO_GLOBAL_KEINE_DATEN_VORHANDEN, out untouched,
  // for a field the form's model does not know; VIMO_GLOBAL_INTERNER_FEHLER
  // for a model field without its identifier.
  [[nodiscard]] virtual int getSelectList(const std::string& fieldId, std::string& out) const = 0;
  // The context the service was created with; ownership stays with the service.
  virtual IPluginContext* getContext() = 0;
  virtual const IPluginContext* getContext() const = 0;
};

}  // namespace vimo::plugin2::iface
