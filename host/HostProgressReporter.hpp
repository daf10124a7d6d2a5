// The small host's progress reporter: it appends each report to the record
// of its context.
#pragma once

#include <vector>

#include "host/HostContext.hpp"
#include "host/IProgressReporter.hpp"

namespace kamso::host {

// One thread at a time: it appends to the record, which is borrowed and must
// outlive the reporter; the record's listener, when set, hears each report
// after it is appended, on the reporting thread.
class HostProgressReporter : public vimo::plugin2::iface::IProgressReporter {
 public:
  explicit HostProgressReporter(ContextRecord& record) : record_(record) {}

  void report(int phase, int current, int total) override {
    record_.progress.push_back({phase, current, total});
    if (record_.onProgress) record_.onProgress(record_.progress.back());
  }

 private:
  ContextRecord& record_;
};

}  // namespace kamso::host
