// The part of a form's data-processing service that every form shares: the
// owned host context and the processing information.
#pragma once

#include "comp/vimozym2/services/BasePluginService.hpp"
#include "comp/vimozym2/services/DataProcessingInfo.hpp"
#include "comp/vimozym2/services/ProcessingInformation.hpp"
#include "host/IKelbonDataProcessingService.hpp"

namespace vimo::zym2 {

// Holds a copy of the processing information, read-only after construction;
// read, process and print stay with the form's service.
class KelbonDataProcessingService : public BasePluginService<vimo::plugin2::iface::IKelbonDataProcessingService> {
 public:
  // Takes ownership of `context` (also when the constructor fails), copies
  // the list and logs the creation at level 1.
  KelbonDataProcessingService(const ProcessingInformation& information, vimo::plugin2::iface::IPluginContext* context);

  // The held copy; the host and the steps borrow it.
  DataProcessingInfo& getDataProcessingInfo() override { return information_; }
  const DataProcessingInfo& getDataProcessingInfo() const override { return information_; }

 private:
  DataProcessingInfo information_;
};

}  // namespace vimo::zym2
