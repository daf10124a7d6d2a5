/*
 * Keeps one rewritable line on a stream by returning the cursor with "\r" and erasing the rest,
 * with shown_ telling whether there is anything to erase.
 */
#include "cli/ProgressLine.hpp"

namespace kamso::cli {

namespace {

// Clears from the cursor to the end of the line.
constexpr const char* kClearToEnd = "\x1b[K";

}  // namespace

void ProgressLine::show(const std::string& file, const host::ProgressReport& report) {
  // 100 blocks show nothing, 101 do. Neither value is guarded, so the test needs no lock.
  if (!enabled_ || report.total <= kProgressAboveBlocks) return;
  const std::lock_guard lock(mutex_);
  out_ << "\r" << file << ": block " << report.current << " of " << report.total << kClearToEnd << std::flush;
  shown_ = true;
}

void ProgressLine::clear() {
  const std::lock_guard lock(mutex_);
  clearLocked();
}

void ProgressLine::writeLine(const std::string& line) {
  const std::lock_guard lock(mutex_);
  clearLocked();
  out_ << line << "\n";
}

// The caller must hold mutex_; locking it again here would be undefined for a std::mutex.
void ProgressLine::clearLocked() {
  if (shown_) out_ << "\r" << kClearToEnd << std::flush;
  shown_ = false;
}

}  // namespace kamso::cli
