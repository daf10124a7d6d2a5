/*
 * Puts the small host's four factories into the process-wide table. Settings and progress depend
 * on the HostContext behind the interface, while the logger comes from one shared pointer that
 * setHostLogger can swap at any time.
 */
#include "host/HostServices.hpp"

#include <atomic>

#include "host/HostContext.hpp"
#include "host/HostFactoryTable.hpp"
#include "host/HostFileSystemObject.hpp"
#include "host/HostProgressReporter.hpp"
#include "host/HostSettings.hpp"
#include "host/IHostLogger.hpp"

namespace kamso::host {

namespace iface = vimo::plugin2::iface;

namespace {

// Atomic, because a plug-in thread may fetch the logger while another thread sets it.
std::atomic<iface::IHostLogger*> currentLogger{nullptr};

// The cast yields null for a null context as well as for one of another kind, so callers need a
// single test.
const HostContext* ownContext(iface::IPluginContext* context) { return dynamic_cast<const HostContext*>(context); }

iface::IEinstellungen* settingsOf(iface::IPluginContext* context) {
  const HostContext* own = ownContext(context);
  return own == nullptr ? nullptr : own->settings();
}

iface::IFileSystemObject* newFileSystemObject(iface::IPluginContext*) { return new HostFileSystemObject(); }

iface::IProgressReporter* newProgressReporter(iface::IPluginContext* context) {
  const HostContext* own = ownContext(context);
  return own == nullptr || own->record() == nullptr ? nullptr : new HostProgressReporter(*own->record());
}

iface::IHostLogger* logger() { return currentLogger.load(); }

// Naming Factory at the call makes the compiler check the function against its signature; the cast
// below checks nothing.
template <typename Factory>
void offer(unsigned id, Factory factory) {
  offerFactory(id, reinterpret_cast<iface::FactoryFunc>(factory));
}

}  // namespace

void offerHostFactories() {
  offer<iface::SettingsFactory>(iface::kFactorySettings, &settingsOf);
  offer<iface::FileSystemFactory>(iface::kFactoryFileSystem, &newFileSystemObject);
  offer<iface::ProgressFactory>(iface::kFactoryProgress, &newProgressReporter);
  offer<iface::LoggerFactory>(iface::kFactoryLogger, &logger);
}

// A thread that fetched the former logger may still be using it after this returns.
void setHostLogger(iface::IHostLogger* logger) { currentLogger.store(logger); }

}  // namespace kamso::host
