/*
 * Checks the lookup of error texts, once by a runtime id alone and once by a key together with an
 * id. The tables compare whole texts with their placeholders still in place, since the lookup
 * returns templates. Two further tests pin the exceptions for an id or a pair the lookup does not
 * know. UtilFehlerLookup builds on the same lookup and shortens key texts that open with a
 * reference to the field, while texts found by id alone stay whole.
 */
#include "rules-runtime/values/DefaultFehlerLookup.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/values/DatumFehlerIds.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"
#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/UtilFehlerLookup.hpp"
#include "rules-runtime/values/ZahlFehlerIds.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

struct RuntimeTextCase {
  int id;
  const char* text;
};

class RuntimeTextTest : public ::testing::TestWithParam<RuntimeTextCase> {};

TEST_P(RuntimeTextTest, GivesTheTranslatedText) {
  // The comparison goes byte by byte, so the umlauts in the expected texts have to be in the same
  // encoding as those the lookup returns.
  EXPECT_EQ(defaultFehlerLookup.getText(GetParam().id), GetParam().text);
}

// Id 0 gives an empty text instead of an exception. Placeholders in <> and between $ signs come
// back unreplaced, so a renamed placeholder shows up here as a difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeTextTest,
    ::testing::Values(RuntimeTextCase{0, ""},
                      RuntimeTextCase{zahlFehler::NUR_GANZZAHL,
                                      "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
                      RuntimeTextCase{zahlFehler::FESTE_NACHKOMMASTELLEN,
                                      "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit "
                                      "genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder "
                                      "<decimalSeparatorInvalid> sind nicht zulässig."},
                      RuntimeTextCase{zahlFehler::NACHKOMMASTELLEN_VON_BIS,
                                      "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis "
                                      "<maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder "
                                      "<decimalSeparatorInvalid> sind nicht zulässig."},
                      RuntimeTextCase{zahlFehler::PLUS_UNZULAESSIG,
                                      "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive "
                                      "Werte müssen ohne Vorzeichen eingetragen werden."},
                      RuntimeTextCase{zahlFehler::ZUVIELE_STELLEN_MIT_MINUS,
                                      "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> "
                                      "Stellen und ein negatives Vorzeichen enthalten."},
                      RuntimeTextCase{zahlFehler::ZU_GROSS,
                                      "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich "
                                      "<maxValue> sein."},
                      RuntimeTextCase{zahlFehler::MIT_CENT_NULL_MIT_VORZEICHEN,
                                      "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag "
                                      "0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen "
                                      "eingegeben werden."},
                      RuntimeTextCase{feldFehler::JA_NEIN_FALSCH,
                                      "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) "
                                      "oder '<falseValue>' (für Nein) eingetragen werden."},
                      RuntimeTextCase{datumFehler::TAG_FALSCH,
                                      "'$<fieldName>$': Bitte geben Sie ein gültiges Datum <dateFormat> ein. "
                                      "'<dateString>' ist kein gültiges Datum, weil es den Tag "
                                      "'<dateStringDay>' im gewählten Monat nicht gibt."},
                      RuntimeTextCase{datumFehler::ENDE_KEIN_SCHALTJAHR,
                                      "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich "
                                      "<timeIntervalFormat> ein. Enddatum: '<dateString>' ist keine gültige "
                                      "Tagesangabe, weil <dateStringYear> kein Schaltjahr ist."},
                      RuntimeTextCase{77,
                                      "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger "
                                      "Nummer."},
                      RuntimeTextCase{91,
                                      "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices "
                                      "spezifiziert, aber <numberOfIndicesExpected> Indices erwartet."},
                      RuntimeTextCase{93,
                                      "Die Instanznummer für Kontext '<groupName>' wurde mit "
                                      "<groupIndexSpecified> spezifiziert, es sind aber maximal "
                                      "<maxGroupIndex> erlaubt."},
                      RuntimeTextCase{feldFehler::PFLICHTFELD, "'$<fieldName>$': Das Feld muss angegeben werden."},
                      RuntimeTextCase{96,
                                      "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen "
                                      "möchten, haben aber außer der Angabe im Feld '$<fieldName>$' keine "
                                      "weiteren Angaben getätigt."},
                      RuntimeTextCase{feldFehler::UNGUELTIGER_WERT,
                                      "Das Feld '$Feld$' enthält einen ungültigen Wert."}));

TEST(DefaultFehlerLookupTest, UnknownRuntimeIdsThrow) {
  for (const int id : {98, -1}) {
    // The message is part of the check, its closing line break included, hence try and catch:
    // EXPECT_THROW would test the type alone. FAIL() ends the test if nothing is thrown.
    try {
      defaultFehlerLookup.getText(id);
      FAIL() << "expected std::runtime_error for " << id;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Unbekannte fehlerId '" + std::to_string(id) + "'\n");
    }
  }
}

// Serves two tables: in KeyTextTest text is the returned template, in UnknownKeyTextTest it is the
// message of the exception.
struct KeyTextCase {
  const char* key;
  int id;
  const char* text;
};

class KeyTextTest : public ::testing::TestWithParam<KeyTextCase> {};

TEST_P(KeyTextTest, GivesTheTranslatedText) {
  EXPECT_EQ(defaultFehlerLookup.getText(GetParam().key, GetParam().id), GetParam().text);
}

// For ungueltigeEmail the id makes no difference: 1, 705 and -7 give one text. For ungueltigeIBAN
// it does, as 605 throws in the table further down. The last row pairs a key without texts with id
// 0, which still gives an empty text rather than an exception.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTextTest,
    ::testing::Values(KeyTextCase{"ungueltigeEmail", 1, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
                      KeyTextCase{"ungueltigeEmail", 705, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
                      KeyTextCase{"ungueltigeEmail", -7, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
                      KeyTextCase{"ungueltigeIBAN", IBAN_LAENDERCODE,
                                  "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig "
                                  "oder wird aktuell im KELBON-Verfahren nicht unterstützt."},
                      KeyTextCase{"testIDNummer", IDNR_TESTNUMMER,
                                  "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den "
                                  "Testbetrieb zugelassen."},
                      KeyTextCase{"ungueltigeDeutscheUStIDNr", DEUTSCHE_USTIDNR_LAENGE,
                                  "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen "
                                  "UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern "
                                  "enthalten."},
                      KeyTextCase{"ungueltigesDatumMMJJ", 3,
                                  "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: "
                                  "MM.JJ)."},
                      KeyTextCase{"ungueltigesStrafAktenzeichen", STRAFAZ_FINANZAMT,
                                  "Feld '$<fieldName>$': Ungültiges Straf-Aktenzeichen."},
                      KeyTextCase{"ungueltigeIBANinternational", IBANINT_PRUEFZIFFER,
                                  "Feld '$<fieldName>$': Ungültige IBAN (International): Die "
                                  "Prüfziffernberechnung zur angegebenen IBAN (International) führt zu einer "
                                  "abweichenden Prüfziffer."},
                      KeyTextCase{"keinSolcherKey", 0, ""}));

// A separate class with the same parameter type, so that the rows that throw do not run through
// KeyTextTest, which expects a text.
class UnknownKeyTextTest : public ::testing::TestWithParam<KeyTextCase> {};

TEST_P(UnknownKeyTextTest, Throws) {
  try {
    defaultFehlerLookup.getText(GetParam().key, GetParam().id);
    FAIL() << "expected std::runtime_error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), GetParam().text);
  }
}

// It is the pair that has to be known: testIDNummer has a text for IDNR_TESTNUMMER but throws for
// 1. Key and id both appear in the message, so a wrong pair can be recognised from it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownKeyTextTest,
    ::testing::Values(
        KeyTextCase{"ungueltigeIBAN", 605, "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n"},
        KeyTextCase{"feldLeer", 85, "Unbekannte Kombination aus errorKey 'feldLeer' und fehlerId '85'\n"},
        KeyTextCase{"testIDNummer", 1, "Unbekannte Kombination aus errorKey 'testIDNummer' und fehlerId '1'\n"},
        KeyTextCase{"", -1, "Unbekannte Kombination aus errorKey '' und fehlerId '-1'\n"}));

TEST(UtilFehlerLookupTest, DropsALeadingFieldReference) {
  // A text that begins with "Feld" and holds a ':' loses everything up to the first ':' and the
  // blank after it; a text that fails one of the two conditions comes back as it was.
  const UtilFehlerLookup lookup;
  EXPECT_EQ(lookup.getText("ungueltigesEinheitswertAktenzeichen", 5),
            "Sie haben ein ungültiges Aktenzeichen angegeben.");
  // Only the first ':' counts, so the one after "Ungültige IBAN" survives the cut. rfind with
  // position 0 gives 0 exactly when the text starts with the words searched for.
  EXPECT_EQ(lookup.getText("ungueltigeIBAN", IBAN_FORMAT).rfind("Ungültige IBAN: IBAN muss", 0), 0u);
  // Begins with "Feld" but holds no ':'.
  EXPECT_EQ(lookup.getText("testIDNummer", IDNR_TESTNUMMER),
            defaultFehlerLookup.getText("testIDNummer", IDNR_TESTNUMMER));
  // Holds a ':' but does not begin with "Feld".
  EXPECT_EQ(lookup.getText("ungueltigesDatumMMJJ", 1), defaultFehlerLookup.getText("ungueltigesDatumMMJJ", 1));
  // An empty text passes through without a cut, and the exception for an unknown pair still
  // reaches the caller.
  EXPECT_EQ(lookup.getText("ungueltigesEinheitswertAktenzeichen", 0), "");
  EXPECT_THROW(lookup.getText("ungueltigeIBAN", 605), std::runtime_error);
}

TEST(UtilFehlerLookupTest, OverridesOnlyTheKeyLookup) {
  const UtilFehlerLookup util;
  // The key lookup has to stay virtual: the call goes through the base type and must still give
  // the shortened text.
  const DefaultFehlerLookup& asBase = util;
  EXPECT_EQ(asBase.getText("ungueltigesEinheitswertAktenzeichen", 5),
            "Sie haben ein ungültiges Aktenzeichen angegeben.");
  // Runtime texts stay whole, field reference included.
  EXPECT_EQ(asBase.getText(zahlFehler::VORZEICHEN_UNZULAESSIG),
            defaultFehlerLookup.getText(zahlFehler::VORZEICHEN_UNZULAESSIG));
  // Called on the derived type itself. In C++ an override hides the other overloads of its name,
  // so this line compiles only while UtilFehlerLookup keeps the id lookup visible.
  EXPECT_EQ(util.getText(zahlFehler::VORZEICHEN_UNZULAESSIG).substr(0, 4), "Feld");
}

}  // namespace
}  // namespace kelbonrules_54_0
