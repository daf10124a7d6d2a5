/*
 * Implements the C++ side of the plug-in's entry points as thin wrappers. The host learns kind and
 * labels, has the services registered through the initialize call, and then creates each service
 * through its own export. The select-list and data-processing services are built on the one shared
 * validator, and the processing information is likewise a shared object, so these exports create
 * only the service itself.
 */
#include "form/PluginExports.hpp"

#include <type_traits>

#include "comp/vimozym2/services/SelectListService.hpp"
#include "comp/vimozym2/services/ProcessingInfoService.hpp"
#include "form/KamsoDataProcessingService.hpp"
#include "form/KamsoPlugin.hpp"
#include "form/KamsoSchemaResolver.hpp"
#include "host/PluginEntryPoints.hpp"
#include "resources/BuiltInTemplate.hpp"

namespace iface = vimo::plugin2::iface;

// The host calls these through the signatures it knows.
static_assert(std::is_same_v<decltype(&vimo_plugin_get_types), iface::GetTypesFunc>);
static_assert(std::is_same_v<decltype(&vimo_plugin_get_zym_labels), iface::GetZymLabelsFunc>);
static_assert(std::is_same_v<decltype(&vimo_plugin2_initialize), iface::InitializeFunc>);
// For the service exports the check also fixes the returned interface type, so returning the
// concrete class instead would fail to compile.
static_assert(std::is_same_v<decltype(&vimo_plugin_get_schema_resolver_service_kamso),
                             iface::ServiceFunc<iface::ISchemaResolverServiceTh12>>);
static_assert(
    std::is_same_v<decltype(&vimo_plugin_get_selectlistservice_kamso), iface::ServiceFunc<iface::ISelectListService>>);
static_assert(std::is_same_v<decltype(&vimo_plugin_get_processinginformation_service_kamso),
                             iface::ServiceFunc<iface::IProcessingInfoService>>);
static_assert(std::is_same_v<decltype(&vimo_plugin_get_dataprocessing_service_kamso),
                             iface::ServiceFunc<iface::IKelbonDataProcessingService>>);

// Appends only; entries already in the list stay.
void vimo_plugin_get_types(std::list<int>& kinds) { kinds.push_back(iface::kPluginKind2); }

const char* vimo_plugin_get_zym_labels() { return vimo::kamso::kZymLabels; }

bool vimo_plugin2_initialize(iface::IPluginRegistry& registry) { return vimo::kamso::initializePlugin(registry); }

// The service is complete before release gives up ownership; from then on the returned pointer is
// the only handle to it.
iface::ISchemaResolverServiceTh12* vimo_plugin_get_schema_resolver_service_kamso(iface::IPluginContext* context) {
  return vimo::kamso::makeSchemaResolverService(context).release();
}

// The validator is passed by reference to the shared instance, so the service must not be used
// after the library is unloaded.
iface::ISelectListService* vimo_plugin_get_selectlistservice_kamso(iface::IPluginContext* context) {
  return new vimo::zym2::SelectListService(*vimo::kamso::validatorInstance(), context);
}

iface::IProcessingInfoService* vimo_plugin_get_processinginformation_service_kamso(iface::IPluginContext* context) {
  return vimo::zym2::ProcessingInfoService::create(context, vimo::kamso::processingInformation());
}

// The template is passed packed, with both sizes, because it is inflated only when printing.
// Pointer and sizes must belong to the same template.
iface::IKelbonDataProcessingService* vimo_plugin_get_dataprocessing_service_kamso(iface::IPluginContext* context) {
  return new vimo::kamso::KamsoDataProcessingService(
      *vimo::kamso::validatorInstance(), vimo::kamso::resources::builtInTemplate(),
      vimo::kamso::resources::builtInTemplatePackedSize(), vimo::kamso::resources::builtInTemplateUnpackedSize(),
      vimo::kamso::processingInformation(), context);
}
