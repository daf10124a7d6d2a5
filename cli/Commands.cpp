#include "cli/Commands.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "cli/DocumentRun.hpp"
#include "cli/ExitCodes.hpp"
#include "cli/ReportWriter.hpp"
#include "host/HostLogger.hpp"
#include "host/HostServices.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::cli {

namespace iface = vimo::plugin2::iface;

namespace {

// Documents of more blocks than this show a progress line on a terminal.
constexpr int kProgressAboveBlocks = 100;

int exitCodeOf(const DocumentReport& report) {
  if (!report.processed()) return kExitNotProcessed;
  return report.errorCount() > 0 || report.code == vimo::util::VIMO_GLOBAL_PRUEF_FEHLER ? kExitErrorsFound
                                                                                        : kExitNoErrors;
}

// One line on stderr, rewritten in place.
class ProgressLine {
 public:
  explicit ProgressLine(bool enabled) : enabled_(enabled) {}

  void show(const std::string& file, const host::ProgressReport& report) {
    if (!enabled_ || report.total <= kProgressAboveBlocks) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    std::cerr << "\r" << file << ": block " << report.current << " of " << report.total << "\x1b[K" << std::flush;
    shown_ = true;
  }

  void clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (shown_) std::cerr << "\r\x1b[K" << std::flush;
    shown_ = false;
  }

 private:
  const bool enabled_;
  std::mutex mutex_;
  bool shown_ = false;
};

std::string inflate(const void* data, std::size_t packed, std::size_t unpacked) {
  std::string text(unpacked, '\0');
  uLongf length = static_cast<uLongf>(unpacked);
  if (::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, static_cast<const Bytef*>(data),
                   static_cast<uLong>(packed)) != Z_OK) {
    return "";
  }
  text.resize(length);
  return text;
}

// The schema's text, or nullopt for a URI the plug-in does not resolve.
std::optional<std::string> schemaText(const iface::ISchemaResolverServiceTh12& resolver, const std::string& uri) {
  const void* data = nullptr;
  std::size_t unpacked = 0;
  std::size_t packed = 0;
  if (!resolver.resolve(uri, data, unpacked, packed)) return std::nullopt;
  return inflate(data, packed, unpacked);
}

// The built-in schemas: the envelopes of both transfer-header versions and
// every schema they reach through their includes and imports.
std::vector<std::string> builtInSchemaUris(iface::ISchemaResolverServiceTh12& resolver) {
  std::vector<std::string> pending;
  for (const int version : {11, 12}) {
    resolver.setTransferHeaderVersion(version);
    std::string uri;
    if (resolver.getNutzdatenSchema(uri)) pending.push_back(uri);
    if (resolver.getBasisSchema(uri)) pending.push_back(uri);
  }
  std::vector<std::string> found;
  std::set<std::string> seen;
  static const std::regex location("schemaLocation=\"(vimo://[^\"]+)\"");
  while (!pending.empty()) {
    const std::string uri = pending.back();
    pending.pop_back();
    if (!seen.insert(uri).second) continue;
    const std::optional<std::string> text = schemaText(resolver, uri);
    if (!text) continue;
    found.push_back(uri);
    for (std::sregex_iterator match(text->begin(), text->end(), location), end; match != end; ++match) {
      pending.push_back((*match)[1].str());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

int runDocuments(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err) {
  RunSettings settings;
  settings.rules = options.rules;
  settings.testDate = options.testDate.empty() ? "" : testDateSetting(options.testDate);
  settings.trace = options.trace;
  settings.templateFile = options.templateFile;
  if (options.command == Command::print) {
    std::string reason;
    if (!prepareOutputFolder(options.outDir, reason)) {
      err << "kamso: " << options.outDir << ": output folder " << reason << "\n";
      return kExitNotProcessed;
    }
    settings.outDir = options.outDir;
  }
  ProgressLine progress(::isatty(STDERR_FILENO) == 1);
  settings.onProgress = [&](const std::string& file, const host::ProgressReport& report) {
    progress.show(file, report);
  };

  const std::size_t count = options.files.size();
  std::vector<std::optional<DocumentReport>> reports(count);
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      DocumentReport report = runDocument(plugin, options.files[i], settings);
      const std::lock_guard<std::mutex> lock(mutex);
      reports[i] = std::move(report);
      ready.notify_all();
    }
  };
  std::vector<std::thread> workers;
  const std::size_t threads = std::min<std::size_t>(options.jobs, count);
  for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
  std::thread own;
  if (threads > 0) own = std::thread(work);

  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  nlohmann::ordered_json documents = nlohmann::ordered_json::array();
  int exitCode = kExitNoErrors;
  for (std::size_t i = 0; i < count; ++i) {
    std::unique_lock<std::mutex> lock(mutex);
    ready.wait(lock, [&] { return reports[i].has_value(); });
    const DocumentReport report = std::move(*reports[i]);
    reports[i].reset();
    lock.unlock();
    progress.clear();
    if (!report.processed()) err << "kamso: " << report.file << ": " << report.failure << "\n";
    if (options.format == OutputFormat::json) {
      documents.push_back(toJson(report));
    } else {
      writeText(out, report, {terminal, options.quiet});
    }
    exitCode = worseExitCode(exitCode, exitCodeOf(report));
  }
  for (std::thread& worker : workers) worker.join();
  if (own.joinable()) own.join();
  if (options.format == OutputFormat::json) {
    out << documents.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  }
  return exitCode;
}

int runSchema(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err) {
  const auto resolver = plugin.schemaResolver();
  if (options.argument.empty()) {
    for (const std::string& uri : builtInSchemaUris(*resolver)) out << uri << "\n";
    return kExitNoErrors;
  }
  resolver->setTransferHeaderVersion(options.argument.find("/th11/") != std::string::npos ? 11 : 12);
  const std::optional<std::string> text = schemaText(*resolver, options.argument);
  if (!text) {
    err << "kamso: " << options.argument << ": no built-in schema of that URI\n";
    return kExitUsage;
  }
  out << *text;
  return kExitNoErrors;
}

int runSelectList(const PluginHost& plugin, const CliOptions& options, std::ostream& out, std::ostream& err) {
  std::string document;
  const int code = plugin.selectList()->getSelectList(options.argument, document);
  if (code != vimo::util::VIMO_OK) {
    err << "kamso: select list" << (options.argument.empty() ? "" : " of " + options.argument) << ": " << code << " "
        << resultCodeName(code) << "\n";
    return kExitNotProcessed;
  }
  out << document;
  if (!document.empty() && document.back() != '\n') out << "\n";
  return kExitNoErrors;
}

int runInfo(const PluginHost& plugin, std::ostream& out) {
  out << "plug-in: " << plugin.loader().zymLabels();
  for (const host::Versions& versions : plugin.registry().versions()) {
    out << "product version: " << versions.product << "\nfile version: " << versions.file
        << "\nruntime version: " << versions.third << "\n";
  }
  for (const host::ServiceRegistration& registration : plugin.registry().registrations()) {
    out << "service " << registration.kind << " " << registration.exportName << "\n";
    if (!registration.labels) continue;
    for (const auto& [key, value] : *registration.labels) out << "  " << key << " = " << value << "\n";
  }
  const auto information = plugin.processingInfo();
  out << "processing information:\n";
  for (const char* key :
       {"isBetaVersion", "verfahren", "datenArt", "allowNonAuthenticatedTransmission", "allowAuthenticatedTransmission",
        "allowPrinting", "validateXmlFull", "allowMultipleData", "validReceiver"}) {
    std::string value;
    if (information->get(key, value)) out << "  " << key << " = " << value << "\n";
  }
  return kExitNoErrors;
}

int runKamso(int argc, const char* const* argv) {
  const ParsedCommandLine parsed = parseCommandLine(argc, argv, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  const CliOptions& options = *parsed.options;
  host::HostLogger traceLog;
  if (options.trace) host::setHostLogger(&traceLog);
  int exitCode = kExitNoErrors;
  try {
    const PluginHost plugin(defaultPluginPath());
    switch (options.command) {
      case Command::check:
      case Command::print:
        exitCode = runDocuments(plugin, options, std::cout, std::cerr);
        break;
      case Command::schema:
        exitCode = runSchema(plugin, options, std::cout, std::cerr);
        break;
      case Command::selectList:
        exitCode = runSelectList(plugin, options, std::cout, std::cerr);
        break;
      case Command::info:
        exitCode = runInfo(plugin, std::cout);
        break;
    }
  } catch (const std::exception& error) {
    std::cerr << "kamso: " << error.what() << "\n";
    exitCode = kExitNotProcessed;
  }
  if (options.trace) {
    for (const std::string& line : traceLog.texts()) std::cerr << "trace: " << line << "\n";
    host::setHostLogger(nullptr);
  }
  std::cout.flush();
  return exitCode;
}

}  // namespace kamso::cli
