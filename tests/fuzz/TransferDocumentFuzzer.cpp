// The built plug-in's data-processing service, loaded and driven by the small
// host, over arbitrary transfer documents: read, then process, then print
// through the host's renderer into a scratch folder. Every code must be 0 or
// a named result code (a print also one of the renderer's), no call may
// throw, the same document read twice must give the same codes, findings and
// files, and nothing may be written outside the scratch folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "host/HostContext.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostRequest.hpp"
#include "host/HostServices.hpp"
#include "host/HostSettings.hpp"
#include "host/IKelbonDataProcessingService.hpp"
#include "host/PluginLoader.hpp"
#include "host/print/TemplateRenderer.hpp"
#include "tests/fuzz/FuzzCheck.hpp"
#include "tests/support/HostMasterData.hpp"
#include "util/ResultCodes.hpp"
#include "util/xml/XmlParserScope.hpp"

namespace {

namespace fs = std::filesystem;
namespace iface = vimo::plugin2::iface;

// The scratch folder, removed at exit: "pdf" receives the PDF files.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "kamso-fuzz-XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
    base = pattern;
    pdf = base / "pdf";
    fs::create_directory(pdf);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(base, ignored);
  }

  fs::path base;
  fs::path pdf;
};

const Scratch& scratch() {
  static const Scratch folder;
  return folder;
}

const kamso::host::PluginLoader& plugin() {
  static const kamso::host::PluginLoader loader(KAMSO_PLUGIN_PATH);
  return loader;
}

bool isNamedCode(int code) { return code == 0 || std::string(vimo::util::errorCodeName(code)) != "UNKNOWN_ERROR_CODE"; }

bool isRendererCode(int code) {
  return code == vimo::print2::kRenderPageDescriptionInvalid || code == vimo::print2::kRenderClassUnknown ||
         code == vimo::print2::kRenderOutputFailed;
}

using Entry = std::tuple<std::string, std::string, std::string, std::string, std::string, std::string, std::string,
                         std::string, std::string>;

std::vector<Entry> entries(const std::vector<kamso::host::HostErgebnisEintrag>& list) {
  std::vector<Entry> out;
  for (const auto& e : list) {
    out.emplace_back(e.ticket, e.field, e.lastIndex, e.firstIndex, e.formLine, e.usb, e.ruleName, e.key, e.text);
  }
  return out;
}

// What one pass over the document gave.
struct Outcome {
  int read = 0;
  int process = 0;
  int print = 0;
  std::vector<kamso::host::CheckMessage> messages;
  std::vector<Entry> errors;
  std::vector<Entry> hints;
  std::set<std::string> files;

  bool operator==(const Outcome&) const = default;
};

std::set<std::string> entriesOf(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The entries of the working directory when the target started.
const std::set<std::string>& workingDirectory() {
  static const std::set<std::string> entries = entriesOf(fs::current_path());
  return entries;
}

Outcome pass(const std::string& document) {
  const Scratch& folder = scratch();
  kamso::host::HostSettings settings;
  auto service = plugin().createService<iface::IKelbonDataProcessingService>(
      "vimo_plugin_get_dataprocessing_service_kamso", std::make_unique<kamso::host::HostContext>(&settings));
  FUZZ_CHECK(service != nullptr);
  kamso::host::HostRequest request(document);
  request.parameters.transferHeader.datenart = "Kamso";
  request.parameters.headerVersionInfo.herstellerId = "74931";
  request.parameters.pdfWanted = true;
  request.parameters.pdfFileName = (folder.pdf / "Anmeldung.pdf").string();
  const vimo::testsupport::HostMasterData master = vimo::testsupport::oneStateMasterData();
  kamso::host::HostErgebnis sink;

  Outcome outcome;
  outcome.read = service->read(request);
  FUZZ_CHECK(isNamedCode(outcome.read));
  if (outcome.read == vimo::util::VIMO_OK) {
    outcome.process = service->process(request, master, sink);
    FUZZ_CHECK(isNamedCode(outcome.process));
    if (outcome.process == vimo::util::VIMO_OK || outcome.process == vimo::util::VIMO_GLOBAL_HINWEISE) {
      vimo::print2::TemplateRendererSettings rendererSettings;
      rendererSettings.outputDirectory = folder.pdf.string();
      // The plug-in's side of print is what is fuzzed: the host's PDF engine
      // stays out, its text trace is written instead.
      rendererSettings.output = vimo::print2::RenderOutput::textTrace;
      vimo::print2::TemplateRenderer renderer(rendererSettings);
      outcome.print = service->print(request, master, renderer);
      FUZZ_CHECK(isNamedCode(outcome.print) || isRendererCode(outcome.print));
      for (const std::string& written : renderer.getWrittenFiles()) {
        FUZZ_CHECK(fs::weakly_canonical(written).parent_path() == fs::weakly_canonical(folder.pdf));
      }
    }
  }
  outcome.messages = sink.checkMessages;
  outcome.errors = entries(sink.errors);
  outcome.hints = entries(sink.hints);
  outcome.files = entriesOf(folder.pdf);
  // Nothing beside the PDF folder, nothing new in the working directory
  // (where a relative path would land).
  FUZZ_CHECK(entriesOf(folder.base) == std::set<std::string>{"pdf"});
  FUZZ_CHECK(entriesOf(fs::current_path()) == workingDirectory());
  for (const std::string& name : outcome.files) fs::remove_all(folder.pdf / name);
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The library never initialises the parser; the target does, for the process.
  static const vimo::util::xml::XmlParserScope xmlParserScope;
  kamso::host::offerHostFactories();
  (void)scratch();
  (void)workingDirectory();
  (void)plugin();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string document(reinterpret_cast<const char*>(data), size);
  const Outcome first = pass(document);
  FUZZ_CHECK(pass(document) == first);
  return 0;
}
