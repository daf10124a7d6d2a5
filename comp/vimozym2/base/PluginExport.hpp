// The mark of a function the plug-in library exports to its host.
#pragma once

// C linkage, so the host finds the function by its plain name, and default
// visibility, since everything else in the library stays hidden.
#define VIMO_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
