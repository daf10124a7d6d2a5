// The small host's logger: it keeps the lines a plug-in hands over.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/IHostLogger.hpp"

namespace kamso::host {

// Thread-safe: the plug-in's threads log into one logger at once (mutex_
// guards lines_). Keeps every line handed to it, whatever its level, so that
// a test sees what the plug-in sent; isEnabled answers true for a level that
// reaches the threshold. Silent: it writes nowhere.
class HostLogger final : public vimo::plugin2::iface::IHostLogger {
 public:
  struct Line {
    int level = 0;
    std::string text;

    bool operator==(const Line&) const = default;
  };

  // Levels from `threshold` on are enabled; a threshold above 4 enables none.
  explicit HostLogger(int threshold = 0) : threshold_(threshold) {}

  void log(int level, const std::string& text) override;
  bool isEnabled(int level) const override { return level >= threshold_; }

  // Copies of the lines so far, in the order they came.
  std::vector<Line> lines() const;
  std::vector<std::string> texts() const;

 private:
  const int threshold_;
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace kamso::host
