// The host's service of kind 4: the plug-in's processing information, asked
// for one setting at a time.
#pragma once

#include <string>

#include "host/IPluginContext.hpp"

namespace vimo::plugin2::iface {

// Thread-compatible: get may run on several host threads at once, set must
// not run alongside any other call. Created by the plug-in's
// processing-information export; the host owns it and deletes it through the
// virtual destructor.
class IProcessingInfoService {
 public:
  virtual ~IProcessingInfoService() = default;

  // True with the setting's text copied into `value` when the key is known;
  // false with `value` untouched otherwise.
  virtual bool get(const std::string& key, std::string& value) const = 0;
  virtual void set(const std::string& key, const std::string& value) = 0;

  // The context the service was created with; it stays the service's.
  virtual IPluginContext* getContext() = 0;
  virtual const IPluginContext* getContext() const = 0;
};

}  // namespace vimo::plugin2::iface
