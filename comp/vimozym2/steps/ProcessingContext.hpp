// What every processing step of one process call may reach besides the
// request: the host context and the host's tax-number master data.
#pragma once

#include "host/IDefdatenService.hpp"
#include "host/IPluginContext.hpp"

namespace vimo::zym2 {

// Made by the data-processing service for one process call and passed by
// reference to every step. Both objects are borrowed: they must outlive the
// call, and the record never deletes them.
class ProcessingContext {
 public:
  ProcessingContext(vimo::plugin2::iface::IPluginContext& context,
                    const vimo::plugin2::iface::IDefdatenService& defdaten)
      : context_(&context), defdaten_(&defdaten) {}

  // The host context, to be handed to the host's factories.
  vimo::plugin2::iface::IPluginContext& getContext() const { return *context_; }
  const vimo::plugin2::iface::IDefdatenService& getDefdatenService() const { return *defdaten_; }

 private:
  vimo::plugin2::iface::IPluginContext* context_;
  const vimo::plugin2::iface::IDefdatenService* defdaten_;
};

}  // namespace vimo::zym2
