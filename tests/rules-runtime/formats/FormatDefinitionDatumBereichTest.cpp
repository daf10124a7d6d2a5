/*
 * Checks the date range format, which splits a value at its separator into a start and an end
 * date, checks each of them and then their order. The first part of the tests is a table of values
 * with the expected result, error key and message; the rest covers properties, comparison and
 * conversion between stored and displayed form. The format objects are built from the constant
 * records below, which differ in date pattern, separator, year-change rule and the additional
 * check against 1900.
 */
#include "rules-runtime/formats/FormatDefinitionDatumBereich.hpp"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/DatumBereichText.hpp"
#include "rules-runtime/values/UngueltigeDarstellungsInformationException.hpp"
#include "tests/support/FormatCheckFakes.hpp"
#include "tests/support/FormatsTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::CheckBench;
using testing::CheckRow;
using testing::DatumCheckTest;
using testing::describe;
using ::testing::IsEmpty;

// The records need static storage because range() takes them by reference as template arguments.
// The flag after the pattern switches on the check against 1900: a start of 31.12.1899 fails with
// this record and passes with kOhneZusatz.
constexpr FormatDefinitionDatenDatumBereich kMitZusatz{"dd.MM.yyyy", true, 0, "-", jahreswechsel::KEINER};
constexpr FormatDefinitionDatenDatumBereich kOhneZusatz{"dd.MM.yyyy", false, 0, "-", jahreswechsel::KEINER};
constexpr FormatDefinitionDatenDatumBereich kTagMonat{"dd.MM", false, 0, "-", jahreswechsel::KEINER};
constexpr FormatDefinitionDatenDatumBereich kEndeFolgt{"dd.MM", false, 0, "-", jahreswechsel::ENDE_FOLGT};
// Moves the other date: "01.12-31.01" begins in December 2025 and ends in January 2026.
constexpr FormatDefinitionDatenDatumBereich kStartVor{"dd.MM", false, 0, "-", jahreswechsel::START_VOR};
// The blanks belong to the separator, which is therefore five characters long.
constexpr FormatDefinitionDatenDatumBereich kBis{"dd.MM.yyyy", false, 0, " bis ", jahreswechsel::KEINER};
// Plays the stored form, as opposed to the displayed dd.MM.yyyy with a hyphen.
constexpr FormatDefinitionDatenDatumBereich kIntern{"yyyyMMdd", false, 0, "/", jahreswechsel::KEINER};

using BereichOf = const FormatDefinitionDatumBereich& (*)();

// Gives each record one format object, built on the first call and shared afterwards. The table
// rows hold the function itself rather than its result, so listing a row builds no format.
template <const auto& record>
const FormatDefinitionDatumBereich& range() {
  static const FormatDefinitionDatumBereich instance(record);
  return instance;
}

const std::string kFormat = "TT.MM.JJJJ-TT.MM.JJJJ";
// Common start of the messages for a missing separator or an unusable date. Rows append "
// Startdatum: ..." or " Enddatum: ..." where the message names the faulty half.
std::string bitte(const std::string& format = kFormat) {
  return "'$D$': Bitte geben Sie einen gültigen Datumsbereich " + format + " ein.";
}
// Takes the format in its German spelling, since ranges without a year show "TT.MM-TT.MM".
std::string endeVorStart(const std::string& format) {
  return "Der Datumsbereich im Feld '$D$' beschreibt kein gültiges Datumsintervall, da das Ende des "
         "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: " +
         format + ").";
}
// Has to stay below kFormat, as does kVor1583: namespace-scope strings of one source file are
// initialised in the order of their definition, and both are assembled from it.
const std::string kVor1900 =
    "Datumsangaben für das Feld '$D$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: " + kFormat + ").";
// Applies even where the check against 1900 is off: 15.10.1583 is refused and 16.10.1583 is
// accepted.
const std::string kVor1583 =
    "Datumsangaben für das Feld '$D$' dürfen nicht vor dem 16.10.1583 liegen. Falls ein älteres Datum zutreffend "
    "ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. (Erforderliches Format: " +
    kFormat + ").";

constexpr std::int32_t OK = formatCheckResult::VALID;
constexpr std::int32_t FEHLER = formatCheckResult::FORMAL_ERROR;

// The error key tells how far a value got: datumBereichTrennerFehlt without a separator,
// datumBereichFormatFalsch if a half is no date, datumBereichDatumFalsch for a real but too early
// date, datumBereichNichtGueltig for an end before the start. If both halves are wrong, only the
// start is reported. An impossible day such as 30.02.1899 keeps the format key but carries the
// 1900 message. The trailing true asks for the displayed form, so "20260101/20260331" fails there
// for lack of a hyphen.
INSTANTIATE_TEST_SUITE_P(
    Bereich, DatumCheckTest,
    ::testing::Values(
        CheckRow{"Quarter", range<kMitZusatz>, "01.01.2026-31.03.2026", OK, "", ""},
        CheckRow{"EndEqualsStart", range<kMitZusatz>, "01.01.2026-01.01.2026", OK, "", ""},
        CheckRow{"EndOneDayBeforeStart", range<kMitZusatz>, "02.01.2026-01.01.2026", FEHLER, "datumBereichNichtGueltig",
                 endeVorStart(kFormat)},
        CheckRow{"NoSeparator", range<kMitZusatz>, "01.01.2026", FEHLER, "datumBereichTrennerFehlt", bitte()},
        CheckRow{"SeparatorAtTheEnd", range<kMitZusatz>, "01.01.2026-", FEHLER, "datumBereichFormatFalsch", bitte()},
        CheckRow{"SeparatorAtTheStart", range<kMitZusatz>, "-01.01.2026", FEHLER, "datumBereichFormatFalsch", bitte()},
        CheckRow{"StartNoDate", range<kMitZusatz>, "1.1.2026-01.01.2026", FEHLER, "datumBereichFormatFalsch", bitte()},
        // Split at the first separator: the end is no date of the pattern.
        CheckRow{"SecondSeparator", range<kMitZusatz>, "01.01.2026-31.03.2026-", FEHLER, "datumBereichFormatFalsch",
                 bitte()},
        CheckRow{"StartApril31", range<kMitZusatz>, "31.04.2026-01.05.2026", FEHLER, "datumBereichFormatFalsch",
                 bitte() + " Startdatum: '31.04.2026' ist kein gültiges Datum, weil es den Tag '31' im gewählten "
                           "Monat nicht gibt."},
        CheckRow{"StartMonth13", range<kMitZusatz>, "01.13.2026-01.05.2026", FEHLER, "datumBereichFormatFalsch",
                 bitte() + " Startdatum: '13' ist keine gültige Monatsangabe."},
        CheckRow{"StartLeapDayOfACommonYear", range<kMitZusatz>, "29.02.2025-01.03.2025", FEHLER,
                 "datumBereichFormatFalsch",
                 bitte() + " Startdatum: '29.02.2025' ist keine gültige Tagesangabe, weil 2025 kein Schaltjahr ist."},
        CheckRow{"EndApril31", range<kMitZusatz>, "01.04.2026-31.04.2026", FEHLER, "datumBereichFormatFalsch",
                 bitte() + " Enddatum: '31.04.2026' ist kein gültiges Datum, weil es den Tag '31' im gewählten "
                           "Monat nicht gibt."},
        CheckRow{"EndMonth13", range<kMitZusatz>, "01.01.2026-01.13.2026", FEHLER, "datumBereichFormatFalsch",
                 bitte() + " Enddatum: '13' ist keine gültige Monatsangabe."},
        CheckRow{"EndLeapDayOfACommonYear", range<kMitZusatz>, "01.02.2025-29.02.2025", FEHLER,
                 "datumBereichFormatFalsch",
                 bitte() + " Enddatum: '29.02.2025' ist keine gültige Tagesangabe, weil 2025 kein Schaltjahr ist."},
        CheckRow{"StartBeforeEnd", range<kMitZusatz>, "31.04.2026-31.13.2026", FEHLER, "datumBereichFormatFalsch",
                 bitte() + " Startdatum: '31.04.2026' ist kein gültiges Datum, weil es den Tag '31' im gewählten "
                           "Monat nicht gibt."},
        CheckRow{"StartBefore1900", range<kMitZusatz>, "31.12.1899-01.01.2026", FEHLER, "datumBereichDatumFalsch",
                 kVor1900},
        CheckRow{"ImpossibleStartBefore1900", range<kMitZusatz>, "30.02.1899-01.01.2026", FEHLER,
                 "datumBereichFormatFalsch", kVor1900},
        CheckRow{"ImpossibleEndBefore1900", range<kMitZusatz>, "01.01.2026-30.02.1899", FEHLER,
                 "datumBereichFormatFalsch", kVor1900},
        CheckRow{"WithoutCheckBefore1900", range<kOhneZusatz>, "31.12.1899-01.01.2026", OK, "", ""},
        CheckRow{"StartBefore1583", range<kOhneZusatz>, "15.10.1583-01.01.2026", FEHLER, "datumBereichDatumFalsch",
                 kVor1583},
        CheckRow{"StartOnTheFirstDay", range<kOhneZusatz>, "16.10.1583-01.01.2026", OK, "", ""},
        // Without year both dates take the period year 2026, unless the
        // year-change rule moves one of them.
        CheckRow{"DayMonthAcrossNewYearWithoutRule", range<kTagMonat>, "01.12-31.01", FEHLER,
                 "datumBereichNichtGueltig", endeVorStart("TT.MM-TT.MM")},
        CheckRow{"DayMonthEndInTheNextYear", range<kEndeFolgt>, "01.12-31.01", OK, "", ""},
        CheckRow{"DayMonthStartInThePreviousYear", range<kStartVor>, "01.12-31.01", OK, "", ""},
        CheckRow{"DayMonthWithinTheYear", range<kEndeFolgt>, "01.02-28.02", OK, "", ""},
        CheckRow{"DayMonthEndLeapDayNextYear", range<kEndeFolgt>, "01.12-29.02", FEHLER, "datumBereichFormatFalsch",
                 bitte("TT.MM-TT.MM") +
                     " Enddatum: '29.02.2027' ist keine gültige Tagesangabe, weil 2027 kein Schaltjahr ist."},
        CheckRow{"SeparatorOfSeveralCharacters", range<kBis>, "01.01.2026 bis 31.03.2026", OK, "", ""},
        // The displayed range separator and date order apply.
        CheckRow{"DisplayedRange", range<kIntern>, "01.01.2026-31.03.2026", OK, "", "", true},
        CheckRow{"InternalRangeWhereDisplayedIsDue", range<kIntern>, "20260101/20260331", FEHLER,
                 "datumBereichTrennerFehlt", bitte(), true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RangeFormatTest, AnswersItsProperties) {
  const FormatDefinitionDatumBereich& f = range<kMitZusatz>();
  EXPECT_EQ(describe(f.getWert("Feldtyp")), "text \"DatumBereich\"");
  // Two dates of ten characters and one separator make 21. Minimum and maximum are equal because
  // the pattern has a fixed width.
  EXPECT_EQ(describe(f.getWert("MaxLaenge")), "int 21");
  EXPECT_EQ(describe(f.getWert("MinLaenge")), "int 21");
  // This property shows the whole range in German letters, whereas getFormat() returns the pattern
  // of a single date as it was given.
  EXPECT_EQ(describe(f.getWert("Format")), "text \"TT.MM.JJJJ-TT.MM.JJJJ\"");
  EXPECT_EQ(f.getFormat(), "dd.MM.yyyy");
  EXPECT_EQ(f.getSeparator(), "-");
  EXPECT_EQ(f.getJahreswechsel(), jahreswechsel::KEINER);
  EXPECT_EQ(f.getFormatTyp(), formatTyp::DATUM_BEREICH);
  // Ten characters, five for " bis " and ten again.
  EXPECT_EQ(describe(range<kBis>().getWert("MaxLaenge")), "int 25");
  // Unlike a single date's, the range's length counts quotes.
  const FormatDefinitionDatenDatumBereich quoted{"yyyy'Q'", false, 0, "-", jahreswechsel::KEINER};
  // The pattern has seven characters with its two quotes, so the sum is 7 + 1 + 7 = 15.
  EXPECT_EQ(describe(FormatDefinitionDatumBereich(quoted).getWert("MaxLaenge")), "int 15");
}

TEST(RangeFormatTest, ComparesTheStartDatesOnly) {
  const FormatDefinitionDatumBereich& f = range<kIntern>();
  // A result of 0 means equal starts, not equal ranges: here the ends are nine months apart. Code
  // that needs equality cannot rely on compare alone.
  EXPECT_EQ(f.compare("20260101/20260331", "20260101/20261231"), 0);
  EXPECT_EQ(f.compare("20260101/20260331", "20260102/20260103"), -1);
  EXPECT_EQ(f.compare("20260102/20260103", "20260101/20260331"), 1);
  // A left-hand value that is no range does not throw but sorts before a valid one.
  EXPECT_EQ(f.compare("kein Bereich", "20260101/20260331"), -1);
}

TEST(RangeFormatTest, ConvertsWithThePresentationSettings) {
  // Supplies the displayed form, so neither the pattern nor the separator of the format decides
  // how the result of a conversion to display looks.
  const DarstellungsKonverter german('.', testing::deutscheDatumsDarstellung(), 2026);
  const FormatDefinitionDatumBereich& f = range<kIntern>();
  // The third argument gives the direction: true leads from the stored to the displayed form,
  // false leads back.
  EXPECT_EQ(f.convert("20260101/20260331", &german, true, nullptr), "01.01.2026-31.03.2026");
  EXPECT_EQ(f.convert("01.01.2026-31.03.2026", &german, false, nullptr), "20260101/20260331");
  // Without a converter the value comes back unchanged, even though a conversion was asked for.
  EXPECT_EQ(f.convert("20260101/20260331", nullptr, true, nullptr), "20260101/20260331");
  EXPECT_EQ(f.convert("", &german, true, nullptr), "");
}

// An empty range separator is a given one of the wrong length: no range is
// checked or converted with it, rather than with the format's own.
TEST(RangeFormatTest, EmptyRangeSeparatorSettingIsRefused) {
  DarstellungsInformation settings;
  // Stands outside the try block because setting the value must succeed; the refusal is expected
  // only when the bench is built from the settings.
  settings.setWert("DatumBereichTrenner", "");
  try {
    // The constructor itself has to throw, otherwise FAIL() is reached.
    CheckBench bench(settings, "D");
    FAIL() << "no exception";
  } catch (const UngueltigeDarstellungsInformationException& error) {
    EXPECT_STREQ(error.what(), "DatumsBereichtrenner darf nur ein Zeichen umfassen");
  }
}

// The one-character limit applies to the presentation setting, not to the separator of a format. "
// bis " is therefore replaced including its blanks, which shortens the value from 25 to 21
// characters, and the way back restores it exactly.
TEST(RangeFormatTest, ConvertsASeparatorOfSeveralCharactersAsAWhole) {
  const DarstellungsKonverter german('.', testing::deutscheDatumsDarstellung(), 2026);
  EXPECT_EQ(range<kBis>().convert("01.01.2026 bis 31.03.2026", &german, true, nullptr), "01.01.2026-31.03.2026");
  EXPECT_EQ(range<kBis>().convert("01.01.2026-31.03.2026", &german, false, nullptr), "01.01.2026 bis 31.03.2026");
}

}  // namespace
}  // namespace kelbonrules_54_0
