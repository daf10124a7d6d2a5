/*
 * Runs values through formats whose rule is chosen by a type name, such as Steuernummer, IDNr or
 * EMail, and compares the outcome with the expected key and message. A table feeds the
 * parameterised test of check, which builds format, settings and bench anew for each row. The
 * plain tests cover suppression, unknown type names, isUngueltig, the property getters, conversion
 * and comparison. Tests that need tax number data share one constant FakeDefdaten object.
 */
#include "rules-runtime/formats/FormatDefinitionVordefiniert.hpp"

#include <stdexcept>
#include <string>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "tests/support/FakeDefdaten.hpp"
#include "tests/support/FormatsTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::CheckBench;

// Built on the first call and kept until the program ends, so the pointers handed to contexts and
// conversions stay valid. It is shared between tests, which is why it is only given out as const.
const testing::FakeDefdaten& defdaten() {
  static const testing::FakeDefdaten daten = testing::oneStateDefdaten();
  return daten;
}

// mitDefdaten decides whether the check gets the tax data or a null pointer, and
// konvertiereSteuernummer whether the displayed form of a tax number is converted before it is
// verified. No result code is listed; the outcome is described by key and text.
struct CheckCase {
  const char* name;
  std::string typ;
  std::int32_t minLaenge;
  std::int32_t maxLaenge;
  std::string wert;
  bool mitDefdaten;
  bool konvertiereSteuernummer;
  std::string key;   // "" for a valid value
  std::string text;  // the finished message
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class VordefiniertCheckTest : public ::testing::TestWithParam<CheckCase> {};

// No field name is passed to the bench, so its default applies, and the expected texts name it as
// $Kz83$.
TEST_P(VordefiniertCheckTest, ReportsTheVerifiersFindingUnderItsKey) {
  const CheckCase& c = GetParam();
  // The type name is passed as a pointer into the row's string. The row outlives the format, so
  // the pointer stays valid throughout the test.
  const FormatDefinitionVordefiniert format(FormatDefinitionDatenVordefiniert{c.minLaenge, c.maxLaenge, c.typ.c_str()});
  DarstellungsInformation settings;
  if (c.konvertiereSteuernummer) settings.setWert("KonvertiereSteuernummer", "j");
  CheckBench bench(settings);
  FormatCheckContext context = bench.context(c.wert, false, c.mitDefdaten ? &defdaten() : nullptr);
  testing::expectOutcome(format.check(context, bench.view), bench.ergebnis, c.key, c.text);
}

// One text serves wrong form, wrong check digit and failed conversion alike, so a user cannot tell
// these apart. The umlaut stands here directly and not as an escape, so saving the file in another
// encoding would change the expected bytes.
const std::string UNGUELTIGE_STEUERNUMMER = "Feld '$Kz83$': Sie haben eine ungültige Steuernummer angegeben.";

INSTANTIATE_TEST_SUITE_P(
    Types, VordefiniertCheckTest,
    ::testing::Values(
        CheckCase{"TaxNumberFormOnly", "Steuernummer", 13, 13, "2812034567890", false, false, "", ""},
        CheckCase{"TaxNumberTwelveDigits", "Steuernummer", 13, 13, "281203456789", false, false,
                  "ungueltigeSteuernummer", UNGUELTIGE_STEUERNUMMER},
        CheckCase{"TaxNumberCheckDigit", "Steuernummer", 13, 13, "2812034567891", true, false, "ungueltigeSteuernummer",
                  UNGUELTIGE_STEUERNUMMER},
        CheckCase{"TaxNumberDisplayedUnconverted", "Steuernummer", 13, 13, "12/345/67890@28", true, false,
                  "ungueltigeSteuernummer", UNGUELTIGE_STEUERNUMMER},
        CheckCase{"TaxNumberDisplayedConverted", "Steuernummer", 13, 13, "12/345/67890@28", true, true, "", ""},
        CheckCase{"TaxNumberConversionFails", "Steuernummer", 13, 13, "12-345-67890@28", true, true,
                  "ungueltigeSteuernummer", UNGUELTIGE_STEUERNUMMER},
        CheckCase{"BusinessIdValid", "WirtschaftsIdentifikationsnummer", 11, 11, "DE123456788", false, false, "", ""},
        CheckCase{"BusinessIdForm", "WirtschaftsIdentifikationsnummer", 11, 11, "DE12345678", false, false,
                  "ungueltigeWirtschaftsIdentifikationsnummer",
                  "Feld '$Kz83$': Ungültige Wirtschafts-Identifikationsnummer: Der formale Aufbau der angegebenen "
                  "Wirtschafts-Identifikationsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss nach "
                  "dem Präfix DE genau 9 Ziffern enthalten."},
        CheckCase{"BusinessIdCheckDigit", "WirtschaftsIdentifikationsnummer", 11, 11, "DE123456789", false, false,
                  "ungueltigeWirtschaftsIdentifikationsnummer",
                  "Feld '$Kz83$': Ungültige Wirtschafts-Identifikationsnummer: Die angegebene "
                  "Wirtschafts-Identifikationsnummer ist ungültig."},
        CheckCase{"IdNumberValid", "IDNr", -1, -1, "86539271051", false, false, "", ""},
        CheckCase{"IdNumberLength", "IDNr", -1, -1, "1234567891", false, false, "ungueltigeIDNummer",
                  "Feld '$Kz83$': Ungültige Identifikationsnummer."},
        CheckCase{"IdNumberForTests", "IDNr", -1, -1, "01234567804", false, false, "testIDNummer",
                  "Feld '$Kz83$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
        CheckCase{"IbanCheckDigits", "IBAN", -1, -1, "DE86123456781234567890", false, false, "ungueltigeIBAN",
                  "Feld '$Kz83$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
                  "abweichenden Prüfziffer."},
        CheckCase{"BicForm", "BIC", -1, -1, "ABCD", false, false, "ungueltigeBIC",
                  "Feld '$Kz83$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
        CheckCase{"EmailAtMaximum", "EMail", 9, 10, "abcd@ef.de", false, false, "", ""},
        CheckCase{"EmailTooLong", "EMail", 9, 10, "abcde@ef.de", false, false, "stringZuLang",
                  "Das Feld '$Kz83$' darf maximal 10 Zeichen enthalten."},
        CheckCase{"EmailTooShort", "EMail", 9, 10, "a@bc.de", false, false, "stringZuKurz",
                  "Das Feld '$Kz83$' muss mindestens 9 Zeichen enthalten."},
        CheckCase{"EmailVerifierFirst", "EMail", 9, 10, "abcdefgh@example", false, false, "ungueltigeEmail",
                  "Feld '$Kz83$': ungültige E-Mail-Adresse."},
        CheckCase{"EmailWithoutLimits", "EMail", 0, -1, "abcdefghijklmnop@ef.de", false, false, "", ""},
        // Only e-mail addresses have their length tested.
        CheckCase{"OtherTypeNoLengthTest", "Laenderkuerzel", 9, 10, "abcde@ef.de", false, false, "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// Even without a finding the two outcomes stay distinct: a test number has its own result code,
// while an address of 11 characters against a maximum of 10 is an ordinary formal error.
TEST(VordefiniertCheckTest, SuppressedFindingsAreAnsweredOnly) {
  CheckBench bench;
  FormatCheckContext testNummer = bench.context("01234567804", true);
  EXPECT_EQ(FormatDefinitionVordefiniert(-1, -1, "IDNr").check(testNummer, bench.view),
            formatCheckResult::TEST_ID_NUMBER);
  FormatCheckContext zuLang = bench.context("abcde@ef.de", true);
  EXPECT_EQ(FormatDefinitionVordefiniert(1, 10, "EMail").check(zuLang, bench.view), formatCheckResult::FORMAL_ERROR);
  // Both checks used the same bench, so this one look at the end covers them both.
  EXPECT_TRUE(bench.ergebnis.findings.empty());
}

// The constructor takes any name and getWert hands it back unchanged. Only check and isUngueltig
// throw, so a mistyped definition stays unnoticed until a value is tested.
TEST(VordefiniertCheckTest, ANameOfNoTypeThrowsOnUse) {
  const FormatDefinitionVordefiniert format(-1, -1, "Kontonummer");
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "Kontonummer");
  CheckBench bench;
  FormatCheckContext context = bench.context("123");
  EXPECT_THROW(format.check(context, bench.view), std::runtime_error);
  EXPECT_THROW(format.isUngueltig("123", nullptr), std::runtime_error);
}

TEST(VordefiniertIsUngueltigTest, TellsRejectionWithoutReporting) {
  const FormatDefinitionVordefiniert idNr(-1, -1, "IDNr");
  EXPECT_EQ(idNr.isUngueltig("86539271051", nullptr), 0);
  EXPECT_EQ(idNr.isUngueltig("1234567891", nullptr), 1);
  // A test number counts as rejected here, just like a malformed one; only check tells the two
  // apart.
  EXPECT_EQ(idNr.isUngueltig("01234567804", nullptr), 1);
  // No conversion: the displayed form of a tax number is rejected.
  const FormatDefinitionVordefiniert steuernummer(-1, -1, "Steuernummer");
  // The data is supplied, so the rejection is due to the form alone; the next line passes the same
  // number in its stored form.
  EXPECT_EQ(steuernummer.isUngueltig("12/345/67890@28", &defdaten()), 1);
  EXPECT_EQ(steuernummer.isUngueltig("2812034567890", &defdaten()), 0);
}

// any_cast needs the exact type held and throws bad_any_cast otherwise, so these lines also fix
// the types: the name is a std::string, not a character pointer, and the lengths are int.
TEST(VordefiniertPropertiesTest, AnswersTheRecordsLengthsAndTheTypeName) {
  const FormatDefinitionVordefiniert format(FormatDefinitionDatenVordefiniert{13, 13, "Steuernummer"});
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "Steuernummer");
  EXPECT_EQ(boost::any_cast<int>(format.getWert("MinLaenge")), 13);
  EXPECT_EQ(boost::any_cast<int>(format.getWert("MaxLaenge")), 13);
  // A property this format does not have gives an empty any and no exception, so callers must test
  // for empty before casting.
  EXPECT_TRUE(format.getWert("Nachkommastellen").empty());
  EXPECT_EQ(format.getTypName(), "Steuernummer");
  EXPECT_EQ(format.getFormatTyp(), formatTyp::VORDEFINIERT);
  EXPECT_EQ(format.getLeerwertText(testing::SeparatorView(), nullptr), "");
}

// The third argument gives the direction: false turns the displayed form into the stored one, true
// goes back. In 12/345/67890@28 the 28 after the @ moves to the front, then come 12, an inserted
// 0, 345 and 67890, which makes the 13 digits 2812034567890.
TEST(VordefiniertConvertTest, ConvertsTaxNumbersOnlyWithASettingAndAConverter) {
  const FormatDefinitionVordefiniert format(-1, -1, "Steuernummer");
  DarstellungsInformation settings;
  settings.setWert("KonvertiereSteuernummer", "j");
  const CheckBench mit(settings);
  EXPECT_EQ(format.convert("12/345/67890@28", &mit.konverter, false, &defdaten()), "2812034567890");
  EXPECT_EQ(format.convert("2812034567890", &mit.konverter, true, &defdaten()), "12/345/67890@28");
  // A failed conversion keeps the value; its message is dropped.
  EXPECT_EQ(format.convert("12-345-67890@28", &mit.konverter, false, &defdaten()), "12-345-67890@28");
  EXPECT_EQ(format.convert("", &mit.konverter, false, &defdaten()), "");
  // This converter exists but lacks the setting, so the value comes back as it was.
  const CheckBench ohne;
  EXPECT_EQ(format.convert("12/345/67890@28", &ohne.konverter, false, &defdaten()), "12/345/67890@28");
  // Without presentation settings there is no converter, and nothing to do.
  EXPECT_EQ(format.convert("12/345/67890@28", nullptr, false, &defdaten()), "12/345/67890@28");
}

// The result is exactly -1, 0 or 1, not just a sign. "a" against "B" shows the folding: by plain
// byte values "a" (97) would come after "B" (66). When one text is the beginning of the other, the
// shorter sorts first.
TEST(VordefiniertCompareTest, IgnoresCase) {
  const FormatDefinitionVordefiniert format(-1, -1, "BIC");
  EXPECT_EQ(format.compare("abcdDEFF", "ABCDdeff"), 0);
  EXPECT_EQ(format.compare("a", "B"), -1);
  EXPECT_EQ(format.compare("b", "A"), 1);
  EXPECT_EQ(format.compare("ab", "ABC"), -1);
  EXPECT_EQ(format.compare("ABC", "ab"), 1);
  // Bytes beyond ASCII sort after it.
  EXPECT_EQ(format.compare("\xC3\xA4", "z"), 1);
}

}  // namespace
}  // namespace kelbonrules_54_0
