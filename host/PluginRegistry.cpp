/*
 * Appends a copy of each announcement, so a repeated call adds another entry and replaces nothing.
 */
#include "host/PluginRegistry.hpp"

namespace kamso::host {

bool PluginRegistry::setVersions(const std::string& productVersion, const std::string& fileVersion,
                                 const std::string& thirdVersion) {
  versions_.push_back({productVersion, fileVersion, thirdVersion});
  return true;
}

bool PluginRegistry::registerService(int kind, const std::string& exportName, const std::string& pluginName,
                                     const std::map<std::string, std::string>* labels) {
  ServiceRegistration registration{kind, exportName, pluginName, std::nullopt};
  // A null map leaves labels as nullopt, which stays distinct from a map that was passed but is
  // empty.
  if (labels != nullptr) {
    registration.labels = *labels;
  }
  registrations_.push_back(std::move(registration));
  return true;
}

}  // namespace kamso::host
