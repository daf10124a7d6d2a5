// The small host's context object of one service, and what it records for a
// test after the service has deleted it.
#pragma once

#include <functional>
#include <vector>

#include "host/IPluginContext.hpp"

namespace kamso::host {

class HostSettings;

// One report of a progress reporter.
struct ProgressReport {
  int phase = 0;
  int current = 0;
  int total = 0;

  bool operator==(const ProgressReport&) const = default;
};

// What happens to a context, kept by the caller because the service that owns
// the context deletes it. Written on the thread of the service's call (the
// deletion, each progress report), so the caller reads it once the call has
// returned; onProgress runs on that thread.
struct ContextRecord {
  int deletions = 0;
  // The reports of every progress reporter made for the context, in order.
  std::vector<ProgressReport> progress;
  // Called with each report as it comes, when set (a host's live display).
  std::function<void(const ProgressReport&)> onProgress;
};

// Thread-compatible: fixed once made. The context a service is created with.
// Settings and record are borrowed and must outlive the context; either may
// be null.
class HostContext : public vimo::plugin2::iface::IPluginContext {
 public:
  explicit HostContext(HostSettings* settings = nullptr, ContextRecord* record = nullptr);
  ~HostContext() override;

  // What the settings factory answers for this context.
  HostSettings* settings() const { return settings_; }
  ContextRecord* record() const { return record_; }

 private:
  HostSettings* settings_;
  ContextRecord* record_;
};

}  // namespace kamso::host
