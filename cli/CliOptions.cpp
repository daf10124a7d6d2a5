#include "cli/CliOptions.hpp"

#include <chrono>
#include <ostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "cli/ExitCodes.hpp"

namespace kamso::cli {

namespace {

constexpr const char* kExitCodesText =
    "Exit codes:\n"
    "  0   no errors (hints may be present)\n"
    "  1   errors found\n"
    "  2   a document could not be processed (the code that stopped it is printed with its name)\n"
    "  64  usage error\n";

// The texts of --format and --rules, turned into the options' values once
// the line is parsed.
struct ChoiceTexts {
  std::string format = "text";
  std::string rules = "all";
};

void addDocumentOptions(CLI::App& command, CliOptions& options, ChoiceTexts& choices) {
  command.add_option("--format", choices.format, "Output: text or json")->check(CLI::IsMember({"text", "json"}));
  command.add_option("--rules", choices.rules, "Rules to run: all, errors or hints")
      ->check(CLI::IsMember({"all", "errors", "hints"}));
  command.add_option("--test-date", options.testDate, "Check as on this date (YYYY-MM-DD) instead of today")
      ->check([](const std::string& date) {
        return testDateSetting(date).empty() ? std::string("not a date YYYY-MM-DD: ") + date : std::string();
      });
  command.add_flag("--trace", options.trace, "Trace every rule the rules runtime runs (on stderr)");
  command.add_option("--template", options.templateFile, "External print template file")->check(CLI::ExistingFile);
  command.add_flag("--quiet,-q", options.quiet, "Only the summary line of each document");
  command.add_option("--jobs,-j", options.jobs, "Documents checked at once (default: the number of cores)")
      ->check(CLI::PositiveNumber);
}

}  // namespace

std::string testDateSetting(const std::string& date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return "";
  for (std::size_t i = 0; i < date.size(); ++i) {
    if (i != 4 && i != 7 && (date[i] < '0' || date[i] > '9')) return "";
  }
  const std::chrono::year_month_day day{std::chrono::year(std::stoi(date.substr(0, 4))),
                                        std::chrono::month(static_cast<unsigned>(std::stoi(date.substr(5, 2)))),
                                        std::chrono::day(static_cast<unsigned>(std::stoi(date.substr(8, 2))))};
  if (!day.ok()) return "";
  return date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2) + "000000";
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CliOptions options;
  ChoiceTexts choices;
  const unsigned cores = std::thread::hardware_concurrency();
  options.jobs = cores == 0 ? 1 : cores;

  CLI::App app("Checks and prints Kamso 2026 transfer documents through the Kamso_2026 plug-in.", "kamso");
  app.footer(kExitCodesText);
  app.set_version_flag("--version", KAMSO_VERSION);
  app.require_subcommand(1);

  CLI::App* check = app.add_subcommand("check", "Check transfer documents and report every finding");
  check->add_option("files", options.files, "Transfer documents; - reads standard input")->required();
  addDocumentOptions(*check, options, choices);
  check->footer(kExitCodesText);

  CLI::App* print = app.add_subcommand("print", "Check a transfer document, then print every block to its PDF");
  print->add_option("file", options.files, "Transfer document; - reads standard input")->required()->expected(1);
  print->add_option("--out", options.outDir, "Folder of the PDFs (created when missing)")->required();
  addDocumentOptions(*print, options, choices);
  print->footer(kExitCodesText);

  CLI::App* schema = app.add_subcommand("schema", "List the built-in schema URIs, or write one to stdout");
  schema->add_option("uri", options.argument, "Schema URI, e.g. vimo://Kamso-2026.xsd");

  CLI::App* selectList = app.add_subcommand("select-list", "Write the select-list document");
  selectList->add_option("field", options.argument, "Field whose select list to write (default: all)");

  app.add_subcommand("info", "The plug-in's versions, labels and processing information");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    const CLI::App* shown = &app;
    for (const CLI::App* sub : app.get_subcommands()) shown = sub;
    out << shown->help();
    return {std::nullopt, kExitNoErrors};
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return {std::nullopt, kExitNoErrors};
  } catch (const CLI::CallForVersion&) {
    out << "kamso " << KAMSO_VERSION << "\n";
    return {std::nullopt, kExitNoErrors};
  } catch (const CLI::ParseError& error) {
    err << "kamso: " << error.what() << "\nRun with --help for more information.\n";
    return {std::nullopt, kExitUsage};
  }

  options.format = choices.format == "json" ? OutputFormat::json : OutputFormat::text;
  options.rules = choices.rules == "errors"  ? RuleKind::errors
                  : choices.rules == "hints" ? RuleKind::hints
                                             : RuleKind::all;
  if (*check) options.command = Command::check;
  if (*print) options.command = Command::print;
  if (*schema) options.command = Command::schema;
  if (*selectList) options.command = Command::selectList;
  if (app.got_subcommand("info")) options.command = Command::info;
  return {std::move(options), kExitNoErrors};
}

}  // namespace kamso::cli
