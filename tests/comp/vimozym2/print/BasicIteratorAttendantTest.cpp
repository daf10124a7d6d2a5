// The main iterator attendant: the output variables of data fields, the
// Vordruck, USB and MZI numbers, the first-field spacing and the key texts.
#include "comp/vimozym2/print/BasicIteratorAttendant.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/print/PrintVariableNames.hpp"
#include "tests/comp/vimozym2/print/PrintTesting.hpp"

namespace vimo::print2 {
namespace {

using kamso::host::HostLogger;
using testing::PrintStateTest;
using testing::StubPrintDaten;

// Levels as the logger records them in its lines. The messages that report a default or a field
// without a Sachbereich are expected at 1, the ones about a missing definition, store or service
// at 4.
constexpr int kLogDetail = 1;
constexpr int kLogError = 4;
// What localText gives for a variable the local store doesn't hold. It keeps "never written" apart
// from "written as an empty text", and several tests below depend on that difference.
const std::string kAbsent = "<absent>";
// Logged by beginBlock and by handleDataField when the state has no local store. beginMzi reports
// the same condition with the other text below.
const std::string kKeinLokalerBereich = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";
const std::string kKeinLokalerSpeicher =
    "Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!";

// Runs one attendant against the print state of the base fixture. The tests call the attendant's
// events directly, in the order an iteration would raise them, and then read the local store and
// the log.
class BasicIteratorAttendantTest : public PrintStateTest {
 protected:
  // The raw pointer is valid only as long as the caller's intrusive pointer lives. A temporary
  // from field() is enough, because it lasts until the end of the full expression.
  void handle(const BaseIntrusivePtr<DataField>& dataField) { attendant_.handleDataField(&state_, 0, dataField.get()); }

  // Looks for one exact line anywhere in the log, so a test can check a single message without
  // fixing the others or their order. Level and whole text must both match; part of a text is not
  // enough.
  bool hasLine(int level, const std::string& text) const {
    for (const auto& line : lines()) {
      if (line.level == level && line.text == text) return true;
    }
    return false;
  }

  // Reads the "spacing before the first field" flag: 1 is pending, 0 is used up. The -1 set
  // beforehand survives when the variable doesn't exist, so a result of -1 means that no event has
  // touched the flag.
  int flag() const {
    int value = -1;
    local_->getIntVariable(kVarSetzeAbstandVorErstemFeld, value);
    return value;
  }

  BasicIteratorAttendant attendant_;
};

// beginBlock raises the flag to 1; the first field then copies the configured distance 12 to
// kVarPlatzDavor and lowers the flag to 0. Fields two and three find 0 and leave the distance
// alone, but still write their values, hence the final "c".
TEST_F(BasicIteratorAttendantTest, OnlyTheFirstFieldOfABlockGetsTheSpacing) {
  global_->setStringVariable(kVarAbstandErstesFeld, "global");  // the local store has no parent here
  local_->setStringVariable(kVarAbstandErstesFeld, "12");
  attendant_.beginBlock(&state_);
  EXPECT_EQ(flag(), 1);
  handle(field({.feldkennung = "/A/1", .wert = "a", .feldformat = "String"}));
  EXPECT_EQ(localText(kVarPlatzDavor), "12");
  EXPECT_EQ(flag(), 0);
  // Without this removal the 12 of the first field would still be in the store, and the check for
  // kAbsent below could not show that later fields write nothing.
  local_->removeVariable(kVarPlatzDavor);
  handle(field({.feldkennung = "/A/2", .wert = "b", .feldformat = "String"}));
  handle(field({.feldkennung = "/A/3", .wert = "c", .feldformat = "String"}));
  EXPECT_EQ(localText(kVarPlatzDavor), kAbsent);
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_VALUE()), "c");
}

// With no distance variable in the local store the first field of the block still gets one, the
// text "5". The fallback is reported as a detail and not as an error.
TEST_F(BasicIteratorAttendantTest, SpacingDefaultsToFiveWithADetailLine) {
  attendant_.beginBlock(&state_);
  handle(field({.feldkennung = "/A/1", .feldformat = "String"}));
  EXPECT_EQ(localText(kVarPlatzDavor), "5");
  EXPECT_TRUE(hasLine(kLogDetail,
                      "Abstandswert nicht als Variable 'layout.pdf.zeilenabstand.erstesFeldImBlock' in der "
                      "Seitenbeschreibung definiert - ignoriere und benutze Default: 5"));
}

// The Sachbereich key is written even without a Sachbereich, as "99", and the Rabe marking as an
// empty text. The variables for Sachbereich, Kennzahl and Kennzahl value are not created at all,
// so a reader must expect them to be missing and not merely empty.
TEST_F(BasicIteratorAttendantTest, FieldWithoutSachbereichAndKennzahlWritesOnlyItsValue) {
  handle(field({.feldkennung = "/A/1", .wert = "1234", .feldformat = "Zahl", .anzahlNachkommastellen = 0}));
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_SBKEY()), "99");
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_RABEMARKIERUNG()), "");
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_VALUE()), "1.234");
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_SB()), kAbsent);
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_KZ()), kAbsent);
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_KZVALUE()), kAbsent);
  EXPECT_EQ(localText(kVarPlatzDavor), kAbsent);  // no block began
  EXPECT_TRUE(hasLine(kLogDetail, "Befuellung des Contexts mit Context-ID=42mit Werten aus Feld mit Kennung = /A/1"));
  EXPECT_TRUE(hasLine(kLogDetail, "Kein Sachbereich fuer Feld mit ID=/A/1 gesetzt"));
  EXPECT_TRUE(hasLine(kLogDetail, "Keine Kennzahl fuer Feld mit ID=/A/1 gesetzt"));
}

// All output variables are filled here. The date is cut by position, 2026 03 24, and put together
// as 24.03.2026. The marking text comes from the local variable kVarRabeMarkierung and is used
// because the field has rabeMarkierung set.
TEST_F(BasicIteratorAttendantTest, FieldWithSachbereichKennzahlAndRabeMarking) {
  local_->setStringVariable(kVarRabeMarkierung, "(R)");
  handle(field({.feldkennung = "/A/1",
                .wert = "20260324",
                .sachbereich = "17",
                .kennzahl = "83",
                .datumsformat = "JJJJMMTT",
                .feldformat = "Datum",
                .rabeMarkierung = true}));
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_SB()), "17");
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_KZ()), "83");
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_VALUE()), "24.03.2026");
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_KZVALUE()), "");  // the date format gives no Kennzahl text
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_RABEMARKIERUNG()), "(R)");
  EXPECT_TRUE(hasLine(kLogDetail, "\t" + getPrintOutput_VAR_FIELD_KZ() + "\t:\t83"));
}

// A marked field needs the marking text from a variable. If that is undefined, the output variable
// is still written, as an empty text, and the gap is logged as an error.
TEST_F(BasicIteratorAttendantTest, RabeMarkingWithoutDefinitionStaysEmpty) {
  handle(field({.feldkennung = "/A/1", .feldformat = "String", .rabeMarkierung = true}));
  EXPECT_EQ(localText(getPrintOutput_VAR_FIELD_RABEMARKIERUNG()), "");
  EXPECT_TRUE(hasLine(kLogError, "Keine Definition fuer \"k_rabe_markierung\" gefunden"));
}

// Each of the three events logs exactly one error and then gives up. The whole log is compared, so
// an additional line or another order fails too.
TEST_F(BasicIteratorAttendantTest, EventsWithoutLocalStoreWriteNothing) {
  // Takes the store out of the state only. The fixture keeps its own local_, which lets the last
  // check prove that nothing was written to it by another way.
  state_.setVariables(kScopeLocal, nullptr);
  attendant_.beginBlock(&state_);
  handle(field({.feldkennung = "/A/1", .feldformat = "String"}));
  attendant_.beginMzi(&state_, "", 3);
  EXPECT_EQ(lines(), (std::vector<HostLogger::Line>{{kLogError, kKeinLokalerBereich},
                                                    {kLogError, kKeinLokalerBereich},
                                                    {kLogError, kKeinLokalerSpeicher}}));
  EXPECT_TRUE(local_->getOwnVariables().empty());
}

// Both events store their running number as text, but only beginMzi requests the spacing for the
// next field. After beginUntersachbereich the flag is still -1, meaning never created; after
// beginMzi it is 1.
TEST_F(BasicIteratorAttendantTest, UsbKeepsTheFlagMziSetsIt) {
  attendant_.beginUntersachbereich(&state_, "17", 4);
  EXPECT_EQ(localText(kVarAktuellerUsb), "4");
  EXPECT_EQ(flag(), -1);
  attendant_.beginMzi(&state_, "17", 12);
  EXPECT_EQ(localText(kVarAktuellerMzi), "12");
  EXPECT_EQ(flag(), 1);
}

// Smallest template instance that can be passed to beginVordruck: it supplies nothing but a
// template with a name. getTemplate returns a reference to the member, so the instance must
// outlive every use of that reference.
class NamedInstance final : public formatting::templates::indexed::FormatTemplateInstanceAbstract {
 public:
  const formatting::templates::indexed::FormatTemplate& getTemplate() const override { return template_; }

 private:
  formatting::templates::indexed::FormatTemplate template_{"Hauptvordruck"};
};

// The number is taken from the argument and stored as text, the name from the template behind the
// instance.
TEST_F(BasicIteratorAttendantTest, VordruckNumberAndName) {
  NamedInstance instance;
  attendant_.beginVordruck(&state_, &instance, 2);
  EXPECT_EQ(localText(kVarVordruckNr), "2");
  EXPECT_EQ(localText(kVarVordruckName), "Hauptvordruck");
}

// formatValue fetches what the formatters need: print data from the registered service and the
// assessment year from a local variable. The first call turns key "02" into its display text
// "Zwei" and keeps "02" as Kennzahl text; the second adds the year 2025 to month "03".
TEST_F(BasicIteratorAttendantTest, FormatValueUsesAssessmentYearAndPrintDataOfTheService) {
  StubPrintDaten printDaten;
  printDaten.oberflaechenwerte[{"/A/1", "02"}] = "Zwei";
  registerService(&printDaten);
  local_->setStringVariable(kVarVeranlagungszeitraum, "2025");
  // An empty text is enough, since the existence of this variable switches the display text on,
  // not its content.
  local_->setStringVariable("oberflaechenwertDrucken", "");
  std::string value;
  std::string kennzahl;
  attendant_.formatValue(&state_, field({.feldkennung = "/A/1", .wert = "02", .feldformat = "Enumeration"}), value,
                         kennzahl);
  EXPECT_EQ(value, "Zwei");
  EXPECT_EQ(kennzahl, "02");
  attendant_.formatValue(&state_, field({.wert = "03", .datumsformat = "MM", .feldformat = "Datum"}), value, kennzahl);
  EXPECT_EQ(value, "03.2025");
  EXPECT_TRUE(lines().empty());
}

// A missing service is not fatal. Two errors are logged, one for the failed search and one for
// going on without it, and the enumeration prints its plain key "02" although the display text is
// switched on.
TEST_F(BasicIteratorAttendantTest, FormatValueWithoutServiceFormatsWithoutPrintData) {
  local_->setStringVariable("oberflaechenwertDrucken", "");
  std::string value;
  std::string kennzahl;
  attendant_.formatValue(&state_, field({.feldkennung = "/A/1", .wert = "02", .feldformat = "Enumeration"}), value,
                         kennzahl);
  EXPECT_EQ(value, "02");
  EXPECT_EQ(lines(), (std::vector<HostLogger::Line>{
                         {kLogError, "Kann Service " + DataSetServiceViMoDataImpl::getDataSetServiceName() +
                                         " zum Zugriff auf ViMoData nicht auffinden - wird ignoriert"},
                         {kLogError, "DataSetService nicht gefunden - wird ignoriert"}}));
}

// The key must match exactly: "035" is found, while " 35" with a blank in place of the zero is
// neither trimmed nor padded and gives the text for unknown keys.
TEST_F(BasicIteratorAttendantTest, RechtsformTextOfTheFieldValue) {
  EXPECT_EQ(attendant_.getRechtsformText(field({.wert = "035"})), "Gesellschaft mit beschränkter Haftung");
  EXPECT_EQ(attendant_.getRechtsformText(field({.wert = " 35"})), "Schlüssel unbekannt");
}

// One case of the free-text religion key "10": whether the partner field exists, the assessment
// year, and the text expected from both.
struct FreitextCase {
  const char* name;
  bool partnerPresent;
  int year;
  std::string text;
};

// Joins the attendant fixture with a parameter, so the cases run with the same state, stores and
// log as the plain tests.
class ReligionFreitextTest : public BasicIteratorAttendantTest, public ::testing::WithParamInterface<FreitextCase> {};

// For key "10" in field 0100402 the text is read from the partner field 0100422. The partner is
// stored under its bare number while the asking field carries the path "/A/B/", and it is found
// nevertheless. The detail line appears in every case, with or without a partner.
TEST_P(ReligionFreitextTest, FreeTextKeyReadsThePartnerField) {
  DataSetServiceViMoDataImpl& service = registerService(nullptr);
  if (GetParam().partnerPresent) {
    service.addDataField(field({.feldkennung = "0100422", .wert = "Pastafari"}));
  }
  EXPECT_EQ(attendant_.getReligionText(&state_, field({.feldkennung = "/A/B/0100402", .wert = "10"}), GetParam().year),
            GetParam().text);
  EXPECT_TRUE(hasLine(kLogDetail, "freieReligionField gelesen."));
}

// Without a partner field the table text for key "10" is used, and it depends on the year:
// "Sonstige" for 2026, "sonstige" for 2011.
INSTANTIATE_TEST_SUITE_P(Cases, ReligionFreitextTest,
                         ::testing::Values(FreitextCase{"Partner", true, 2026, "Pastafari"},
                                           FreitextCase{"NoPartnerNew", false, 2026, "Sonstige"},
                                           FreitextCase{"NoPartnerOld", false, 2011, "sonstige"}),
                         [](const auto& test) { return std::string(test.param.name); });

// An ordinary key needs no partner field; its text comes from the key and the year passed in. That
// year is also what the detail line reports.
TEST_F(BasicIteratorAttendantTest, ReligionTextByKeyAndYear) {
  registerService(nullptr);
  EXPECT_EQ(attendant_.getReligionText(&state_, field({.feldkennung = "0100402", .wert = "06"}), 2011),
            "evangelisch-uniert");
  EXPECT_TRUE(hasLine(kLogDetail, "Veranlagerungszeitraum fuer Religion: 2011"));
}

// No service is registered here, and even the ordinary key "01" then gives an empty text instead
// of its name.
TEST_F(BasicIteratorAttendantTest, ReligionTextWithoutServiceIsEmpty) {
  EXPECT_EQ(attendant_.getReligionText(&state_, field({.wert = "01"}), 2026), "");
}

}  // namespace
}  // namespace vimo::print2
