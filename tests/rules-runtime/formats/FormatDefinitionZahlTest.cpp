/*
 * Drives one number format through tables of inputs and then through its other services: meta
 * properties, the text for an empty value, separator exchange, comparison, construction and the
 * sign hint it gives to a number read from a field. A check case joins a constant record, an
 * input, a displayed separator and the expected key and finished message, and the parameterised
 * test builds a fresh format and bench from it. Many inputs break several rules at once, so the
 * expected key also fixes which step speaks first. Reordering steps or rewording a message
 * therefore fails cases here.
 */
#include "rules-runtime/formats/FormatDefinitionZahl.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/ZYMRationalNumber.hpp"
#include "rules-runtime/values/ZYMString.hpp"
#include "tests/support/FormatsTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::CheckBench;

// Records by their parameters: sign allowed, zero allowed, leading zeros
// allowed, digits before the separator, decimal places, maximum decimal
// places, minimum and maximum text length for the check, money, bounds.
constexpr FormatDefinitionDatenZahl record(bool vorzeichen, bool null, bool fuehrendeNullen, std::int32_t vorkomma,
                                           std::int32_t nachkomma, std::int32_t nachkommaBis, std::int32_t minLaenge,
                                           std::int32_t maxLaenge, bool geld, const char* minWert = "",
                                           const char* maxWert = "") {
  // The record is filled by position, so these arguments must keep the order of its fields. The
  // fixed 1 after minLaenge is the length that getWert("MinLaenge") answers: CENT_MIT_VORZEICHEN
  // passes -1, no lower limit for the check, and the property still gives 1. maxLaenge fills two
  // neighbouring fields, so these tests cannot tell the two maxima apart.
  return FormatDefinitionDatenZahl{vorzeichen, null, fuehrendeNullen, false,     vorkomma, nachkomma, nachkommaBis,
                                   minLaenge,  1,    maxLaenge,       maxLaenge, geld,     minWert,   maxWert};
}

// Money with two fixed decimal places, 13 digits before the separator, no
// sign, at most 14 characters; and the same with zero refused.
constexpr auto CENT_FEST = record(false, true, false, 13, 2, -1, -1, 14, true);
// With sign and zero both refused, "-0,00" breaks two rules at once; the zero rule wins and gives
// zahlIstNull. Because no sign is allowed, its text asks for a value greater than 0.
constexpr auto CENT_FEST_OHNE_NULL = record(false, false, false, 13, 2, -1, -1, 14, true);
// The form's amount records: cents with sign (Kz83), cents without sign
// (Kz37), whole euros with sign (Kz21), whole euros without sign (Kz38).
constexpr auto CENT_MIT_VORZEICHEN = record(true, true, false, 11, 2, 2, -1, 15, true);
// Negative values are fine here, so zahlIstNull comes with the text "ungleich 0" instead of
// "größer als 0". "-0,00" is reported as a refused zero, not as a zero that carries a sign.
constexpr auto CENT_MIT_VORZEICHEN_OHNE_NULL = record(true, false, false, 11, 2, 2, -1, 15, true);
// Eleven digits, the separator and two decimals make 14 characters, so the length limit matches
// the digit limits exactly. CENT_MIT_VORZEICHEN has 15, one more for the minus.
constexpr auto CENT_OHNE_VORZEICHEN = record(false, true, false, 11, 2, 2, -1, 14, true);
// Money with a decimal count of 0 refuses the separator itself, even in "5.00". Thirteen digits
// and a minus give the limit of 14 characters.
constexpr auto EURO_MIT_VORZEICHEN = record(true, true, false, 13, 0, 0, -1, 14, true);
// Thirteen digits use up all 13 characters. Fourteen digits break the digit limit and the length
// limit together, and zahlZuvieleVorkommastellen is expected, so the digits are counted before the
// text is measured.
constexpr auto EURO_OHNE_VORZEICHEN = record(false, true, false, 13, 0, 0, -1, 13, true);
// Narrow limits show the order of the last steps: "7" is too short before it is below 100, and
// "12345" is too long before it is above 5000. "99" and "5001" have a permitted length and so
// reach the range check.
constexpr auto EURO_KURZ = record(false, true, false, 13, 0, 0, 2, 4, true, "100", "5000");
// Plain numbers.
constexpr auto GANZ = record(true, true, false, -1, 0, -1, -1, -1, false);
// A decimal count of 2 with -1 as its maximum means exactly two places, so "12,5" is refused. The
// -1 for the digits before the separator sets no limit of its own; the total of 15 digits still
// holds.
constexpr auto ZWEI_FEST = record(true, true, false, -1, 2, -1, -1, -1, false);
// Without a sign, the message about the form shows '0.00' alone and leaves out the negative
// pattern that ZWEI_FEST gets.
constexpr auto ZWEI_FEST_OHNE_VORZEICHEN = record(false, true, false, -1, 2, -1, -1, -1, false);
// A count of 1 with a maximum of 3 is a range: "1,23" passes, "1,2345" has four places and fails
// with a text that names both ends.
constexpr auto EINS_BIS_DREI = record(false, true, false, 3, 1, 3, -1, -1, false);
// A count of -1 under a maximum of 2 reads as 0 to 2 places, so "12" passes without a separator.
// The minus is not counted among the digits: "-123" fails for its three digits against a limit of
// two.
constexpr auto BIS_ZWEI = record(true, true, false, 2, -1, 2, -1, -1, false);
// Bounds are written with a point whatever separator is displayed; the message turns -10.5 into
// "-10,5" when the comma is set. They are inclusive, so "-10,5" passes and "-11" does not. Both
// decimal counts are -1, which leaves the number of places free. The length limits of 2 to 6
// characters come first: "1000,25" has seven and is too long rather than too large.
constexpr auto GRENZEN = record(true, false, false, -1, -1, -1, 2, 6, false, "-10.5", "100");
// Zero is a real limit for the digits before the separator, unlike -1: "5" has one digit and fails
// against a maximum of 0.
constexpr auto OHNE_VORKOMMA = record(false, true, false, 0, 0, -1, -1, -1, false);
// The flag lets "007" through, which EURO_MIT_VORZEICHEN refuses with zahlHatFuehrendeNullen.
constexpr auto FUEHRENDE_NULLEN = record(false, true, true, -1, 0, -1, -1, -1, false);

struct CheckCase {
  // Becomes part of the GoogleTest name, so it may hold only letters, digits and underscores and
  // must be unique within its suite. Another suite may use it again, as "Valid" and "TooLong"
  // show.
  const char* name;
  FormatDefinitionDatenZahl daten;
  const char* trenner;  // displayed decimal separator; "" for none set
  // An owning string, because the over-long cases build values of 99,999 characters at run time.
  std::string wert;
  std::string key;   // "" for a valid value
  // Has to be written for the same separator as trenner: with the comma the text shows '0,00' and
  // forbids points, with the point it shows '0.00' and forbids commas. Empty when key is empty.
  std::string text;  // the finished message
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Cutting
// the value at 40 bytes keeps a failed over-long case from flooding the log.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name << " '" << c.wert.substr(0, 40) << "'"; }

// The leading :: is needed: inside kelbonrules_54_0 a plain testing names the helpers' own
// namespace, which hides GoogleTest's.
class ZahlCheckTest : public ::testing::TestWithParam<CheckCase> {};

// A plus and a letter are each reported ahead of the limit of 15 digits, which leaves out sign and
// separator: "-123456789012345" passes. The zero rule precedes the sign and leading-zero rules, so
// "-0,00" and "00" give zahlIstNull where zero is refused. Digits before the separator are counted
// before the text length is judged, and leading zeros are settled before the range: "09" fails for
// its zero, not for being below 100.
TEST_P(ZahlCheckTest, ReportsTheFirstFailingStep) {
  const CheckCase& c = GetParam();
  // The constructor throws for counts that make no valid pattern, so such a record would fail the
  // case here, before the check runs.
  const FormatDefinitionZahl format(c.daten);
  // An empty trenner leaves the settings at their default, where the point counts as separator.
  // "1,5" then fails for an invalid character, while a set comma makes "12,5" fail for having a
  // separator at all.
  CheckBench bench(*c.trenner ? CheckBench::withSeparator(c.trenner) : DarstellungsInformation());
  FormatCheckContext context = bench.context(c.wert);

  // Valid cases pass an empty key and text, so this one call covers both outcomes, the returned
  // result as well as what was collected in the bench.
  testing::expectOutcome(format.check(context, bench.view), bench.ergebnis, c.key, c.text);
}

// Finished texts of field Kz83; the first two are those of
// zahlFehler::MIT_CENT_FORMAT (separator ',') and
// MIT_CENT_VORZEICHEN_UNZULAESSIG.
const std::string MIT_CENT_FORMAT_TEXT =
    "Feld '$Kz83$': Geldbeträge müssen vom Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte "
    "sind nicht zulässig.";
// Shared by two keys, zahlMitPlus for "+5,00" and zahlMitVorzeichen for "-5,00", and also by whole
// euros without sign. Records that allow a sign get another text for the plus.
const std::string MIT_CENT_VORZEICHEN_TEXT =
    "Feld '$Kz83$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.";
// Ends in a blank because a second sentence is appended: how to enter negative amounts if a sign
// is allowed, or that they are not permitted if it is not.
const std::string VOLLE_BETRAEGE =
    "Feld '$Kz83$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen "
    "oder Komma eingetragen werden. ";
// Answers both a separator ("12,5") and an invalid character ("1 000") in an integer field; the
// key alone tells the two apart.
const std::string GANZZAHLIG = "Das Feld '$Kz83$' darf nur einen ganzzahligen Wert enthalten.";
// The same for money with cents, money without cents and plain numbers.
const std::string FUEHRENDE = "Im Feld '$Kz83$' sind führende Nullen nicht zulässig.";
// Plain numbers use this one text for "+3" and for "-0". The money texts differ between those two
// cases in their verb, "eingetragen" for the plus and "eingegeben" for the signed zero, so they
// are spelled out in their cases.
const std::string WERT_NULL_OHNE_VORZEICHEN =
    "Feld '$Kz83$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen "
    "werden.";

// Money with cents (text kind M): the steps in their order.
INSTANTIATE_TEST_SUITE_P(
    GeldBetragMitCent, ZahlCheckTest,
    ::testing::Values(
        CheckCase{"Valid", CENT_FEST, ",", "1234,56", "", ""}, CheckCase{"Zero", CENT_FEST, ",", "0,00", "", ""},
        CheckCase{"ZeroBeforeSeparator", CENT_FEST, ",", "0,50", "", ""},
        CheckCase{"Plus", CENT_FEST, ",", "+5,00", "zahlMitPlus", MIT_CENT_VORZEICHEN_TEXT},
        CheckCase{"OtherSeparator", CENT_FEST, ",", "1234.56", "zahlHatUngueltigeZeichen", MIT_CENT_FORMAT_TEXT},
        CheckCase{"Blank", CENT_FEST, ",", "1 234,56", "zahlHatUngueltigeZeichen", MIT_CENT_FORMAT_TEXT},
        CheckCase{"Empty", CENT_FEST, ",", "", "zahlHatUngueltigeZeichen", MIT_CENT_FORMAT_TEXT},
        CheckCase{"SixteenDigits", CENT_FEST, ",", "12345678901234,56", "stelligkeitZuLang",
                  "Das Feld '$Kz83$' darf nur maximal 15 Stellen umfassen."},
        CheckCase{"MinusWithoutSign", CENT_FEST, ",", "-5,00", "zahlMitVorzeichen", MIT_CENT_VORZEICHEN_TEXT},
        CheckCase{"NoSeparator", CENT_FEST, ",", "1234", "zahlOhneDezimalTrenner", MIT_CENT_FORMAT_TEXT},
        CheckCase{"OneDecimal", CENT_FEST, ",", "1234,5", "zahlFalscheAnzahlNachkommastellen", MIT_CENT_FORMAT_TEXT},
        CheckCase{"LeadingZeros", CENT_FEST, ",", "00,50", "zahlHatFuehrendeNullen", FUEHRENDE},
        CheckCase{"TooLong", CENT_FEST, ",", "1234567890123,45", "zahlZuLang",
                  "Das Feld '$Kz83$' darf maximal 14 Zeichen enthalten."},
        CheckCase{"MinusZeroWhereNeitherAllowed", CENT_FEST_OHNE_NULL, ",", "-0,00", "zahlIstNull",
                  "Der im Feld '$Kz83$' eingegebene Wert muss größer als 0 sein."},
        CheckCase{"ZeroNotAllowed", CENT_FEST_OHNE_NULL, ",", "0,00", "zahlIstNull",
                  "Der im Feld '$Kz83$' eingegebene Wert muss größer als 0 sein."},
        CheckCase{"SignedValid", CENT_MIT_VORZEICHEN, ".", "-1.25", "", ""},
        CheckCase{"SignedPlus", CENT_MIT_VORZEICHEN, ",", "+5,00", "zahlMitPlus",
                  "Feld '$Kz83$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen ohne "
                  "Vorzeichen eingetragen werden."},
        CheckCase{"SignedMinusZero", CENT_MIT_VORZEICHEN, ",", "-0,00", "zahlNullEnthaeltVorzeichen",
                  "Feld '$Kz83$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen ohne "
                  "Vorzeichen eingegeben werden."},
        CheckCase{"SignedMinusZeroWhereZeroNotAllowed", CENT_MIT_VORZEICHEN_OHNE_NULL, ",", "-0,00", "zahlIstNull",
                  "Der im Feld '$Kz83$' eingegebene Wert muss ungleich 0 sein."},
        CheckCase{"SignedOneDecimalWithPoint", CENT_MIT_VORZEICHEN, ".", "-1.2", "zahlFalscheAnzahlNachkommastellen",
                  "Feld '$Kz83$': Geldbeträge müssen vom Format '0.00' oder '-0.00' mit genau 2 Nachkommastellen "
                  "sein. Leerzeichen oder Kommata sind nicht zulässig."},
        CheckCase{"SignedThreeDecimals", CENT_MIT_VORZEICHEN, ",", "1,234", "zahlFalscheAnzahlNachkommastellen",
                  "Feld '$Kz83$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen "
                  "sein. Leerzeichen oder Punkte sind nicht zulässig."},
        CheckCase{"TwelveDigitsBeforeSeparator", CENT_MIT_VORZEICHEN, ",", "123456789012,34",
                  "zahlZuvieleVorkommastellen",
                  "Das Feld '$Kz83$' darf maximal 11 Vorkommastellen und ein negatives Vorzeichen enthalten."},
        CheckCase{"UnsignedTwelveDigitsBeforeSeparator", CENT_OHNE_VORZEICHEN, ",", "123456789012,34",
                  "zahlZuvieleVorkommastellen", "Das Feld '$Kz83$' darf maximal 11 Vorkommastellen enthalten."},
        CheckCase{"UnsignedMinusWithPoint", CENT_OHNE_VORZEICHEN, ".", "-1.25", "zahlMitVorzeichen",
                  MIT_CENT_VORZEICHEN_TEXT}),
    [](const auto& test) { return std::string(test.param.name); });

// Money without cents (text kind O).
INSTANTIATE_TEST_SUITE_P(
    GeldBetragOhneCent, ZahlCheckTest,
    ::testing::Values(
        CheckCase{"Valid", EURO_MIT_VORZEICHEN, ".", "-5", "", ""},
        CheckCase{"Zero", EURO_MIT_VORZEICHEN, ".", "0", "", ""},
        CheckCase{"Plus", EURO_MIT_VORZEICHEN, ".", "+5", "zahlMitPlus",
                  "Feld '$Kz83$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne "
                  "Vorzeichen eingetragen werden."},
        CheckCase{"Letter", EURO_MIT_VORZEICHEN, ".", "1a", "zahlHatUngueltigeZeichen",
                  VOLLE_BETRAEGE + "Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
        CheckCase{"MinusZero", EURO_MIT_VORZEICHEN, ".", "-0", "zahlNullEnthaeltVorzeichen",
                  "Feld '$Kz83$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne "
                  "Vorzeichen eingegeben werden."},
        CheckCase{"Decimals", EURO_MIT_VORZEICHEN, ".", "5.00", "zahlHatDezimalTrenner",
                  VOLLE_BETRAEGE + "Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
        CheckCase{"FourteenDigits", EURO_MIT_VORZEICHEN, ".", "12345678901234", "zahlZuvieleVorkommastellen",
                  "Das Feld '$Kz83$' darf maximal 13 Stellen und ein negatives Vorzeichen enthalten."},
        CheckCase{"LeadingZeros", EURO_MIT_VORZEICHEN, ".", "007", "zahlHatFuehrendeNullen", FUEHRENDE},
        CheckCase{"UnsignedMinus", EURO_OHNE_VORZEICHEN, ".", "-5", "zahlMitVorzeichen", MIT_CENT_VORZEICHEN_TEXT},
        CheckCase{"UnsignedDecimals", EURO_OHNE_VORZEICHEN, ",", "5,5", "zahlHatDezimalTrenner",
                  VOLLE_BETRAEGE + "Negative Geldbeträge sind nicht zulässig."},
        CheckCase{"UnsignedFourteenDigits", EURO_OHNE_VORZEICHEN, ".", "12345678901234", "zahlZuvieleVorkommastellen",
                  "Das Feld '$Kz83$' darf maximal 13 Stellen enthalten."},
        CheckCase{"TooShort", EURO_KURZ, ".", "7", "zahlZuKurz",
                  "Das Feld '$Kz83$' muss mindestens 2 Zeichen enthalten."},
        CheckCase{"TooLong", EURO_KURZ, ".", "12345", "zahlZuLang",
                  "Das Feld '$Kz83$' darf maximal 4 Zeichen enthalten."},
        CheckCase{"LeadingZerosBeforeTheRange", EURO_KURZ, ".", "09", "zahlHatFuehrendeNullen", FUEHRENDE},
        CheckCase{"BelowMinimum", EURO_KURZ, ".", "99", "zahlZuKlein",
                  "Der im Feld '$Kz83$' eingegebene Wert muss größer oder gleich 100 sein."},
        CheckCase{"AboveMaximum", EURO_KURZ, ".", "5001", "zahlZuGross",
                  "Der im Feld '$Kz83$' eingegebene Wert muss kleiner oder gleich 5000 sein."}),
    [](const auto& test) { return std::string(test.param.name); });

// Plain numbers (text kind Z), with their own choice of texts for the form of
// the number and for the digits before the separator.
INSTANTIATE_TEST_SUITE_P(
    Zahl, ZahlCheckTest,
    ::testing::Values(
        CheckCase{"IntegerWithSeparator", GANZ, ",", "12,5", "zahlHatDezimalTrenner", GANZZAHLIG},
        CheckCase{"IntegerWithBlank", GANZ, ",", "1 000", "zahlHatUngueltigeZeichen", GANZZAHLIG},
        CheckCase{"IntegerPlus", GANZ, ",", "+3", "zahlMitPlus", WERT_NULL_OHNE_VORZEICHEN},
        CheckCase{"IntegerMinusZero", GANZ, ",", "-0", "zahlNullEnthaeltVorzeichen", WERT_NULL_OHNE_VORZEICHEN},
        CheckCase{"FifteenDigits", GANZ, ",", "-123456789012345", "", ""},
        CheckCase{"SixteenDigits", GANZ, ",", "1234567890123456", "stelligkeitZuLang",
                  "Das Feld '$Kz83$' darf nur maximal 15 Stellen umfassen."},
        CheckCase{"NoSettingMeansThePoint", GANZ, "", "1,5", "zahlHatUngueltigeZeichen", GANZZAHLIG},
        CheckCase{"TwoFixedOneGiven", ZWEI_FEST, ",", "12,5", "zahlFalscheAnzahlNachkommastellen",
                  "Das Feld '$Kz83$' muss vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. "
                  "Leerzeichen oder Punkte sind nicht zulässig."},
        CheckCase{"TwoFixedUnsignedNoSeparator", ZWEI_FEST_OHNE_VORZEICHEN, ".", "12", "zahlOhneDezimalTrenner",
                  "Das Feld '$Kz83$' muss vom Format '0.00' mit genau 2 Nachkommastellen sein. Leerzeichen oder "
                  "Kommata sind nicht zulässig."},
        CheckCase{"RangeValid", EINS_BIS_DREI, ",", "1,23", "", ""},
        CheckCase{"RangeTooMany", EINS_BIS_DREI, ",", "1,2345", "zahlFalscheAnzahlNachkommastellen",
                  "Das Feld '$Kz83$' muss eine Zahl mit 1 bis 3 Nachkommastellen sein. Leerzeichen oder Punkte sind "
                  "nicht zulässig."},
        CheckCase{"RangeMinus", EINS_BIS_DREI, ",", "-1,5", "zahlMitVorzeichen",
                  "Feld '$Kz83$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
        CheckCase{"RangeDigitsBeforeSeparator", EINS_BIS_DREI, ",", "1234,5", "zahlZuvieleVorkommastellen",
                  "Das Feld '$Kz83$' darf maximal 3 Vorkommastellen enthalten."},
        CheckCase{"UpToTwoWithout", BIS_ZWEI, ",", "12", "", ""},
        CheckCase{"UpToTwoThree", BIS_ZWEI, ",", "1,234", "zahlFalscheAnzahlNachkommastellen",
                  "Das Feld '$Kz83$' muss eine Zahl mit 0 bis 2 Nachkommastellen sein. Leerzeichen oder Punkte sind "
                  "nicht zulässig."},
        CheckCase{"UpToTwoDigitsBeforeSeparator", BIS_ZWEI, ",", "-123", "zahlZuvieleVorkommastellen",
                  "Das Feld '$Kz83$' darf maximal 2 Vorkommastellen und ein negatives Vorzeichen enthalten."},
        CheckCase{"NoIntegerPartPasses", OHNE_VORKOMMA, ",", "5", "zahlZuvieleVorkommastellen",
                  "Das Feld '$Kz83$' darf maximal 0 Stellen enthalten."},
        CheckCase{"BoundsValid", GRENZEN, ",", "-5,25", "", ""},
        CheckCase{"ZeroBeforeLeadingZeros", GRENZEN, ",", "00", "zahlIstNull",
                  "Der im Feld '$Kz83$' eingegebene Wert muss ungleich 0 sein."},
        CheckCase{"LeadingZeros", GRENZEN, ",", "012", "zahlHatFuehrendeNullen", FUEHRENDE},
        CheckCase{"TooShort", GRENZEN, ",", "5", "zahlZuKurz",
                  "Das Feld '$Kz83$' muss mindestens 2 Zeichen enthalten."},
        CheckCase{"TooLong", GRENZEN, ",", "1000,25", "zahlZuLang",
                  "Das Feld '$Kz83$' darf maximal 6 Zeichen enthalten."},
        CheckCase{"BelowMinimum", GRENZEN, ",", "-11", "zahlZuKlein",
                  "Der im Feld '$Kz83$' eingegebene Wert muss größer oder gleich -10,5 sein."},
        CheckCase{"BelowMinimumWithPoint", GRENZEN, ".", "-10.75", "zahlZuKlein",
                  "Der im Feld '$Kz83$' eingegebene Wert muss größer oder gleich -10.5 sein."},
        CheckCase{"AtMinimum", GRENZEN, ",", "-10,5", "", ""},
        CheckCase{"AboveMaximum", GRENZEN, ",", "100,5", "zahlZuGross",
                  "Der im Feld '$Kz83$' eingegebene Wert muss kleiner oder gleich 100 sein."},
        CheckCase{"LeadingZerosAllowed", FUEHRENDE_NULLEN, ",", "007", "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// Field values may be up to 99,999 code points long; the check reads such a
// value once and reports what the step order gives.
INSTANTIATE_TEST_SUITE_P(
    OverLong, ZahlCheckTest,
    ::testing::Values(
        CheckCase{"Digits", GANZ, ",", std::string(99999, '7'), "stelligkeitZuLang",
                  "Das Feld '$Kz83$' darf nur maximal 15 Stellen umfassen."},
        CheckCase{"DigitsWithSeparator", ZWEI_FEST, ",", std::string(50000, '1') + "," + std::string(49998, '2'),
                  "stelligkeitZuLang", "Das Feld '$Kz83$' darf nur maximal 15 Stellen umfassen."},
        CheckCase{"DigitsAndALetter", GANZ, ",", std::string(99998, '7') + "x", "zahlHatUngueltigeZeichen", GANZZAHLIG},
        CheckCase{"PlusAndDigits", GANZ, ",", "+" + std::string(99998, '7'), "zahlMitPlus", WERT_NULL_OHNE_VORZEICHEN}),
    [](const auto& test) { return std::string(test.param.name); });

// Suppression must not change the answer, just the side effect. The two inputs fail at different
// steps, the plus and the missing separator, so more than one way out of the check is covered.
TEST(ZahlCheckSuppressedTest, AnswersTheFindingWithoutAddingIt) {
  const FormatDefinitionZahl format(CENT_FEST);
  CheckBench bench(CheckBench::withSeparator(","));
  // The second argument asks for suppression; the parameterised test leaves it out and expects the
  // finding to be collected.
  FormatCheckContext plus = bench.context("+5,00", true);
  FormatCheckContext other = bench.context("1234", true);
  EXPECT_EQ(format.check(plus, bench.view), formatCheckResult::FORMAL_ERROR);
  EXPECT_EQ(format.check(other, bench.view), formatCheckResult::FORMAL_ERROR);
  // Both contexts come from one bench, so a finding added by either check would show here.
  EXPECT_TRUE(bench.ergebnis.findings.empty());
}

// For money the decimal count decides: 0 gives GeldBetragOhneCent, while 2 and the open -1 both
// give GeldBetragMitCent. An open count is answered as 0, and the maximum is not used in its
// place: BIS_ZWEI allows two places and still answers 0.
TEST(ZahlPropertiesTest, FeldtypByMoneyAndDecimalPlaces) {
  struct Case {
    FormatDefinitionDatenZahl daten;
    std::string feldtyp;
    int nachkommastellen;
  };
  for (const Case& c :
       {Case{CENT_MIT_VORZEICHEN, "GeldBetragMitCent", 2},
        Case{record(false, true, false, 5, -1, -1, -1, 9, true), "GeldBetragMitCent", 0},
        Case{EURO_MIT_VORZEICHEN, "GeldBetragOhneCent", 0}, Case{ZWEI_FEST, "Zahl", 2}, Case{BIS_ZWEI, "Zahl", 0}}) {
    const FormatDefinitionZahl format(c.daten);
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), c.feldtyp);
    // any_cast does not convert: a property stored as another integer type would throw here
    // instead of comparing equal.
    EXPECT_EQ(boost::any_cast<int>(format.getWert("Nachkommastellen")), c.nachkommastellen) << c.feldtyp;
  }
  const FormatDefinitionZahl kz83(CENT_MIT_VORZEICHEN);
  // This is the reported minimum that record() fixes at 1, not the check minimum of -1.
  EXPECT_EQ(boost::any_cast<int>(kz83.getWert("MinLaenge")), 1);
  EXPECT_EQ(boost::any_cast<int>(kz83.getWert("MaxLaenge")), 15);
  // A property the format does not answer comes back as an empty any, not as an exception. That
  // holds for Vorkommastellen too, although the record limits those digits to 11.
  EXPECT_TRUE(kz83.getWert("WertWahr").empty());
  EXPECT_TRUE(kz83.getWert("Vorkommastellen").empty());
  EXPECT_EQ(kz83.getFormatTyp(), formatTyp::ZAHL);
}

// The settings passed as second argument win over the view's separator; with a null pointer the
// view's point is used. Two fixed places give "0.00" or "0,00", none gives a bare "0".
TEST(ZahlPropertiesTest, EmptyValueTextShowsTheFixedDecimalPlaces) {
  const testing::SeparatorView view('.');
  EXPECT_EQ(FormatDefinitionZahl(CENT_FEST).getLeerwertText(view, nullptr), "0.00");
  const DarstellungsInformation komma = CheckBench::withSeparator(",");
  EXPECT_EQ(FormatDefinitionZahl(CENT_FEST).getLeerwertText(view, &komma), "0,00");
  EXPECT_EQ(FormatDefinitionZahl(EURO_MIT_VORZEICHEN).getLeerwertText(view, &komma), "0");
  // Decimal places from one to three are not fixed.
  EXPECT_EQ(FormatDefinitionZahl(EINS_BIS_DREI).getLeerwertText(view, &komma), "0");
}

// With true the point becomes the displayed separator, with false the displayed separator becomes
// the point. If no separator is set or no converter is given, the text comes back unchanged, so
// "1234,56" keeps its comma even on the way back.
TEST(ZahlConvertTest, ExchangesTheSeparatorsOnlyWhenOneIsSet) {
  const FormatDefinitionZahl format(CENT_MIT_VORZEICHEN);
  const CheckBench komma(CheckBench::withSeparator(","));
  EXPECT_EQ(format.convert("1234.56", &komma.konverter, true, nullptr), "1234,56");
  EXPECT_EQ(format.convert("-1234,56", &komma.konverter, false, nullptr), "-1234.56");
  EXPECT_EQ(format.convert("", &komma.konverter, true, nullptr), "");
  const CheckBench ohne;
  EXPECT_EQ(format.convert("1234.56", &ohne.konverter, true, nullptr), "1234.56");
  EXPECT_EQ(format.convert("1234,56", &ohne.konverter, false, nullptr), "1234,56");
  EXPECT_EQ(format.convert("1234.56", nullptr, true, nullptr), "1234.56");
}

// As texts, "10,5" would sort before "9,75"; by value it is greater. Point and comma are both
// read, and the two fixed places of this record do not matter: "2" is accepted although the check
// would refuse it. Text that is no number throws.
TEST(ZahlCompareTest, ComparesByValue) {
  const FormatDefinitionZahl format(CENT_MIT_VORZEICHEN);
  EXPECT_EQ(format.compare("10,5", "9,75"), 1);
  EXPECT_EQ(format.compare("2.0", "2"), 0);
  EXPECT_EQ(format.compare("-1", "0.5"), -1);
  EXPECT_THROW(format.compare("1x", "1"), std::runtime_error);
}

// The first case has a minimum above its maximum, {3,2}; the others carry a count of 70000 in each
// place a count can stand. The expected patterns also show how a record is translated: an allowed
// sign gives [-]?, -1 digits before the separator give [0-9]+, and a range from 0 makes the whole
// decimal part optional.
TEST(ZahlConstructionTest, CountsThatMakeNoValidPatternThrowAsCompilingWould) {
  struct Case {
    FormatDefinitionDatenZahl daten;
    std::string pattern;
  };
  for (const Case& c : {Case{record(true, true, false, -1, 3, 2, -1, -1, false), "[-]?[0-9]+\\.[0-9]{3,2}"},
                        Case{record(true, true, false, -1, 70000, -1, -1, -1, false), "[-]?[0-9]+\\.[0-9]{70000}"},
                        Case{record(true, true, false, -1, 0, 70000, -1, -1, false), "[-]?[0-9]+(\\.[0-9]{0,70000})?"},
                        Case{record(true, true, false, 70000, 0, -1, -1, -1, false), "[-]?[0-9]{1,70000}"}}) {
    // Shows first that the pattern itself is refused, so the constructor is held to the behaviour
    // of a real compilation.
    EXPECT_THROW(compilePattern(c.pattern), std::runtime_error) << c.pattern;
    // Caught by hand because the message matters: it quotes the pattern and so proves which one
    // the constructor derived from the counts.
    try {
      const FormatDefinitionZahl format(c.daten);
      ADD_FAILURE() << "no exception for " << c.pattern;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "Pattern " + c.pattern + " nicht valide");
    }
  }
}

// An empty field counts as 0 but may still turn out greater, and less only if the format allows a
// sign. The number asks the format for that, which is why a pointer to it is passed along.
TEST(ZahlNumberValueTest, EmptyFieldMayBeLessOnlyWhenSignIsAllowed) {
  const FormatDefinitionZahl unsignedFormat(CENT_OHNE_VORZEICHEN);
  const FormatDefinitionZahl signedFormat(CENT_MIT_VORZEICHEN);
  EXPECT_FALSE(unsignedFormat.isVorzeichenErlaubt());
  EXPECT_TRUE(signedFormat.isVorzeichenErlaubt());

  const ZYMRationalNumber unsignedEmpty(ZYMString::EMPTY, &unsignedFormat);
  EXPECT_TRUE(unsignedEmpty.value() == 0);
  EXPECT_TRUE(unsignedEmpty.mayBeGreater());
  EXPECT_FALSE(unsignedEmpty.mayBeLess());
  EXPECT_TRUE(unsignedEmpty.isEmpty());
  EXPECT_FALSE(unsignedEmpty.hasValue());

  EXPECT_TRUE(ZYMRationalNumber(ZYMString::EMPTY, &signedFormat).mayBeLess());

  // The signed format is used on purpose: it would permit a smaller value, so the false from
  // mayBeLess comes from the field being not evaluable.
  const ZYMRationalNumber notEvaluable(ZYMString::NOT_EVALUABLE, &signedFormat);
  EXPECT_TRUE(notEvaluable.isNotEvaluable());
  EXPECT_FALSE(notEvaluable.mayBeGreater());
  EXPECT_FALSE(notEvaluable.mayBeLess());

  // A filled field is read as it is, whatever the format says of signs.
  const ZYMRationalNumber filled(ZYMString("-3,50", false, false), &unsignedFormat);
  // The minus survives although the format allows none; reading a number does not apply the rules
  // of the check.
  EXPECT_TRUE(filled.value() < 0);
  EXPECT_FALSE(filled.mayBeLess());
  EXPECT_TRUE(filled.hasValue());
}

}  // namespace
}  // namespace kelbonrules_54_0
