// The host's service of kind 2: reads a transfer document into payload
// blocks, processes them through the form's pipeline and prints them.
#pragma once

#include <cstddef>

#include "host/IDefdatenService.hpp"
#include "host/IHostErgebnis.hpp"
#include "host/IPluginContext.hpp"
#include "host/IProcessingRequest.hpp"

namespace vimo::print2 {
class IPdfRenderer;
}

namespace vimo::zym2 {
// The plug-in's processing information, which the host borrows from the
// service; only the plug-in knows its layout.
class DataProcessingInfo;
}  // namespace vimo::zym2

namespace vimo::plugin2::iface {

// Several host threads may call one service at once, each with a request of
// its own: every call builds its own reader or pipeline. Created by the
// plug-in's data-processing export; the host owns it and deletes it through
// the virtual destructor, which deletes the service's context too. Every
// operation answers a result code of the host's numbering (0 success, the
// names in util/ResultCodes.hpp); the request, master data, sink and
// renderer are borrowed for the call.
class IKelbonDataProcessingService {
 public:
  virtual ~IKelbonDataProcessingService() = default;

  // Reads the request's document into payload blocks and hands them to the
  // request: 0, or the code of the read's failure, the request then holding
  // no payload blocks.
  [[nodiscard]] virtual int read(IProcessingRequest& request) = 0;
  // Reading only a section of the document, and checking without the form's
  // pipeline: operations a plug-in may decline, answering
  // VIMO_GLOBAL_FUNKTION_NICHT_ERLAUBT.
  [[nodiscard]] virtual int readSection(IProcessingRequest& request, std::size_t position, std::size_t length) = 0;
  [[nodiscard]] virtual int checkOnly(IProcessingRequest& request, const IDefdatenService& defdaten,
                                      IHostErgebnis& sink) = 0;
  // Processes the blocks read before; findings go to the sink. 0 without
  // findings, VIMO_GLOBAL_PRUEF_FEHLER when errors were found,
  // VIMO_GLOBAL_HINWEISE when only hints were, any other code when a step
  // stopped the processing.
  [[nodiscard]] virtual int process(IProcessingRequest& request, const IDefdatenService& defdaten,
                                    IHostErgebnis& sink) = 0;
  // Prints every block read before through the renderer: 0, or the code of
  // the failure that stopped the print.
  [[nodiscard]] virtual int print(IProcessingRequest& request, const IDefdatenService& defdaten,
                                  vimo::print2::IPdfRenderer& renderer) = 0;

  // The context the service was created with; it stays the service's.
  virtual IPluginContext* getContext() = 0;
  virtual const IPluginContext* getContext() const = 0;

  // The service's processing information; it stays the service's.
  virtual vimo::zym2::DataProcessingInfo& getDataProcessingInfo() = 0;
  virtual const vimo::zym2::DataProcessingInfo& getDataProcessingInfo() const = 0;
};

}  // namespace vimo::plugin2::iface
