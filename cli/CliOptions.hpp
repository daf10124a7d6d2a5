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

// The earliest year of a test date: the rules runtime reads no date before it.
inline constexpr int kFirstTestDateYear = 1400;

struct CliOptions {
  Command command = Command::check;
  // Documents to check or print; "-" (at most once) reads standard input.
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

  bool operator==(const CliOptions&) const = default;
};

// Either the options to run with, or the exit code to end with at once:
// kExitNoErrors after help or version on `out`, kExitUsage after one line
// on `err` naming what is wrong. Never throws but std::bad_alloc.
struct ParsedCommandLine {
  std::optional<CliOptions> options;
  int exitCode = 0;
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The test date as the plug-in's setting takes it ("YYYYMMDD000000"); empty
// for a text that is not a valid date "YYYY-MM-DD" from kFirstTestDateYear on.
std::string testDateSetting(const std::string& date);

}  // namespace kamso::cli
