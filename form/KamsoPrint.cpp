#include "form/KamsoPrint.hpp"

#include <string>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/BasicIteratorAttendant.hpp"
#include "comp/vimozym2/print/PrintUtils.hpp"
#include "comp/vimozym2/print/PropertyPublisherAttendant.hpp"
#include "comp/vimozym2/print/expressions/Bedingung_istVorschau.hpp"
#include "comp/vimozym2/print/expressions/Bedingung_nichtFuerFABestimmt.hpp"
#include "form/KamsoVorbereitung.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::kamso {

void registerPrintClasses(vimo::print2::ObjectFactory& factory) {
  factory.registerClass<KamsoVorbereitung>(kPrintClassNames[0]);
  factory.registerClass<vimo::print2::BasicIteratorAttendant>(kPrintClassNames[1]);
  factory.registerClass<vimo::print2::PropertyPublisherAttendant>(kPrintClassNames[2]);
  factory.registerClass<vimo::print2::Bedingung_nichtFuerFABestimmt>(kPrintClassNames[3]);
  factory.registerClass<vimo::print2::Bedingung_istVorschau>(kPrintClassNames[4]);
}

int printRequest(vimo::plugin2::iface::IPluginContext& context, const PackedTemplate& builtIn,
                 vimo::plugin2::iface::IProcessingRequest& request,
                 const vimo::plugin2::iface::IDefdatenService* defdaten, vimo::print2::IPdfRenderer& renderer,
                 const vimo::print2::ProcessingInfoList& processingInfo,
                 const kelbonrules_54_0::ITQValidator* validator) {
  std::string pageDescription;
  // A template that does not inflate would only make every block fail in the
  // renderer; one failure before the first block says why.
  if (!vimo::zym2::PrintUtils::getPageDescription(context, builtIn.data, builtIn.packedSize, builtIn.unpackedSize,
                                                  pageDescription)) {
    vimo::zym2::hostLog(vimo::zym2::kLogError, "Die eingebaute Druckvorlage konnte nicht entpackt werden");
    return vimo::util::VIMO_GLOBAL_UNKNOWN;
  }
  vimo::print2::ObjectFactory factory;
  registerPrintClasses(factory);
  return vimo::zym2::PrintUtils::createPdfs(context, request, renderer, factory, defdaten, processingInfo,
                                            pageDescription, validator);
}

}  // namespace vimo::kamso
