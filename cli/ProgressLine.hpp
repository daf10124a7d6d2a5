// The progress of a long document on one line of a terminal, rewritten in
// place, and the program's other lines on the same stream around it.
#pragma once

#include <mutex>
#include <ostream>
#include <string>

#include "host/HostContext.hpp"

namespace kamso::cli {

// Documents of more blocks than this show their progress.
inline constexpr int kProgressAboveBlocks = 100;

// Thread-safe: documents on several threads report at once. Writes to the
// stream it is given, which must outlive it; with `enabled` false it shows
// no progress and writes the other lines alone.
class ProgressLine {
 public:
  ProgressLine(std::ostream& out, bool enabled) : out_(out), enabled_(enabled) {}

  // "\r<file>: block <current> of <total>" and the rest of the line
  // cleared, for a document of more than kProgressAboveBlocks blocks.
  void show(const std::string& file, const host::ProgressReport& report);
  // Clears the progress shown, if any.
  void clear();
  // The progress cleared, then the line and a line end.
  void writeLine(const std::string& line);

 private:
  void clearLocked();

  std::ostream& out_;
  const bool enabled_;
  std::mutex mutex_;  // guards out_ and shown_
  bool shown_ = false;
};

}  // namespace kamso::cli
