// The functions by which the host finds and takes into service the form's
// plug-in library. Called by the host only.
#pragma once

#include <list>

#include "comp/vimozym2/base/PluginExport.hpp"
#include "host/IKelbonDataProcessingService.hpp"
#include "host/IPluginContext.hpp"
#include "host/IPluginRegistry.hpp"
#include "host/ISchemaResolverServiceTh12.hpp"
#include "host/ISelectListService.hpp"
#include "host/IProcessingInfoService.hpp"

// Appends the plug-in kind 2 to the host's list.
VIMO_PLUGIN_EXPORT void vimo_plugin_get_types(std::list<int>& kinds);

// The labels text; the same pointer on every call, valid until unload.
VIMO_PLUGIN_EXPORT const char* vimo_plugin_get_zym_labels();

// vimo::kamso::initializePlugin: versions and four service registrations;
// answers true. Catches nothing.
VIMO_PLUGIN_EXPORT bool vimo_plugin2_initialize(vimo::plugin2::iface::IPluginRegistry& registry);

// A new schema-resolver service with the built-in schemas, owning the
// context; the host owns the service.
VIMO_PLUGIN_EXPORT vimo::plugin2::iface::ISchemaResolverServiceTh12* vimo_plugin_get_schema_resolver_service_kamso(
    vimo::plugin2::iface::IPluginContext* context);

// A new select-list service over the shared validator's model, owning the
// context; the host owns the service.
VIMO_PLUGIN_EXPORT vimo::plugin2::iface::ISelectListService* vimo_plugin_get_selectlistservice_kamso(
    vimo::plugin2::iface::IPluginContext* context);

// A new processing-information service that owns the context, filled with the
// form's processing information; the host owns the service.
VIMO_PLUGIN_EXPORT vimo::plugin2::iface::IProcessingInfoService* vimo_plugin_get_processinginformation_service_kamso(
    vimo::plugin2::iface::IPluginContext* context);

// A new data-processing service over the shared validator, the built-in print
// template and the form's processing information, owning the context; the
// host owns the service.
VIMO_PLUGIN_EXPORT vimo::plugin2::iface::IKelbonDataProcessingService* vimo_plugin_get_dataprocessing_service_kamso(
    vimo::plugin2::iface::IPluginContext* context);
