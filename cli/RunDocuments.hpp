// check and print: the documents of the command line through the plug-in on
// several threads, their reports in the order of the arguments.
#pragma once

#include <iosfwd>

#include "cli/CliOptions.hpp"
#include "cli/PluginHost.hpp"

namespace kamso::cli {

// Every document on up to `options.jobs` threads; the report of each on
// `out` (text or one JSON array) in the order of the arguments, and for
// each document that could not be processed one line on `err`, which also
// carries the progress of long documents on a terminal. print prepares the
// output folder first (exit kExitNotProcessed with one line on `err` when it
// cannot) and takes it away again when no PDF was written. Answers the worst
// exit code of the documents (see exitCodeOf).
int runDocuments(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace kamso::cli
