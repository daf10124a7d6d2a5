// A component of the print template: a named, configured piece of the
// renderer (an iterator attendant, say).
#pragma once

#include <string>

#include "host/print/BaseObject.hpp"
#include "host/print/SimplyTypedMap.hpp"

namespace vimo::print2 {

// Name, id and the component's configuration variables from the template.
class XMLConfigComponent {
 public:
  XMLConfigComponent() = default;
  virtual ~XMLConfigComponent();

  virtual const std::string& getName() const { return name_; }
  virtual const std::string& getId() const { return id_; }
  virtual void setName(const std::string& name) { name_ = name; }
  virtual void setConfigVariables(BaseIntrusivePtr<SimplyTypedMap> variables) { variables_ = std::move(variables); }
  // Never null: an empty map is made on first use when none was configured.
  virtual BaseIntrusivePtr<SimplyTypedMap> getConfigVariables();
  virtual void setId(const std::string& id) { id_ = id; }

 private:
  std::string name_;
  std::string id_;
  BaseIntrusivePtr<SimplyTypedMap> variables_;
};

}  // namespace vimo::print2
