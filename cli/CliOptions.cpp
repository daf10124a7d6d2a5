/*
 * Turns the program's arguments into a CliOptions or into an exit code to end with.
 * parseCommandLine builds a CLI11 app whose subcommands hold references into one options object;
 * parsing checks each value, stores it there and then runs the chosen subcommand's callback, which
 * records the command. Help, version and every parse failure arrive as exceptions and are turned
 * into output and an exit code in one place. The options object therefore has to stay where it is
 * until parsing is over.
 */
#include "cli/CliOptions.hpp"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/ExitCodes.hpp"

namespace kamso::cli {

namespace {

// Joined by literal concatenation, so the build has to define KAMSO_VERSION as a quoted string.
constexpr const char* kVersionText = "kamso " KAMSO_VERSION;
constexpr const char* kStandardInput = "-";

// The words an option of an enum takes, in the order its help names them.
template <typename Enum>
using Words = std::vector<std::pair<std::string, Enum>>;

// The options keep references to these tables, and the validators read them during parsing, so
// they need static lifetime.
const Words<OutputFormat> kFormatWords{{"text", OutputFormat::text}, {"json", OutputFormat::json}};
const Words<RuleKind> kRuleWords{{"all", RuleKind::all}, {"errors", RuleKind::errors}, {"hints", RuleKind::hints}};

// An option whose value is one of the words, set into `target`. Any other
// value, the enum's numbers among them, is refused with the words named.
template <typename Enum>
CLI::Option* addWordOption(CLI::App& command, const std::string& name, Enum& target, const Words<Enum>& words,
                           const std::string& description) {
  // The same words in two forms: for the formats, `braced` becomes "{text,json}" for the help (its
  // closing brace is added below) and `named` becomes "text, json" for the error message.
  std::string braced;
  std::string named;
  for (const auto& [word, value] : words) {
    braced += (braced.empty() ? "{" : ",") + word;
    named += (named.empty() ? "" : ", ") + word;
  }
  // Copied into both callbacks below, but it holds `words` by reference, so the table must outlive
  // the parse.
  const auto find = [&words](const std::string& text) {
    return std::find_if(words.begin(), words.end(), [&text](const auto& entry) { return entry.first == text; });
  };
  // CLI11 runs the check before the function that stores the value, so the lookup there finds an
  // entry and can be dereferenced without a test.
  return command
      .add_option_function<std::string>(
          name, [&target, find](const std::string& word) { target = find(word)->second; }, description)
      ->check(CLI::Validator(
          [&words, find, named](const std::string& text) {
            // A CLI11 validator accepts by returning an empty string; any other text is the error
            // message.
            return find(text) != words.end() ? std::string() : "not one of " + named + ": " + text;
          },
          braced + "}"))
      ->type_name("ENUM");
}

// Every subcommand answers --version as the program does.
CLI::App* addCommand(CLI::App& app, const std::string& name, const std::string& description) {
  CLI::App* command = app.add_subcommand(name, description);
  command->set_version_flag("--version", kVersionText);
  return command;
}

// Uses the conversion itself as the test, so the option accepts exactly the dates that
// testDateSetting can convert. The option keeps the text as typed, not the converted form.
std::string checkTestDate(const std::string& date) {
  return testDateSetting(date).empty()
             ? "not a date YYYY-MM-DD from the year " + std::to_string(kFirstTestDateYear) + " on: " + date
             : std::string();
}

// Only tests the text; CLI11 converts it again into the options. The explicit comparison refuses
// "0", which is a valid unsigned number but would mean no document at a time.
std::string checkJobs(const std::string& text) {
  unsigned jobs = 0;
  return CLI::detail::lexical_cast(text, jobs) && jobs > 0 ? std::string()
                                                           : "not a number of documents at once (1 or more): " + text;
}

// The options check and print share.
void addReportOptions(CLI::App& command, CliOptions& options) {
  addWordOption(command, "--format", options.format, kFormatWords, "Output: text (default) or json");
  addWordOption(command, "--rules", options.rules, kRuleWords,
                "Rules to run: all (default), errors (no hints) or hints (the hint rules alone: no formal errors are "
                "reported)");
  command
      .add_option("--test-date", options.testDate,
                  "Check as on this date (YYYY-MM-DD) instead of today; for a test case only (a document whose "
                  "Testmerker marks one)")
      ->check(CLI::Validator(checkTestDate, "DATE"));
  command.add_flag("--trace", options.trace, "Write the plug-in's whole log and the rule trace to stderr");
  command.add_flag("--quiet,-q", options.quiet, "Only the summary line of each document");
}

void addCheckCommand(CLI::App& app, CliOptions& options) {
  CLI::App* check = addCommand(app, "check", "Check transfer documents and report every finding");
  check->add_option("files", options.files, "Transfer documents; - reads standard input (once)")->required();
  addReportOptions(*check, options);
  // Without this option the field keeps the core count that parseCommandLine put there before
  // parsing.
  check->add_option("--jobs,-j", options.jobs, "Documents checked at once (default: the number of cores)")
      ->check(CLI::Validator(checkJobs, "N"));
  check->footer(exitCodeHelp({kExitNoErrors, kExitErrorsFound, kExitNotProcessed, kExitUsage}));
  // Runs once the options are stored, so the whole file list can be counted here. The exception
  // leaves through app.parse and is reported like any other usage error.
  check->callback([&options] {
    options.command = Command::check;
    if (std::count(options.files.begin(), options.files.end(), kStandardInput) > 1) {
      throw CLI::ValidationError("files", "standard input (-) can be named only once");
    }
  });
}

void addPrintCommand(CLI::App& app, CliOptions& options) {
  CLI::App* print = addCommand(app, "print", "Check a transfer document, then print every block to its PDF");
  // One text, not a list of one: a word too many is then named as such.
  print
      ->add_option_function<std::string>(
          "file", [&options](const std::string& file) { options.files = {file}; },
          "Transfer document; - reads standard input")
      ->required();
  print->add_option("--out", options.outDir, "Folder of the PDFs (created when a PDF is written)")->required();
  addReportOptions(*print, options);
  // Tested while parsing, so a wrong path ends as a usage error before the plug-in is loaded.
  print->add_option("--template", options.templateFile, "External print template file instead of the built-in one")
      ->check(CLI::ExistingFile);
  print->footer(exitCodeHelp({kExitNoErrors, kExitErrorsFound, kExitNotProcessed, kExitUsage}));
  print->callback([&options] { options.command = Command::print; });
}

void addSchemaCommand(CLI::App& app, CliOptions& options) {
  CLI::App* schema = addCommand(app, "schema", "List the built-in schema URIs, or write one to stdout");
  // Shares its field with the select-list command; exactly one subcommand is accepted per run, so
  // the two cannot overwrite each other.
  schema->add_option("uri", options.argument, "Schema URI, e.g. vimo://Kamso-2026.xsd");
  schema->footer(exitCodeHelp({kExitNoErrors, kExitNotProcessed, kExitUsage}));
  schema->callback([&options] { options.command = Command::schema; });
}

void addSelectListCommand(CLI::App& app, CliOptions& options) {
  CLI::App* selectList = addCommand(app, "select-list", "Write the select-list document");
  selectList->add_option("field", options.argument, "Field whose select list to write (default: all)");
  selectList->footer(exitCodeHelp({kExitNoErrors, kExitNotProcessed, kExitUsage}));
  selectList->callback([&options] { options.command = Command::selectList; });
}

void addInfoCommand(CLI::App& app, CliOptions& options) {
  CLI::App* info = addCommand(app, "info", "The plug-in's versions, labels and processing information");
  info->footer(exitCodeHelp({kExitNoErrors, kExitNotProcessed, kExitUsage}));
  info->callback([&options] { options.command = Command::info; });
}

// One line: what is wrong, and where the help is.
std::string failureLine(const CLI::App* app, const CLI::Error& error) {
  std::string help = "kamso";
  // Lists only the subcommands met on the command line: a bad option after "check" points to
  // "kamso check --help", an error before any subcommand to "kamso --help".
  for (const CLI::App* command : app->get_subcommands()) help += " " + command->get_name();
  return "kamso: " + std::string(error.what()) + " (see " + help + " --help)\n";
}

// A word where the subcommand should be: CLI11 reports it only as a missing
// subcommand, which hides the typing error.
std::optional<CLI::ExtrasError> unknownSubcommand(const CLI::App& app, const CLI::ParseError& error) {
  // All three must hold for a mistyped subcommand: something required is missing, no subcommand
  // was recognised, and words are left over. For "kamso chekc a.xml" the leftovers are "chekc" and
  // "a.xml", and the first is the one to name.
  if (dynamic_cast<const CLI::RequiredError*>(&error) == nullptr || !app.get_subcommands().empty() ||
      app.remaining_size() == 0) {
    return std::nullopt;
  }
  const std::string word = app.remaining().front();
  if (word.starts_with("-")) return CLI::ExtrasError("unknown option " + word, CLI::ExitCodes::ExtrasError);
  std::string names;
  // The empty filter makes CLI11 return every registered subcommand; the call without an argument
  // would give only the parsed ones, here none.
  for (const CLI::App* command : app.get_subcommands({})) names += (names.empty() ? "" : ", ") + command->get_name();
  return CLI::ExtrasError("unknown subcommand \"" + word + "\" (one of " + names + ")", CLI::ExitCodes::ExtrasError);
}

}  // namespace

// Checks the shape first, then the calendar, then the earliest year. "2026-03-01" gives
// "20260301000000"; "2026-3-1" fails on its length and "2026-02-30" on the calendar.
std::string testDateSetting(const std::string& date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return "";
  // Digits everywhere but at the two hyphens; std::stoi below can then neither throw nor accept a
  // sign or a space.
  for (std::size_t i = 0; i < date.size(); ++i) {
    if (i != 4 && i != 7 && (date[i] < '0' || date[i] > '9')) return "";
  }
  const int year = std::stoi(date.substr(0, 4));
  const std::chrono::year_month_day day{std::chrono::year(year),
                                        std::chrono::month(static_cast<unsigned>(std::stoi(date.substr(5, 2)))),
                                        std::chrono::day(static_cast<unsigned>(std::stoi(date.substr(8, 2))))};
  // ok() knows month lengths and leap years: 2024-02-29 passes, 2025-02-29 does not.
  if (!day.ok() || year < kFirstTestDateYear) return "";
  return date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2) + "000000";
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CliOptions options;
  // hardware_concurrency may return 0 when the count is unknown; the lower bound keeps the default
  // at one document or more.
  options.jobs = std::max(1u, std::thread::hardware_concurrency());

  CLI::App app("Checks and prints Kamso 2026 transfer documents through the Kamso_2026 plug-in.", "kamso");
  app.set_version_flag("--version", kVersionText);
  app.failure_message(failureLine);
  app.require_subcommand(1);
  addCheckCommand(app, options);
  addPrintCommand(app, options);
  addSchemaCommand(app, options);
  addSelectListCommand(app, options);
  addInfoCommand(app, options);
  // Set last: a subcommand takes over the footer its program has when it is added.
  app.footer(exitCodeHelp({kExitNoErrors, kExitErrorsFound, kExitNotProcessed, kExitUsage}));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const std::optional<CLI::ExtrasError> unknown = unknownSubcommand(app, error);
    // Prints help or version to `out`, or the failure line to `err`. An unknown subcommand
    // replaces the original error, so only one of the two is reported.
    const int code = unknown ? app.exit(*unknown, out, err) : app.exit(error, out, err);
    // CLI11 has a separate code for each kind of error; all but success become the program's
    // single usage code.
    return {std::nullopt, code == static_cast<int>(CLI::ExitCodes::Success) ? kExitNoErrors : kExitUsage};
  }
  return {std::move(options), kExitNoErrors};
}

}  // namespace kamso::cli
