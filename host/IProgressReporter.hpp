// The host's progress display for a long-running request.
#pragma once

namespace vimo::plugin2::iface {

// The phase of a data-processing service's read of the payload blocks:
// current i before the payload of block i of total is read, then total of
// total once every block is read.
inline constexpr int kProgressPhaseRead = 10;
// The phase of a data-processing service's checks of the payload blocks one
// by one: current i before block i of total, then total of total, also after
// a stop.
inline constexpr int kProgressPhaseBlocks = 30;

// Created by the progress factory; the plug-in deletes it.
class IProgressReporter {
 public:
  virtual ~IProgressReporter() = default;

  // `current` of `total` items of the processing phase are done.
  virtual void report(int phase, int current, int total) = 0;
};

}  // namespace vimo::plugin2::iface
