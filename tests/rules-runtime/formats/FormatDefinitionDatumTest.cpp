/*
 * Checks a date format along four lines: validation of entered text, the properties it answers,
 * the ordering of two values and the conversion between internal and displayed form. Records reach
 * the tests through function templates that hold one format per record, and the table rows carry
 * pointers to those functions next to a value and the expected outcome. One parameterised body
 * runs both check tables, the one for known dates and the one for partially known dates. Expected
 * messages are pieced together from a few text builders, so a change of wording belongs there and
 * not in the rows. Single tests cover what a row cannot express, such as an exception, another
 * period year or the log output.
 */
#include "rules-runtime/formats/FormatDefinitionDatum.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/ValidationLogger.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/TeilbekanntesDatum.hpp"
#include "tests/rules-runtime/formats/TextRecords.hpp"
#include "tests/support/FormatCheckFakes.hpp"
#include "tests/support/FormatsTesting.hpp"
#include "tests/support/RecordingLogger.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::CheckBench;
using testing::CheckRow;
using testing::DatumCheckTest;
using testing::describe;
using testing::formRecordData;
namespace formRecord = testing::formRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// With the second member false, 18991231 passes and the lower limit is the 16.10.1583, as the rows
// for this record expect.
constexpr FormatDefinitionDatenDatum kOhneZusatz{"yyyyMMdd", false, teilbekanntheit::BEKANNT};
// The three records from here on differ from the one above only in the kind, so a different
// outcome for the same value, such as 20260000, comes from the kind alone.
constexpr FormatDefinitionDatenDatum kTagOptional{"yyyyMMdd", false, teilbekanntheit::TAG_OPTIONAL};
constexpr FormatDefinitionDatenDatum kMonatOptional{"yyyyMMdd", false, teilbekanntheit::MONAT_OPTIONAL};
constexpr FormatDefinitionDatenDatum kJahrOptional{"yyyyMMdd", false, teilbekanntheit::JAHR_OPTIONAL};
// One-letter parts, so that a part can be written as a single "0".
constexpr FormatDefinitionDatenDatum kKurzTagOptional{"d.M.yyyy", false, teilbekanntheit::TAG_OPTIONAL};
// With "d.M.yyyy" both "0" and "00" can be entered for a part, which the fixed-width pattern
// "yyyyMMdd" has no room for. The messages about a single zero depend on this.
constexpr FormatDefinitionDatenDatum kKurzMonatOptional{"d.M.yyyy", false, teilbekanntheit::MONAT_OPTIONAL};
constexpr FormatDefinitionDatenDatum kKurzJahrOptional{"d.M.yyyy", false, teilbekanntheit::JAHR_OPTIONAL};
// The pattern has no year, so the check has to take one from the view it is given: "29.02" is read
// as 29.02.2026 in the table and as 29.02.2028 in a test of its own.
constexpr FormatDefinitionDatenDatum kTagMonat{"dd.MM", true, teilbekanntheit::BEKANNT};
// Kind 7 has to stay outside the kinds the check knows, because the test for the unknown kind
// relies on it being refused.
constexpr FormatDefinitionDatenDatum kUnbekannteArt{"yyyyMMdd", false, 7};

using DatumOf = const FormatDefinitionDatum& (*)();

// Each number gets its own instantiation and with it its own static format, built on the first
// call and kept until the program ends. The rows can therefore hold a plain function pointer, and
// no format is constructed while the tables are set up.
template <int number>
const FormatDefinitionDatum& formDate() {
  static const FormatDefinitionDatum instance(formRecordData(number).datum);
  return instance;
}
// The record is a template argument by reference, which needs an object with static storage
// duration. The constants at namespace scope meet this; a record local to a test function would
// not compile here. Two records with equal contents would still give two separate formats.
template <const auto& record>
const FormatDefinitionDatum& date() {
  static const FormatDefinitionDatum instance(record);
  return instance;
}

// These three are function pointers and not formats, since auto deduces a pointer from the
// template instance. That is why later tests write erstellung() to reach the format.
const auto erstellung = formDate<formRecord::ERSTELLUNGSDATUM>;
const auto jahr = formDate<formRecord::JAHR>;
const auto kz70 = formDate<formRecord::KZ70>;

// Gives the common start of the message, for example "'$D$': Bitte geben Sie ein gültiges Datum
// JJJJMMTT ein." The pattern is passed in its German spelling, and a row appends the reason, if it
// expects one.
std::string bitte(const std::string& format) { return "'$D$': Bitte geben Sie ein gültiges Datum " + format + " ein."; }
// The leading blank separates the reason from the sentence before it. The same reason occurs under
// two keys: 18991231 is a real date and gives datumFalsch, 18990230 is none and gives
// datumFormatFalsch.
const std::string kVor1900 = " Es sind nur Daten nach dem Jahr 1900 erlaubt.";
// The limit is inclusive: 15831016 passes and 15831015 gets this text.
const std::string kVor1583 =
    " Es sind nur Daten ab dem 16.10.1583 erlaubt. Falls ein älteres Datum zutreffend ist, tragen Sie bitte "
    "hilfsweise den 16.10.1583 als Datum ein.";
// Messages about open parts replace the request for a valid date altogether, so they share only
// the field name with the texts of bitte.
std::string teil(const std::string& rest) { return "'$D$': Es wurde " + rest; }

// Runs the rows of both tables below. A row names the result code, the message key and the
// finished text, so a check that refuses a value for the wrong reason fails too.
TEST_P(DatumCheckTest, ReportsTheFirstDefect) {
  const CheckRow& c = GetParam();
  // The identifier has to be "D", because every expected text quotes '$D$'. Rows that end in true
  // get the German date presentation, all others run with empty settings.
  CheckBench bench(c.deutscheDatumsDarstellung ? testing::deutscheDatumsDarstellung() : DarstellungsInformation(), "D");
  // The call c.format() builds the format at the latest here, so a constructor that throws fails
  // the running test and not the start of the program.
  testing::expectCheck(c.format(), bench, c.value, c.result, c.key, c.text);
}

constexpr std::int32_t OK = formatCheckResult::VALID;
constexpr std::int32_t FEHLER = formatCheckResult::FORMAL_ERROR;

// Two keys are told apart: datumFormatFalsch for text that the check does not accept as a date,
// datumFalsch for a date below the lower limit. So 20261301 falls under the first and 18991231
// under the second. In the row Letters the fifth character is a capital O and not a zero, and
// TooShort has seven digits instead of eight. Under "dd.MM.yyyy" the parts need both digits, so
// "1.1.2026" is refused. The lambda turns the row's name into the test name, which therefore has
// to be unique within the table and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Known, DatumCheckTest,
    ::testing::Values(
        CheckRow{"LeapDay", erstellung, "20240229", OK, "", ""},
        CheckRow{"LeapDayOfACommonYear", erstellung, "20250229", FEHLER, "datumFormatFalsch",
                 bitte("JJJJMMTT") + " '20250229' ist keine gültige Tagesangabe, weil 2025 kein Schaltjahr ist."},
        CheckRow{"Month13", erstellung, "20261301", FEHLER, "datumFormatFalsch",
                 bitte("JJJJMMTT") + " '13' ist keine gültige Monatsangabe."},
        CheckRow{"April31", erstellung, "20260431", FEHLER, "datumFormatFalsch",
                 bitte("JJJJMMTT") + " '20260431' ist kein gültiges Datum, weil es den Tag '31' im gewählten Monat "
                                     "nicht gibt."},
        CheckRow{"LastDayBefore1900", erstellung, "18991231", FEHLER, "datumFalsch", bitte("JJJJMMTT") + kVor1900},
        CheckRow{"FirstDayOf1900", erstellung, "19000101", OK, "", ""},
        // Not a date at all, and before 1900: the diagnosis names 1900.
        CheckRow{"February30Before1900", erstellung, "18990230", FEHLER, "datumFormatFalsch",
                 bitte("JJJJMMTT") + kVor1900},
        // A zero part is no number the diagnosis can name.
        CheckRow{"DayZero", erstellung, "20260100", FEHLER, "datumFormatFalsch", bitte("JJJJMMTT")},
        CheckRow{"MonthZero", erstellung, "20260001", FEHLER, "datumFormatFalsch", bitte("JJJJMMTT")},
        CheckRow{"TooShort", erstellung, "2026010", FEHLER, "datumFormatFalsch", bitte("JJJJMMTT")},
        CheckRow{"Letters", erstellung, "2026O101", FEHLER, "datumFormatFalsch", bitte("JJJJMMTT")},
        CheckRow{"WithoutCheckBefore1900", date<kOhneZusatz>, "18991231", OK, "", ""},
        CheckRow{"LastDayBefore1583", date<kOhneZusatz>, "15821231", FEHLER, "datumFalsch",
                 bitte("JJJJMMTT") + kVor1583},
        CheckRow{"DayBeforeTheFirst", date<kOhneZusatz>, "15831015", FEHLER, "datumFalsch",
                 bitte("JJJJMMTT") + kVor1583},
        CheckRow{"TheFirstDay", date<kOhneZusatz>, "15831016", OK, "", ""},
        // Below the parser's range of years the diagnosis has no better word.
        CheckRow{"Year1300", date<kOhneZusatz>, "13000101", FEHLER, "datumFormatFalsch",
                 bitte("JJJJMMTT") + " '13000101' ist kein gültiges Datum, weil es den Tag '1' im gewählten Monat "
                                     "nicht gibt."},
        CheckRow{"Year", jahr, "2026", OK, "", ""},
        CheckRow{"YearBefore1900", jahr, "1899", FEHLER, "datumFalsch", bitte("JJJJ") + kVor1900},
        CheckRow{"YearZeros", jahr, "0000", FEHLER, "datumFormatFalsch", bitte("JJJJ")},
        CheckRow{"DottedDate", kz70, "31.12.2026", OK, "", ""},
        CheckRow{"DottedApril31", kz70, "31.04.2026", FEHLER, "datumFormatFalsch",
                 bitte("TT.MM.JJJJ") + " '31.04.2026' ist kein gültiges Datum, weil es den Tag '31' im gewählten "
                                       "Monat nicht gibt."},
        CheckRow{"DottedWithoutLeadingZero", kz70, "1.1.2026", FEHLER, "datumFormatFalsch", bitte("TT.MM.JJJJ")},
        // The period year 2026 completes a day-month date: no leap year.
        CheckRow{"DayMonthTakesThePeriodYear", date<kTagMonat>, "29.02", FEHLER, "datumFormatFalsch",
                 bitte("TT.MM") + " '29.02.2026' ist keine gültige Tagesangabe, weil 2026 kein Schaltjahr ist."},
        CheckRow{"DayMonth", date<kTagMonat>, "28.02", OK, "", ""},
        // Presentation settings: the value comes in the displayed order.
        CheckRow{"DisplayedOrder", erstellung, "31.12.2026", OK, "", "", true},
        CheckRow{"InternalOrderWhereDisplayedIsDue", erstellung, "20261231", FEHLER, "datumFormatFalsch",
                 bitte("TT.MM.JJJJ"), true},
        CheckRow{"DisplayedApril31", erstellung, "31.04.2026", FEHLER, "datumFormatFalsch",
                 bitte("TT.MM.JJJJ") + " '31.04.2026' ist kein gültiges Datum, weil es den Tag '31' im gewählten "
                                       "Monat nicht gibt.",
                 true}),
    [](const auto& test) { return std::string(test.param.name); });

// Where only the day may be open, 20260000 fails on its month, although its day is open as well.
const std::string kMonat00 = teil("'00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.");
// The message quotes the zeros as they were entered, so "1.0.2026" needs a text of its own beside
// the one for '00'.
const std::string kMonat0 = teil("'0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.");
// Expected for both kinds that demand a year. For 00000000 with an optional month the year is
// named, and the open month and day are not mentioned.
const std::string kJahr0000 = teil("'0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.");
// An open month leaves no room for a known day: 20260015 names day 15 of no month, while 20260000
// passes.
const std::string kTagNachMonat00 =
    teil("'00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden.");
// Expected for "5.0.2026", where the day is known. With the day "00" the single zero gets a text
// that offers '00' instead.
const std::string kMonat0Nie = teil("'0' für den Monat spezifiziert. Dies ist nicht zulässig.");
// An open year requires the other two parts to be open. Both 00000300, with a known month, and
// 00000015, with a known day, lead to this text.
const std::string kJahrVerlangt00 =
    teil("'0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden.");
// Expected for "00.0.2026": the year is known and the day open, so the month may still be exact or
// "00".
const std::string kMonat0Statt00 =
    teil("'0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss.");
// Expected for "0.3.2026" under all three kinds. As the month is known, either an exact day or
// "00" would be accepted.
const std::string kTag0 =
    teil("'0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss.");
// Once the month is open, "00" is the only day left, so the text offers no exact day. "0.00.2026"
// leads here, and so does "0.0.0000", where the day is reported although the month is a single
// zero too.
const std::string kTag0Statt00 = teil("'0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.");
// Expected for "00.0.0000": with the year open the month cannot be exact, so only "00" is offered.
const std::string kMonat0Nur00 = teil("'0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.");

// Every row of the partial-knowledge table, by kind.
INSTANTIATE_TEST_SUITE_P(
    PartiallyKnown, DatumCheckTest,
    ::testing::Values(
        CheckRow{"DayOptionalOpenDay", date<kTagOptional>, "20260300", OK, "", ""},
        CheckRow{"DayOptionalDay0", date<kKurzTagOptional>, "0.3.2026", FEHLER, "datumFalsch", kTag0},
        CheckRow{"DayOptionalMonth0", date<kKurzTagOptional>, "1.0.2026", FEHLER, "datumFalsch", kMonat0},
        CheckRow{"DayOptionalMonth00", date<kTagOptional>, "20260000", FEHLER, "datumFalsch", kMonat00},
        CheckRow{"DayOptionalYear0000", date<kTagOptional>, "00000300", FEHLER, "datumFalsch", kJahr0000},
        CheckRow{"DayOptionalNotALayout", date<kTagOptional>, "2026-03", FEHLER, "datumFormatFalsch",
                 bitte("JJJJMMTT")},
        // Open parts read as 01 and 2000 for the strict parse.
        CheckRow{"DayOptionalApril31", date<kTagOptional>, "20260431", FEHLER, "datumFormatFalsch",
                 bitte("JJJJMMTT") + " '20260431' ist kein gültiges Datum, weil es den Tag '31' im gewählten Monat "
                                     "nicht gibt."},
        CheckRow{"DayOptionalOpenDayBefore1583", date<kTagOptional>, "15000300", FEHLER, "datumFalsch",
                 bitte("JJJJMMTT") + kVor1583},
        CheckRow{"MonthOptionalOpenDay", date<kMonatOptional>, "20260300", OK, "", ""},
        CheckRow{"MonthOptionalOpenMonthAndDay", date<kMonatOptional>, "20260000", OK, "", ""},
        CheckRow{"MonthOptionalDay0Month00", date<kKurzMonatOptional>, "0.00.2026", FEHLER, "datumFalsch",
                 kTag0Statt00},
        CheckRow{"MonthOptionalDay0", date<kKurzMonatOptional>, "0.3.2026", FEHLER, "datumFalsch", kTag0},
        CheckRow{"MonthOptionalMonth0Day00", date<kKurzMonatOptional>, "00.0.2026", FEHLER, "datumFalsch",
                 kMonat0Statt00},
        CheckRow{"MonthOptionalMonth0", date<kKurzMonatOptional>, "5.0.2026", FEHLER, "datumFalsch", kMonat0Nie},
        CheckRow{"MonthOptionalOpenMonthKnownDay", date<kMonatOptional>, "20260015", FEHLER, "datumFalsch",
                 kTagNachMonat00},
        CheckRow{"MonthOptionalYear0000", date<kMonatOptional>, "00000000", FEHLER, "datumFalsch", kJahr0000},
        CheckRow{"YearOptionalAllOpen", date<kJahrOptional>, "00000000", OK, "", ""},
        CheckRow{"YearOptionalOpenDay", date<kJahrOptional>, "20260300", OK, "", ""},
        CheckRow{"YearOptionalOpenYearKnownMonth", date<kJahrOptional>, "00000300", FEHLER, "datumFalsch",
                 kJahrVerlangt00},
        CheckRow{"YearOptionalOpenYearKnownDay", date<kJahrOptional>, "00000015", FEHLER, "datumFalsch",
                 kJahrVerlangt00},
        CheckRow{"YearOptionalAllZeroSingle", date<kKurzJahrOptional>, "0.0.0000", FEHLER, "datumFalsch", kTag0Statt00},
        CheckRow{"YearOptionalDay0", date<kKurzJahrOptional>, "0.3.2026", FEHLER, "datumFalsch", kTag0},
        CheckRow{"YearOptionalMonth0OpenYear", date<kKurzJahrOptional>, "00.0.0000", FEHLER, "datumFalsch",
                 kMonat0Nur00},
        CheckRow{"YearOptionalMonth0Day00", date<kKurzJahrOptional>, "00.0.2026", FEHLER, "datumFalsch",
                 kMonat0Statt00},
        CheckRow{"YearOptionalMonth0", date<kKurzJahrOptional>, "5.0.2026", FEHLER, "datumFalsch", kMonat0Nie},
        CheckRow{"YearOptionalOpenMonthKnownDay", date<kJahrOptional>, "20260015", FEHLER, "datumFalsch",
                 kTagNachMonat00},
        // A known date needs every part: zeros fail the strict parse.
        CheckRow{"KnownOpenDay", date<kOhneZusatz>, "20260300", FEHLER, "datumFormatFalsch", bitte("JJJJMMTT")}),
    [](const auto& test) { return std::string(test.param.name); });

// The format can be built with any kind; the check is what refuses an unknown one. The value is an
// ordinary date, so nothing but the kind can cause the exception.
TEST(DatumCheckSingleTest, UnknownKindOfPartialKnowledgeThrows) {
  CheckBench bench({}, "D");
  FormatCheckContext context = bench.context("20260101");
  try {
    date<kUnbekannteArt>().check(context, bench.view);
    // Reached only if the check returns normally. An exception of another type is not caught below
    // and fails the test as well.
    FAIL() << "expected std::runtime_error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unbekannte Art der Teilbekanntheit: '7");
  }
}

// The counterpart of the row that refuses "29.02" for 2026. It shows that the missing year comes
// from the view handed to check.
TEST(DatumCheckSingleTest, PeriodYearOfTheModelCompletesDayMonthDates) {
  CheckBench bench({}, "D");
  // 2028 is a leap year, so 29.02.2028 exists. With a common year here the test would fail.
  const testing::SeparatorView schaltjahr('.', 2028);
  FormatCheckContext context = bench.context("29.02");
  EXPECT_EQ(date<kTagMonat>().check(context, schaltjahr), OK);
}

TEST(DatumCheckSingleTest, WritesItsInfoLineOnlyWhenInfoIsOn) {
  // Each round has its own bench and its own sink, so lines recorded in the first round cannot
  // reach the second.
  for (const bool on : {true, false}) {
    CheckBench bench({}, "D");
    // The set names the levels that are switched on; an empty set leaves info off.
    testing::RecordingLogger sink(on ? std::set<std::string>{"info"} : std::set<std::string>{});
    const ValidationLogger logger(&sink);
    // Put together by hand so that the recording logger can be passed in. The context receives
    // addresses of the bench's members and of the logger, which are therefore declared before it.
    FormatCheckContext context("20260101", &bench.identifier, &bench.ergebnis, false, &bench.konverter, nullptr,
                               &logger, &bench.daten);
    EXPECT_EQ(erstellung().check(context, bench.view), OK);
    if (on) {
      // ElementsAre with one element demands exactly one line. The entered date must not show up
      // in it: the line carries ### in its place.
      EXPECT_THAT(sink.lines, ElementsAre(testing::RecordingLogger::Line{"info", "Validiere Datum <###> ."}));
    } else {
      EXPECT_THAT(sink.lines, IsEmpty());
    }
  }
}

// The helper describe prints the type together with the value, so a length answered as text would
// not match "int 10". A property that is not set appears as "-".
TEST(DateFormatTest, AnswersItsProperties) {
  const FormatDefinitionDatum& dotted = kz70();
  EXPECT_EQ(describe(dotted.getWert("MaxLaenge")), "int 10");
  EXPECT_EQ(describe(dotted.getWert("MinLaenge")), "int 10");
  EXPECT_EQ(describe(dotted.getWert("Format")), "text \"TT.MM.JJJJ\"");
  EXPECT_EQ(describe(dotted.getWert("Feldtyp")), "text \"Datum\"");
  EXPECT_EQ(describe(dotted.getWert("Fehlertext")), "-");
  EXPECT_EQ(describe(erstellung().getWert("Format")), "text \"JJJJMMTT\"");
  // The format itself keeps the pattern letters of the record; the German letters appear only in
  // the "Format" property.
  EXPECT_EQ(dotted.getFormat(), "dd.MM.yyyy");
  EXPECT_EQ(dotted.getFormatTyp(), formatTyp::DATUM);
  EXPECT_FALSE(dotted.isTeilbekannt());
  EXPECT_TRUE(date<kTagOptional>().isTeilbekannt());
  // Quotes do not count.
  const FormatDefinitionDatenDatum quoted{"yyyy-MM-dd'T'HH", false, teilbekanntheit::BEKANNT};
  // The pattern has 15 characters including two quotes. Without them 13 remain: ten for the date,
  // one for the T and two for the hour.
  EXPECT_EQ(describe(FormatDefinitionDatum(quoted).getWert("MaxLaenge")), "int 13");
}

// A single d or M becomes two letters, so "d.M.yyyy" and "dd.MM.yyyy" give the same text. The
// month's M and the minute's m have to be kept apart, and the marker a turns into AM/PM.
TEST(DateFormatTest, GermanPatternText) {
  EXPECT_EQ(FormatDefinitionDatum::germanPattern("dd.MM.yyyy"), "TT.MM.JJJJ");
  EXPECT_EQ(FormatDefinitionDatum::germanPattern("yyyyMMdd"), "JJJJMMTT");
  EXPECT_EQ(FormatDefinitionDatum::germanPattern("d.M.yyyy"), "TT.MM.JJJJ");
  EXPECT_EQ(FormatDefinitionDatum::germanPattern("dd.MM.yyyy HH:mm a"), "TT.MM.JJJJ HH:mm AM/PM");
}

struct CompareCase {
  const char* name;
  DatumOf format;
  std::string a;
  std::string b;
  // Compared exactly, so the format has to answer -1, 0 or 1 and not just a number of the right
  // sign.
  std::int32_t expected;
};

// Googletest finds this overload by the argument's namespace and uses it when it prints a
// parameter. Without it the struct would be shown as raw bytes.
void PrintTo(const CompareCase& c, std::ostream* out) { *out << c.name; }

class DateCompareTest : public ::testing::TestWithParam<CompareCase> {};

// Each row is run in both directions, so a case needs to be listed only once.
TEST_P(DateCompareTest, OrdersByTimePoint) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(c.format().compare(c.a, c.b), c.expected);
  EXPECT_EQ(c.format().compare(c.b, c.a), -c.expected);
}

// The value 15000101 lies below the limit of the check but still counts as a date for the
// ordering, so "kein Datum" and 20261301 sort before it. These two are equal to each other
// although their texts differ. An open day falls between two real days: 20260200 comes after
// 20260228 and before 20260301.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateCompareTest,
    ::testing::Values(CompareCase{"NewYearAfterNewYearsEve", erstellung, "20260101", "20251231", 1},
                      CompareCase{"Equal", erstellung, "20260101", "20260101", 0},
                      // An open day is its month's last day, and later than it.
                      CompareCase{"OpenDayAfterLastDay", date<kTagOptional>, "20260200", "20260228", 1},
                      CompareCase{"OpenDayBeforeNextMonth", date<kTagOptional>, "20260200", "20260301", -1},
                      CompareCase{"OpenYearReadsAs4000", date<kJahrOptional>, "00000000", "39991231", 1},
                      CompareCase{"UnparseableFirst", erstellung, "kein Datum", "15000101", -1},
                      CompareCase{"ImpossibleDateFirst", erstellung, "20261301", "15000101", -1},
                      CompareCase{"TwoUnparseableEqual", erstellung, "kein Datum", "20261301", 0}),
    [](const auto& test) { return std::string(test.param.name); });

// The third argument gives the direction: true leads to the displayed form, false back to the
// internal one. A converter without settings, a null converter and an empty value each leave the
// text as it is.
TEST(DateFormatTest, ConvertsWithThePresentationSettings) {
  const DarstellungsKonverter german('.', testing::deutscheDatumsDarstellung(), 2026);
  const DarstellungsKonverter plain('.', DarstellungsInformation(), 2026);
  EXPECT_EQ(erstellung().convert("20261231", &german, true, nullptr), "31.12.2026");
  EXPECT_EQ(erstellung().convert("31.12.2026", &german, false, nullptr), "20261231");
  EXPECT_EQ(erstellung().convert("20261231", &plain, true, nullptr), "20261231");
  EXPECT_EQ(erstellung().convert("", &german, true, nullptr), "");
  EXPECT_EQ(erstellung().convert("20261231", nullptr, true, nullptr), "20261231");
  // Open parts survive the conversion where the format allows them.
  EXPECT_EQ(date<kTagOptional>().convert("20261200", &german, true, nullptr), "00.12.2026");
}

}  // namespace
}  // namespace kelbonrules_54_0
