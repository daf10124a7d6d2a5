// The host's registry, through which a plug-in announces its versions and its
// services when the host takes it into service.
#pragma once

#include <map>
#include <string>

namespace vimo::plugin2::iface {

// Plug-in kinds (the host's list filled by the plug-in's kinds export).
inline constexpr int kPluginKind2 = 2;

// Service kinds of registerService.
inline constexpr int kServiceSelectList = 1;
inline constexpr int kServiceDataProcessing = 2;
inline constexpr int kServiceProcessingInformation = 4;
inline constexpr int kServiceSchemaResolver = 7;

// Owned by the host; the plug-in borrows it for the registration call and
// never deletes it. Answers true when the host accepts; plug-ins may ignore
// the answers.
class IPluginRegistry {
 public:
  virtual bool setVersions(const std::string& productVersion, const std::string& fileVersion,
                           const std::string& thirdVersion) = 0;
  // The service of `kind` is created by the plug-in's export `exportName`
  // with a context. The labels are borrowed for the call: the host copies
  // what it keeps.
  virtual bool registerService(int kind, const std::string& exportName, const std::string& pluginName,
                               const std::map<std::string, std::string>* labels) = 0;

 protected:
  ~IPluginRegistry() = default;
};

}  // namespace vimo::plugin2::iface
