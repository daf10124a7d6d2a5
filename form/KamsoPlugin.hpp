// What the form's plug-in tells the host about itself: its name, its labels,
// its services with the exports that create them, its processing information
// and the one validator instance its services share.
#pragma once

#include <string_view>

#include "comp/vimozym2/services/ProcessingInformation.hpp"
#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "host/IPluginRegistry.hpp"

namespace vimo::kamso {

inline constexpr std::string_view kPluginName = "Kamso_2026";

// The service exports, registered under these names.
inline constexpr std::string_view kExportDataProcessingService = "vimo_plugin_get_dataprocessing_service_kamso";
inline constexpr std::string_view kExportProcessingInformationService =
    "vimo_plugin_get_processinginformation_service_kamso";
inline constexpr std::string_view kExportSchemaResolverService = "vimo_plugin_get_schema_resolver_service_kamso";
inline constexpr std::string_view kExportSelectListService = "vimo_plugin_get_selectlistservice_kamso";

// The labels text of the labels export: eight fields separated by ";", the
// last one holding only the line feed.
inline constexpr char kZymLabels[] = "2026;Kamso;4.0;;;6.0;;\n";

// The built-in print template's file name and version, which the
// data-processing service's labels name.
inline constexpr std::string_view kPrintTemplateFileName = "2026_kamso.xml";
inline constexpr std::string_view kPrintTemplateVersion = "6.0";

// The form's processing information ("isBetaVersion" first, eight entries),
// built once, read-only afterwards; thread-safe.
const vimo::zym2::ProcessingInformation& processingInformation();

// The validator instance the services share: it exists from load on, is
// destroyed at unload and is owned by nobody else. Thread-safe.
const vimo_kamso_2026::TQValidator_vimo_kamso_2026* validatorInstance();

// Announces the versions and the four services to the registry: select list,
// processing information and schema resolver with the rule set's labels, then
// data processing with "ZYM Paketbezeichnung" (empty) and
// "Druckvorlage-Information" added. Answers true. What the registry or the
// validator throws passes; registrations made before stay.
bool initializePlugin(vimo::plugin2::iface::IPluginRegistry& registry);

}  // namespace vimo::kamso
