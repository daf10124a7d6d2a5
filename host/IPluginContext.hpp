// The host's context object of one service.
#pragma once

namespace vimo::plugin2::iface {

// Handed to a service export; the service that receives it owns it and
// deletes it with itself. The plug-in only passes it back to the host's
// factories.
class IPluginContext {
 public:
  virtual ~IPluginContext() = default;
};

}  // namespace vimo::plugin2::iface
