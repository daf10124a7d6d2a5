/*
 * Hands the context to the base class first, so it is already owned should copying the list or
 * logging fail.
 */
#include "comp/vimozym2/services/KelbonDataProcessingService.hpp"

#include "comp/vimozym2/base/HostLog.hpp"

namespace vimo::zym2 {

KelbonDataProcessingService::KelbonDataProcessingService(const ProcessingInformation& information,
                                                         vimo::plugin2::iface::IPluginContext* context)
    : BasePluginService(context), information_(information) {
  hostLog(kLogDetail, "KelbonDataProcessingService instanziiert");
}

}  // namespace vimo::zym2
