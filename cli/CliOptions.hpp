// The command line of the kamso program: subcommands and their options.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kamso::cli {

enum class Command { check, print, schema, selectList, info };
enum class OutputFormat { text, json };
// Which rules run: all, those that report errors, those that report hints.
enum class RuleKind { all, errors, hints };

struct CliOptions {
  Command command = Command::check;
  // Documents to check or print; "-" reads standard input.
  std::vector<std::string> files;
  OutputFormat format = OutputFormat::text;
  RuleKind rules = RuleKind::all;
  // "YYYY-MM-DD", or empty for today.
  std::string testDate;
  bool trace = false;
  // An external print template file, or empty for the built-in one.
  std::string templateFile;
  bool quiet = false;
  unsigned jobs = 1;
  // print: the folder of the PDFs.
  std::string outDir;
  // schema: the URI to write, or empty to list them; select-list: the field.
  std::string argument;
};

// Either the options to run with, or the exit code to end with at once (help
// and version shown, or a usage error reported on `err`).
struct ParsedCommandLine {
  std::optional<CliOptions> options;
  int exitCode = 0;
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The test date as the plug-in's setting takes it ("YYYYMMDD000000"); empty
// for a text that is not a valid date "YYYY-MM-DD".
std::string testDateSetting(const std::string& date);

}  // namespace kamso::cli
