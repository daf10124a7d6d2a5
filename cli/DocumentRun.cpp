#include "cli/DocumentRun.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/HostErgebnis.hpp"
#include "host/HostMasterData.hpp"
#include "host/HostRequest.hpp"
#include "host/HostSettingKeys.hpp"
#include "host/HostSettings.hpp"
#include "host/print/TemplateRenderer.hpp"
#include "util/ResultCodes.hpp"
#include "util/xml/XmlQueryReader.hpp"

namespace kamso::cli {

namespace fs = std::filesystem;
using namespace vimo::util;
using vimo::util::xml::XmlResultSet;
using vimo::util::xml::XPathQuery;

namespace {

std::string withCode(const std::string& text, int code) {
  return text + " (" + std::to_string(code) + " " + resultCodeName(code) + ")";
}

// The whole input: 0, or the code of the failure with the reason.
int readInput(const std::string& file, std::string& text, std::string& reason) {
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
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
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
      reason = "cannot be read";
      return VIMO_IO_FEHLER;
    }
  }
  if (text.empty()) {
    reason = "is empty";
    return VIMO_IO_DATEI_INKORREKT;
  }
  return VIMO_OK;
}

// What the host reads of a transfer document itself: its header and the
// tickets of its blocks.
struct TransferFacts {
  std::string datenart;
  std::string version;
  std::string herstellerId;
  std::string testmerker;
  std::vector<std::string> tickets;
};

const XPathQuery& transferFactsQuery() {
  static const XPathQuery query = [] {
    constexpr std::size_t kAll = XPathQuery::kUnlimited;
    XPathQuery root;
    root.addChild(XPathQuery("/Kelbon[1]/TransferHeader[1]/DatenArt[1]", 1));
    root.addChild(XPathQuery("/Kelbon[1]/TransferHeader[1]/@version", 1));
    root.addChild(XPathQuery("/Kelbon[1]/TransferHeader[1]/HerstellerID[1]", 1));
    root.addChild(XPathQuery("/Kelbon[1]/TransferHeader[1]/Testmerker[1]", 1));
    root.addChild(XPathQuery("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock/NutzdatenHeader[1]/NutzdatenTicket[1]", kAll));
    return root;
  }();
  return query;
}

// 0 with the facts, or the code with the reason.
int readTransferFacts(const std::string& xml, TransferFacts& facts, std::string& reason) {
  const XmlResultSet result = vimo::util::xml::queryXml(xml.data(), xml.size(), transferFactsQuery());
  if (result.hasError()) {
    reason = "not a readable XML document: " + result.getErrorText();
    return VIMO_IO_PARSE_FEHLER;
  }
  try {
    facts.datenart = result.getValue(0);
    facts.version = result.getValue(1);
    facts.herstellerId = result.getValue(2);
    facts.testmerker = result.getValue(3);
    facts.tickets = result.getValues(4);
  } catch (const XmlResultSet::ParseException& error) {
    reason = std::string("not a readable transfer document: ") + error.what();
    return VIMO_IO_PARSE_FEHLER;
  }
  if (facts.datenart.empty()) {
    reason = "not a transfer document: no TransferHeader with a DatenArt";
    return VIMO_TRANSFER_ERR_XML_THEADER;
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

void collectFindings(const host::HostErgebnis& sink, DocumentReport& report) {
  std::map<std::string, std::size_t> blockOf;
  for (BlockReport& block : report.blocks) blockOf.emplace(block.ticket, &block - report.blocks.data());
  auto blockFor = [&](const std::string& ticket) -> BlockReport& {
    const auto found = blockOf.find(ticket);
    if (found != blockOf.end()) return report.blocks[found->second];
    blockOf.emplace(ticket, report.blocks.size());
    report.blocks.push_back({ticket, VIMO_OK, {}});
    return report.blocks.back();
  };
  for (const host::CheckMessage& message : sink.checkMessages) {
    blockFor(message.ticket).findings.push_back({"error", "", "", std::to_string(message.number), message.text});
  }
  for (const host::HostErgebnisEintrag& entry : sink.errors) {
    blockFor(entry.ticket).findings.push_back({"error", entry.ruleName, entry.field, entry.key, entry.text});
  }
  for (const host::HostErgebnisEintrag& entry : sink.hints) {
    blockFor(entry.ticket).findings.push_back({"hint", entry.ruleName, entry.field, entry.key, entry.text});
  }
  for (BlockReport& block : report.blocks) {
    for (const Finding& finding : block.findings) {
      if (finding.kind == "error") block.code = VIMO_GLOBAL_PRUEF_FEHLER;
      if (finding.kind == "hint" && block.code == VIMO_OK) block.code = VIMO_GLOBAL_HINWEISE;
    }
  }
}

}  // namespace

bool prepareOutputFolder(const std::string& folder, std::string& reason) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    reason = "cannot be created: " + error.message();
    return false;
  }
  if (!fs::is_directory(folder, error)) {
    reason = "is not a directory";
    return false;
  }
  std::string probe = folder + "/.kamso-write-XXXXXX";
  const int descriptor = ::mkstemp(probe.data());
  if (descriptor < 0) {
    reason = std::string("is not writable: ") + std::strerror(errno);
    return false;
  }
  ::close(descriptor);
  ::unlink(probe.c_str());
  return true;
}

DocumentReport runDocument(const PluginHost& plugin, const std::string& file, const RunSettings& settings) {
  DocumentReport report;
  report.file = file;
  std::string xml;
  std::string reason;
  if (const int code = readInput(file, xml, reason); code != VIMO_OK) {
    report.code = code;
    report.failure = withCode(reason, code);
    return report;
  }
  TransferFacts facts;
  if (const int code = readTransferFacts(xml, facts, reason); code != VIMO_OK) {
    report.code = code;
    report.failure = withCode(reason, code);
    return report;
  }
  if (facts.datenart != plugin.datenart()) {
    report.code = VIMO_IO_UNBEKANNTE_DATENART;
    report.failure = withCode("data kind \"" + facts.datenart + "\" is not the plug-in's \"" + plugin.datenart() + "\"",
                              report.code);
    return report;
  }
  for (const std::string& ticket : facts.tickets) report.blocks.push_back({ticket, VIMO_OK, {}});

  host::HostSettings hostSettings;
  if (!settings.testDate.empty()) hostSettings.setString(host::kTestDateSettingKey, settings.testDate);
  hostSettings.setBool(host::kRuleTraceSettingKey, settings.trace);
  if (!settings.templateFile.empty()) hostSettings.setString(host::kPrintTemplateSettingKey, settings.templateFile);
  host::ContextRecord record;
  if (settings.onProgress) {
    record.onProgress = [&](const host::ProgressReport& progress) { settings.onProgress(file, progress); };
  }

  host::HostRequest request(std::move(xml));
  host::HostParameters& parameters = request.parameters;
  parameters.transferHeader.datenart = facts.datenart;
  parameters.headerVersionInfo.version = facts.version;
  parameters.headerVersionInfo.herstellerId = facts.herstellerId;
  parameters.headerVersionInfo.testmerker = facts.testmerker;
  parameters.testCase = !facts.testmerker.empty();
  parameters.hints = settings.rules != RuleKind::errors;
  parameters.allRules = settings.rules == RuleKind::all;
  const bool printing = !settings.outDir.empty();
  std::set<std::string> before;
  if (printing) {
    parameters.pdfWanted = true;
    parameters.pdfFileName = settings.outDir + "/" + pdfStem(file) + ".pdf";
    before = filesIn(settings.outDir);
  }

  const kamso::host::HostMasterData master = kamso::host::oneStateMasterData();
  try {
    const auto service = plugin.dataProcessing(&hostSettings, &record);
    if (const int code = service->read(request); code != VIMO_OK) {
      report.code = code;
      report.failure = withCode("cannot be read as a transfer document", code);
    } else {
      host::HostErgebnis sink;
      report.code = service->process(request, master, sink);
      collectFindings(sink, report);
      if (report.code != VIMO_OK && report.code != VIMO_GLOBAL_PRUEF_FEHLER && report.code != VIMO_GLOBAL_HINWEISE) {
        report.failure = withCode("processing stopped", report.code);
      } else if (printing) {
        vimo::print2::TemplateRendererSettings rendererSettings;
        rendererSettings.outputDirectory = settings.outDir;
        rendererSettings.printMode = vimo::print2::kPrintModeLive;
        vimo::print2::TemplateRenderer renderer(rendererSettings);
        const int printed = service->print(request, master, renderer);
        report.pdfs = renderer.getWrittenFiles();
        if (printed != VIMO_OK) {
          report.code = printed;
          std::string text = "printing stopped";
          if (!renderer.getLastError().empty()) text += ": " + renderer.getLastError();
          report.failure = withCode(text, code);
        }
      }
    }
  } catch (const std::exception& error) {
    report.code = VIMO_GLOBAL_UNKNOWN;
    report.failure = withCode(std::string("the plug-in failed: ") + error.what(), report.code);
  }
  if (printing && !report.processed()) removeEmptyNewFiles(settings.outDir, before);
  return report;
}

}  // namespace kamso::cli
