// The subcommands of the kamso program; each answers the exit code.
#pragma once

#include <iosfwd>

#include "cli/CliOptions.hpp"
#include "cli/PluginHost.hpp"

namespace kamso::cli {

// check and print: every document on up to `jobs` threads, the output in
// the order of the arguments.
int runDocuments(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err);
int runSchema(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err);
int runSelectList(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err);
int runInfo(const PluginHost& plugin, std::ostream& out);

// The whole program over its arguments.
int runKamso(int argc, const char* const* argv);

}  // namespace kamso::cli
