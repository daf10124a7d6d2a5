// The host's progress display for a long-running request.
#pragma once

namespace vimo::plugin2::iface {

// Created by the progress factory; the plug-in deletes it.
class IProgressReporter {
 public:
  virtual ~IProgressReporter() = default;

  // `current` of `total` items of the processing phase are done.
  virtual void report(int phase, int current, int total) = 0;
};

}  // namespace vimo::plugin2::iface
