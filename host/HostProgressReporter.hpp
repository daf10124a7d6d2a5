// The small host's progress reporter: it appends each report to a list.
#pragma once

#include <vector>

#include "host/HostContext.hpp"
#include "host/IProgressReporter.hpp"

namespace kamso::host {

// The list is borrowed and must outlive the reporter.
class HostProgressReporter : public vimo::plugin2::iface::IProgressReporter {
 public:
  explicit HostProgressReporter(std::vector<ProgressReport>& reports) : reports_(reports) {}

  void report(int phase, int current, int total) override { reports_.push_back({phase, current, total}); }

 private:
  std::vector<ProgressReport>& reports_;
};

}  // namespace kamso::host
