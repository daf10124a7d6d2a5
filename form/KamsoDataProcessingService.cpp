/*
 * Connects the host's data-processing calls to this form's reader, pipeline and print path. A call
 * to read has to come first, because process and print work on the blocks it leaves in the
 * request. The service itself keeps only borrowed pointers, sizes and what its base holds, so the
 * state of a run lives in the request and in local objects.
 */
#include "form/KamsoDataProcessingService.hpp"

#include "comp/vimozym2/model/NutzdatenReader.hpp"
#include "comp/vimozym2/steps/ProcessingContext.hpp"
#include "form/KamsoPrint.hpp"
#include "form/KamsoProcessingSteps.hpp"
#include "host/IProcessingParameters.hpp"
#include "host/ITransferHeader.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::kamso {

namespace iface = vimo::plugin2::iface;

KamsoDataProcessingService::KamsoDataProcessingService(const kelbonrules_54_0::ITQValidator& validator,
                                                       const unsigned char* printTemplate, std::size_t packedSize,
                                                       std::size_t unpackedSize,
                                                       const vimo::zym2::ProcessingInformation& information,
                                                       iface::IPluginContext* context)
    : KelbonDataProcessingService(information, context),
      validator_(&validator),
      printTemplate_(printTemplate),
      packedSize_(packedSize),
      unpackedSize_(unpackedSize) {}

int KamsoDataProcessingService::read(iface::IProcessingRequest& request) {
  // A local reader is enough: it is lent to readNutzdaten by pointer and destroyed when this
  // method returns.
  const kelbonrules_54_0::QXMLReader reader(true);
  return vimo::zym2::readNutzdaten(getContext(), request, &reader, false);
}

int KamsoDataProcessingService::readSection(iface::IProcessingRequest&, std::size_t, std::size_t) {
  return util::VIMO_GLOBAL_FUNKTION_NICHT_ERLAUBT;
}

int KamsoDataProcessingService::checkOnly(iface::IProcessingRequest&, const iface::IDefdatenService&,
                                          iface::IHostErgebnis&) {
  return util::VIMO_GLOBAL_FUNKTION_NICHT_ERLAUBT;
}

int KamsoDataProcessingService::process(iface::IProcessingRequest& request, const iface::IDefdatenService& defdaten,
                                        iface::IHostErgebnis& sink) {
  const std::string datenart = request.getParameters().getTransferHeader().getDatenart();
  // Built anew for each call, since its name depends on the Datenart of this request's transfer
  // header; steps therefore carry nothing over from one request to the next.
  KamsoProcessingSteps pipeline(*validator_, datenart, getDataProcessingInfo());
  // The context is dereferenced here, so the service needs a non-null one to process. This record
  // only borrows it and the master data for the duration of the run.
  const vimo::zym2::ProcessingContext context(*getContext(), defdaten);
  return pipeline.execute(request, context, sink);
}

int KamsoDataProcessingService::print(iface::IProcessingRequest& request, const iface::IDefdatenService& defdaten,
                                      vimo::print2::IPdfRenderer& renderer) {
  // The braces fill the template description by position: data, packed size, unpacked size. Both
  // sizes are std::size_t, so swapping them would still compile.
  return printRequest(*getContext(), {printTemplate_, packedSize_, unpackedSize_}, request, &defdaten, renderer,
                      getDataProcessingInfo().getInformationConst(), validator_);
}

}  // namespace vimo::kamso
