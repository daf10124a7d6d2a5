/*
 * Resolves the three entry exports while constructing, so a library lacking one fails here and not
 * at a later call.
 */
#include "host/PluginLoader.hpp"

namespace kamso::host {

namespace iface = vimo::plugin2::iface;

// library_ must stay declared before the pointers: members initialise in declaration order, and
// each lookup reads it.
PluginLoader::PluginLoader(const std::string& path)
    : library_(path),
      getTypes_(exportedFunction<iface::GetTypesFunc>(iface::kExportGetTypes)),
      getZymLabels_(exportedFunction<iface::GetZymLabelsFunc>(iface::kExportGetZymLabels)),
      initialize_(exportedFunction<iface::InitializeFunc>(iface::kExportInitialize)) {}

void* PluginLoader::requireExport(const std::string& name) const {
  void* address = library_.symbol(name);
  if (address == nullptr) {
    throw std::runtime_error("the plug-in exports no " + name);
  }
  return address;
}

}  // namespace kamso::host
