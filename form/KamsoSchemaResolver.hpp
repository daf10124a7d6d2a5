// The form's schema-resolver service: the envelope schemas of transfer
// headers 11 and 12, the schema version and the four built-in schemas.
#pragma once

#include <memory>

#include "comp/vimozym2/services/BaseResolverService.hpp"
#include "host/IPluginContext.hpp"

namespace vimo::kamso {

// The payload-envelope URI list: one envelope per transfer-header version.
inline constexpr const char* kNutzdatenSchemaList =
    "vimo://th11/kelbon11_Kamso_2026_extern.xsd;vimo://th12/kelbon12_Kamso_2026_extern.xsd";
// The schema version of every transfer-header version.
inline constexpr const char* kSchemaVersion = "Kamso (6.0-43.4-2)";

// A new resolver that owns the context, with the form's envelope list, no
// base schema, the form's schema version and the built-in schemas
// registered. Only allocation failures throw; the context is then deleted
// once the service's base holds it.
std::unique_ptr<vimo::zym2::BaseResolverService> makeSchemaResolverService(
    vimo::plugin2::iface::IPluginContext* context);

}  // namespace vimo::kamso
