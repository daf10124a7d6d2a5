// The plug-in library under test, loaded once per test program.
#pragma once

#include "host/PluginLoader.hpp"

namespace kamso::host::testing {

// The library the build made; loaded on first use and unloaded at exit.
inline const PluginLoader& plugin() {
  static const PluginLoader loader(KAMSO_PLUGIN_PATH);
  return loader;
}

}  // namespace kamso::host::testing
