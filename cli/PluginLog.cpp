#include "cli/PluginLog.hpp"

namespace kamso::cli {

namespace {

// The lines of the document the thread works on; null between documents.
thread_local PluginLog::DocumentLines* threadDocument = nullptr;

}  // namespace

PluginLog::DocumentLines::DocumentLines() : outer_(threadDocument) { threadDocument = this; }

PluginLog::DocumentLines::~DocumentLines() { threadDocument = outer_; }

void PluginLog::log(int level, const std::string& text) {
  if (trace_) traceLog_.log(level, text);
  if (level >= vimo::plugin2::iface::kLogLevelError && threadDocument != nullptr) {
    threadDocument->errors_.push_back(text);
  }
}

bool PluginLog::isEnabled(int level) const { return trace_ || level >= vimo::plugin2::iface::kLogLevelError; }

}  // namespace kamso::cli
