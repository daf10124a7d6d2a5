/*
 * Appends and copies lines under one mutex, so readers get a snapshot while other threads go on
 * logging.
 */
#include "host/HostLogger.hpp"

namespace kamso::host {

void HostLogger::log(int level, const std::string& text) {
  const std::lock_guard lock(mutex_);
  lines_.push_back({level, text});
}

std::vector<HostLogger::Line> HostLogger::lines() const {
  const std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> HostLogger::texts() const {
  std::vector<std::string> texts;
  // lines() takes the lock itself; holding mutex_ here as well would lock it twice.
  for (const Line& line : lines()) {
    texts.push_back(line.text);
  }
  return texts;
}

}  // namespace kamso::host
