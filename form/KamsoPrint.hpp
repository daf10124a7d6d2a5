// The form's print operation: the page description, the plug-in's print
// classes registered by name and every payload block of a request printed.
#pragma once

#include <cstddef>

#include "host/IDefdatenService.hpp"
#include "host/IPluginContext.hpp"
#include "host/IProcessingRequest.hpp"
#include "host/print/IPdfRenderer.hpp"
#include "host/print/ObjectFactory.hpp"

namespace kelbonrules_54_0 {
class ITQValidator;
}  // namespace kelbonrules_54_0

namespace vimo::kamso {

// The names under which the page description asks for the print classes, in
// registration order.
inline constexpr const char* kPrintClassNames[] = {"KamsoVorbereitung", "BasicIteratorAttendant",
                                                   "PropertyPublisherAttendant", "Bedingung_nichtFuerFABestimmt",
                                                   "Bedingung_istVorschau"};

// Registers the form's fixation, the two iterator attendants and the two
// conditions under kPrintClassNames, in that order.
void registerPrintClasses(vimo::print2::ObjectFactory& factory);

// The packed built-in template and its sizes, as the service holds them.
struct PackedTemplate {
  const unsigned char* data = nullptr;
  std::size_t packedSize = 0;
  std::size_t unpackedSize = 0;
};

// Prints every block of the request with the page description (the external
// template of the host settings, else the built-in one) and a factory of the
// print classes made for this call: 0 or the first failure code as
// PrintUtils::createPdfs answers, and VIMO_GLOBAL_UNKNOWN before any block when
// the built-in template cannot be inflated (logged at level 4). Throws as
// PrintUtils::getPageDescription and createPdfs do. Everything borrowed.
int printRequest(vimo::plugin2::iface::IPluginContext& context, const PackedTemplate& builtIn,
                 vimo::plugin2::iface::IProcessingRequest& request,
                 const vimo::plugin2::iface::IDefdatenService* defdaten, vimo::print2::IPdfRenderer& renderer,
                 const vimo::print2::ProcessingInfoList& processingInfo,
                 const kelbonrules_54_0::ITQValidator* validator);

}  // namespace vimo::kamso
