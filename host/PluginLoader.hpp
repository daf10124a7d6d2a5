// The small host's loader: it opens a plug-in library and calls its exports.
#pragma once

#include <list>
#include <memory>
#include <stdexcept>
#include <string>

#include "host/IPluginContext.hpp"
#include "host/IPluginRegistry.hpp"
#include "host/PluginEntryPoints.hpp"
#include "platform/SharedLibrary.hpp"

namespace kamso::host {

// Not for concurrent use while loading; the calls afterwards are as
// thread-safe as the plug-in's exports. One loaded plug-in library, unloaded
// when the loader dies: every service it created must be deleted before that.
class PluginLoader {
 public:
  // Loads the library at the POSIX path. Throws std::runtime_error when it
  // cannot be loaded or lacks one of the three entry exports.
  explicit PluginLoader(const std::string& path);

  // The plug-in's kinds export on the host's list.
  void appendPluginKinds(std::list<int>& kinds) const { getTypes_(kinds); }
  const char* zymLabels() const { return getZymLabels_(); }
  // The plug-in's answer: true when it is ready to make its services.
  bool initialize(vimo::plugin2::iface::IPluginRegistry& registry) const { return initialize_(registry); }

  bool hasExport(const std::string& name) const { return library_.symbol(name) != nullptr; }

  // The exported function of that name, taken to have the signature
  // `Function` (a function pointer type). Throws std::runtime_error when the
  // library has no such export.
  template <typename Function>
  Function exportedFunction(const std::string& name) const {
    return reinterpret_cast<Function>(requireExport(name));
  }

  // A new service from the export of that name, owning the context. Throws
  // std::runtime_error when the library has no such export; what the export
  // throws passes.
  template <typename Service>
  std::unique_ptr<Service> createService(const std::string& exportName,
                                         std::unique_ptr<vimo::plugin2::iface::IPluginContext> context) const {
    const auto create = exportedFunction<vimo::plugin2::iface::ServiceFunc<Service>>(exportName);
    return std::unique_ptr<Service>(create(context.release()));
  }

 private:
  void* requireExport(const std::string& name) const;

  platform::SharedLibrary library_;
  vimo::plugin2::iface::GetTypesFunc getTypes_;
  vimo::plugin2::iface::GetZymLabelsFunc getZymLabels_;
  vimo::plugin2::iface::InitializeFunc initialize_;
};

}  // namespace kamso::host
