// The host's factory lookup: the one plain function through which the plug-in
// obtains the host's settings, file-system, progress and logger objects.
#pragma once

namespace vimo::plugin2::iface {

class IEinstellungen;
class IFileSystemObject;
class IHostLogger;
class IPluginContext;
class IProgressReporter;

// What the lookup hands out: a function of one of the typed signatures below,
// to be cast back to the signature its id stands for before it is called. The
// plug-in calls the factories on the threads of the host's calls, several at
// once, so a host's factories are thread-safe.
using FactoryFunc = void (*)();

// Factory ids and the signature each one stands for.
inline constexpr unsigned kFactorySettings = 1;    // SettingsFactory
inline constexpr unsigned kFactoryFileSystem = 3;  // FileSystemFactory
inline constexpr unsigned kFactoryProgress = 4;    // ProgressFactory
inline constexpr unsigned kFactoryLogger = 8;      // LoggerFactory

// The settings of the context; owned by the host, never deleted by the plug-in.
// May return null.
using SettingsFactory = IEinstellungen* (*)(IPluginContext* context);
// A new file-system object that the caller deletes; may return null.
using FileSystemFactory = IFileSystemObject* (*)(IPluginContext* context);
// A new progress reporter that the caller deletes; may return null.
using ProgressFactory = IProgressReporter* (*)(IPluginContext* context);
// The host's logger; owned by the host. May return null.
using LoggerFactory = IHostLogger* (*)();

// The factory the host offers under the id at this moment, or null. Safe to
// call from any thread; never throws.
__attribute__((visibility("default"))) FactoryFunc getFactoryFuncById(unsigned id) noexcept;

// The factory under the id, cast to the signature the caller names (the one
// the id stands for, see above); null when the host offers none.
template <typename Factory>
Factory factoryById(unsigned id) noexcept {
  return reinterpret_cast<Factory>(getFactoryFuncById(id));
}

}  // namespace vimo::plugin2::iface
