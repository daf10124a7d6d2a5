// The plug-in as the kamso program runs it: loaded from its file through the
// small host's loader, taken into service through a registry, with the XML
// parser initialised for it.
#pragma once

#include <memory>
#include <string>

#include "host/HostContext.hpp"
#include "host/HostSettings.hpp"
#include "host/IKelbonDataProcessingService.hpp"
#include "host/IProcessingInfoService.hpp"
#include "host/ISchemaResolverServiceTh12.hpp"
#include "host/ISelectListService.hpp"
#include "host/PluginLoader.hpp"
#include "host/PluginRegistry.hpp"
#include "util/xml/XmlParserScope.hpp"

namespace kamso::cli {

// The plug-in library the build made.
std::string defaultPluginPath();

// Throws std::runtime_error when the library cannot be loaded or refuses
// its initialisation. Services may be made from several threads at once.
class PluginHost {
 public:
  explicit PluginHost(const std::string& path);

  const host::PluginLoader& loader() const { return loader_; }
  const host::PluginRegistry& registry() const { return registry_; }
  // The label "Datenart" of the data-processing registration.
  const std::string& datenart() const { return datenart_; }

  // New services over new contexts; the context (settings and record
  // borrowed, may be null) goes to the service.
  std::unique_ptr<vimo::plugin2::iface::IKelbonDataProcessingService> dataProcessing(host::HostSettings* settings,
                                                                                     host::ContextRecord* record) const;
  std::unique_ptr<vimo::plugin2::iface::ISchemaResolverServiceTh12> schemaResolver() const;
  std::unique_ptr<vimo::plugin2::iface::ISelectListService> selectList() const;
  std::unique_ptr<vimo::plugin2::iface::IProcessingInfoService> processingInfo() const;

 private:
  const std::string& exportOf(int kind) const;

  // Set up first and torn down last, around the plug-in's use.
  vimo::util::xml::XmlParserScope parser_;
  host::PluginLoader loader_;
  host::PluginRegistry registry_;
  std::string datenart_;
};

}  // namespace kamso::cli
