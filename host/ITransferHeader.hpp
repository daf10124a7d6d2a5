// The transfer header of the document a request carries.
#pragma once

#include <string>

namespace vimo::plugin2::iface {

// Owned by the host request; the plug-in borrows it for one call.
class ITransferHeader {
 public:
  // The data kind ("Datenart") the document declares.
  virtual std::string getDatenart() const = 0;
  // The recipient ("Empfaenger") and its id, as the plug-in enriches them.
  virtual void setEmpfaengerId(const std::string& id) = 0;
  virtual void setEmpfaenger(const std::string& empfaenger) = 0;

 protected:
  ~ITransferHeader() = default;
};

}  // namespace vimo::plugin2::iface
