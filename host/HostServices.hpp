// The factories of the small host: what a plug-in obtains through the factory
// lookup when it runs inside our host. Thread-safe: the factories and both
// functions here may be called from any thread at once.
#pragma once

namespace vimo::plugin2::iface {
class IHostLogger;
}

namespace kamso::host {

// Offers the small host's factories under the settings, file-system, progress
// and logger ids (see HostFactories.hpp):
// - settings: the HostSettings of a HostContext, null for a context without
//   settings or of another kind;
// - file system: a new HostFileSystemObject;
// - progress: a new HostProgressReporter into the ContextRecord of a
//   HostContext, null for a context without record;
// - logger: the logger of setHostLogger.
// A plug-in keeps some factories from its first lookup on, so a test program
// offers them once before it lets a plug-in log or read settings.
void offerHostFactories();

// The logger the logger factory hands out from now on; null makes it answer
// null. Not owned: it must outlive its use by the plug-in.
void setHostLogger(vimo::plugin2::iface::IHostLogger* logger);

}  // namespace kamso::host
