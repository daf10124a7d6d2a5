// The small host's plug-in registry: it keeps what a plug-in announces.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/IPluginRegistry.hpp"

namespace kamso::host {

// The three version texts of a registration.
struct Versions {
  std::string product;
  std::string file;
  // The third text, which the host takes for the version of the runtime the
  // plug-in was built for ("42.0.0.0"); `kamso info` shows it as such.
  std::string runtime;

  bool operator==(const Versions&) const = default;
};

struct ServiceRegistration {
  int kind = 0;
  std::string exportName;
  std::string pluginName;
  // A copy of the label map; empty when the plug-in passed none.
  std::optional<std::map<std::string, std::string>> labels;

  bool operator==(const ServiceRegistration&) const = default;
};

// Thread-compatible: filled on one thread while the host takes the plug-in
// into service, then only read, from any thread. Accepts everything (both
// operations answer true), keeping copies in the order they came.
class PluginRegistry : public vimo::plugin2::iface::IPluginRegistry {
 public:
  bool setVersions(const std::string& productVersion, const std::string& fileVersion,
                   const std::string& thirdVersion) override;
  bool registerService(int kind, const std::string& exportName, const std::string& pluginName,
                       const std::map<std::string, std::string>* labels) override;

  const std::vector<Versions>& versions() const { return versions_; }
  const std::vector<ServiceRegistration>& registrations() const { return registrations_; }

 private:
  std::vector<Versions> versions_;
  std::vector<ServiceRegistration> registrations_;
};

}  // namespace kamso::host
