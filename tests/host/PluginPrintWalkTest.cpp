// The print walk of every bundled example through the built plug-in, held to
// a committed record: per block the renderer's walk lines (exported
// variables, conditions, layout lines, every printed field's output
// variables and the whole local store after it) and every line the plug-in
// logged while it printed, in order.
// It pins what the print classes and the stand-in renderer produce, so that a
// faster path through either shows no difference. With KAMSO_UPDATE_WALKS=1
// in the environment the test writes the records instead.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "host/HostContext.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostLogger.hpp"
#include "host/HostMasterData.hpp"
#include "host/HostRequest.hpp"
#include "host/HostServices.hpp"
#include "host/HostSettingKeys.hpp"
#include "host/HostSettings.hpp"
#include "host/IKelbonDataProcessingService.hpp"
#include "host/print/TemplateRenderer.hpp"
#include "tests/host/PluginTesting.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::host {
namespace {

namespace fs = std::filesystem;

// The parser is initialised by the environment PluginPrintTest registers for
// this test program.

fs::path sourceDir() {
  const char* dir = std::getenv("KAMSO_SOURCE_DIR");
  return dir != nullptr ? fs::path(dir) : fs::current_path().parent_path().parent_path();
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct WalkCase {
  std::string example;
  int printMode;
  std::string record;  // the committed record's file name
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.record; }

class PluginPrintWalkTest : public ::testing::TestWithParam<WalkCase> {
 protected:
  void SetUp() override { offerHostFactories(); }
  void TearDown() override { setHostLogger(nullptr); }
};

// The example read and processed as `kamso print` does, then printed with the
// walk kept in memory: the record of its walks and of the print's log.
std::string walkRecord(const WalkCase& c) {
  HostSettings hostSettings;
  hostSettings.setString(kTestDateSettingKey, "20260601120000");
  ContextRecord context;
  HostRequest request(readText(sourceDir() / "examples" / (c.example + ".xml")));
  request.parameters.transferHeader.datenart = "Kamso";
  request.parameters.headerVersionInfo.herstellerId = "74931";
  request.parameters.headerVersionInfo.testmerker = "700000004";
  request.parameters.testCase = true;
  request.parameters.pdfFileName = "Ausgabe/" + c.example + ".pdf";
  const HostMasterData master = oneStateMasterData();
  HostErgebnis sink;
  const auto service = testing::plugin().createService<vimo::plugin2::iface::IKelbonDataProcessingService>(
      "vimo_plugin_get_dataprocessing_service_kamso", std::make_unique<HostContext>(&hostSettings, &context));
  EXPECT_EQ(service->read(request), vimo::util::VIMO_OK);
  static_cast<void>(service->process(request, master, sink));

  vimo::print2::TemplateRendererSettings settings;
  settings.outputDirectory = "walk";
  settings.output = vimo::print2::RenderOutput::walkOnly;
  settings.traceLocalStore = true;
  settings.printMode = c.printMode;
  settings.globals = {{"vimo.betriebsmodus", "2"}};
  vimo::print2::TemplateRenderer renderer(settings);
  HostLogger logger(0);
  setHostLogger(&logger);
  const int code = service->print(request, master, renderer);
  setHostLogger(nullptr);

  std::string record = "code " + std::to_string(code) + "\n";
  for (const vimo::print2::RenderRecord& walk : renderer.getRecords()) {
    record += "# walk " + walk.path + "\n" + walk.lines;
  }
  record += "# log\n";
  for (const HostLogger::Line& line : logger.lines()) {
    record += std::to_string(line.level) + " " + line.text + "\n";
  }
  return record;
}

TEST_P(PluginPrintWalkTest, WalkAndLogAreTheCommittedOnes) {
  const WalkCase& c = GetParam();
  const std::string record = walkRecord(c);
  const fs::path committed = sourceDir() / "tests" / "host" / "walks" / c.record;
  if (std::getenv("KAMSO_UPDATE_WALKS") != nullptr) {
    fs::create_directories(committed.parent_path());
    std::ofstream(committed, std::ios::binary) << record;
    return;
  }
  ASSERT_TRUE(fs::exists(committed)) << committed;
  EXPECT_EQ(record, readText(committed)) << "update with KAMSO_UPDATE_WALKS=1 ctest --preset ci -R PluginPrintWalk";
}

INSTANTIATE_TEST_SUITE_P(Examples, PluginPrintWalkTest,
                         ::testing::Values(WalkCase{"valid", vimo::print2::kPrintModeLive, "valid.txt"},
                                           WalkCase{"valid", vimo::print2::kPrintModePreview, "valid-preview.txt"},
                                           WalkCase{"valid", vimo::print2::kPrintModeDebug, "valid-debug.txt"},
                                           WalkCase{"hints", vimo::print2::kPrintModeLive, "hints.txt"},
                                           WalkCase{"errors", vimo::print2::kPrintModeLive, "errors.txt"},
                                           WalkCase{"extension", vimo::print2::kPrintModeLive, "extension.txt"},
                                           WalkCase{"special-payment", vimo::print2::kPrintModeLive, "payment.txt"},
                                           WalkCase{"many-blocks", vimo::print2::kPrintModeLive, "many-blocks.txt"}),
                         [](const auto& testInfo) {
                           std::string name = testInfo.param.record.substr(0, testInfo.param.record.find('.'));
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace
}  // namespace kamso::host
