// The formatter registry and the formatters over data fields, print
// variables and print data.
#include "comp/vimozym2/print/FormatterRegistry.hpp"

#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "tests/comp/vimozym2/print/PrintTesting.hpp"

namespace vimo::print2::businesslogic::formatter {
namespace {

using vimo::print2::testing::PrefixDefdaten;
using vimo::print2::testing::PrintStateTest;
using vimo::print2::testing::StubPrintDaten;

// Level of the line expected for an unknown field format.
constexpr int kLogError = 4;

// The printed text and the Kennzahl text.
using Texts = std::pair<std::string, std::string>;

// Returns a reference to the registry's own formatter, not a copy, so tests can compare addresses
// and ask for the dynamic type.
const Formatter& lookup(const std::string& name) { return FormatterRegistry::instance().getFormatter(name); }

// The type is held by reference because std::type_info can't be copied. The objects behind typeid
// live until the program ends, so the reference stays valid.
struct RegistryCase {
  const char* feldformat;
  const std::type_info& type;
};

// Uses the print state fixture for its log, which the test needs to tell a known name from the
// fallback.
class RegistryTest : public PrintStateTest, public ::testing::WithParamInterface<RegistryCase> {};

// typeid on the returned reference gives the class of the actual formatter. The empty log matters
// as well: an unknown name would also yield a StringFormatter, but with an error line.
TEST_P(RegistryTest, NameSelectsFormatterWithoutLog) {
  EXPECT_EQ(typeid(lookup(GetParam().feldformat)), GetParam().type) << GetParam().feldformat;
  EXPECT_TRUE(lines().empty());
}

// Several names lead to one class, for example the spelling with umlauts and the one without.
// StrafAktenzeichen is a registered name for plain text, not a case of the fallback.
INSTANTIATE_TEST_SUITE_P(Names, RegistryTest,
                         ::testing::Values(RegistryCase{"String", typeid(StringFormatter)},
                                           RegistryCase{"Zahl", typeid(ZahlFormatter)},
                                           RegistryCase{"Datum", typeid(DatumFormatter)},
                                           RegistryCase{"DatumBereich", typeid(DatumBereichFormatter)},
                                           RegistryCase{"GeldBetragMitCent", typeid(GeldMitCentFormatter)},
                                           RegistryCase{"GeldBetragOhneCent", typeid(GeldOhneCentFormatter)},
                                           RegistryCase{"Ja", typeid(JaFormatter)},
                                           RegistryCase{"JaNein", typeid(JaNeinFormatter)},
                                           RegistryCase{"Länderkürzel", typeid(VordefiniertFormatter)},
                                           RegistryCase{"Laenderkuerzel", typeid(VordefiniertFormatter)},
                                           RegistryCase{"DATUM_TTMMJJ", typeid(VordefiniertFormatter)},
                                           RegistryCase{"Enumeration", typeid(EnumerationFormatter)},
                                           RegistryCase{"StrafAktenzeichen", typeid(StringFormatter)}));

// Names of the same kind return the very same object, so a formatter must not keep anything
// between two calls that belongs to one field.
TEST_F(PrintStateTest, SharedFormattersServeSeveralNames) {
  EXPECT_EQ(&lookup("EMail"), &lookup("UStIdNr"));
  EXPECT_EQ(&lookup("String"), &lookup("EORINummer"));
}

// Names are compared with their case: "zahl" is not "Zahl". The lookup still returns a usable
// formatter, the one for String, and the second lookup logs again, so the message is not limited
// to once per name.
TEST_F(PrintStateTest, UnknownNameLogsOnEveryLookupAndPrintsAsString) {
  EXPECT_EQ(&lookup("zahl"), &lookup("String"));
  EXPECT_EQ(&lookup("zahl"), &lookup("String"));
  const std::string expected = "Unbekanntes Feldformat: zahl. Es wird das Feldformat 'String' verwendet.";
  EXPECT_EQ(lines(), (std::vector<kamso::host::HostLogger::Line>{{kLogError, expected}, {kLogError, expected}}));
}

// Sends a field through the same steps as printing does: build the field, choose the formatter by
// its feldformat, and format with a context of state, year and print data.
class FormatterTest : public PrintStateTest {
 protected:
  // The printed text and the Kennzahl text of the field by the formatter of
  // its field type.
  Texts format(DataFieldInfo info, const std::string& zeitraum = "2026") {
    // Supplies an identifier when the test gives none. The enumeration cases depend on this very
    // value, as it is the key of their display text.
    info.feldkennung = info.feldkennung.empty() ? "/A/0100001" : info.feldkennung;
    // Held in a variable because the context receives only the raw pointer, and the field must
    // stay alive until format has returned.
    auto dataField = field(info);
    FieldContext context(dataField.get(), &state_, zeitraum, printDaten_);
    // Starts empty, so a formatter that doesn't write the Kennzahl text shows up as "" in the
    // result.
    std::string second;
    std::string printed = lookup(info.feldformat).format(&context, &second);
    return {printed, second};
  }

  // Not owned. Null means no print data; a test that needs some points this to a stub in its own
  // body before calling format.
  StubPrintDaten* printDaten_ = nullptr;
};

// The same digits give 12.345,67 with two decimal places and 1.234.567 with none, so the places
// come from the field and not from the type name, even for GeldBetragMitCent. The area format
// works for Zahl in the same way.
TEST_F(FormatterTest, NumberReadsFormatAndDecimalPlacesOfTheField) {
  EXPECT_EQ(format({.wert = "1234567", .format = "", .feldformat = "GeldBetragMitCent", .anzahlNachkommastellen = 2}),
            Texts("12.345,67", "12.345,67"));
  EXPECT_EQ(format({.wert = "1234567", .feldformat = "GeldBetragMitCent", .anzahlNachkommastellen = 0}).first,
            "1.234.567");
  EXPECT_EQ(format({.wert = "123", .format = "ha/a/m", .feldformat = "Zahl"}).first, "0/01/23");
}

// The rule leaves the second text untouched for years, and it is empty here because format()
// passes in an empty one.
TEST_F(FormatterTest, YearNumberLeavesKennzahlTextEmpty) {
  EXPECT_EQ(format({.wert = "2026", .format = "JJJJ", .feldformat = "Zahl"}), Texts("2026", ""));
}

// The field carries two formats that disagree. The date follows datumsformat "MM" and ignores
// format "TTMM"; otherwise "03" would be read as a day. The year is the 2025 passed in.
TEST_F(FormatterTest, DateReadsDateFormatAndAssessmentYear) {
  EXPECT_EQ(format({.wert = "03", .format = "TTMM", .datumsformat = "MM", .feldformat = "Datum"}, "2025"),
            Texts("03.2025", "03.2025"));
}

// The print keeps the whole range; only the Kennzahl text depends on the year. For 2026 the range
// has already ended and gives "keinWert". For 2025 the start is moved to 0101 and the end stays
// 3006.
TEST_F(FormatterTest, DateRangeReadsIdentifierAndAssessmentYear) {
  const DataFieldInfo bereich{
      .feldkennung = "/X/0500703", .wert = "01.03.2024-30.06.2025", .feldformat = "DatumBereich"};
  EXPECT_EQ(format(bereich, "2026"), Texts("01.03.2024-30.06.2025", "keinWert"));
  EXPECT_EQ(format(bereich, "2025").second, "01013006");
}

// The same variable is set in both scopes with different texts, and the global one wins. A local
// definition must not change the printed yes text.
TEST_F(FormatterTest, YesTextsComeFromTheGlobalScope) {
  global_->setStringVariable(kVarTrueDrucktext, "X(${wert})");
  global_->setStringVariable(kVarTrueKennzahltext, "K${wert}");
  local_->setStringVariable(kVarTrueDrucktext, "lokal");
  EXPECT_EQ(format({.wert = "1", .feldformat = "Ja"}), Texts("X(1)", "K1"));
}

// Without text variables the value stands in for both texts, and no variable has to exist for a
// field of type Ja.
TEST_F(FormatterTest, YesWithoutTextsPrintsValue) {
  EXPECT_EQ(format({.wert = "1", .feldformat = "Ja"}), Texts("1", "1"));
}

// The texts are global but the yes value is local. "J" matches and "N" doesn't. "true" doesn't
// match "J" either, so it is a no: it prints the fixed "Nein" but takes the configured "0" as
// Kennzahl text.
TEST_F(FormatterTest, YesNoComparesWithLocalJaWert) {
  global_->setStringVariable(kVarTrueDrucktext, "[X]");
  global_->setStringVariable(kVarFalseDrucktext, "[ ]");
  global_->setStringVariable(kVarTrueKennzahltext, "1");
  global_->setStringVariable(kVarFalseKennzahltext, "0");
  local_->setStringVariable(kVarJaWert, "J");
  EXPECT_EQ(format({.wert = "J", .feldformat = "JaNein"}), Texts("[X]", "1"));
  EXPECT_EQ(format({.wert = "N", .feldformat = "JaNein"}), Texts("[ ]", "0"));
  EXPECT_EQ(format({.wert = "true", .feldformat = "JaNein"}), Texts("Nein", "0"));
}

// The formatter must cope with a state that has no local store, treating the yes value as empty.
// As no texts are defined either, the value itself comes out on both sides, also when it is empty.
TEST_F(FormatterTest, YesNoWithoutLocalScopeHasNoJaWert) {
  global_->setStringVariable(kVarJaWert, "J");
  state_.setVariables(kScopeLocal, nullptr);
  EXPECT_EQ(format({.wert = "J", .feldformat = "JaNein"}).first, "J");
  EXPECT_EQ(format({.wert = "", .feldformat = "JaNein"}).second, "");
}

// The first call runs without print data and leaves the tax number as it is. After the stub with
// its master data is attached, the same field prints converted, while the Kennzahl text remains
// the raw number.
TEST_F(FormatterTest, PredefinedTypeUsesMasterDataOfThePrintData) {
  PrefixDefdaten defdaten(0);
  StubPrintDaten printDaten;
  printDaten.defdaten = &defdaten;
  const DataFieldInfo steuernummer{.wert = "123", .feldtypVordefiniert = "Steuernummer", .feldformat = "Steuernummer"};
  EXPECT_EQ(format(steuernummer), Texts("123", "123"));
  printDaten_ = &printDaten;
  EXPECT_EQ(format(steuernummer), Texts("L:123", "123"));
}

// One combination of the two conditions for the display text, and what is printed then.
struct EnumerationCase {
  const char* name;
  bool withPrintDaten;
  bool definesSwitch;
  std::string printed;
};

// Extends FormatterTest so that the cases can use its format() and attach their own print data.
class EnumerationTest : public FormatterTest, public ::testing::WithParamInterface<EnumerationCase> {};

// The stub always knows a display text for "02"; the case decides whether the formatter can reach
// it. The Kennzahl text is the key "02" in each combination, even when the display text is
// printed.
TEST_P(EnumerationTest, DisplayTextOnlyWithSwitchAndPrintData) {
  StubPrintDaten printDaten;
  printDaten.oberflaechenwerte[{"/A/0100001", "02"}] = "Zweiter Wert";
  if (GetParam().withPrintDaten) {
    printDaten_ = &printDaten;
  }
  if (GetParam().definesSwitch) {
    local_->setIntVariable(kVarOberflaechenwertDrucken, 0);  // any value, any kind
  }
  EXPECT_EQ(format({.wert = "02", .feldformat = "Enumeration"}), Texts(GetParam().printed, "02"));
}

// Both conditions must hold. If the switch or the print data is missing, the key itself is
// printed.
INSTANTIATE_TEST_SUITE_P(Cases, EnumerationTest,
                         ::testing::Values(EnumerationCase{"Both", true, true, "Zweiter Wert"},
                                           EnumerationCase{"NoSwitch", true, false, "02"},
                                           EnumerationCase{"NoPrintData", false, true, "02"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vimo::print2::businesslogic::formatter
