// Printing through the built plug-in's data-processing service as the host
// drives it: a document read, then printed with the built-in template by the
// small host's renderer, in each print mode and for each section of the form.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "host/HostContext.hpp"
#include "host/HostRequest.hpp"
#include "host/HostServices.hpp"
#include "host/HostSettings.hpp"
#include "host/IKelbonDataProcessingService.hpp"
#include "host/print/TemplateRenderer.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "tests/host/PluginTesting.hpp"
#include "tests/support/EmptyPrintStandIns.hpp"
#include "tests/support/FileText.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/KamsoRequests.hpp"
#include "tests/support/PackedStreams.hpp"
#include "tests/support/ExternalTools.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "util/ResultCodes.hpp"
#include "util/xml/XmlParserScope.hpp"

namespace kamso::host {
namespace {

namespace blocks = kelbonrules_54_0::testing;
using ::testing::HasSubstr;
using ::testing::Not;

// The parser is the host's to initialise, once for the process.
class ParserEnvironment : public ::testing::Environment {
 public:
  // The scope is built when the test program starts its run, ahead of the first test, and lives
  // until the last one has finished.
  void SetUp() override { parser_.emplace(); }
  // Resetting here ends the scope at a fixed point, after the tests, instead of leaving it to
  // whenever the environment object is destroyed.
  void TearDown() override { parser_.reset(); }

 private:
  // Optional because the environment object is made during static initialisation, when the parser
  // must not yet be started; it stays empty until SetUp.
  std::optional<vimo::util::xml::XmlParserScope> parser_;
};

// GoogleTest takes ownership of the environment, so nothing here deletes it. The initialiser is
// what matters: it registers the environment before main runs the tests. The pointer itself is
// read nowhere, hence the attribute.
[[maybe_unused]] const ::testing::Environment* const kParser =
    ::testing::AddGlobalTestEnvironment(new ParserEnvironment);

// Prefix of a section's path in the model; with "Kamsobogen" it gives
// "/Anmeldungssteuern/Steuerfall/Kamsobogen".
const std::string kFall = "/Anmeldungssteuern/Steuerfall/";

// A validator of the library's export, given back at exit (before the
// library goes).
class ExportedValidator {
 public:
  // The lookup yields a function pointer typed from the generated header's declaration, and the
  // trailing parentheses call it at once. Calling plugin() in here also completes the loader's
  // static before this object is complete, so at exit this object is destroyed first and the
  // library is still loaded for the release call.
  ExportedValidator()
      : validator_(testing::plugin().exportedFunction<decltype(&vimo_kamso_2026::ErzeugeTQValidator_vimo_kamso_2026)>(
            "ErzeugeTQValidator_vimo_kamso_2026")()) {}
  // A copy would hold the same pointer and release the validator a second time.
  ExportedValidator(const ExportedValidator&) = delete;
  ExportedValidator& operator=(const ExportedValidator&) = delete;
  // The validator came from the library's own create function, so it goes back through the
  // matching release function and not through delete.
  ~ExportedValidator() {
    testing::plugin().exportedFunction<decltype(&vimo_kamso_2026::ReleaseTQValidator_vimo_kamso_2026)>(
        "ReleaseTQValidator_vimo_kamso_2026")(validator_);
  }
  // Lends the validator without giving up ownership; the reference is good as long as this object
  // lives.
  const kelbonrules_54_0::ITQValidator& operator*() const { return *validator_; }

 private:
  const vimo_kamso_2026::TQValidator_vimo_kamso_2026* validator_;
};

// The form's model, through the validator of the library's export.
const kelbonrules_54_0::IMetaDatenartVZApp& formModel() {
  // Created on the first call and kept until exit, so the model reference handed out stays usable
  // for every test. A local object would release the validator on return and leave the reference
  // dangling.
  static const ExportedValidator validator;
  return *(*validator).getMeta();
}

// The paths of the fields of a section of the form, in model order.
std::vector<std::string> sectionFields(const std::string& section) {
  // The section's path travels as a std::string inside a boost::any. The cast needs the exact
  // pointer type, const included; with another type inside, any_cast throws and the test fails
  // with an exception.
  const auto* container = boost::any_cast<const kelbonrules_54_0::IMetaContainer*>(
      formModel().getWertParams("MetaContainer", {boost::any(kFall + section)}));
  std::vector<std::string> paths;
  // A null container gives an empty list, not a crash. Callers must check for it: the section test
  // asserts that the list is not empty, the page test that it has 56 entries.
  if (container == nullptr) return paths;
  for (const auto* field :
       boost::any_cast<const std::vector<const kelbonrules_54_0::IMetaFeld*>&>(container->getWert("FelderListe"))) {
    // The path is copied, so the returned list does not depend on the model's own strings.
    paths.push_back(boost::any_cast<const std::string&>(field->getWert("PfadName")));
  }
  return paths;
}

// Master data that know the print forms the fixation asks for: every tax
// number in its state's form and the recipient's tax office by name.
class PrintMasterData final : public vimo::print2::testing::EmptyDefdaten {
 public:
  // The "St-" prefix is a marker: the Live note case looks for "Steuernummer St-", which shows
  // that the printed number came through this method.
  int toLandesform(const std::string& steuernummer, std::string& landesform) const override {
    landesform = "St-" + steuernummer;
    return 0;
  }
  // Only the name and its addition are set; the other output strings stay as the caller passed
  // them. The Live note case expects the two joined with a space, as "Finanzamt Hafen Nord".
  int getFinanzamt(const std::string&, std::string& name, std::string& zusatz, std::string&, std::string&, std::string&,
                   bool) const override {
    name = "Hafen";
    zusatz = "Nord";
    return 0;
  }
};

// Each test gets its own fixture and so its own temporary folder, which keeps the Kamso.pdf of one
// test from being read by another.
class PluginPrintTest : public ::testing::Test {
 protected:
  // The factories must be on offer before readAndPrint asks the library for a service.
  void SetUp() override { offerHostFactories(); }

  // Reads a document of one block of these values and prints it in the print
  // mode; the code of the print.
  int readAndPrint(const blocks::FieldValues& values, int printMode = vimo::print2::kPrintModeLive,
                   vimo::print2::RenderOutput output = vimo::print2::RenderOutput::textTrace, bool signedCopy = false) {
    // Each call makes a new service and drops the previous one, so a test may print several
    // documents in turn. The context keeps a pointer to settings_, which therefore has to outlive
    // the service.
    service_ = testing::plugin().createService<vimo::plugin2::iface::IKelbonDataProcessingService>(
        "vimo_plugin_get_dataprocessing_service_kamso", std::make_unique<HostContext>(&settings_));
    HostRequest request(vimo::kamso::testing::transferDocumentOf({values}));
    request.parameters.transferHeader.datenart = "Kamso";
    // A path in Windows form on purpose: output() finds the file as Kamso.pdf directly in the
    // temporary folder, so just the last part of this path counts.
    request.parameters.pdfFileName = "C:\\Ausgabe\\Kamso.pdf";
    request.parameters.footerText = "Fusszeile";
    request.parameters.headerVersionInfo.hashcode = "A1B2";
    request.parameters.headerVersionInfo.transmissionTime = "20260115093000";
    request.parameters.headerVersionInfo.signedTransmission = signedCopy;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns an
    // int. After a failed read the print is therefore still tried, with the failure already
    // recorded.
    EXPECT_EQ(service_->read(request), vimo::util::VIMO_OK);
    vimo::print2::TemplateRendererSettings settings;
    settings.outputDirectory = folder_.path().string();
    settings.output = output;
    settings.printMode = printMode;
    settings.globals = {{"vimo.betriebsmodus", "2"}};
    vimo::print2::TemplateRenderer renderer(settings);
    return service_->print(request, master_, renderer);
  }

  // Meant for prints with the default textTrace output, where the file holds trace lines such as
  // "feld <path>=<value>|" despite its name. Tests that print a real PDF go through pdfText
  // instead.
  std::string output() const { return ::kamso::testing::readFileText(folder_.path() / "Kamso.pdf"); }

  ::kamso::testing::TemporaryFolder folder_;
  // Declared before service_ and so destroyed after it, since the service's context points here.
  HostSettings settings_;
  const PrintMasterData master_;
  std::unique_ptr<vimo::plugin2::iface::IKelbonDataProcessingService> service_;
};

// The notes of the page head, each when its condition holds, in the PDF a
// reader gets.
struct NoteCase {
  // Becomes part of the GoogleTest name, so it may hold letters and digits but no spaces or
  // hyphens.
  std::string name;
  blocks::FieldValues values;
  int printMode;
  bool signedCopy;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

void PrintTo(const NoteCase& c, std::ostream* out) { *out << c.name; }

// Each of these three notes is expected in one case and excluded in others. An exclusion alone
// would still pass if the template's wording changed; the case that expects the note is what
// catches that.
const std::string kCorrectionNote = "Berichtigte Anmeldung (Kz 10)";
const std::string kPreviewNote = "Vorschau – nicht übermittelt";
const std::string kCopyNote = "Diese Kopie ist für Ihre Unterlagen bestimmt.";

class PluginPrintNoteTest : public PluginPrintTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(PluginPrintNoteTest, ThePageHeadCarriesTheNotesWhoseConditionsHold) {
  const NoteCase& c = GetParam();
  ASSERT_EQ(readAndPrint(c.values, c.printMode, vimo::print2::RenderOutput::pdf, c.signedCopy), vimo::util::VIMO_OK);
  const std::string text = ::kamso::testing::pdfText((folder_.path() / "Kamso.pdf").string());
  // Without text, every check for an absent note would pass and prove nothing.
  ASSERT_FALSE(text.empty());
  for (const std::string& expected : c.present) EXPECT_THAT(text, HasSubstr(expected)) << text;
  for (const std::string& unexpected : c.absent) EXPECT_THAT(text, Not(HasSubstr(unexpected))) << text;
  // A "${" left in the text is a placeholder the renderer did not replace.
  EXPECT_THAT(text, Not(HasSubstr("${")));
}

// Each further case differs from Live in one thing: Kz10 set to 1, the preview mode, Kz29 left
// out, or the signed copy. A note that appears or vanishes can thus be traced to that one
// condition.
INSTANTIATE_TEST_SUITE_P(
    Notes, PluginPrintNoteTest,
    ::testing::Values(NoteCase{"Live",
                               blocks::validAdvanceReturn(),
                               vimo::print2::kPrintModeLive,
                               false,
                               {"Finanzamt Hafen Nord", "Steuernummer St-", "Voranmeldung", "Seite 1 von "},
                               {kCorrectionNote, kPreviewNote, "*** Vorschau ***", kCopyNote, "Keine Angaben"}},
                      NoteCase{"Correction",
                               blocks::with(blocks::validAdvanceReturn(), {{blocks::kamso::BOGEN + "/Kz10", "1"}}),
                               vimo::print2::kPrintModeLive,
                               false,
                               {kCorrectionNote},
                               {kPreviewNote}},
                      NoteCase{"Preview",
                               blocks::validAdvanceReturn(),
                               vimo::print2::kPrintModePreview,
                               false,
                               {kPreviewNote, "*** Vorschau ***"},
                               {kCorrectionNote, kCopyNote}},
                      // A section of the form none of whose fields the block holds.
                      NoteCase{"SectionWithoutFields",
                               blocks::without(blocks::validAdvanceReturn(), {blocks::kamso::BOGEN + "/Kz29"}),
                               vimo::print2::kPrintModeLive,
                               false,
                               {"Sonstige Angaben\n", "Keine Angaben"},
                               {kCorrectionNote}},
                      NoteCase{"SignedCopy",
                               blocks::validAdvanceReturn(),
                               vimo::print2::kPrintModeLive,
                               true,
                               {kCopyNote},
                               {kPreviewNote}}),
    [](const auto& test) { return test.param.name; });

// The debug variables are looked up by ids that name no field; the first
// missing one ends the loop and the print goes on.
TEST_F(PluginPrintTest, DebugModePrintsTheBlock) {
  ASSERT_EQ(readAndPrint(blocks::validAdvanceReturn(), vimo::print2::kPrintModeDebug), vimo::util::VIMO_OK);
  EXPECT_THAT(output(), HasSubstr("export export.druckmodus=DEBUG\n"));
  EXPECT_THAT(output(), HasSubstr("export export.druckmodus.hinweis=*** Debugversion ***\n"));
  // The bar directly after the value makes this a check of the whole value; 12.000,50 would not
  // match.
  EXPECT_THAT(output(), HasSubstr("feld " + blocks::kamso::BOGEN + "/Kz81=12.000|"));
}

// Each section of the form with every field filled: the print shows its own
// title, none of the others', and every field with its value.
struct SectionCase {
  std::string name;
  std::string section;
  blocks::FieldValues values;
  // Must equal an entry of kTitles letter for letter. Otherwise the test's title loop takes no
  // entry as the expected one and checks absences alone.
  std::string title;
};

void PrintTo(const SectionCase& c, std::ostream* out) { *out << c.name; }

// The section cases refer to these by index, so the order matters: advance return, extension,
// special payment.
const std::vector<std::string> kTitles = {"Voranmeldung Kamso 2026", "Dauerfristverlängerung Kamso 2026",
                                          "Sondervorauszahlung Kamso 2026"};

class PluginPrintSectionTest : public PluginPrintTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(PluginPrintSectionTest, EveryFieldOfTheSectionIsPrintedUnderItsTitle) {
  const SectionCase& c = GetParam();
  const std::vector<std::string> fields = sectionFields(c.section);
  ASSERT_FALSE(fields.empty());
  std::set<std::string> filled;
  for (const blocks::FieldValue& value : c.values) filled.insert(value.path);
  // Guards the test data, not the print: a field added to the model without a value in the
  // matching full... function stops the test here and is named.
  for (const std::string& field : fields) ASSERT_EQ(filled.count(field), 1u) << "not filled: " << field;

  ASSERT_EQ(readAndPrint(c.values), vimo::util::VIMO_OK);
  const std::string text = output();
  for (const std::string& title : kTitles) {
    if (title == c.title) {
      // The line break is part of the search, so a longer title that merely starts with this one
      // does not count.
      EXPECT_THAT(text, HasSubstr("text " + title + "\n"));
    } else {
      EXPECT_THAT(text, Not(HasSubstr("text " + title + "\n")));
    }
  }
  for (const std::string& field : fields) {
    // The equals sign ends the path, so a search for Kz500 does not stop at the line of
    // Kz500_Begruendung.
    const std::size_t line = text.find("feld " + field + "=");
    ASSERT_NE(line, std::string::npos) << field;
    // Skips the 5 characters of "feld ", the path and the equals sign. With the line at 100 and a
    // path of 20 characters, the value starts at 126.
    const std::size_t value = line + 5 + field.size() + 1;
    // An empty value puts the closing bar right after the equals sign.
    EXPECT_NE(text.substr(value, 1), "|") << "printed without value: " << field;
  }
}

// Adds the fields the valid return leaves open. The result has to cover every field of the
// section, which the section test checks against the model.
blocks::FieldValues fullAdvanceReturn() {
  const std::string& bogen = blocks::kamso::BOGEN;
  return blocks::with(blocks::validAdvanceReturn(), {{bogen + "/Kz10", "1"},
                                                     {bogen + "/Kz22", "1"},
                                                     {bogen + "/Kz26", "1"},
                                                     {bogen + "/Kz500", "2"},
                                                     {bogen + "/Kz500_Begruendung", "Abweichende Auffassung"}});
}

blocks::FieldValues fullExtension() {
  const std::string& section = blocks::kamso::DAUERFRIST;
  return blocks::with(blocks::validExtension(),
                      {{section + "/Kz500", "1"}, {section + "/Kz500_Begruendung", "Sachverhalt offen"}});
}

blocks::FieldValues fullSpecialAdvancePayment() {
  const std::string& section = blocks::kamso::SONDERVORAUSZAHLUNG;
  return blocks::with(blocks::validSpecialAdvancePayment(), {{section + "/Kz10", "1"},
                                                             {section + "/Kz26", "1"},
                                                             {section + "/Kz29", "1"},
                                                             {section + "/Kz500", "3"},
                                                             {section + "/Kz500_Begruendung", "Vertiefte Pruefung"}});
}

// The return with every one of its fields filled fits on two pages, each
// numbered of both.
TEST_F(PluginPrintTest, TheWholeReturnFitsOnTwoPages) {
  // Pins the size of the form, so that a changed field count shows up here as such and not just as
  // a different number of pages.
  ASSERT_EQ(sectionFields("Kamsobogen").size(), 56u);
  ASSERT_EQ(readAndPrint(fullAdvanceReturn(), vimo::print2::kPrintModeLive, vimo::print2::RenderOutput::pdf),
            vimo::util::VIMO_OK);
  const std::string text = ::kamso::testing::pdfText((folder_.path() / "Kamso.pdf").string());
  // The extracted text ends each page with a form feed, the last one included, so two pages give
  // two.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << text;
  EXPECT_THAT(text, HasSubstr("Seite 1 von 2"));
  EXPECT_THAT(text, HasSubstr("Seite 2 von 2"));
}

INSTANTIATE_TEST_SUITE_P(Sections, PluginPrintSectionTest,
                         ::testing::Values(SectionCase{"AdvanceReturn", "Kamsobogen", fullAdvanceReturn(), kTitles[0]},
                                           SectionCase{"PermanentExtension", "Dauerfristverlaengerung", fullExtension(),
                                                       kTitles[1]},
                                           SectionCase{"SpecialAdvancePayment", "Umsatzsteuersondervorauszahlung",
                                                       fullSpecialAdvancePayment(), kTitles[2]}),
                         [](const auto& test) { return test.param.name; });

// What a layout of the template may name: a variable the fixation exports
// (as a print of each section shows them), the variables of a printed field
// and of the walk, the renderer's own, the template's own globals, and the
// formatter's value in the yes and no texts.
TEST_F(PluginPrintTest, EveryTemplateVariableIsExportedOrAFieldVariable) {
  // Starts with the names that no export line supplies; the exported variables and the template's
  // globals are added below.
  std::set<std::string> known = {"wert",
                                 "vordruck.name",
                                 "vordrucknr",
                                 "untersachbereich.aktuellerUSB",
                                 "mzibereich.aktuellerMZI",
                                 "feld.kennung",
                                 "feld.kennzahl",
                                 "feld.kennzahlIgnoriert",
                                 "feld.lfdnrvordruck",
                                 "feld.mzi",
                                 "feld.sachbereich",
                                 "feld.sonderdruck",
                                 "feld.untersachbereich",
                                 "feld.wert",
                                 "feld.wert.laenge",
                                 "feld.format",
                                 "feld.anzahlNachkommastellen",
                                 vimo::print2::getPrintOutput_VAR_FIELD_VALUE(),
                                 vimo::print2::getPrintOutput_VAR_FIELD_KZ(),
                                 vimo::print2::getPrintOutput_VAR_FIELD_LINE(),
                                 vimo::print2::getPrintOutput_VAR_FIELD_LABEL(),
                                 vimo::print2::getPrintOutput_VAR_VORDRUCK_LABEL(),
                                 vimo::print2::getPrintOutput_VAR_PAGE(),
                                 vimo::print2::getPrintOutput_VAR_PAGES()};
  // One print for each section, since a variable may be exported for one of them alone. All three
  // run in live mode, so a name exported in another mode only would be reported as never set.
  for (const blocks::FieldValues& values : {fullAdvanceReturn(), fullExtension(), fullSpecialAdvancePayment()}) {
    ASSERT_EQ(readAndPrint(values), vimo::util::VIMO_OK);
    std::istringstream lines(output());
    for (std::string line; std::getline(lines, line);) {
      // rfind with position 0 tests for the prefix. In "export export.druckmodus=DEBUG" the equals
      // sign is at 24, so 17 characters from position 7 give "export.druckmodus".
      if (line.rfind("export ", 0) == 0) known.insert(line.substr(7, line.find('=') - 7));
    }
  }
  const std::string page = vimo::testsupport::sourceFile("resources/2026_kamso.xml");
  const std::regex global("<variable name=\"([^\"]+)\" wert=");
  const std::size_t globals = page.find("<globalevariablen>");
  ASSERT_NE(globals, std::string::npos);
  // Cut down to the globals block, so that a variable element elsewhere in the template does not
  // count as a known global.
  const std::string globalsText = page.substr(globals, page.find("</globalevariablen>") - globals);
  for (std::sregex_iterator it(globalsText.begin(), globalsText.end(), global), end; it != end; ++it) {
    known.insert((*it)[1]);
  }
  // Captures what stands between the braces, up to the first closing one: "${feld.wert}" gives
  // "feld.wert".
  const std::regex reference("\\$\\{([^}]*)\\}");
  std::set<std::string> named;
  for (std::sregex_iterator it(page.begin(), page.end(), reference), end; it != end; ++it) named.insert((*it)[1]);
  // If the pattern found nothing, the loop below would have nothing to check and the test would
  // pass.
  ASSERT_FALSE(named.empty());
  for (const std::string& name : named) EXPECT_EQ(known.count(name), 1u) << "${" << name << "} is never set";
}

}  // namespace
}  // namespace kamso::host
