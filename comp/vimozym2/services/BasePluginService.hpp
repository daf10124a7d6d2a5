// The base every service of the plug-in shares: it owns the host context the
// service was created with.
#pragma once

#include <memory>

#include "host/IPluginContext.hpp"

namespace vimo::zym2 {

// A service on the host service interface `I`, whose two context operations
// it implements. The context is given to the constructor and owned: it is
// deleted with the service, also when the constructor of a derived service
// fails, so the host must not use it afterwards.
template <typename I>
class BasePluginService : public I {
 public:
  explicit BasePluginService(vimo::plugin2::iface::IPluginContext* context) : context_(context) {}
  ~BasePluginService() override = default;

  BasePluginService(const BasePluginService&) = delete;
  BasePluginService& operator=(const BasePluginService&) = delete;

  // The held context; ownership stays with the service.
  vimo::plugin2::iface::IPluginContext* getContext() override { return context_.get(); }
  const vimo::plugin2::iface::IPluginContext* getContext() const override { return context_.get(); }

 private:
  std::unique_ptr<vimo::plugin2::iface::IPluginContext> context_;
};

}  // namespace vimo::zym2
