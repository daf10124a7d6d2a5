// Printing the small host's records in test failures.
#pragma once

#include <map>
#include <ostream>
#include <string>

#include "host/HostContext.hpp"
#include "host/HostLogger.hpp"
#include "host/PluginRegistry.hpp"

namespace kamso::host {

// GoogleTest finds these overloads by argument-dependent lookup, so they stay in the namespace of
// the records they print; the text is quoted but not escaped.
inline void PrintTo(const HostLogger::Line& line, std::ostream* out) {
  *out << "{level " << line.level << ", \"" << line.text << "\"}";
}

inline void PrintTo(const ProgressReport& report, std::ostream* out) {
  *out << "{phase " << report.phase << ", " << report.current << " of " << report.total << "}";
}

inline void PrintTo(const Versions& versions, std::ostream* out) {
  *out << "{\"" << versions.product << "\", \"" << versions.file << "\", \"" << versions.runtime << "\"}";
}

inline void PrintTo(const ServiceRegistration& registration, std::ostream* out) {
  *out << "{kind " << registration.kind << ", " << registration.exportName << ", " << registration.pluginName;
  // The test guards the dereference below: absent labels print nothing, while present but empty
  // ones print ", labels { }".
  if (registration.labels) {
    *out << ", labels {";
    // Each entry brings its own leading space and no comma, as in { "a": "x" "b": "y" }.
    for (const auto& [key, text] : *registration.labels) {
      *out << " \"" << key << "\": \"" << text << "\"";
    }
    *out << " }";
  }
  *out << "}";
}

}  // namespace kamso::host
