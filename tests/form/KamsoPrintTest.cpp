// The form's print operation end to end: every block of a request printed to
// its file through the plug-in's print classes and the small host's renderer,
// the external template of the host settings, and the failures on the way.
#include "form/KamsoPrint.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/HostSettingKeys.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/model/ZYMNutzdatenListe.hpp"
#include "form/KamsoPlugin.hpp"
#include "form/PluginExports.hpp"
#include "host/HostContext.hpp"
#include "host/HostLogger.hpp"
#include "host/HostRequest.hpp"
#include "host/HostServices.hpp"
#include "host/HostSettings.hpp"
#include "host/print/TemplateRenderer.hpp"
#include "resources/BuiltInTemplate.hpp"
#include "tests/support/FileText.hpp"
#include "tests/support/HostMasterData.hpp"
#include "tests/support/HostTesting.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/KamsoRequests.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::kamso {
namespace {

using ::kamso::host::HostLogger;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

// Shared by the test blocks, the expected field lines and the external template, so that all three
// name the same path.
const std::string kBogen = "/Anmeldungssteuern/Steuerfall/Kamsobogen";

// Carries the unpacked size next to the packed bytes; the template tests use it to tell the
// built-in page description from an external one.
PackedTemplate builtInTemplate() {
  return {resources::builtInTemplate(), resources::builtInTemplatePackedSize(),
          resources::builtInTemplateUnpackedSize()};
}

// The small host's renderer, with a hook that runs before each call and may
// answer instead of it; it records what every call was given.
class WatchedRenderer : public vimo::print2::IPdfRenderer {
 public:
  using Hook = std::function<std::optional<int>(int call)>;

  // The hook may be empty, in which case every call goes straight to the real renderer.
  WatchedRenderer(vimo::print2::TemplateRendererSettings settings, Hook hook)
      : renderer_(std::move(settings)), hook_(std::move(hook)) {}

  // Records first and asks the hook second, so a call that the hook answers or breaks off with an
  // exception is still counted with its arguments.
  int render(vimo::plugin2::iface::IProcessingRequest& request, vimo::plugin2::iface::IPrintDaten* printDaten,
             vimo::print2::ObjectFactory& factory, const vimo::print2::ProcessingInfoList& processingInfo,
             const std::string& pageDescription, bool sammeldaten, vimo::print2::IRenderMonitor* monitor,
             bool appendToPrevious) override {
    // Counted up before the hook is asked, so the hook sees 1 for the first block.
    ++calls;
    registeredNames.push_back(factory.getRegisteredNames());
    sammeldatenFlags.push_back(sammeldaten);
    pageDescriptions.push_back(pageDescription);
    processingInfos.push_back(processingInfo);
    // Lets a test look at the print data while the call is running, without having to keep it
    // beyond the call.
    if (onPrintDaten && printDaten != nullptr) onPrintDaten(*printDaten);
    if (hook_) {
      // An answer ends the call without touching the real renderer, so no file is written for that
      // block. An empty optional lets the block print as usual.
      if (const std::optional<int> answer = hook_(calls)) return *answer;
    }
    return renderer_.render(request, printDaten, factory, processingInfo, pageDescription, sammeldaten, monitor,
                            appendToPrevious);
  }

  // Public and empty at first, so a test can set it after construction when it needs to look
  // inside.
  std::function<void(vimo::plugin2::iface::IPrintDaten&)> onPrintDaten;
  int calls = 0;
  std::vector<std::vector<std::string>> registeredNames;
  std::vector<bool> sammeldatenFlags;
  std::vector<std::string> pageDescriptions;
  std::vector<vimo::print2::ProcessingInfoList> processingInfos;

 private:
  // Does the actual printing, so the files in the tests come from the host's renderer and not from
  // a stand-alone double.
  vimo::print2::TemplateRenderer renderer_;
  Hook hook_;
};

// Provides a signed request, an output folder that is new for each test and a logger. A test adds
// its blocks, calls print and then examines the files, the log and the renderer's records.
class KamsoPrintTest : public ::testing::Test {
 protected:
  KamsoPrintTest() {
    ::kamso::host::setHostLogger(&logger_);
    request_.parameters.headerVersionInfo.signedTransmission = true;
    // The folder in this path is not where the tests write: the files land in the temporary
    // folder, and only "Anmeldung" and the extension show up in their names.
    request_.parameters.pdfFileName = "C:\\Ausgabe\\Anmeldung.pdf";
  }
  // The body of a destructor runs before the members are destroyed, so the global pointer is
  // cleared while logger_ still exists.
  ~KamsoPrintTest() override { ::kamso::host::setHostLogger(nullptr); }

  // Blocks of an advance return for January to `count`, ticket "T<month>".
  void addBlocks(int count) {
    // A count of 0 would attach an empty list, which is a different case from a request that has
    // no list at all.
    auto list = std::make_unique<vimo::zym2::ZYMNutzdatenListe>();
    for (int month = 1; month <= count; ++month) {
      auto block = std::make_unique<vimo::zym2::ZYMDaten>("/Nutzdaten");
      block->setTicket("T" + std::to_string(month));
      add(*block, kBogen + "/Jahr", "2026");
      // The period has two digits, so month 2 becomes "02" while month 10 stays "10".
      add(*block, kBogen + "/Zeitraum", (month < 10 ? "0" : "") + std::to_string(month));
      // Gives each block its own amount, so a file that holds the wrong block is noticed: block 2
      // gets "2000", which is printed as "2.000".
      add(*block, kBogen + "/Kz81", std::to_string(1000 * month));
      add(*block, "/Anmeldungssteuern/Steuerfall/Unternehmer/Name", "Muster");
      list->add(std::move(block));
    }
    // The request receives the bare pointer and with it the ownership, hence release and not get.
    request_.setNutzdaten(list.release());
  }

  static void add(vimo::zym2::ZYMDaten& block, const std::string& path, const std::string& value) {
    const vimo::zym2::ZYMIdentifier identifier(path, vimo::zym2::IndexPerLevel::yes);
    block.addWert(&identifier, value);
  }

  // Makes a new renderer for each call and keeps it in renderer_, so a test can read its records
  // once the print is over. Called without arguments it prints with the built-in template and no
  // interference. No master data is passed.
  int print(WatchedRenderer::Hook hook = {}, const PackedTemplate& packed = builtInTemplate()) {
    vimo::print2::TemplateRendererSettings rendererSettings;
    rendererSettings.outputDirectory = folder_.path().string();
    rendererSettings.output = vimo::print2::RenderOutput::textTrace;
    rendererSettings.globals = {{"vimo.betriebsmodus", "2"}};
    renderer_ = std::make_unique<WatchedRenderer>(rendererSettings, std::move(hook));
    // The entry "12" differs from the form's own value for this key, so finding it in the renderer
    // proves that the list passed in was used and not the form's fixed one.
    return printRequest(context_, packed, request_, nullptr, *renderer_, {{"allowMultipleData", "12"}},
                        validatorInstance());
  }

  std::vector<std::string> writtenFiles() const {
    std::vector<std::string> names;
    // Directory iteration has no defined order, so the names are sorted below to make them
    // comparable. Subfolders such as "vorlagen" are left out.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string output(const std::string& name) const { return ::kamso::testing::readFileText(folder_.path() / name); }
  std::vector<std::string> logTexts() const { return logger_.texts(); }

  // Declared first among the members and therefore destroyed last, so the others can still log
  // while they are taken down.
  HostLogger logger_;
  ::kamso::host::HostSettings settings_;
  ::kamso::host::HostContext context_{&settings_};
  ::kamso::host::HostRequest request_;
  ::kamso::testing::TemporaryFolder folder_;
  // Null until print has run; the tests that build their own renderer leave it that way.
  std::unique_ptr<WatchedRenderer> renderer_;
};

// --- Every block to its file ---------------------------------------------

struct BlocksCase {
  std::string name;
  // Also the number of render calls expected, since each block is one call.
  int blocks;
  // Has to be in block order and sorted at once: it is compared with the sorted folder and also
  // indexed by block.
  std::vector<std::string> files;
  // Expected in each render call of the request, not just in the first.
  bool sammeldaten;
};

// Keeps a failing case readable by showing its name instead of the bytes of the struct.
void PrintTo(const BlocksCase& c, std::ostream* out) { *out << c.name; }

class KamsoPrintBlocksTest : public KamsoPrintTest, public ::testing::WithParamInterface<BlocksCase> {};

// Checks the folder as a whole and then each block against its own file and its own render call,
// so swapped blocks, missing calls and leftovers all show.
TEST_P(KamsoPrintBlocksTest, EveryBlockGoesToItsFileWithItsExportsAndFields) {
  const BlocksCase& c = GetParam();
  addBlocks(c.blocks);
  // Stops here on failure and shows the log, as the files read below may not exist after a failed
  // print.
  ASSERT_EQ(print(), 0) << ::testing::PrintToString(logTexts());
  EXPECT_THAT(writtenFiles(), ElementsAreArray(c.files));
  // Must hold before the loop, which indexes the renderer's records up to the number of blocks.
  ASSERT_EQ(renderer_->calls, c.blocks);
  for (int i = 0; i < c.blocks; ++i) {
    // Block i is month i + 1 with 1000 times that amount. For i = 1 the block holds "2000", and
    // the expected line carries "2.000" both as the field's value and at its end.
    const std::string month = std::to_string(i + 1);
    const std::string text = output(c.files[static_cast<std::size_t>(i)]);
    EXPECT_THAT(text, HasSubstr("export export.absender.2.name=Muster\n"));
    EXPECT_THAT(text, HasSubstr("export export.anmeldungszeitraum="));
    EXPECT_THAT(text, HasSubstr("feld " + kBogen + "/Kz81=" + month + ".000|11|81|" + month + ".000\n"));
    EXPECT_THAT(text, HasSubstr("text Steuerpflichtige Umsätze\n"));
    EXPECT_THAT(text, HasSubstr("bedingung hinweis.kopie Bedingung_nichtFuerFABestimmt=ja\n"));
    EXPECT_EQ(renderer_->sammeldatenFlags[static_cast<std::size_t>(i)], c.sammeldaten);
    // The five classes are there, in their order, before the first block.
    EXPECT_THAT(renderer_->registeredNames[static_cast<std::size_t>(i)], ElementsAreArray(kPrintClassNames));
    EXPECT_EQ(renderer_->processingInfos[static_cast<std::size_t>(i)],
              (vimo::print2::ProcessingInfoList{{"allowMultipleData", "12"}}));
  }
  EXPECT_THAT(logTexts(), Contains("Beginne PDF-Erstellung von " + std::to_string(c.blocks) + " Nutzdatenbloecken"));
  // The number in this message counts from 0, unlike the months and the tickets, so the first
  // block is the "0-ten".
  EXPECT_THAT(logTexts(), Contains("Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler"));
  EXPECT_EQ(logTexts().back(), "Beende PDF-Erstellung: Keine Fehler");
}

// A single block takes the file name as it is. From the second case on, the ticket is put before
// the extension, so "Anmeldung.pdf" with ticket "T2" becomes "Anmeldung_T2.pdf" and the blocks do
// not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Requests, KamsoPrintBlocksTest,
                         ::testing::Values(BlocksCase{"OneBlockUnderTheFileName", 1, {"Anmeldung.pdf"}, false},
                                           BlocksCase{"ThreeBlocksNamedByTicket",
                                                      3,
                                                      {"Anmeldung_T1.pdf", "Anmeldung_T2.pdf", "Anmeldung_T3.pdf"},
                                                      true}),
                         [](const auto& test) { return test.param.name; });

// Guards against the export of one block staying in place for the next: "01" must come out as
// Januar in the first file and "02" as Februar in the second.
TEST_F(KamsoPrintTest, TheMonthOfEachBlockReachesItsOwnFile) {
  addBlocks(2);
  ASSERT_EQ(print(), 0);
  EXPECT_THAT(output("Anmeldung_T1.pdf"), HasSubstr("export export.anmeldungszeitraum=Januar 2026\n"));
  EXPECT_THAT(output("Anmeldung_T2.pdf"), HasSubstr("export export.anmeldungszeitraum=Februar 2026\n"));
}

// An empty list counts as success: opening and closing lines are logged, but there are no block
// lines and no render calls.
TEST_F(KamsoPrintTest, AnEmptyListPrintsNothingAndSucceeds) {
  request_.setNutzdaten(new vimo::zym2::ZYMNutzdatenListe());
  EXPECT_EQ(print(), 0);
  EXPECT_EQ(renderer_->calls, 0);
  // Before them only the setting's absence is logged.
  EXPECT_THAT(logTexts(), ElementsAreArray({"Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen "
                                            "werden",
                                            "Beginne PDF-Erstellung von 0 Nutzdatenbloecken",
                                            "Beende PDF-Erstellung: Keine Fehler"}));
}

// No blocks are added, so the request has no list. This is an error and is logged as one, in
// contrast to the empty list above.
TEST_F(KamsoPrintTest, ARequestWithoutTheLibrarysListIsRefused) {
  EXPECT_EQ(print(), vimo::util::VIMO_GLOBAL_UNKNOWN);
  EXPECT_EQ(renderer_->calls, 0);
  EXPECT_THAT(logger_.lines(), Contains(HostLogger::Line{vimo::zym2::kLogError, "Keine Nutzdaten vorhanden"}));
}

// --- A failing render call ends the print --------------------------------

struct FailureCase {
  std::string name;
  // Decides per call whether the real renderer runs; each case steps in at the second call.
  WatchedRenderer::Hook hook;
  int code;
  std::vector<std::string> files;
  std::string logged;
};

// Needed here in particular, as the hook inside the case has no readable form of its own.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// Takes the hook from the case and hands it to the fixture's print, so the failures arise inside
// the normal print loop.
class KamsoPrintFailureTest : public KamsoPrintTest, public ::testing::WithParamInterface<FailureCase> {};

// Of three blocks the second fails. The count of 2 shows that the third was never tried, and the
// one remaining file shows that the first block's output is not taken back.
TEST_P(KamsoPrintFailureTest, TheFirstFailureIsAnsweredAndLaterBlocksAreNotPrinted) {
  const FailureCase& c = GetParam();
  addBlocks(3);
  EXPECT_EQ(print(c.hook), c.code);
  EXPECT_EQ(renderer_->calls, 2);
  EXPECT_THAT(writtenFiles(), ElementsAreArray(c.files));
  EXPECT_THAT(logger_.lines(), Contains(HostLogger::Line{vimo::zym2::kLogError, c.logged}));
  EXPECT_EQ(logTexts().back(), "Beende PDF-Erstellung: Fehler sind aufgetreten");
}

// The renderer's code comes back unchanged, whether it has a name or not; the log writes
// UNKNOWN_ERROR_CODE for 7, yet the caller still receives 7. An exception has no code, so it is
// caught, logged with its text and answered as VIMO_GLOBAL_UNKNOWN.
INSTANTIATE_TEST_SUITE_P(
    Renderers, KamsoPrintFailureTest,
    ::testing::Values(
        FailureCase{"HostCodeOfTheSecondBlock",
                    [](int call) { return call == 2 ? std::optional<int>(610001053) : std::nullopt; },
                    610001053,
                    {"Anmeldung_T1.pdf"},
                    "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT"},
        FailureCase{"UnknownCodeByItsName",
                    [](int call) { return call == 2 ? std::optional<int>(7) : std::nullopt; },
                    7,
                    {"Anmeldung_T1.pdf"},
                    "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = UNKNOWN_ERROR_CODE"},
        FailureCase{"ExceptionOfAPrintClass",
                    [](int call) -> std::optional<int> {
                      // Leaves the renderer by way of an exception, so the test also covers that
                      // nothing is thrown through to the caller of the print.
                      if (call == 2) throw std::runtime_error("Feld fehlt");
                      return std::nullopt;
                    },
                    vimo::util::VIMO_GLOBAL_UNKNOWN,
                    {"Anmeldung_T1.pdf"},
                    "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Feld fehlt"}),
    [](const auto& test) { return test.param.name; });

// --- The page description ---------------------------------------------------

const std::string kExternalTemplate =
    "<?xml version=\"1.0\"?><vimoprint><laufdaten><vordruck name=\"Extern\"><block>"
    "<statischerinhalt>Externe Vorlage</statischerinhalt><feld pfad=\"" +
    kBogen + "/Kz81\" zeile=\"1\"/></block></vordruck></laufdaten></vimoprint>";

// The forms the host's template setting can take. They differ in what the renderer gets as page
// description: the built-in template, the external template, or the text of the setting itself.
enum class Setting { none, text, pathToTemplate, missingPath, directory, hostilePath };

struct TemplateCase {
  std::string name;
  Setting setting;
  int code;
  // A line the printed file holds; empty when nothing is printed.
  std::string printed;
  // True even where the path leads nowhere: the log line tells that a setting was used, not that
  // it held a usable template.
  bool external;
};

void PrintTo(const TemplateCase& c, std::ostream* out) { *out << c.name; }

// Works out the setting per test, because the paths lie in a temporary folder that is not known
// when the cases are listed.
class KamsoPrintTemplateTest : public KamsoPrintTest, public ::testing::WithParamInterface<TemplateCase> {
 protected:
  // The setting's text for the case.
  std::string settingText(Setting setting) const {
    // Each value of the enumeration returns from inside the switch; the return behind it only
    // satisfies the compiler.
    switch (setting) {
      case Setting::none:
        return "";
      case Setting::text:
        return kExternalTemplate;
      case Setting::pathToTemplate:
        return (folder_.path() / "vorlagen" / "extern.xml").string();
      case Setting::missingPath:
        return (folder_.path() / "vorlagen" / "fehlt.xml").string();
      case Setting::directory:
        return (folder_.path() / "vorlagen").string();
      case Setting::hostilePath:
        // Only ever a name to read: nothing of it may be run or created.
        return "$(touch " + (folder_.path() / "angelegt").string() + "); | rm -rf " + folder_.path().string() +
               " ../../" + folder_.path().string() + "/vorlagen/extern.xml\n";
    }
    return "";
  }
};

TEST_P(KamsoPrintTemplateTest, TheSettingChoosesThePageDescription) {
  const TemplateCase& c = GetParam();
  // Created for each case, also for those that do not use it, so the checks at the end of the test
  // apply to all of them alike.
  std::filesystem::create_directory(folder_.path() / "vorlagen");
  {
    // The block around the stream closes the file before the print reads it. Binary mode keeps the
    // line ends as they are, so the text read back can be compared exactly.
    std::ofstream file(folder_.path() / "vorlagen" / "extern.xml", std::ios::binary);
    file << kExternalTemplate;
  }
  const std::string setting = settingText(c.setting);
  // For Setting::none the key is left out altogether instead of being set to an empty text.
  if (c.setting != Setting::none) settings_.setString(vimo::zym2::printTemplateSettingKey(), setting);
  addBlocks(1);

  EXPECT_EQ(print(), c.code);
  // One call is expected in the failing cases too: the unusable description is refused by the
  // renderer and not by the code before it.
  ASSERT_EQ(renderer_->calls, 1);
  const std::string& used = renderer_->pageDescriptions.front();
  // Template text and template path end in the same description. A missing file, a folder or the
  // odd path is handed on as the setting's own text, which the renderer then turns down as
  // invalid. For the built-in template the unpacked size is compared.
  if (c.setting == Setting::text || c.setting == Setting::pathToTemplate) {
    EXPECT_EQ(used, kExternalTemplate);
  } else if (c.setting == Setting::none) {
    EXPECT_EQ(used.size(), resources::builtInTemplateUnpackedSize());
  } else {
    EXPECT_EQ(used, setting);
  }
  // An empty expectation means that no file may exist at all, not even an empty one.
  if (c.printed.empty()) {
    EXPECT_THAT(writtenFiles(), ::testing::IsEmpty());
  } else {
    EXPECT_THAT(output("Anmeldung.pdf"), HasSubstr(c.printed));
  }
  const std::vector<std::string> texts = logTexts();
  // Counts the exact line instead of searching for it, so a second log entry for one print would
  // fail as well.
  EXPECT_EQ(std::count(texts.begin(), texts.end(),
                       "vimo::zym2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet"),
            c.external ? 1 : 0);
  // The template file and its folder are still there, and nothing new is.
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "vorlagen" / "extern.xml"));
  // The odd path names this file in its command part; its absence shows that the text was not
  // executed.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "angelegt"));
}

// The first three cases succeed with 0 and the last three end in kRenderPageDescriptionInvalid.
// "External" is false only when nothing was set.
INSTANTIATE_TEST_SUITE_P(
    Settings, KamsoPrintTemplateTest,
    ::testing::Values(
        TemplateCase{"NoSettingUsesTheBuiltInTemplate", Setting::none, 0, "text Steuerpflichtige Umsätze\n", false},
        TemplateCase{"TemplateText", Setting::text, 0, "text Externe Vorlage\n", true},
        TemplateCase{"PathOfATemplateFile", Setting::pathToTemplate, 0, "text Externe Vorlage\n", true},
        TemplateCase{"PathOfNoFile", Setting::missingPath, vimo::print2::kRenderPageDescriptionInvalid, "", true},
        TemplateCase{"PathOfADirectory", Setting::directory, vimo::print2::kRenderPageDescriptionInvalid, "", true},
        TemplateCase{"HostilePath", Setting::hostilePath, vimo::print2::kRenderPageDescriptionInvalid, "", true}),
    [](const auto& test) { return test.param.name; });

TEST_F(KamsoPrintTest, AnUnreadableSettingIsLoggedAndTheBuiltInTemplateUsed) {
  ::kamso::host::HostContext withoutSettings;
  // One block is enough, as the template is chosen once for the request.
  addBlocks(1);
  vimo::print2::TemplateRendererSettings rendererSettings;
  rendererSettings.outputDirectory = folder_.path().string();
  rendererSettings.output = vimo::print2::RenderOutput::textTrace;
  // The fixture's print always uses the context that has settings, so this test makes its own
  // renderer and calls printRequest directly with the one that has none.
  WatchedRenderer renderer(rendererSettings, {});
  // The missing settings object is logged as an error but does not end the print: the result is 0
  // and the file comes from the built-in template.
  EXPECT_EQ(printRequest(withoutSettings, builtInTemplate(), request_, nullptr, renderer, {}, validatorInstance()), 0);
  EXPECT_THAT(logger_.lines(), Contains(HostLogger::Line{vimo::zym2::kLogError,
                                                         "Kann Objekt fuer ViMo-Einstellungen nicht instanziieren"}));
  EXPECT_THAT(output("Anmeldung.pdf"), HasSubstr("text Steuerpflichtige Umsätze\n"));
}

// Two blocks are waiting, yet the renderer is never called, so unpacking comes before the loop
// over the blocks and its failure leaves no partial output.
TEST_F(KamsoPrintTest, ABuiltInTemplateThatDoesNotInflateStopsBeforeTheFirstBlock) {
  addBlocks(2);
  // Copies the first half of the packed bytes, so the data breaks off in the middle while the
  // sizes remain consistent with the buffer.
  const std::vector<unsigned char> damaged(resources::builtInTemplate(),
                                           resources::builtInTemplate() + resources::builtInTemplatePackedSize() / 2);
  // Only points into the vector, which therefore has to live until the print is done; the unpacked
  // size is still that of the whole template.
  const PackedTemplate packed{damaged.data(), damaged.size(), resources::builtInTemplateUnpackedSize()};
  EXPECT_EQ(print({}, packed), vimo::util::VIMO_GLOBAL_UNKNOWN);
  EXPECT_EQ(renderer_->calls, 0);
  EXPECT_THAT(logger_.lines(), Contains(HostLogger::Line{vimo::zym2::kLogError,
                                                         "Die eingebaute Druckvorlage konnte nicht entpackt werden"}));
}

// The service the host gets from the export prints with the packed template
// it was made with and hands the host's master data to every block.
TEST_F(KamsoPrintTest, TheExportedServicePrintsEveryBlockWithTheBuiltInTemplate) {
  // The service takes over the context and deletes it, while settings_ belongs to the fixture and
  // outlives both.
  const std::unique_ptr<vimo::plugin2::iface::IKelbonDataProcessingService> service(
      vimo_plugin_get_dataprocessing_service_kamso(new ::kamso::host::HostContext(&settings_)));
  ASSERT_NE(service, nullptr);
  addBlocks(2);
  vimo::print2::TemplateRendererSettings rendererSettings;
  rendererSettings.outputDirectory = folder_.path().string();
  rendererSettings.output = vimo::print2::RenderOutput::textTrace;
  const testsupport::HostMasterData masterData;
  // Starts as null, so a hook that never ran cannot pass for one that saw the right service.
  const vimo::plugin2::iface::IDefdatenService* handed = nullptr;
  WatchedRenderer renderer(rendererSettings, {});
  // Runs once per block and overwrites the pointer each time, so the value compared below is that
  // of the last block.
  renderer.onPrintDaten = [&](vimo::plugin2::iface::IPrintDaten& printDaten) {
    handed = printDaten.getDefdatenService();
  };
  EXPECT_EQ(service->print(request_, masterData, renderer), 0);
  EXPECT_EQ(handed, &masterData);
  EXPECT_THAT(writtenFiles(), ElementsAreArray({"Anmeldung_T1.pdf", "Anmeldung_T2.pdf"}));
  EXPECT_THAT(output("Anmeldung_T2.pdf"), HasSubstr("text Steuerpflichtige Umsätze\n"));
  // Here the form's own processing information must arrive, whereas the fixture's print passes a
  // list made up for the test.
  EXPECT_EQ(renderer.processingInfos.front(), processingInformation());
}

// From the host's document to the files: what the reader made of each block
// is what its file shows.
TEST_F(KamsoPrintTest, TheBlocksOfAReadDocumentArePrintedEachToItsFile) {
  namespace blocks = kelbonrules_54_0::testing;
  // The second block is the same return with another period and amount, so each difference between
  // the two files comes from these two fields.
  testing::KamsoRequest host(testing::transferDocumentOf(
      {blocks::validAdvanceReturn(),
       blocks::with(blocks::validAdvanceReturn(), {{kBogen + "/Zeitraum", "05"}, {kBogen + "/Kz81", "24000"}})}));
  host.request.parameters.pdfFileName = "C:\\Ausgabe\\Kamso.pdf";
  const std::unique_ptr<vimo::plugin2::iface::IKelbonDataProcessingService> service(
      vimo_plugin_get_dataprocessing_service_kamso(new ::kamso::host::HostContext(&host.settings, &host.record)));
  // Fills the request's list, which print needs; nothing is processed in between, so printing
  // depends on the read alone.
  ASSERT_EQ(service->read(host.request), util::VIMO_OK);
  vimo::print2::TemplateRendererSettings rendererSettings;
  rendererSettings.outputDirectory = folder_.path().string();
  rendererSettings.output = vimo::print2::RenderOutput::textTrace;
  vimo::print2::TemplateRenderer renderer(rendererSettings);

  ASSERT_EQ(service->print(host.request, host.master, renderer), 0) << ::testing::PrintToString(logTexts());
  // The read blocks carry the tickets 1 and 2 of the document, and these end up in the file names.
  EXPECT_THAT(writtenFiles(), ElementsAreArray({"Kamso_1.pdf", "Kamso_2.pdf"}));
  // Period "05" must give "Mai 2026" and 24000 must give "24.000", but only in the second file.
  // The bar behind each amount closes the number, so a longer one with the same beginning does not
  // match.
  for (const auto& [file, lines] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"Kamso_1.pdf",
            {"export export.anmeldungszeitraum=April 2026\n", "export export.absender.1.name=Lieferwerk Nord\n",
             "feld " + kBogen + "/Kz81=12.000|"}},
           {"Kamso_2.pdf", {"export export.anmeldungszeitraum=Mai 2026\n", "feld " + kBogen + "/Kz81=24.000|"}}}) {
    const std::string text = output(file);
    for (const std::string& line : lines) EXPECT_THAT(text, HasSubstr(line)) << file;
  }
}

}  // namespace
}  // namespace vimo::kamso
