/*
 * Loads a plug-in library, lets it register its services and makes those services on request. The
 * constructor must finish the handshake first: initialize gets registry_, whose registrations then
 * supply datenart_ and, through exportOf, the export name for each kind of service. The four
 * service methods differ in the interface and kind they ask for, and each call builds a fresh
 * HostContext that is moved into the loader's call.
 */
#include "cli/PluginHost.hpp"

#include <stdexcept>

#include "host/HostContext.hpp"
#include "host/HostServices.hpp"
#include "host/IPluginRegistry.hpp"

namespace kamso::cli {

namespace iface = vimo::plugin2::iface;

std::string defaultPluginPath() { return KAMSO_PLUGIN_PATH; }

PluginHost::PluginHost(const std::string& path) : loader_(path) {
  // The plug-in keeps the factories of its first lookup: offered before it runs.
  host::offerHostFactories();
  if (!loader_.initialize(registry_)) throw std::runtime_error("the plug-in refused its initialisation: " + path);
  // The loop does not stop at a match, so with several labelled data-processing registrations the
  // last "Datenart" wins; with none datenart_ stays empty.
  for (const host::ServiceRegistration& registration : registry_.registrations()) {
    if (registration.kind != iface::kServiceDataProcessing || !registration.labels) continue;
    const auto found = registration.labels->find("Datenart");
    if (found != registration.labels->end()) datenart_ = found->second;
  }
}

// The first registration of the kind wins. The reference points into registry_, so it is good for
// as long as the registrations stay unchanged.
const std::string& PluginHost::exportOf(int kind) const {
  for (const host::ServiceRegistration& registration : registry_.registrations()) {
    if (registration.kind == kind) return registration.exportName;
  }
  throw std::runtime_error("the plug-in registered no service of kind " + std::to_string(kind));
}

std::unique_ptr<iface::IKelbonDataProcessingService> PluginHost::dataProcessing(host::HostSettings* settings,
                                                                                host::ContextRecord* record) const {
  return loader_.createService<iface::IKelbonDataProcessingService>(
      exportOf(iface::kServiceDataProcessing), std::make_unique<host::HostContext>(settings, record));
}

// Runs on a default context, as the caller has no settings or record to pass here; selectList and
// processingInfo do the same.
std::unique_ptr<iface::ISchemaResolverServiceTh12> PluginHost::schemaResolver() const {
  return loader_.createService<iface::ISchemaResolverServiceTh12>(exportOf(iface::kServiceSchemaResolver),
                                                                  std::make_unique<host::HostContext>());
}

std::unique_ptr<iface::ISelectListService> PluginHost::selectList() const {
  return loader_.createService<iface::ISelectListService>(exportOf(iface::kServiceSelectList),
                                                          std::make_unique<host::HostContext>());
}

std::unique_ptr<iface::IProcessingInfoService> PluginHost::processingInfo() const {
  return loader_.createService<iface::IProcessingInfoService>(exportOf(iface::kServiceProcessingInformation),
                                                              std::make_unique<host::HostContext>());
}

}  // namespace kamso::cli
