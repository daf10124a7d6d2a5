#include "cli/DocumentRun.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string_view>

#include <sys/stat.h>

#include "cli/BlockTickets.hpp"
#include "cli/PluginLog.hpp"
#include "cli/TransferFacts.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostMasterData.hpp"
#include "host/HostRequest.hpp"
#include "host/HostSettingKeys.hpp"
#include "host/HostSettings.hpp"
#include "host/IProgressReporter.hpp"
#include "host/TestMarker.hpp"
#include "host/print/TemplateRenderer.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::cli {

namespace fs = std::filesystem;
using namespace vimo::util;

namespace {

// Error lines of the plug-in that a failure quotes; --trace shows them all.
constexpr std::size_t kQuotedErrorLines = 3;

// One line: the words, the plug-in's error lines, the code with its name.
std::string failureText(std::string_view what, const std::vector<std::string>& logged, int code) {
  std::string text(what);
  for (std::size_t i = 0; i < logged.size() && i < kQuotedErrorLines; ++i) {
    std::string line = logged[i];
    while (!line.empty() && (line.back() == ' ' || line.back() == ':')) line.pop_back();
    text += (i == 0 ? ": " : "; ") + line;
  }
  if (logged.size() > kQuotedErrorLines) text += "; ... (--trace shows all)";
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text + " (" + std::to_string(code) + " " + resultCodeName(code) + ")";
}

// The early exit of every failure: the document stops with the code.
DocumentReport& stop(DocumentReport& report, int code, std::string_view what,
                     const std::vector<std::string>& logged = {}) {
  report.code = code;
  report.failure = failureText(what, logged, code);
  return report;
}

int readFile(const std::string& file, std::string& text, std::string& reason) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    const int error = errno;
    reason = std::strerror(error);
    return error == EACCES ? VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT : VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN;
  }
  if (S_ISDIR(status.st_mode)) {
    reason = "is a directory";
    return VIMO_IO_DATEI_INKORREKT;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    reason = std::string("cannot be read: ") + std::strerror(errno);
    return VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT;
  }
  // One read of the size the file has, then whatever a file that grew or a
  // special file without a size still gives.
  text.resize(static_cast<std::size_t>(status.st_size));
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    reason = "cannot be read";
    return VIMO_IO_FEHLER;
  }
  return VIMO_OK;
}

// The whole input: 0, or the code of the failure with the reason.
int readInput(const std::string& file, std::string& text, std::string& reason) {
  if (file == "-") {
    // Straight from the buffer: an input operation of std::cin would flush the
    // tied std::cout from this worker while the main thread writes to it.
    text.assign(std::istreambuf_iterator<char>(std::cin.rdbuf()), std::istreambuf_iterator<char>());
  } else if (const int code = readFile(file, text, reason); code != VIMO_OK) {
    return code;
  }
  if (text.empty()) {
    reason = "is empty";
    return VIMO_IO_DATEI_INKORREKT;
  }
  return VIMO_OK;
}

std::string pdfStem(const std::string& file) {
  if (file == "-") return "stdin";
  const std::string stem = fs::path(file).stem().string();
  return stem.empty() ? "kamso" : stem;
}

std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) names.insert(entry.path().filename().string());
  return names;
}

// The write-access check of the plug-in creates empty PDFs ahead of the
// print; a run that does not print takes them away again.
void removeEmptyNewFiles(const std::string& folder, const std::set<std::string>& before) {
  for (const std::string& name : filesIn(folder)) {
    if (before.count(name) != 0) continue;
    std::error_code error;
    const fs::path path = fs::path(folder) / name;
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) == 0) fs::remove(path, error);
  }
}

void applySettings(const RunSettings& settings, host::HostSettings& hostSettings) {
  if (!settings.testDate.empty()) hostSettings.setString(host::kTestDateSettingKey, settings.testDate);
  hostSettings.setBool(host::kRuleTraceSettingKey, settings.trace);
  if (!settings.templateFile.empty()) hostSettings.setString(host::kPrintTemplateSettingKey, settings.templateFile);
}

void fillParameters(const TransferFacts& facts, const RunSettings& settings, const std::string& file,
                    host::HostParameters& parameters) {
  parameters.transferHeader.datenart = facts.datenart;
  parameters.headerVersionInfo.version = facts.version;
  parameters.headerVersionInfo.herstellerId = facts.herstellerId;
  parameters.headerVersionInfo.testmerker = facts.testmerker;
  parameters.testCase = host::isTestCaseMarker(facts.testmerker);
  parameters.hints = settings.rules != RuleKind::errors;
  parameters.allRules = settings.rules == RuleKind::all;
  if (!settings.outDir.empty()) {
    parameters.pdfWanted = true;
    parameters.pdfFileName = settings.outDir + "/" + pdfStem(file) + ".pdf";
  }
}

// Each finding to the block of its ticket; a ticket of no block gets a
// block of its own at the end.
void collectFindings(const host::HostErgebnis& sink, DocumentReport& report) {
  std::map<std::string, std::size_t> blockOf;
  for (std::size_t i = 0; i < report.blocks.size(); ++i) blockOf.emplace(report.blocks[i].ticket, i);
  auto blockFor = [&](const std::string& ticket) -> BlockReport& {
    const auto [found, added] = blockOf.emplace(ticket, report.blocks.size());
    if (added) report.blocks.push_back({ticket, std::nullopt, {}});
    return report.blocks[found->second];
  };
  for (const host::CheckMessage& message : sink.checkMessages) {
    blockFor(message.ticket)
        .findings.push_back({FindingKind::error, "", "", std::to_string(message.number), message.text});
  }
  for (const host::HostErgebnisEintrag& entry : sink.errors) {
    blockFor(entry.ticket).findings.push_back({FindingKind::error, entry.ruleName, entry.field, entry.key, entry.text});
  }
  for (const host::HostErgebnisEintrag& entry : sink.hints) {
    blockFor(entry.ticket).findings.push_back({FindingKind::hint, entry.ruleName, entry.field, entry.key, entry.text});
  }
}

int codeOfFindings(const BlockReport& block) {
  int code = VIMO_OK;
  for (const Finding& finding : block.findings) {
    if (finding.kind == FindingKind::error) return VIMO_GLOBAL_PRUEF_FEHLER;
    code = VIMO_GLOBAL_HINWEISE;
  }
  return code;
}

// A processed document's blocks carry the codes of their findings. Of a
// stopped one, the blocks whose checks began (by the progress reports of the
// loop over the blocks) do, and the last of them carries the code that
// stopped the document; the others were never checked and carry no code,
// unless a check over all blocks reported a finding of theirs.
void setBlockCodes(const host::ContextRecord& record, bool processed, DocumentReport& report) {
  std::size_t begun = processed ? report.blocks.size() : 0;
  for (const host::ProgressReport& progress : record.progress) {
    if (progress.phase == vimo::plugin2::iface::kProgressPhaseBlocks && progress.current < progress.total) {
      begun = std::max(begun, static_cast<std::size_t>(progress.current) + 1);
    }
  }
  for (std::size_t i = 0; i < report.blocks.size(); ++i) {
    BlockReport& block = report.blocks[i];
    if (i < begun || !block.findings.empty()) block.code = codeOfFindings(block);
  }
  if (!processed && begun > 0 && begun <= report.blocks.size()) report.blocks[begun - 1].code = report.code;
}

// Why processing stopped, in the user's words where the command line is the
// cause.
std::string stopWords(int code, const TransferFacts& facts, const RunSettings& settings) {
  if (code == VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT && !settings.testDate.empty()) {
    return "processing stopped: --test-date is for a test case only, and " +
           (facts.testmerker.empty() ? std::string("the document has no Testmerker")
                                     : "the document's Testmerker \"" + facts.testmerker + "\" marks none");
  }
  return "processing stopped";
}

bool goesOn(int code) { return code == VIMO_OK || code == VIMO_GLOBAL_PRUEF_FEHLER || code == VIMO_GLOBAL_HINWEISE; }

// One document on its way through the plug-in.
struct PluginRun {
  const PluginHost& plugin;
  const RunSettings& settings;
  DocumentReport& report;
  TransferFacts facts;
  // The report lists the document's blocks, from the host's read of the
  // whole document or from the data part after the plug-in's read.
  bool blocksKnown = false;
};

void listBlocks(const std::vector<std::string>& tickets, PluginRun& run) {
  run.report.blocks.clear();
  for (const std::string& ticket : tickets) run.report.blocks.push_back({ticket, std::nullopt, {}});
  run.blocksKnown = true;
}

// The host's read of the whole document, which decides what it refuses:
// true with the facts and the blocks, or false with the report stopped.
bool readWhole(const std::string& xml, PluginRun& run) {
  std::string reason;
  if (const int code = readTransferFacts(xml, run.facts, reason); code != VIMO_OK) {
    stop(run.report, code, reason);
    return false;
  }
  if (run.facts.datenart != run.plugin.datenart()) {
    stop(run.report, VIMO_IO_UNBEKANNTE_DATENART,
         "data kind \"" + run.facts.datenart + "\" is not the plug-in's \"" + run.plugin.datenart() + "\"");
    return false;
  }
  listBlocks(run.facts.tickets, run);
  return true;
}

// What the host reads before the plug-in: the transfer header alone when it
// shows a document of the plug-in's data kind, and then the blocks come
// after the plug-in's read. Else the whole document, whose read refuses it
// as it did before; and so with --trace too, whose log shows the plug-in's
// work on no document the host refuses. False with the report stopped.
bool readBeforePlugin(const std::string& xml, PluginRun& run) {
  std::string reason;
  if (!run.settings.trace && readTransferHeader(xml, run.facts, reason) == VIMO_OK &&
      run.facts.datenart == run.plugin.datenart()) {
    return true;
  }
  return readWhole(xml, run);
}

// The number of blocks the plug-in's read took in, by its last progress
// report; npos without one.
std::size_t blocksRead(const host::ContextRecord& record) {
  for (auto progress = record.progress.rbegin(); progress != record.progress.rend(); ++progress) {
    if (progress->phase == vimo::plugin2::iface::kProgressPhaseRead && progress->current == progress->total) {
      return static_cast<std::size_t>(progress->total);
    }
  }
  return std::string::npos;
}

// The blocks of a document the host has not read whole, after the plug-in's
// read (`read` its code): from the data part that a successful read found,
// where the scan of its markup vouches for them and finds the blocks the
// plug-in took. Else from the host's whole read, whose refusal comes first,
// as it did when the host read every document before the plug-in.
bool takeBlocks(const host::HostRequest& request, const host::ContextRecord& record, int read, PluginRun& run) {
  const std::string& xml = request.getXml();
  if (read == VIMO_OK && request.datenTeilPosition <= xml.size() &&
      request.datenTeilLength <= xml.size() - request.datenTeilPosition) {
    const auto tickets =
        readBlockTickets(std::string_view(xml).substr(request.datenTeilPosition, request.datenTeilLength));
    if (tickets && tickets->size() == blocksRead(record)) {
      listBlocks(*tickets, run);
      return true;
    }
  }
  return readWhole(xml, run);
}

// The read and the process call; true when the document was processed.
bool check(vimo::plugin2::iface::IKelbonDataProcessingService& service, host::HostRequest& request,
           const host::ContextRecord& record, const PluginLog::DocumentLines& log, PluginRun& run) {
  const int read = service.read(request);
  if (!run.blocksKnown && !takeBlocks(request, record, read, run)) return false;
  DocumentReport& report = run.report;
  if (read != VIMO_OK) {
    stop(report, read, "cannot be read as a transfer document", log.errors());
    return false;
  }
  const host::HostMasterData master = host::oneStateMasterData();
  host::HostErgebnis sink;
  report.code = service.process(request, master, sink);
  collectFindings(sink, report);
  const bool processed = goesOn(report.code);
  setBlockCodes(record, processed, report);
  if (!processed) stop(report, report.code, stopWords(report.code, run.facts, run.settings), log.errors());
  return processed;
}

void print(vimo::plugin2::iface::IKelbonDataProcessingService& service, host::HostRequest& request,
           const PluginLog::DocumentLines& log, PluginRun& run) {
  vimo::print2::TemplateRendererSettings rendererSettings;
  rendererSettings.outputDirectory = run.settings.outDir;
  rendererSettings.printMode = vimo::print2::kPrintModeLive;
  vimo::print2::TemplateRenderer renderer(rendererSettings);
  const int printed = service.print(request, host::oneStateMasterData(), renderer);
  run.report.pdfs = renderer.getWrittenFiles();
  if (printed == VIMO_OK) return;
  std::vector<std::string> reasons = log.errors();
  if (!renderer.getLastError().empty()) reasons.insert(reasons.begin(), renderer.getLastError());
  stop(run.report, printed, "printing stopped", reasons);
}

// The document through the plug-in: its settings, its parameters from the
// header facts, and the service's calls.
void runThroughPlugin(std::string xml, PluginRun& run) {
  const RunSettings& settings = run.settings;
  DocumentReport& report = run.report;
  host::HostSettings hostSettings;
  applySettings(settings, hostSettings);
  host::ContextRecord record;
  if (settings.onProgress) {
    record.onProgress = [&](const host::ProgressReport& progress) { settings.onProgress(report.file, progress); };
  }
  host::HostRequest request(std::move(xml));
  fillParameters(run.facts, settings, report.file, request.parameters);
  const bool printing = !settings.outDir.empty();
  const std::set<std::string> before = printing ? filesIn(settings.outDir) : std::set<std::string>();
  const PluginLog::DocumentLines log;
  try {
    const auto service = run.plugin.dataProcessing(&hostSettings, &record);
    if (check(*service, request, record, log, run) && printing) print(*service, request, log, run);
  } catch (const std::exception& error) {
    // A document the host refuses is refused, whatever the plug-in did with it.
    if (run.blocksKnown || readWhole(request.getXml(), run)) {
      stop(report, VIMO_GLOBAL_UNKNOWN, std::string("the plug-in failed: ") + error.what(), log.errors());
    }
  }
  if (printing && !report.processed()) removeEmptyNewFiles(settings.outDir, before);
}

}  // namespace

DocumentReport runDocument(const PluginHost& plugin, const std::string& file, const RunSettings& settings) {
  DocumentReport report;
  report.file = file;
  std::string xml;
  std::string reason;
  if (const int code = readInput(file, xml, reason); code != VIMO_OK) return stop(report, code, reason);
  PluginRun run{plugin, settings, report, {}, false};
  if (readBeforePlugin(xml, run)) runThroughPlugin(std::move(xml), run);
  return report;
}

}  // namespace kamso::cli
