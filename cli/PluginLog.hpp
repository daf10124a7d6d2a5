// The kamso program's host logger: what the plug-in logs, as the program
// uses it. Each error-level line goes to the document that the logging
// thread is working on, to name the reason when the document stops; with
// --trace every line is kept as well, for the full log at the end.
#pragma once

#include <string>
#include <vector>

#include "host/HostLogger.hpp"
#include "host/IHostLogger.hpp"

namespace kamso::cli {

// Thread-safe: lines come from every worker thread at once. Owned by the
// program; must outlive every service that may log into it.
class PluginLog final : public vimo::plugin2::iface::IHostLogger {
 public:
  // The error-level lines logged on the constructing thread while the
  // object lives: one document's, as the plug-in works on one document on
  // the calling thread. Scopes on one thread nest; the inner one hears.
  class DocumentLines {
   public:
    DocumentLines();
    ~DocumentLines();
    DocumentLines(const DocumentLines&) = delete;
    DocumentLines& operator=(const DocumentLines&) = delete;

    // In the order they came; empty when the plug-in logged no error.
    const std::vector<std::string>& errors() const { return errors_; }

   private:
    friend class PluginLog;
    DocumentLines* outer_;
    std::vector<std::string> errors_;
  };

  // trace: keep every line, whatever its level, for traceLines.
  explicit PluginLog(bool trace) : trace_(trace) {}

  void log(int level, const std::string& text) override;
  // Every level when tracing, else the error level alone.
  bool isEnabled(int level) const override;

  // With trace, every line so far in the order they came (all threads);
  // without, none.
  std::vector<std::string> traceLines() const { return traceLog_.texts(); }

 private:
  const bool trace_;
  host::HostLogger traceLog_;
};

}  // namespace kamso::cli
