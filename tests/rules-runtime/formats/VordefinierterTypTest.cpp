/*
 * Exercises VordefinierterTyp, which is built from a type name and uses that name to choose the
 * check, the error key and whether a value is converted. The parameterised test ties error codes
 * to keys and catalogue texts. The others run check(), checkValue() and convert() with a
 * CheckBench, which supplies the context and the converter and collects the findings. Tax numbers
 * are the special case: with the setting KonvertiereSteuernummer, check() converts the value first
 * and verifies the result.
 */
#include "rules-runtime/formats/VordefinierterTyp.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "tests/support/FakeDefdaten.hpp"
#include "tests/support/FormatCheckFakes.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::CheckBench;

// The type name doubles as the suffix of the generated test's name, so it must be unique in the
// suite and consist of letters, digits and underscores.
struct KeyCase {
  std::string typ;
  std::vector<std::int32_t> codes;  // every code its verifier answers
  std::string key;
};

class ErrorKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ErrorKeyTest, EveryVerifierCodeHasTheTypesKeyAndACatalogueText) {
  const KeyCase& c = GetParam();
  const VordefinierterTyp typ(c.typ);
  for (const std::int32_t code : c.codes) {
    EXPECT_EQ(typ.getErrorKey(code), c.key) << code;
    // The text is looked up by key and code together, since a code alone can be ambiguous: 401
    // belongs to DATUM_MMJJ and to DATUM_TTMMJJ, under different keys. A code added to a verifier
    // needs its text in the catalogue and its entry in the list below.
    EXPECT_NE(getFeldtypFormalErrorText(c.key, code), "") << code;
  }
  // The test number's key, whatever the type.
  EXPECT_EQ(typ.getErrorKey(705), "testIDNummer");
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, ErrorKeyTest,
    ::testing::Values(
        KeyCase{"BIC", {101, 102}, "ungueltigeBIC"},
        KeyCase{"Bundesfinanzamtsnummer", {201, 202}, "ungueltigeBundesfinanzamtsnummer"},
        KeyCase{"Bundessteuernummer", {301}, "ungueltigeBundessteuernummer"},
        KeyCase{"DATUM_MMJJ", {401}, "ungueltigesDatumMMJJ"}, KeyCase{"DATUM_TTMMJJ", {401}, "ungueltigesDatumTTMMJJ"},
        KeyCase{"deutscheUStIdNr", {1101, 1102, 1103}, "ungueltigeDeutscheUStIDNr"},
        KeyCase{"EMail", {501}, "ungueltigeEmail"},
        KeyCase{"EinheitswertAktenzeichen", {1601, 1602, 1603, 1606}, "ungueltigesEinheitswertAktenzeichen"},
        KeyCase{"IBAN", {601, 602, 603, 604}, "ungueltigeIBAN"},
        KeyCase{"IBANinternational", {2001, 2002, 2003}, "ungueltigeIBANinternational"},
        KeyCase{"IDNr", {701, 702, 703, 704}, "ungueltigeIDNummer"},
        KeyCase{"Laenderkuerzel", {801}, "ungueltigesLaenderkuerzel"},
        KeyCase{"Steuernummer", {1001, 1002, 1003, 1004, 1005}, "ungueltigeSteuernummer"},
        KeyCase{"StrafAktenzeichen", {1801, 1802, 1803}, "ungueltigesStrafAktenzeichen"},
        KeyCase{"UStIdNr", {901, 902, 903, 904, 905}, "ungueltigeUStIDNr"},
        KeyCase{"WirtschaftsIdentifikationsnummer", {1701, 1702}, "ungueltigeWirtschaftsIdentifikationsnummer"},
        KeyCase{"WirtschaftsIdentifikationsnummerU", {1901, 1902}, "ungueltigeWirtschaftsIdentifikationsnummerU"}),
    [](const auto& test) { return test.param.typ; });

// A bench built without these settings leaves tax numbers unconverted, which the tests use as the
// counterpart.
DarstellungsInformation konvertiereSteuernummer() {
  DarstellungsInformation settings;
  settings.setWert("KonvertiereSteuernummer", "j");
  return settings;
}

TEST(VordefinierterTypTest, ANameOfNoTypeFailsOnlyWhenUsed) {
  // Type names are case-sensitive: EMail is a type, email is not. The constructor accepts the name
  // all the same, so a misspelling shows only at the first check or key lookup.
  const VordefinierterTyp typ("email");
  CheckBench bench;
  try {
    typ.check(bench.context("max@example.de"));
    // Reached only if check() returns instead of throwing. The try block is there because the
    // message is compared too, which EXPECT_THROW cannot do.
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Ungueltiger Vordefinierter Typ");
  }
  EXPECT_THROW(typ.checkValue("max@example.de", nullptr), std::runtime_error);
  try {
    typ.getErrorKey(1);
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "FeldtypName nicht unterstuetzt!");
  }
  // 705 gets its key even under a name for which the code 1 throws, so this answer cannot depend
  // on the type being known.
  EXPECT_EQ(typ.getErrorKey(705), "testIDNummer");
  EXPECT_EQ(typ.getTypName(), "email");
}

TEST(VordefinierterTypTest, ChecksTheValueAsItStandsUnlessTaxNumbersAreConverted) {
  const testing::FakeDefdaten defdaten = testing::oneStateDefdaten();
  const VordefinierterTyp typ("Steuernummer");
  CheckBench ohne;
  const VerificationResult direkt = typ.check(ohne.context("12/345/67890@28", false, &defdaten));
  // verified() says that the verifier ran, not that the value is good: the verdict is errorId(),
  // here 1001, because the written form with slashes was checked as it stands. check() adds no
  // finding for it.
  EXPECT_TRUE(direkt.verified());
  EXPECT_EQ(direkt.errorId(), 1001);
  EXPECT_EQ(direkt.resultCode(), 1);
  EXPECT_TRUE(ohne.ergebnis.findings.empty());

  CheckBench mit(konvertiereSteuernummer());
  // The converter turns 12/345/67890@28 into 28 + 12 + 0 + 345 + 67890 = 2812034567890, and this
  // 13-digit form passes with error 0.
  const VerificationResult konvertiert = typ.check(mit.context("12/345/67890@28", false, &defdaten));
  EXPECT_TRUE(konvertiert.verified());
  EXPECT_EQ(konvertiert.errorId(), 0);
  // checkValue() gets no converter, so it accepts only the 13-digit form, whatever the settings of
  // a bench are.
  EXPECT_EQ(typ.checkValue("2812034567890", &defdaten).errorId(), 0);
  EXPECT_EQ(typ.checkValue("12/345/67890@28", &defdaten).errorId(), 1001);
}

TEST(VordefinierterTypTest, AFailedConversionIsReportedInsteadOfChecked) {
  const testing::FakeDefdaten defdaten = testing::oneStateDefdaten();
  CheckBench bench(konvertiereSteuernummer());
  // With hyphens in place of the slashes the text cannot be converted, so the verifier is not
  // reached.
  const VerificationResult result =
      VordefinierterTyp("Steuernummer").check(bench.context("12-345-67890@28", false, &defdaten));
  EXPECT_FALSE(result.verified());
  // Error 0 does not mean a valid value here. Callers have to look at verified() first and, if it
  // is false, at the result code.
  EXPECT_EQ(result.errorId(), 0);
  EXPECT_EQ(result.resultCode(), formatCheckResult::FORMAL_ERROR);
  ASSERT_EQ(bench.ergebnis.findings.size(), 1u);
  EXPECT_EQ(bench.ergebnis.findings[0].key, "ungueltigeSteuernummer");
  EXPECT_EQ(bench.ergebnis.findings[0].text, "Feld '$Kz83$': Sie haben eine ungültige Steuernummer angegeben.");

  // Suppressed, the report is only answered.
  CheckBench stumm(konvertiereSteuernummer());
  const VerificationResult leise =
      VordefinierterTyp("Steuernummer").check(stumm.context("12-345-67890@28", true, &defdaten));
  EXPECT_FALSE(leise.verified());
  EXPECT_EQ(leise.resultCode(), formatCheckResult::FORMAL_ERROR);
  EXPECT_TRUE(stumm.ergebnis.findings.empty());
}

TEST(VordefinierterTypTest, UnitValueFileNumbersNeedMasterData) {
  CheckBench bench;
  // No master data is passed to the context. That surfaces as an exception and not as an error
  // code, so it cannot be mistaken for a verdict on the value.
  EXPECT_THROW(VordefinierterTyp("EinheitswertAktenzeichen").check(bench.context("1234567890123")),
               std::invalid_argument);
}

TEST(VordefinierterTypTest, ConvertsOnlyTaxNumbersAndOnlyWhenAsked) {
  const testing::FakeDefdaten defdaten = testing::oneStateDefdaten();
  const CheckBench ohne;
  const CheckBench mit(konvertiereSteuernummer());
  const VordefinierterTyp steuernummer("Steuernummer");
  // The message for an empty value comes back with the setting on and off alike, so the length is
  // tested before the setting matters.
  const Konvertierung leer("", "Wert mit der Laenge 0 wird nicht konvertiert.");
  EXPECT_EQ(steuernummer.convert("", ohne.konverter, false, &defdaten), leer);
  EXPECT_EQ(steuernummer.convert("", mit.konverter, true, &defdaten), leer);
  EXPECT_EQ(steuernummer.convert("12/345/67890@28", ohne.konverter, false, &defdaten),
            Konvertierung("12/345/67890@28", ""));
  // The flag gives the direction: false turns the written form into 13 digits, true turns
  // 2812034567890 back into 12/345/67890@28.
  EXPECT_EQ(steuernummer.convert("12/345/67890@28", mit.konverter, false, &defdaten),
            Konvertierung("2812034567890", ""));
  EXPECT_EQ(steuernummer.convert("2812034567890", mit.konverter, true, &defdaten),
            Konvertierung("12/345/67890@28", ""));
  // Types other than the tax number return the value untouched, so the null master data does no
  // harm here even with the setting on.
  EXPECT_EQ(VordefinierterTyp("IBAN").convert("DE87123456781234567890", mit.konverter, true, nullptr),
            Konvertierung("DE87123456781234567890", ""));
  // A name of no type converts nothing and so does not fail here.
  EXPECT_EQ(VordefinierterTyp("email").convert("x", mit.konverter, true, nullptr), Konvertierung("x", ""));
}

}  // namespace
}  // namespace kelbonrules_54_0
