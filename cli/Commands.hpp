// The subcommands of the kamso program and the program itself; each answers
// the exit code.
#pragma once

#include <iosfwd>

#include "cli/CliOptions.hpp"
#include "cli/PluginHost.hpp"

namespace kamso::cli {

// schema: the built-in schema URIs, one a line, or the schema of
// `options.argument` (kExitUsage with one line on `err` for a URI the plug-in
// does not resolve).
int runSchema(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err);
// select-list: the plug-in's select-list document of `options.argument` (all
// fields when empty); kExitNotProcessed with the code on `err` when the
// plug-in answers none.
int runSelectList(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err);
// info: the plug-in's versions, service registrations and processing
// information.
int runInfo(const PluginHost& plugin, std::ostream& out);

// The subcommand of the options, with the plug-in loaded for it; a plug-in
// that cannot be loaded is kExitNotProcessed with one line on `err`.
int runCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

// Flushes `out` and answers exitCode; when the output could not be written
// in full, one line on `err` and at least kExitNotProcessed.
int finishOutput(int exitCode, std::ostream& out, std::ostream& err);

// The whole program over its arguments, on std::cout and std::cerr; the
// plug-in logs into a PluginLog, printed after the run with --trace.
int runKamso(int argc, const char* const* argv);

}  // namespace kamso::cli
