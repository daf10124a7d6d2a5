/*
 * Answers single settings from a map that create fills entry by entry through set before handing
 * the service out.
 */
#include "comp/vimozym2/services/ProcessingInfoService.hpp"

#include <memory>

namespace vimo::zym2 {

bool ProcessingInfoService::get(const std::string& key, std::string& value) const {
  const auto found = settings_.find(key);
  if (found == settings_.end()) {
    return false;
  }
  value = found->second;
  return true;
}

void ProcessingInfoService::set(const std::string& key, const std::string& value) { settings_.emplace(key, value); }

ProcessingInfoService* ProcessingInfoService::create(vimo::plugin2::iface::IPluginContext* context,
                                                     const ProcessingInformation& information) {
  // The smart pointer holds the service until release, so an exception while filling deletes it
  // together with its context.
  auto service = std::make_unique<ProcessingInfoService>(context);
  for (const auto& [key, value] : information) {
    service->set(key, value);
  }
  return service.release();
}

}  // namespace vimo::zym2
