/*
 * Creates the form's schema resolver and hands it to the caller with the built-in schemas already
 * registered.
 */
#include "form/KamsoSchemaResolver.hpp"

#include "resources/BuiltInSchemas.hpp"

namespace vimo::kamso {

std::unique_ptr<vimo::zym2::BaseResolverService> makeSchemaResolverService(
    vimo::plugin2::iface::IPluginContext* context) {
  // Held by a unique_ptr during registration, so an exception there deletes the service.
  auto service = std::make_unique<vimo::zym2::BaseResolverService>(context, kNutzdatenSchemaList,
                                                                   /*basisSchemaList=*/nullptr, kSchemaVersion);
  service->registerSchemas(resources::kBuiltInSchemaData, resources::kBuiltInSchemaUris,
                           resources::kBuiltInSchemaPackedSizes, resources::kBuiltInSchemaUnpackedSizes);
  return service;
}

}  // namespace vimo::kamso
