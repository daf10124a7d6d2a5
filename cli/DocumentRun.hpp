// One transfer document through the plug-in: read, processed and, when
// asked, printed, as a host does it.
#pragma once

#include <functional>
#include <string>

#include "cli/CliOptions.hpp"
#include "cli/DocumentReport.hpp"
#include "cli/PluginHost.hpp"
#include "host/HostContext.hpp"

namespace kamso::cli {

struct RunSettings {
  RuleKind rules = RuleKind::all;
  // As the plug-in's setting takes it; empty for today.
  std::string testDate;
  bool trace = false;
  std::string templateFile;
  // Print every block into this folder after the check; empty for none.
  std::string outDir;
  // Hears the plug-in's progress reports of the document.
  std::function<void(const std::string& file, const host::ProgressReport&)> onProgress;
};

// Never throws for a bad document: every failure is the report's.
DocumentReport runDocument(const PluginHost& plugin, const std::string& file, const RunSettings& settings);

// Creates the folder (and its parents) when missing and proves it writable;
// false with the reason.
bool prepareOutputFolder(const std::string& folder, std::string& reason);

}  // namespace kamso::cli
