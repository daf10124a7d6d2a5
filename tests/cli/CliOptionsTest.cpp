// The command line in process: what each subcommand takes, the usage errors
// in one line, help and version, and the test date as the plug-in's setting.
#include "cli/CliOptions.hpp"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/ExitCodes.hpp"

namespace kamso::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// An existing file, for --template.
constexpr const char* kExistingFile = KAMSO_SOURCE_TREE "/examples/valid.xml";

// The options expected of a line that names only the subcommand and its files; what is not set
// here keeps the default of CliOptions.
CliOptions defaults(Command command, std::vector<std::string> files = {}) {
  CliOptions options;
  options.command = command;
  options.files = std::move(files);
  // The expected job count follows the machine that runs the test. hardware_concurrency may return
  // 0 when it cannot tell, and max turns that into 1; the literal is 1u because std::max needs
  // both arguments of one type.
  options.jobs = std::max(1u, std::thread::hardware_concurrency());
  return options;
}

// Lets a case state its differences from the defaults within a single expression. The options come
// in by value, so the change touches a copy. The plain function pointer accepts only lambdas
// without a capture.
CliOptions with(CliOptions options, void (*change)(CliOptions&)) {
  change(options);
  return options;
}

// The exit code and shown together choose what the test checks: kExitUsage means a usage error,
// another code with a text in shown means help or version, and another code with an empty shown
// means a line that parses into options.
struct CommandLineCase {
  std::string name;
  // Without the program name, which the test puts in front: {"info"} is passed on as two
  // arguments.
  std::vector<std::string> args;
  // The options of a line that parses; ignored otherwise.
  CliOptions options;
  int exitCode = kExitNoErrors;
  // What stdout holds (help and version), or the one line of stderr (usage
  // errors).
  std::string shown;
};

// Failure messages then name the case instead of dumping the bytes of the struct.
void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }

class ParseCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ParseCommandLineTest, OptionsOrTheExitWithItsLine) {
  const CommandLineCase& c = GetParam();
  std::vector<const char*> argv{"kamso"};
  // The pointers refer to the strings of the test parameter, which lives longer than argv.
  // Iterating by reference matters here: a copy of arg would be gone after its pass and leave a
  // dangling pointer.
  for (const std::string& arg : c.args) argv.push_back(arg.c_str());
  // Both streams are the test's own, so the texts can be checked without touching the output of
  // the test program.
  std::ostringstream out;
  std::ostringstream err;
  const ParsedCommandLine parsed = parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  // Checked for all three kinds of case, with stderr in the message to show why a line was refused
  // unexpectedly.
  EXPECT_EQ(parsed.exitCode, c.exitCode) << err.str();
  if (c.exitCode == kExitUsage) {
    EXPECT_FALSE(parsed.options);
    EXPECT_THAT(err.str(), StartsWith("kamso: "));
    EXPECT_THAT(err.str(), HasSubstr(c.shown));
    // A named copy, because str() returns a new string on each call and iterators from two calls
    // would not belong to the same string.
    const std::string line = err.str();
    // Exactly one newline keeps the error to one line, whatever text the refused argument brings
    // into it.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    // A usage error leaves stdout empty, so a reader of the report in a pipe gets nothing.
    EXPECT_EQ(out.str(), "");
  } else if (!c.shown.empty()) {
    // Help and version end with the success code but without options, so a caller cannot tell from
    // the exit code alone that there is work to do.
    EXPECT_FALSE(parsed.options);
    EXPECT_THAT(out.str(), HasSubstr(c.shown));
  } else {
    // Ends the test before the comparison below would dereference an empty optional.
    ASSERT_TRUE(parsed.options) << err.str();
    EXPECT_EQ(*parsed.options, c.options);
    EXPECT_EQ(err.str(), "");
  }
}

// Some refusals appear twice on purpose. UnknownFormat looks only for the option's name, while
// UnknownFormatNamesTheWords gives the message up to its newline and so fixes the list of words
// and the hint at the subcommand's help. PrintWithTemplate expects the job count from defaults()
// although print itself refuses --jobs, as PrintTakesNoJobs shows. Names must be unique and made
// of letters, digits and underscores, since they become test names.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommandLineTest,
    ::testing::Values(
        CommandLineCase{
            "CheckWithDefaults", {"check", "a.xml"}, defaults(Command::check, {"a.xml"}), kExitNoErrors, ""},
        CommandLineCase{"CheckWithEveryOption",
                        {"check", "--format", "json", "--rules", "hints", "--test-date", "2026-06-01", "--trace", "-q",
                         "-j", "3", "a.xml", "-"},
                        with(defaults(Command::check, {"a.xml", "-"}),
                             [](CliOptions& o) {
                               // One assignment for each option on the line; the short forms -q
                               // and -j stand for quiet and jobs. The lone "-" is standard input
                               // and stays in the list of files at its place.
                               o.format = OutputFormat::json;
                               o.rules = RuleKind::hints;
                               o.testDate = "2026-06-01";
                               o.trace = true;
                               o.quiet = true;
                               o.jobs = 3;
                             }),
                        kExitNoErrors,
                        ""},
        CommandLineCase{"CheckOfErrorRules",
                        {"check", "--rules", "errors", "a.xml"},
                        with(defaults(Command::check, {"a.xml"}), [](CliOptions& o) { o.rules = RuleKind::errors; }),
                        kExitNoErrors,
                        ""},
        CommandLineCase{"PrintWithTemplate",
                        {"print", "--out", "pdf", "--template", kExistingFile, "a.xml"},
                        with(defaults(Command::print, {"a.xml"}),
                             [](CliOptions& o) {
                               o.outDir = "pdf";
                               // kExistingFile has namespace scope, so the lambda can name it
                               // without a capture and still converts to the function pointer that
                               // with() takes.
                               o.templateFile = kExistingFile;
                             }),
                        kExitNoErrors,
                        ""},
        CommandLineCase{"SchemaOfAUri",
                        {"schema", "vimo://Kamso-2026.xsd"},
                        with(defaults(Command::schema), [](CliOptions& o) { o.argument = "vimo://Kamso-2026.xsd"; }),
                        kExitNoErrors,
                        ""},
        CommandLineCase{"SelectListOfAField",
                        {"select-list", "Kz81"},
                        with(defaults(Command::selectList), [](CliOptions& o) { o.argument = "Kz81"; }),
                        kExitNoErrors,
                        ""},
        CommandLineCase{"Info", {"info"}, defaults(Command::info), kExitNoErrors, ""},
        CommandLineCase{"HelpOfASubcommand", {"check", "--help"}, {}, kExitNoErrors, "Usage: kamso check [OPTIONS]"},
        CommandLineCase{"VersionOfASubcommand", {"print", "--version"}, {}, kExitNoErrors, "kamso " KAMSO_VERSION_TEXT},
        CommandLineCase{"StandardInputTwice",
                        {"check", "a.xml", "-", "b.xml", "-"},
                        {},
                        kExitUsage,
                        "standard input (-) can be named only once"},
        CommandLineCase{"NoJobs", {"check", "--jobs", "0", "a.xml"}, {}, kExitUsage, "--jobs: not a number"},
        CommandLineCase{"UnknownFormat", {"check", "--format", "xml", "a.xml"}, {}, kExitUsage, "--format"},
        CommandLineCase{"UnknownRules", {"check", "--rules", "some", "a.xml"}, {}, kExitUsage, "--rules"},
        // The line names the words alone; the enum's numbers are no words.
        CommandLineCase{"UnknownFormatNamesTheWords",
                        {"print", "--out", "pdf", "--format", "xml", "a.xml"},
                        {},
                        kExitUsage,
                        "kamso: --format: not one of text, json: xml (see kamso print --help)\n"},
        CommandLineCase{"UnknownRulesNamesTheWords",
                        {"check", "--rules", "some", "a.xml"},
                        {},
                        kExitUsage,
                        "kamso: --rules: not one of all, errors, hints: some (see kamso check --help)\n"},
        CommandLineCase{"FormatAsANumber",
                        {"check", "--format", "1", "a.xml"},
                        {},
                        kExitUsage,
                        "kamso: --format: not one of text, json: 1 (see kamso check --help)\n"},
        CommandLineCase{"RulesAsANumber",
                        {"check", "--rules", "0", "a.xml"},
                        {},
                        kExitUsage,
                        "kamso: --rules: not one of all, errors, hints: 0 (see kamso check --help)\n"},
        CommandLineCase{"FormatTwice",
                        {"check", "--format", "json", "--format", "text", "a.xml"},
                        {},
                        kExitUsage,
                        "--format: At Most 1 required but received 2"},
        CommandLineCase{"TestDateBefore1400",
                        {"check", "--test-date", "1399-12-31", "a.xml"},
                        {},
                        kExitUsage,
                        "from the year 1400 on: 1399-12-31"},
        CommandLineCase{"UnknownSubcommand", {"frobnicate"}, {}, kExitUsage, "unknown subcommand \"frobnicate\""},
        CommandLineCase{"UnknownOptionOfTheProgram", {"--frob"}, {}, kExitUsage, "--frob"},
        CommandLineCase{"NoSubcommand", {}, {}, kExitUsage, "A subcommand is required"},
        CommandLineCase{
            "PrintOfTwoFiles", {"print", "--out", "pdf", "a.xml", "b.xml"}, {}, kExitUsage, "not expected: b.xml"},
        CommandLineCase{
            "PrintTakesNoJobs", {"print", "--out", "pdf", "--jobs", "2", "a.xml"}, {}, kExitUsage, "--jobs"},
        CommandLineCase{
            "CheckTakesNoTemplate", {"check", "--template", kExistingFile, "a.xml"}, {}, kExitUsage, "--template"}),
    [](const auto& testInfo) { return testInfo.param.name; });

// The setting is the date without its hyphens and with six zeros behind it: 2026-06-01 becomes
// 20260601000000. An empty string means that the date was refused.
TEST(TestDateSetting, ADateFrom1400OnBecomesTheSettingElseNothing) {
  // The pairs sit on the edges. 1400-01-01 is the first date accepted and 1399-12-31 the last one
  // refused; 2024 has a February 29 and 2026 has none. The form is strict as well: the month needs
  // two digits, the separators must be hyphens, and nothing may follow the day.
  const std::vector<std::pair<std::string, std::string>> cases = {{"2026-06-01", "20260601000000"},
                                                                  {"1400-01-01", "14000101000000"},
                                                                  {"2024-02-29", "20240229000000"},
                                                                  {"9999-12-31", "99991231000000"},
                                                                  {"1399-12-31", ""},
                                                                  {"2026-02-29", ""},
                                                                  {"2026-13-01", ""},
                                                                  {"2026-6-01", ""},
                                                                  {"2026-06-01x", ""},
                                                                  {"20260601", ""},
                                                                  {"", ""},
                                                                  {"2026/06/01", ""}};
  // The quotes in the message make the empty date visible. EXPECT lets the remaining pairs run
  // after a mismatch.
  for (const auto& [date, setting] : cases) EXPECT_EQ(testDateSetting(date), setting) << '"' << date << '"';
}

}  // namespace
}  // namespace kamso::cli
