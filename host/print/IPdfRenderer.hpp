// The host's PDF renderer, to which the plug-in hands each payload block
// with the page description.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/IPrintDaten.hpp"
#include "host/IProcessingRequest.hpp"
#include "host/print/ObjectFactory.hpp"

namespace vimo::print2 {

// The plug-in's processing information: (key, value) pairs in order.
using ProcessingInfoList = std::vector<std::pair<std::string, std::string>>;

// Receives the renderer's progress; none of the plug-in's calls passes one.
class IRenderMonitor {
 public:
  virtual void pageDone(int page) = 0;

 protected:
  ~IRenderMonitor() = default;
};

// Owned by the host; borrowed for one print call.
class IPdfRenderer {
 public:
  virtual ~IPdfRenderer() = default;

  // Renders one block into its PDF (the print data's getPdfName): parses the
  // page description, makes the classes it names through `factory` and calls
  // them. 0 on success, else a result code of the host. Exceptions of the
  // print classes (PrintException and others of the std::exception family)
  // pass to the caller. `sammeldaten`: more than one block is printed in this
  // call. `monitor` may be null. `appendToPrevious`: write into the PDF of
  // the previous call instead of a new one.
  [[nodiscard]] virtual int render(vimo::plugin2::iface::IProcessingRequest& request,
                                   vimo::plugin2::iface::IPrintDaten* printDaten, ObjectFactory& factory,
                                   const ProcessingInfoList& processingInfo, const std::string& pageDescription,
                                   bool sammeldaten, IRenderMonitor* monitor, bool appendToPrevious) = 0;
};

}  // namespace vimo::print2
