/*
 * Runs the form's print preparation on a tax block, settings and global variables that the fixture
 * supplies, then reads back the exports, global variables and log lines it leaves. A test first
 * adds its fields, then calls fixate(), and queries the results after that, because the input is
 * read during the call. The cases cover the choice of the section that gives case type and period,
 * the numbering of the senders, and how far the preparation gets when the service, the print data
 * or the global store is missing.
 */
#include "form/KamsoVorbereitung.hpp"

#include <string>
#include <utility>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "host/print/PrintException.hpp"
#include "host/print/PrintVariableNames.hpp"
#include "tests/support/FixationTesting.hpp"

namespace vimo::kamso {
namespace {

using vimo::zym2::kLogError;

// Ends in a slash so that section and field names can be appended directly.
const std::string kSteuerfall = "/Anmeldungssteuern/Steuerfall/";

class KamsoVorbereitungTest : public vimo::print2::testing::FixationTest {
 protected:
  // Sets what the tests share: headings, prefix, print version, preview mode and the printed form
  // of the tax number. A test then adds only the fields it is about.
  void SetUp() override {
    FixationTest::SetUp();
    configure({{"absender.datenlieferant.ueberschrift", "Datenlieferant:"},
               {"absender.unternehmer.ueberschrift", "Unternehmer:"},
               {"absender.berater.ueberschrift", "Berater:"},
               {"prefix.steuernummer", "Steuernummer "}});
    // Comes back in the program version as "43.4.4": the commas become dots and the last group is
    // dropped.
    globals_->setStringVariable("vimo.print.vimoPrintVersion", "43, 4, 4, 0");
    globals_->setIntVariable(vimo::print2::getVIMOPRINT2_CONTEXT_PRINT_MODE(), vimo::print2::kPrintModePreview);
    // The key has to match the number addSection() writes; the value is what appears behind the
    // "Steuernummer " prefix.
    defdaten_.landesformen["9198012345678"] = "198/123/45678";
  }

  // Gives each section the same tax number, so only year and period can tell two sections apart.
  void addSection(const std::string& section, const std::string& jahr, const std::string& zeitraum) {
    addField(kSteuerfall + section + "/Jahr", jahr);
    addField(kSteuerfall + section + "/Zeitraum", zeitraum);
    addField(kSteuerfall + section + "/Steuernummer", "9198012345678");
  }

  // Hands over the fixture's own objects by address, so whatever a test changes in them before
  // this call takes effect.
  void fixate() { fixation_.fixate(&state_, nullptr, &configuration_, &exports_); }

  KamsoVorbereitung fixation_;
};

// Fills all three senders, the recipient and the file name text, so each export has a source. The
// recipient "9198" is looked up in the table of offices, which yields "Finanzamt Musterstadt".
TEST_F(KamsoVorbereitungTest, ExportsTheWholeBlock) {
  addSection("Kamsobogen", "2026", "41");
  addField("/Anmeldungssteuern/DatenLieferant/Name", "Lieferant");
  addField(kSteuerfall + "Unternehmer/Bezeichnung", "Muster GmbH");
  addField(kSteuerfall + "Berater/Name", "Beispiel");
  block_.setEmpfaengerId("F");
  block_.setEmpfaenger("9198");
  defdaten_.finanzaemter["9198"] = {"Finanzamt Musterstadt", ""};
  parameters_.headerVersionInfo.fileNameText = "_KAMSO_";

  fixate();

  EXPECT_EQ(global("vimo.print.PluginName"), "checkKamso_2026");
  EXPECT_EQ(global("vimo.print.PluginVersion"), "43, 4, 4, 0");
  // Period "41" with year 2026 becomes the first quarter. The file name joins the year, the
  // header's text "_KAMSO_", the unformatted tax number and ".pdf". The entrepreneur's name ends
  // in a space, which is part of the expected value.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"export.meta.programmversion", "gedruckt mit ViMo-Print 43.4.4/Kamso_2026 43.4.4"},
      {"export.druckmodus", "PREVIEW"},
      {"export.meta.finanzamtname", "Finanzamt Musterstadt"},
      {"export.absender.1.ueberschrift", "Datenlieferant:"},
      {"export.absender.1.name", "Lieferant"},
      {"export.absender.2.ueberschrift", "Unternehmer:"},
      {"export.absender.2.name", "Muster GmbH "},
      {"export.absender.3.ueberschrift", "Berater:"},
      {"export.absender.3.name", "Beispiel"},
      {"export.meta.unterfallart", "58"},
      {"export.steuerfall.anmeldetyp", "58"},
      {"export.anmeldungszeitraum", "1. Kalendervierteljahr 2026"},
      {"export.steuernummer", "Steuernummer 198/123/45678"},
      {"vimoprint.output.filename", "2026_KAMSO_9198012345678.pdf"},
  };
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(exported(name), value) << name;
  }
}

// Lists the sections in the order they enter the block, with the case type and period expected
// from the one that is chosen.
struct SectionCase {
  std::string label;
  std::vector<std::string> sections;  // in the block, each with year 2026 and period 01 but the first with 12
  std::string unterfallart;
  std::string zeitraum;
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.label; }

// Takes the parameter through WithParamInterface because the fixture already derives from a test
// class; TestWithParam would bring in a second one.
class KamsoSectionTest : public KamsoVorbereitungTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(KamsoSectionTest, FirstSectionWithAYear) {
  const auto& c = GetParam();
  for (std::size_t i = 0; i < c.sections.size(); ++i) {
    // The period marks the section: "Dezember" in the export means that the first one added was
    // chosen, "Januar" a later one.
    addSection(c.sections[i], "2026", i == 0 ? "12" : "01");
  }
  fixate();
  EXPECT_EQ(exported("export.meta.unterfallart"), c.unterfallart);
  EXPECT_EQ(exported("export.steuerfall.anmeldetyp"), c.unterfallart);
  EXPECT_EQ(exported("export.anmeldungszeitraum"), c.zeitraum);
}

// The order in the block does not matter. Kamsobogen comes before the others and gives "58"; next
// comes Dauerfristverlaengerung, then Umsatzsteuersondervorauszahlung, both giving "57". In
// "returnWins" the payment is added first with period 12, yet the export shows "Januar 2026", the
// period of the Kamsobogen.
INSTANTIATE_TEST_SUITE_P(
    Sections, KamsoSectionTest,
    ::testing::Values(SectionCase{"extension", {"Dauerfristverlaengerung"}, "57", "Dezember 2026"},
                      SectionCase{"advancePayment", {"Umsatzsteuersondervorauszahlung"}, "57", "Dezember 2026"},
                      SectionCase{"returnWins", {"Umsatzsteuersondervorauszahlung", "Kamsobogen"}, "58", "Januar 2026"},
                      SectionCase{"extensionBeforePayment",
                                  {"Umsatzsteuersondervorauszahlung", "Dauerfristverlaengerung"},
                                  "57",
                                  "Januar 2026"}),
    [](const auto& test) { return test.param.label; });

// Identifiers that carry an index per level must be found as well as those addField() makes.
// Period "44" is the fourth quarter, as "41" is the first.
TEST_F(KamsoVorbereitungTest, SectionFieldsWithAnIndexPerLevel) {
  for (const auto& [feld, wert] : {std::pair<std::string, std::string>{"Jahr", "2026"}, {"Zeitraum", "44"}}) {
    const vimo::zym2::ZYMIdentifier identifier(kSteuerfall + "Dauerfristverlaengerung/" + feld,
                                               vimo::zym2::IndexPerLevel::yes);
    block_.addWert(&identifier, wert);
  }
  fixate();
  EXPECT_EQ(exported("export.meta.unterfallart"), "57");
  EXPECT_EQ(exported("export.anmeldungszeitraum"), "4. Kalendervierteljahr 2026");
}

// A section without a year does not count, so its period "41" is ignored and the text falls back
// to "Kalenderjahr " with nothing behind it. Case type and registration type are exported empty,
// whereas the tax number is not exported at all; "<absent>" tells the two apart.
TEST_F(KamsoVorbereitungTest, NoSectionWithAYear) {
  addField(kSteuerfall + "Kamsobogen/Zeitraum", "41");
  fixate();
  EXPECT_EQ(exported("export.meta.unterfallart"), "");
  EXPECT_EQ(exported("export.steuerfall.anmeldetyp"), "");
  EXPECT_EQ(exported("export.anmeldungszeitraum"), "Kalenderjahr ");
  EXPECT_EQ(exported("export.steuernummer"), "<absent>");
  EXPECT_EQ(exported("vimoprint.output.filename"), ".pdf");
  EXPECT_TRUE(logged(kLogError, "Weder Kamso, UStDfV noch UStSV"));
}

// A first name alone does not make the entrepreneur a sender. The adviser then takes number 2 and
// number 3 stays unused, so no gap is printed between them.
TEST_F(KamsoVorbereitungTest, AdviserMovesUpWithoutEntrepreneur) {
  addField(kSteuerfall + "Unternehmer/Vorname", "Anna");
  addField(kSteuerfall + "Berater/Name", "Beispiel");
  fixate();
  EXPECT_EQ(exported("export.absender.2.ueberschrift"), "Berater:");
  EXPECT_EQ(exported("export.absender.2.name"), "Beispiel");
  EXPECT_EQ(exported("export.absender.3.name"), "<absent>");
  EXPECT_EQ(exported("export.absender.3.ueberschrift"), "<absent>");
}

// Without the service the preparation returns before it sets the plugin variables, and it does so
// without a log line.
TEST_F(KamsoVorbereitungTest, WithoutServiceNothingHappens) {
  removeService();
  fixate();
  EXPECT_TRUE(exports_.getEntries().empty());
  EXPECT_FALSE(globals_->hasVariable("vimo.print.PluginName"));
  EXPECT_TRUE(lines().empty());
}

TEST_F(KamsoVorbereitungTest, WithoutPrintDataOnlyThePluginVariables) {
  // The service is there but holds no data, which gets one step further than a missing service:
  // the plugin variables are set, then the error is logged and nothing is exported.
  state_.registerService(vimo::print2::DataSetServiceViMoDataImpl::getDataSetServiceName(),
                         vimo::print2::makeIntrusive<vimo::print2::DataSetServiceViMoDataImpl>(nullptr));
  fixate();
  EXPECT_TRUE(exports_.getEntries().empty());
  EXPECT_EQ(global("vimo.print.PluginName"), "checkKamso_2026");
  EXPECT_EQ(lines(), (std::vector<::kamso::host::HostLogger::Line>{
                         {kLogError, "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"}}));
}

TEST_F(KamsoVorbereitungTest, WithoutGlobalStoreTheBaseThrows) {
  // Only the state loses its store; globals_ still points to the old one, so the last check can
  // look into it.
  state_.setVariables(vimo::print2::kScopeGlobal, nullptr);
  // Written out instead of EXPECT_THROW because the message has to be checked too.
  try {
    fixate();
    FAIL() << "no exception";
  } catch (const vimo::print2::PrintException& e) {
    EXPECT_EQ(e.getMessage(), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
  }
  EXPECT_FALSE(globals_->hasVariable("vimo.print.PluginName"));
}

// The second character is a capital I, not the digit 1. The conversion to a number throws, and the
// preparation lets the exception reach its caller instead of logging it.
TEST_F(KamsoVorbereitungTest, UnreadablePeriodPassesThrough) {
  addSection("Kamsobogen", "2026", "4I");
  EXPECT_THROW(fixate(), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace vimo::kamso
