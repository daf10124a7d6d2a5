/*
 * Exercises the exports of BaseFixation2 that describe a tax case on a printout: sender blocks,
 * period, tax number, taxpayer names, tax office, output file name and document type. A test puts
 * fields, configuration or header data into the state inherited from FixationTest, calls an
 * export, and compares exports_ and the captured log lines. Comparing getEntries() as a whole also
 * shows that nothing else was written, whereas exported() looks up one variable and gives
 * "<absent>" when it is missing. Results stay in exports_ between calls within a test, so some
 * tests assign an empty SimplyTypedMap before the next step.
 */
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/fixations/BaseFixation2.hpp"
#include "tests/support/FixationTesting.hpp"

namespace vimo::print2::businesslogic {
namespace {

using vimo::zym2::kLogError;
using Entries = SimplyTypedMap::Entries;

// Compared character for character with the log; exportAbsender, exportDatenlieferant and
// exportAbsenderFromFieldGroups must all report a missing service with this same text.
const std::string kNoService = "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!";

class SteuerfallExportTest : public vimo::print2::testing::FixationTest {
 protected:
  // The configured prefixes go in front of the contact values, so the phone field "0123 4567" is
  // expected as "Telefon: 0123 4567". Derived fixtures call this SetUp first and then add their
  // own keys.
  void SetUp() override {
    FixationTest::SetUp();
    configure({{"absender.prefix.telefonnr", "Telefon: "}, {"absender.prefix.email", "E-Mail: "}});
  }

  // Fixes the heading and the field ids under /U/, so a test chooses the sender's content just by
  // adding fields. The block number becomes part of the exported variable names, and an empty
  // emailId stands for a sender without a configured e-mail field.
  bool exportSender(int block, const std::string& emailId = "/U/Email") {
    return fixation_.exportAbsender(&state_, &configuration_, &exports_, block, "Unternehmer", "/U/Bezeichnung",
                                    "/U/Vorname", "/U/Name", "/U/Str", "/U/Hausnummer", "/U/HNrZusatz", "/U/PLZ",
                                    "/U/Ort", "/U/Land", "/U/AuslandsPLZ", "/U/Postfach", "/U/PostfachPLZ",
                                    "/U/PostfachOrt", "/U/GKPLZ", "/U/Telefon", emailId);
  }

  BaseFixation2 fixation_;
};

TEST_F(SteuerfallExportTest, SenderBlockWithContacts) {
  addField("/U/Bezeichnung", "Muster GmbH");
  addField("/U/Str", "Hauptweg");
  addField("/U/Hausnummer", "007");
  addField("/U/PLZ", "12345");
  addField("/U/Ort", "Musterstadt");
  addField("/U/Telefon", "0123 4567");
  addField("/U/Email", "info@example.org");
  ASSERT_TRUE(exportSender(2));
  // The house number loses its leading zeros ("007" becomes "7") before it is joined to the
  // street. The name taken from /U/Bezeichnung ends in a blank, which is part of the expected
  // value.
  const Entries expected = {
      {"export.absender.2.ueberschrift", "Unternehmer"},     {"export.absender.2.name", "Muster GmbH "},
      {"export.absender.2.strasseMitHausNr", "Hauptweg 7"},  {"export.absender.2.plzort", "12345 Musterstadt"},
      {"export.absender.2.telefonnr", "Telefon: 0123 4567"}, {"export.absender.2.email", "E-Mail: info@example.org"}};
  EXPECT_EQ(exports_.getEntries(), expected);
}

// Absent parts are treated differently: without a street or phone field there is no entry at all,
// while plzort is still written as an empty text. The e-mail field exists here, but with an empty
// id it is not looked up, so no email entry appears.
TEST_F(SteuerfallExportTest, SenderWithoutStreetOrEmailId) {
  addField("/U/Name", "Muster");
  addField("/U/Email", "info@example.org");
  ASSERT_TRUE(exportSender(3, ""));
  const Entries expected = {{"export.absender.3.ueberschrift", "Unternehmer"},
                            {"export.absender.3.name", "Muster"},
                            {"export.absender.3.plzort", ""}};
  EXPECT_EQ(exports_.getEntries(), expected);
}

// A first name alone does not count as a name. The export then returns false without leaving even
// the heading behind, and it logs nothing, so the return value is the sole signal to the caller.
TEST_F(SteuerfallExportTest, SenderWithoutNameIsNotExported) {
  addField("/U/Vorname", "Anna");
  addField("/U/PLZ", "12345");
  EXPECT_FALSE(exportSender(2));
  EXPECT_TRUE(exports_.getEntries().empty());
  EXPECT_TRUE(lines().empty());
}

// Removing the service after adding the field shows that the missing service decides the outcome,
// not missing data.
TEST_F(SteuerfallExportTest, SenderExportsNeedTheService) {
  addField("/U/Name", "Muster");
  removeService();
  EXPECT_FALSE(exportSender(2));
  fixation_.exportDatenlieferant(&state_, &configuration_, &exports_, 1, "Datenlieferant", "/D/Name", "", "", "", "",
                                 "");
  EXPECT_FALSE(fixation_.exportAbsenderFromFieldGroups(&state_, &configuration_, &exports_, 2, "H", kNamensartFeld4,
                                                       "/U/", {}, {}, {}, {}));
  EXPECT_TRUE(exports_.getEntries().empty());
  // The parenthesised constructor makes three copies of the line, one for each of the three calls
  // above.
  EXPECT_EQ(lines(), (std::vector<kamso::host::HostLogger::Line>(3, {kLogError, kNoService})));
}

// Unlike exportAbsender, the grouped variant writes the heading before it knows whether a name
// exists. A false result therefore still leaves one entry in exports_.
TEST_F(SteuerfallExportTest, GroupedSenderSetsTheHeadingFirst) {
  EXPECT_FALSE(fixation_.exportAbsenderFromFieldGroups(&state_, &configuration_, &exports_, 2, "Berater",
                                                       kNamensartFeld4, "/B/", {}, {}, {}, {}));
  EXPECT_EQ(exports_.getEntries(), (Entries{{"export.absender.2.ueberschrift", "Berater"}}));

  addField("/B/Name", "Beispiel");
  addField("/B/Tel", "0987");
  // The group holds ids relative to the "/B/" argument: id4 "Name" leads to /B/Name and id7 "Tel"
  // to /B/Tel. The name is found through id4 because kNamensartFeld4 is passed.
  AbsenderNamensgruppe namen;
  namen.id4 = "Name";
  namen.id7 = "Tel";
  EXPECT_TRUE(fixation_.exportAbsenderFromFieldGroups(&state_, &configuration_, &exports_, 2, "Berater",
                                                      kNamensartFeld4, "/B/", namen, {}, {}, {}));
  // exports_ was not cleared, so the heading from the first call is simply written again with the
  // same text. The empty address groups give an empty plzort and no street entry.
  const Entries expected = {{"export.absender.2.ueberschrift", "Berater"},
                            {"export.absender.2.name", "Beispiel"},
                            {"export.absender.2.plzort", ""},
                            {"export.absender.2.telefonnr", "Telefon: 0987"}};
  EXPECT_EQ(exports_.getEntries(), expected);
}

// Values are passed on untrimmed, so " Lieferant " keeps both blanks. A missing street yields an
// empty entry here, where exportAbsender writes none, but a missing phone number is still left
// out.
TEST_F(SteuerfallExportTest, DataSupplierValuesAsTheyAre) {
  addField("/D/Name", " Lieferant ");
  addField("/D/Ort", "Musterstadt");
  addField("/D/Email", "daten@example.org");
  fixation_.exportDatenlieferant(&state_, &configuration_, &exports_, 1, "Datenlieferant", "/D/Name", "/D/Strasse",
                                 "/D/PLZ", "/D/Ort", "/D/Telefon", "/D/Email");
  const Entries expected = {{"export.absender.1.ueberschrift", "Datenlieferant"},
                            {"export.absender.1.name", " Lieferant "},
                            {"export.absender.1.strasseMitHausNr", ""},
                            {"export.absender.1.plzort", "Musterstadt"},
                            {"export.absender.1.email", "E-Mail: daten@example.org"}};
  EXPECT_EQ(exports_.getEntries(), expected);

  // With a postcode present the two parts are joined by one blank; above, the town alone came out
  // as "Musterstadt" without a leading blank.
  addField("/D/PLZ", "12345");
  fixation_.exportDatenlieferant(&state_, &configuration_, &exports_, 1, "", "/D/Name", "", "/D/PLZ", "/D/Ort", "", "");
  EXPECT_EQ(exported("export.absender.1.plzort"), "12345 Musterstadt");
}

// The period code selects the text before the year: "41" gives the first quarter, "01" gives
// January and an empty code gives the whole calendar year. A number that fits neither, such as
// "13", is logged and ignored, but the export still returns true and writes " 2026" with the
// separating blank.
TEST_F(SteuerfallExportTest, Period) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"41", "1. Kalendervierteljahr 2026"}, {"", "Kalenderjahr 2026"}, {"01", "Januar 2026"}, {"13", " 2026"}};
  for (const auto& [zeitraum, text] : cases) {
    EXPECT_TRUE(fixation_.exportZeitraum(&exports_, "export.anmeldungszeitraum", "2026", zeitraum));
    EXPECT_EQ(exported("export.anmeldungszeitraum"), text) << '"' << zeitraum << '"';
  }
  // One line for four cases shows that the three resolvable codes log nothing.
  EXPECT_EQ(lines(), (std::vector<kamso::host::HostLogger::Line>{
                         {kLogError, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 13 - wird ignoriert"}}));
  // lexical_cast converts the text as a whole or throws, so "1a" is not read as 1. The exception
  // reaches the caller instead of being turned into a log line.
  EXPECT_THROW(fixation_.exportZeitraum(&exports_, "export.anmeldungszeitraum", "2026", "1a"), boost::bad_lexical_cast);
}

TEST_F(SteuerfallExportTest, TaxNumberInItsStateForm) {
  // The state form comes from this lookup table in the test service, keyed by the unformatted
  // number; the export then puts the configured prefix in front of it.
  defdaten_.landesformen["9198012345678"] = "198/123/45678";
  configuration_.setStringVariable("prefix.steuernummer", "Steuernummer ");
  EXPECT_TRUE(
      fixation_.exportSteuernummer(&defdaten_, "9198012345678", &configuration_, &exports_, "export.steuernummer"));
  EXPECT_EQ(exported("export.steuernummer"), "Steuernummer 198/123/45678");

  // The casts give both list elements one common pointer type, which the braced list needs for its
  // deduction. An unknown number and a null service must end the same way: false, no variable and
  // the same error line.
  for (const auto* defdaten : {static_cast<const vimo::plugin2::iface::IDefdatenService*>(&defdaten_),
                               static_cast<const vimo::plugin2::iface::IDefdatenService*>(nullptr)}) {
    EXPECT_FALSE(fixation_.exportSteuernummer(defdaten, "unbekannt", &configuration_, &exports_, "andere"));
  }
  EXPECT_EQ(exported("andere"), "<absent>");
  EXPECT_EQ(lines(), (std::vector<kamso::host::HostLogger::Line>(
                         2, {kLogError, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren"})));
}

// The configuration holds field ids, not names: the export first reads an id such as "/T/Name1"
// from feldid.stpfl1.nachname and then looks up that field in the data.
class SteuernamenTest : public SteuerfallExportTest {
 protected:
  void SetUp() override {
    SteuerfallExportTest::SetUp();
    configure({{"feldid.stpfl1.nachname", "/T/Name1"},
               {"feldid.stpfl1.vorname", "/T/Vorname1"},
               {"feldid.stpfl2.nachname", "/T/Name2"},
               {"feldid.stpfl2.vorname", "/T/Vorname2"}});
  }
};

// Each person is written surname first, and the two are joined with " und ".
TEST_F(SteuernamenTest, BothTaxpayers) {
  addField("/T/Name1", "Muster");
  addField("/T/Vorname1", "Anna");
  addField("/T/Name2", "Beispiel");
  addField("/T/Vorname2", "Ben");
  fixation_.exportSteuernamen(service_, &configuration_, &exports_);
  EXPECT_EQ(exported("export.steuernamen"), "Muster Anna und Beispiel Ben");
}

// With no name fields in the data, stpfl.name.optional decides the result: "ja" writes an empty
// text silently, "nein" writes nothing and logs an error. That error quotes the two configured ids
// of the first taxpayer.
TEST_F(SteuernamenTest, MissingNamesOptionalOrLogged) {
  configuration_.setStringVariable("stpfl.name.optional", "ja");
  fixation_.exportSteuernamen(service_, &configuration_, &exports_);
  EXPECT_EQ(exported("export.steuernamen"), "");
  EXPECT_TRUE(lines().empty());

  // Without this reset the empty text from the first half would still be there and hide that the
  // second call writes nothing.
  exports_ = SimplyTypedMap();
  configuration_.setStringVariable("stpfl.name.optional", "nein");
  fixation_.exportSteuernamen(service_, &configuration_, &exports_);
  EXPECT_EQ(exported("export.steuernamen"), "<absent>");
  EXPECT_EQ(lines(), (std::vector<kamso::host::HostLogger::Line>{
                         {kLogError,
                          "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >/T/Name1< oder "
                          ">/T/Vorname1< muss im Nutzdatensatz vorhanden sein."}}));
}

// The local configuration replaces the fixture's and lacks both ids of the first taxpayer. The
// second taxpayer is then not exported either, although its id and field exist, and no error is
// logged.
TEST_F(SteuernamenTest, NoConfiguredIdsDoNothing) {
  SimplyTypedMap configuration;
  configuration.setStringVariable("feldid.stpfl2.nachname", "/T/Name2");
  addField("/T/Name2", "Beispiel");
  fixation_.exportSteuernamen(service_, &configuration, &exports_);
  EXPECT_TRUE(exports_.getEntries().empty());
  EXPECT_TRUE(lines().empty());
}

// One lookup: nummer is the office number in the block, and expected is either the resolved name
// or that same number when the lookup fails.
struct OfficeCase {
  std::string label;
  std::string empfaengerId;
  std::string nummer;
  std::string expected;
  bool logged;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const OfficeCase& c, std::ostream* os) { *os << c.label; }

class FinanzamtnameTest : public vimo::print2::testing::FixationTest,
                          public ::testing::WithParamInterface<OfficeCase> {};

TEST_P(FinanzamtnameTest, NameOrNumber) {
  const auto& c = GetParam();
  // Each office has a name and a suffix. A filled suffix is appended after a blank, an empty one
  // leaves no trailing blank.
  defdaten_.finanzaemter["9198"] = {"Finanzamt Musterstadt", "Nord"};
  defdaten_.finanzaemter["9199"] = {"Finanzamt Beispielort", ""};
  block_.setEmpfaengerId(c.empfaengerId);
  block_.setEmpfaenger(c.nummer);
  BaseFixation2 fixation;
  fixation.exportFinanzamtname(&printDaten_, &exports_);
  EXPECT_EQ(exported("export.meta.finanzamtname"), c.expected);
  // Comparing with c.logged also checks that the error is absent when the name was found.
  EXPECT_EQ(logged(kLogError, "Kann Namen fuer Finanzamt mit Nr=" + c.nummer + " nicht ermitteln - vermerke Nummer"),
            c.logged);
}

// The last case uses number 9198, which is registered, but with recipient id "L" instead of "F"
// the name is not used and the number is printed. The labels become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Offices, FinanzamtnameTest,
                         ::testing::Values(OfficeCase{"withSuffix", "F", "9198", "Finanzamt Musterstadt Nord", false},
                                           OfficeCase{"withoutSuffix", "F", "9199", "Finanzamt Beispielort", false},
                                           OfficeCase{"unknown", "F", "9100", "9100", true},
                                           OfficeCase{"notAnOffice", "L", "9198", "9198", true}),
                         [](const auto& test) { return test.param.label; });

// Missing print data and print data without a block are told apart by their messages. Both are
// logged rather than thrown, and no variable is written.
TEST_F(SteuerfallExportTest, TaxOfficeWithoutBlock) {
  fixation_.exportFinanzamtname(nullptr, &exports_);
  printDaten_.block = nullptr;
  fixation_.exportFinanzamtname(&printDaten_, &exports_);
  EXPECT_TRUE(exports_.getEntries().empty());
  EXPECT_EQ(lines(), (std::vector<kamso::host::HostLogger::Line>{
                         {kLogError, "Steuerfall ist nicht gesetzt!"},
                         {kLogError, "Steuerfalldaten liegen nicht im erwarteten Format vor"}}));
}

// The name is year, header text and tax number in a row; the underscores around KAMSO come from
// the header text itself. Preview mode inserts "_Preview" before the extension, so it differs from
// the name of the final document.
TEST_F(SteuerfallExportTest, OutputFileName) {
  parameters_.headerVersionInfo.fileNameText = "_KAMSO_";
  fixation_.exportOutputFilename(&parameters_, "2026", "9198012345678", &exports_);
  EXPECT_EQ(exported("vimoprint.output.filename"), "2026_KAMSO_9198012345678.pdf");
  parameters_.preview = true;
  fixation_.exportOutputFilename(&parameters_, "2026", "9198012345678", &exports_);
  EXPECT_EQ(exported("vimoprint.output.filename"), "2026_KAMSO_9198012345678_Preview.pdf");
}

class DokumentTypTest : public SteuerfallExportTest {
 protected:
  void SetUp() override {
    SteuerfallExportTest::SetUp();
    configure({{"beschreibung.a", "Erster Satz. Zweiter Satz."},
               {"beschreibung.b", "Anderer Satz. "},
               {"zeile.a", "Zeile A"},
               {"zeile.b", "Zeile B"},
               {"linie", "Unterschrift"}});
  }
  // mitBeschreibung chooses between the descriptions and the lines, auswahlA between variant a and
  // variant b; run(false, false) thus ends at "zeile.b". The document type is read from exports_,
  // so it must be set before this call.
  void run(bool mitBeschreibung, bool auswahlA) {
    fixation_.exportDokumentTyp(mitBeschreibung, auswahlA, "beschreibung.a", "beschreibung.b", "zeile.a", "zeile.b",
                                "linie", &configuration_, &exports_);
  }
};

// For the types FZD and KEeU the description is split into numbered sentences, and the unnumbered
// variable holds just "-".
TEST_F(DokumentTypTest, SentencesForTheTaxOfficeTypes) {
  exports_.setStringVariable("export.dokument.typ", "FZD");
  run(true, true);
  EXPECT_EQ(exported("export.block103031.beschreibung"), "-");
  EXPECT_EQ(exported("export.block103031.beschreibung.1"), "Erster Satz.");
  EXPECT_EQ(exported("export.block103031.beschreibung.2"), "Zweiter Satz.");
  EXPECT_EQ(exported("export.block103031.beschreibung.3"), "<absent>");

  // The fresh map also drops the document type, which is why it is set again before the second
  // run.
  exports_ = SimplyTypedMap();
  exports_.setStringVariable("export.dokument.typ", "KEeU");
  run(true, false);
  EXPECT_EQ(exported("export.block103031.beschreibung.1"), "Anderer Satz.");
  // "Anderer Satz. " ends with a blank after the full stop, so the split produces an empty second
  // part, and that part is exported too.
  EXPECT_EQ(exported("export.block103031.beschreibung.2"), "");
}

// Type KE keeps the description in one piece. The sentence split also depends on mitBeschreibung:
// with false, even FZD puts the chosen line into the unnumbered variable, replacing the text from
// the first run.
TEST_F(DokumentTypTest, WholeDescriptionOrLines) {
  exports_.setStringVariable("export.dokument.typ", "KE");
  run(true, true);
  EXPECT_EQ(exported("export.block103031.beschreibung"), "Erster Satz. Zweiter Satz.");
  EXPECT_EQ(exported("export.block103031.beschreibung.1"), "<absent>");

  exports_.setStringVariable("export.dokument.typ", "FZD");
  run(false, false);
  EXPECT_EQ(exported("export.block103031.beschreibung"), "Zeile B");
  EXPECT_EQ(exported("export.block1030.unterschriftlinie"), "Unterschrift");
}

}  // namespace
}  // namespace vimo::print2::businesslogic
