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
  // As the plug-in's setting takes it (see testDateSetting); empty for today.
  std::string testDate;
  bool trace = false;
  std::string templateFile;
  // Print every block into this existing folder after the check; empty for
  // none.
  std::string outDir;
  // Hears the plug-in's progress reports of the document, on the thread
  // that runs it.
  std::function<void(const std::string& file, const host::ProgressReport&)> onProgress;
};

// Reads the file ("-": standard input, which only one call may read) and
// runs it through the plug-in on the calling thread. Never throws for a bad
// document: every failure is the report's, with the reason the plug-in
// logged at error level when it stopped the document. Several calls may run
// at once on different threads; for the reasons, the plug-in must log into
// a PluginLog. After a failed print no new empty file is left in outDir.
// The document is parsed once, by the plug-in's read: the program reads its
// transfer header alone before, and takes the blocks' tickets from the data
// part the read found. A document the program refuses (readTransferFacts,
// or a data kind not the plug-in's) is refused with the code and reason of
// that read, whether the fault shows in its header or only past it; with
// --trace such a document is read whole first, so that the plug-in logs
// nothing of it.
DocumentReport runDocument(const PluginHost& plugin, const std::string& file, const RunSettings& settings);

}  // namespace kamso::cli
