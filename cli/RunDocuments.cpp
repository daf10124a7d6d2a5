/*
 * Runs the documents of a command through the plug-in and reports on them. runDocuments first
 * readies the folder for print, then hands the files to DocumentThreads, whose callback runs each
 * one with the shared settings. The calling thread takes the reports by index, so output follows
 * the arguments whatever finishes first, and folds each into the exit code. Failures and progress
 * go to err through ProgressLine, the reports to out through ReportOutput.
 */
#include "cli/RunDocuments.hpp"

#include <optional>
#include <ostream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cli/DocumentRun.hpp"
#include "cli/DocumentThreads.hpp"
#include "cli/ExitCodes.hpp"
#include "cli/OutputFolder.hpp"
#include "cli/ProgressLine.hpp"
#include "cli/ReportWriter.hpp"

namespace kamso::cli {

namespace {

// The callback keeps a reference to progress, which must therefore outlive the settings and their
// copies.
RunSettings runSettingsOf(const CliOptions& options, ProgressLine& progress) {
  RunSettings settings;
  settings.rules = options.rules;
  settings.testDate = options.testDate.empty() ? "" : testDateSetting(options.testDate);
  settings.trace = options.trace;
  settings.templateFile = options.templateFile;
  if (options.command == Command::print) settings.outDir = options.outDir;
  settings.onProgress = [&progress](const std::string& file, const host::ProgressReport& report) {
    progress.show(file, report);
  };
  return settings;
}

// The reports one after the other as text, or gathered into one JSON array
// written at the end.
class ReportOutput {
 public:
  ReportOutput(std::ostream& out, const CliOptions& options, bool terminal)
      : out_(out), json_(options.format == OutputFormat::json), style_{terminal, options.quiet} {}

  void add(const DocumentReport& report) {
    if (json_) {
      documents_.push_back(toJson(report));
    } else {
      writeText(out_, report, style_);
    }
  }

  void finish() {
    // Text was already written by add. With the replace handler, invalid UTF-8 in a message comes
    // out as U+FFFD; the default handler would throw and lose the whole array.
    if (json_) out_ << documents_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  }

 private:
  std::ostream& out_;
  const bool json_;
  const TextStyle style_;
  nlohmann::ordered_json documents_ = nlohmann::ordered_json::array();
};

}  // namespace

int runDocuments(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<OutputFolder> folder;
  if (options.command == Command::print) {
    folder.emplace(options.outDir);
    if (std::string reason; !folder->prepare(reason)) {
      err << "kamso: " << options.outDir << ": output folder " << reason << "\n";
      return kExitNotProcessed;
    }
  }
  ProgressLine progress(err, ::isatty(STDERR_FILENO) == 1);
  const RunSettings settings = runSettingsOf(options, progress);
  // Declared after progress and settings, so it is destroyed before them; its callback refers to
  // both.
  DocumentThreads threads(options.files, options.jobs,
                          [&](const std::string& file) { return runDocument(plugin, file, settings); });
  ReportOutput output(out, options, ::isatty(STDOUT_FILENO) == 1);
  int exitCode = kExitNoErrors;
  bool pdfWritten = false;
  for (std::size_t i = 0; i < options.files.size(); ++i) {
    const DocumentReport report = threads.take(i);
    if (!report.processed()) progress.writeLine("kamso: " + report.file + ": " + report.failure);
    // Out and err may share a terminal, so the progress line has to go before the report is
    // written.
    progress.clear();
    output.add(report);
    pdfWritten = pdfWritten || !report.pdfs.empty();
    exitCode = worseExitCode(exitCode, exitCodeOf(report));
  }
  output.finish();
  // Runs after all reports are taken, when it is known whether any document produced a PDF.
  if (folder && !pdfWritten) folder->removeCreatedIfEmpty();
  return exitCode;
}

}  // namespace kamso::cli
