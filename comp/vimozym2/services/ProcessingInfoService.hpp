// The host service that answers for one setting of the processing
// information at a time.
#pragma once

#include <map>
#include <string>

#include "comp/vimozym2/services/BasePluginService.hpp"
#include "comp/vimozym2/services/ProcessingInformation.hpp"
#include "host/IProcessingInfoService.hpp"

namespace vimo::zym2 {

// Owns the host context (BasePluginService). Keys compare byte for byte.
// Filled once by its creator, then only read; set is not guarded against a
// concurrent get.
class ProcessingInfoService : public BasePluginService<vimo::plugin2::iface::IProcessingInfoService> {
 public:
  explicit ProcessingInfoService(vimo::plugin2::iface::IPluginContext* context) : BasePluginService(context) {}

  bool get(const std::string& key, std::string& value) const override;
  // The first set of a key wins; later ones leave the value as it is.
  void set(const std::string& key, const std::string& value) override;

  // A new service over the context, filled with the list's entries in order
  // (so the first of two entries with one key holds). The caller owns it.
  static ProcessingInfoService* create(vimo::plugin2::iface::IPluginContext* context,
                                       const ProcessingInformation& information);

 private:
  std::map<std::string, std::string> settings_;
};

}  // namespace vimo::zym2
