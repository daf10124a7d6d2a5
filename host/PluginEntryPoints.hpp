// The names and signatures of the functions by which the host finds and takes
// into service a plug-in library.
#pragma once

#include <list>

#include "host/IPluginContext.hpp"
#include "host/IPluginRegistry.hpp"

namespace vimo::plugin2::iface {

// Appends the plug-in's kinds to the host's list.
inline constexpr const char* kExportGetTypes = "vimo_plugin_get_types";
using GetTypesFunc = void (*)(std::list<int>& kinds);

// The plug-in's labels text, valid until the library is unloaded.
inline constexpr const char* kExportGetZymLabels = "vimo_plugin_get_zym_labels";
using GetZymLabelsFunc = const char* (*)();

// Announces versions and services to the registry; true when the plug-in is
// ready to make its services, false when it refuses to be taken into service.
inline constexpr const char* kExportInitialize = "vimo_plugin2_initialize";
using InitializeFunc = bool (*)(IPluginRegistry& registry);

// The signature of every service export, whose name the plug-in registers:
// a new service of the registered kind that owns the context; the caller owns
// the service and deletes it through its virtual destructor.
template <typename Service>
using ServiceFunc = Service* (*)(IPluginContext* context);

}  // namespace vimo::plugin2::iface
