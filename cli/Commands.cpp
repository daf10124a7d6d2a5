/*
 * Runs the parsed command against the plug-in and settles the exit code of the process. runKamso
 * parses the arguments, installs the log as the host's logger and calls runCommand, which loads
 * the plug-in and hands over to the function of the command; check and print both go to
 * runDocuments. After that the logger is removed, the collected trace lines are written and
 * finishOutput flushes the output. The logger has to be in place before the plug-in is loaded and
 * removed only after it is gone.
 */
#include "cli/Commands.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <vector>

#include "cli/DocumentReport.hpp"
#include "cli/ExitCodes.hpp"
#include "cli/PluginLog.hpp"
#include "cli/RunDocuments.hpp"
#include "host/HostServices.hpp"
#include "platform/ZlibInflate.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::cli {

namespace iface = vimo::plugin2::iface;

namespace {

// The schema's text ("" when its stream does not inflate within its stated
// size), or nullopt for a URI the plug-in does not resolve.
std::optional<std::string> schemaText(const iface::ISchemaResolverServiceTh12& resolver, const std::string& uri) {
  const void* data = nullptr;
  std::size_t unpacked = 0;
  std::size_t packed = 0;
  if (!resolver.resolve(uri, data, unpacked, packed)) return std::nullopt;
  // The stated size fixes the buffer before inflating; the resize below cuts it to the bytes
  // really written.
  std::string text(unpacked, '\0');
  const platform::Inflation inflation = platform::inflateZlib(data, packed, text);
  if (!inflation.ok()) return "";
  text.resize(inflation.written);
  return text;
}

// The built-in schemas: the envelopes of both transfer-header versions and
// every schema they reach through their includes and imports.
std::vector<std::string> builtInSchemaUris(iface::ISchemaResolverServiceTh12& resolver) {
  // A worklist: it starts with the entry schemas of both versions and grows by the locations found
  // in each text.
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
    // A copy, because pop_back destroys the element.
    const std::string uri = pending.back();
    pending.pop_back();
    // Schemas may include each other or be reached by several paths; taking each URI once keeps
    // the list free of duplicates and ends the loop.
    if (!seen.insert(uri).second) continue;
    const std::optional<std::string> text = schemaText(resolver, uri);
    if (!text) continue;
    found.push_back(uri);
    for (std::sregex_iterator match(text->begin(), text->end(), location), end; match != end; ++match) {
      pending.push_back((*match)[1].str());
    }
  }
  // The order of discovery depends on how the schemas refer to each other; sorting makes the
  // listing independent of it.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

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
  // Written as it is, without an added newline, so redirected output equals the schema's text.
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
  // Ends the last line only where the document does not, and adds nothing to an empty one.
  if (!document.empty() && document.back() != '\n') out << "\n";
  return kExitNoErrors;
}

int runInfo(const PluginHost& plugin, std::ostream& out) {
  out << "plug-in: " << plugin.loader().zymLabels();
  for (const host::Versions& versions : plugin.registry().versions()) {
    out << "product version: " << versions.product << "\nfile version: " << versions.file
        << "\nruntime version: " << versions.runtime << "\n";
  }
  for (const host::ServiceRegistration& registration : plugin.registry().registrations()) {
    out << "service " << registration.kind << " " << registration.exportName << "\n";
    if (!registration.labels) continue;
    for (const auto& [key, value] : *registration.labels) out << "  " << key << " = " << value << "\n";
  }
  const auto information = plugin.processingInfo();
  out << "processing information:\n";
  // A key for which the plug-in gives no value is left out of the listing.
  for (const char* key :
       {"isBetaVersion", "verfahren", "datenArt", "allowNonAuthenticatedTransmission", "allowAuthenticatedTransmission",
        "allowPrinting", "validateXmlFull", "allowMultipleData", "validReceiver"}) {
    std::string value;
    if (information->get(key, value)) out << "  " << key << " = " << value << "\n";
  }
  return kExitNoErrors;
}

int runCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  try {
    // Built inside the try block, so a plug-in that fails to load with an exception ends as one
    // line on `err` and kExitNotProcessed. It is destroyed before this function returns, while
    // runKamso's logger is still installed.
    const PluginHost plugin(defaultPluginPath());
    switch (options.command) {
      case Command::check:
      case Command::print:
        return runDocuments(plugin, options, out, err);
      case Command::schema:
        return runSchema(plugin, options, out, err);
      case Command::selectList:
        return runSelectList(plugin, options, out, err);
      case Command::info:
        return runInfo(plugin, out);
    }
  } catch (const std::exception& error) {
    err << "kamso: " << error.what() << "\n";
  }
  return kExitNotProcessed;
}

// Buffered output may fail only when it is flushed, for example on a full disk, so success is
// decided here and not when the command returns.
int finishOutput(int exitCode, std::ostream& out, std::ostream& err) {
  // Cleared so that an error left by an earlier call is not given as the reason.
  errno = 0;
  out.flush();
  if (out) return exitCode;
  // Saved before the message is written, since that output may change errno.
  const int error = errno;
  err << "kamso: standard output: the report could not be written"
      << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
  return worseExitCode(exitCode, kExitNotProcessed);
}

int runKamso(int argc, const char* const* argv) {
  const ParsedCommandLine parsed = parseCommandLine(argc, argv, std::cout, std::cerr);
  // Help and version text goes through the same output check as a report.
  if (!parsed.options) return finishOutput(parsed.exitCode, std::cout, std::cerr);
  const CliOptions& options = *parsed.options;
  PluginLog log(options.trace);
  host::setHostLogger(&log);
  const int exitCode = runCommand(options, std::cout, std::cerr);
  // `log` is local to this function, so the host must drop its pointer before the function
  // returns.
  host::setHostLogger(nullptr);
  for (const std::string& line : log.traceLines()) std::cerr << "trace: " << line << "\n";
  return finishOutput(exitCode, std::cout, std::cerr);
}

}  // namespace kamso::cli
