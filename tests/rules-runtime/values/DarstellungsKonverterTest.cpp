/*
 * Checks how DarstellungsKonverter turns key and value texts into rules for showing and reading
 * dates, date ranges and decimal separators. The settings are built with settingsOf and handed to
 * the constructor, which either throws UngueltigeDarstellungsInformationException or yields a
 * converter that is then asked for patterns, lengths and converted texts. Three tables carry the
 * bulk of the checks: rejected settings with their message, internal patterns with their displayed
 * form, and internal texts with their displayed form. Single tests cover what does not fit a row,
 * such as inputs that a round trip changes. The tests share nothing but constants, so they may run
 * in any order.
 */
#include "rules-runtime/values/DarstellungsKonverter.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules-runtime/values/UngueltigeDarstellungsInformationException.hpp"

namespace kelbonrules_54_0 {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Hands the entries to setWert in list order. A key missing from the list is not set at all, which
// differs from a key set to an empty text; several rejected cases below depend on that difference.
DarstellungsInformation settingsOf(Entries entries) {
  DarstellungsInformation settings;
  for (const auto& [key, value] : entries) {
    settings.setWert(key, value);
  }
  return settings;
}

// The three date keys stand together because the constructor rejects settings that give just a
// part of them. DatumNullenOptional is left out, so days and months are shown with two digits.
const Entries GERMAN = {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}};

// The name becomes part of the test's name, so GoogleTest needs it to be unique within the table
// and free of blanks and punctuation.
struct InvalidCase {
  const char* name;
  Entries entries;
  // Holds the complete text of what(), quoted values included, so rewording a message in the
  // converter breaks its row.
  const char* message;
};

class InvalidSettingsTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidSettingsTest, ThrowsTheFirstFailingTestsMessage) {
  const InvalidCase& c = GetParam();
  const DarstellungsInformation settings = settingsOf(c.entries);
  try {
    // The object is discarded at once because the constructor itself does the checking. An
    // exception of an unrelated type is not caught here; it leaves the test body and GoogleTest
    // reports it as a failure.
    DarstellungsKonverter('.', settings, 2026);
    // FAIL also returns from the test body, so settings that are wrongly accepted end the test
    // here.
    FAIL() << "no exception";
  } catch (const UngueltigeDarstellungsInformationException& e) {
    // Compares the characters; EXPECT_EQ on two const char* values would compare addresses.
    EXPECT_STREQ(e.what(), c.message);
  }
}

// Rows that break more than one rule pin the order of the checks: the order of the date parts and
// the length of the range separator come before the completeness of the three date keys, and
// completeness comes before the decimal separator. An empty DatumTrenner passes the length check,
// unlike an empty DatumBereichTrenner, and fails just in combination with DatumNullenOptional. The
// text "null" is treated as an ordinary wrong value and not as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Messages, InvalidSettingsTest,
    ::testing::Values(
        InvalidCase{"DecimalSeparator",
                    {{"DezimalTrenner", ";"}},
                    "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
        InvalidCase{"DecimalSeparatorNullText",
                    {{"DezimalTrenner", "null"}},
                    "Ungueltiger Dezimaltrenner 'null' in Darstellungsinformation."},
        InvalidCase{"Order", {{"DatumReihenfolge", "JJJ"}}, "Ungueltige Reihenfolge 'JJJ' fuer Datumsbestandteile."},
        InvalidCase{"NullenOptionalValue",
                    {{"DatumNullenOptional", "ja"}},
                    "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        InvalidCase{"BlankSeparator",
                    {{"DatumTrenner", " "}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
                    "Datumstrenner darf nicht das Leerzeichen sein"},
        InvalidCase{"LongSeparator",
                    {{"DatumTrenner", ".."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
                    "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        InvalidCase{"LongRangeSeparator",
                    {{"DatumTrenner", "."}, {"DatumBereichTrenner", " - "}, {"DatumReihenfolge", "TMJ"}},
                    "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        // An empty range separator is given, and not one character long.
        InvalidCase{"EmptyRangeSeparator",
                    {{"DatumTrenner", "."}, {"DatumBereichTrenner", ""}, {"DatumReihenfolge", "TMJ"}},
                    "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        InvalidCase{"EmptyRangeSeparatorAlone",
                    {{"DatumBereichTrenner", ""}},
                    "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        InvalidCase{"OnlySeparator",
                    {{"DatumTrenner", "."}},
                    "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' "
                    "ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert "
                    "werden."},
        InvalidCase{"SeparatorAndOrder",
                    {{"DatumTrenner", "."}, {"DatumReihenfolge", "TMJ"}},
                    "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' "
                    "ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert "
                    "werden."},
        InvalidCase{"NullenOptionalAlone",
                    {{"DatumNullenOptional", "j"}},
                    "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        InvalidCase{"NullenOptionalEmptySeparator",
                    {{"DatumTrenner", ""},
                     {"DatumBereichTrenner", "-"},
                     {"DatumReihenfolge", "TMJ"},
                     {"DatumNullenOptional", "j"}},
                    "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        InvalidCase{"EqualSeparators",
                    {{"DatumTrenner", "-"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
                    "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        // The order of the tests decides which message comes.
        InvalidCase{"OrderBeforeDecimalSeparator",
                    {{"DatumReihenfolge", "X"}, {"DezimalTrenner", ";"}},
                    "Ungueltige Reihenfolge 'X' fuer Datumsbestandteile."},
        InvalidCase{"NullenOptionalBeforeSeparator",
                    {{"DatumNullenOptional", "x"}, {"DatumTrenner", " "}},
                    "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'x'"},
        InvalidCase{"DatesBeforeDecimalSeparator",
                    {{"DatumTrenner", "."}, {"DezimalTrenner", ";"}},
                    "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' "
                    "ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert "
                    "werden."}),
    [](const auto& test) { return std::string(test.param.name); });

// Can share its suite name with the table tests, since those are registered under the prefix
// "Messages/".
TEST(InvalidSettingsTest, ExceptionIsCatchableAsStandardException) {
  try {
    DarstellungsKonverter('.', settingsOf({{"DezimalTrenner", ";"}}), 2026);
    FAIL() << "no exception";
  } catch (const std::exception& e) {
    // Catching by reference keeps the dynamic type, and a dynamic_cast on a pointer yields null on
    // a mismatch instead of throwing. Callers that handle std::runtime_error therefore also catch
    // this exception.
    EXPECT_NE(dynamic_cast<const UngueltigeDarstellungsInformationException*>(&e), nullptr);
    EXPECT_NE(dynamic_cast<const std::runtime_error*>(&e), nullptr);
  }
  // A thrown exception object may be copied on its way to a handler, so the copy has to keep the
  // text.
  const UngueltigeDarstellungsInformationException original("text");
  const UngueltigeDarstellungsInformationException copy(original);
  EXPECT_STREQ(copy.what(), "text");
}

// Default settings and a null pointer must behave alike: without configured keys the converter
// passes texts through, and even "not a date" comes back without an error because nothing is
// parsed.
TEST(DarstellungsKonverterTest, EmptySettingsLeaveEveryTextUnchanged) {
  for (const DarstellungsKonverter& konverter :
       {DarstellungsKonverter(',', DarstellungsInformation(), 2026), DarstellungsKonverter(',', nullptr, 2026)}) {
    const int mode = 1;
    EXPECT_EQ(konverter.displayDatumFormat("yyyyMMdd"), "yyyyMMdd");
    EXPECT_EQ(konverter.datumToDisplay("not a date", "yyyyMMdd", true), "not a date");
    EXPECT_EQ(konverter.datumFromDisplay("24.12.2026", "yyyyMMdd", false), "24.12.2026");
    EXPECT_EQ(konverter.datumBereichToDisplay("0112-3101", "ddMM", "-", &mode), "0112-3101");
    EXPECT_EQ(konverter.datumBereichFromDisplay("x", "ddMM", "-", &mode), "x");
    EXPECT_EQ(konverter.datumBereichTrenner("-"), "-");
    EXPECT_FALSE(konverter.brauchtSchlusspunkt("dd.MM"));
    // Without settings the lengths follow from the internal pattern: 8 characters for "yyyyMMdd",
    // and 8 + 1 + 8 = 17 for a range with a separator of one character.
    EXPECT_EQ(konverter.minDatumLaenge("yyyyMMdd"), 8);
    EXPECT_EQ(konverter.maxDatumBereichLaenge("yyyyMMdd", "-"), 17);
    // The constructor's character serves as decimal separator when DezimalTrenner is not set;
    // dezimalTrennerGegeben tells the two situations apart.
    EXPECT_EQ(konverter.dezimalTrenner(), ',');
    EXPECT_FALSE(konverter.dezimalTrennerGegeben());
    // An unset text is reported as the four letters "null", not as an empty string.
    EXPECT_EQ(konverter.wertWahr(), "null");
    EXPECT_FALSE(konverter.konvertiereSteuernummer());
  }
}

TEST(DarstellungsKonverterTest, FlagsTextsAndDecimalSeparator) {
  const DarstellungsKonverter konverter('.',
                                        settingsOf({{"DezimalTrenner", ","},
                                                    {"WertWahr", "ja"},
                                                    {"WertFalsch", "nein"},
                                                    {"KonvertiereSteuernummer", "j"},
                                                    {"KonvertiereEnumerationen", "J"}}),
                                        2026);
  // The configured comma wins for display, while the constructor's point stays available as the
  // internal separator.
  EXPECT_EQ(konverter.dezimalTrenner(), ',');
  EXPECT_EQ(konverter.internerDezimalTrenner(), '.');
  EXPECT_TRUE(konverter.dezimalTrennerGegeben());
  EXPECT_TRUE(konverter.isDezimalKomma());
  EXPECT_EQ(konverter.wertWahr(), "ja");
  EXPECT_EQ(konverter.wertFalsch(), "nein");
  EXPECT_TRUE(konverter.konvertiereSteuernummer());
  EXPECT_FALSE(konverter.konvertiereEnumerationen());  // only "j" means yes
  EXPECT_FALSE(DarstellungsKonverter(',', settingsOf({{"DezimalTrenner", "."}}), 2026).isDezimalKomma());
  // Index 0 gives the point and index 1 the comma. The point is returned with a backslash, as a
  // bare "." in a regular expression matches nearly any character.
  EXPECT_EQ(DarstellungsKonverter::regexDezimalTrenner(0), "\\.");
  EXPECT_EQ(DarstellungsKonverter::regexDezimalTrenner(1), ",");
  EXPECT_THROW(DarstellungsKonverter::regexDezimalTrenner(2), std::out_of_range);
}

TEST(DarstellungsKonverterTest, KeepsItsOwnCopyOfTheSettings) {
  DarstellungsInformation settings = settingsOf(GERMAN);
  const DarstellungsKonverter konverter('.', settings, 2026);
  // Changes the caller's object after construction. If the converter merely referred to it, the
  // next line would see "dd/MM/yyyy".
  settings.setWert("DatumTrenner", "/");
  EXPECT_EQ(konverter.displayDatumFormat("yyyyMMdd"), "dd.MM.yyyy");
}

// One row describes a single date; the lengths of a range are derived from it in the test.
struct DisplayCase {
  const char* name;
  Entries entries;
  const char* internalPattern;
  const char* displayedPattern;
  bool closingPoint;  // of the displayed pattern
  // The lengths count displayed characters. They differ where a closing point or a leading zero is
  // optional: "dd.MM" takes 5 characters, or 6 as "24.12.", and "d.M.yyyy" takes 8 to 10.
  int minLength;
  int maxLength;
};

class DisplayPatternTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayPatternTest, PatternClosingPointAndLengths) {
  const DisplayCase& c = GetParam();
  const DarstellungsKonverter konverter('.', settingsOf(c.entries), 2026);
  EXPECT_EQ(konverter.displayDatumFormat(c.internalPattern), c.displayedPattern);
  // Asks with the expected pattern and not with the result of displayDatumFormat, so an error in
  // one method does not spoil the check of the other.
  EXPECT_EQ(konverter.brauchtSchlusspunkt(c.displayedPattern), c.closingPoint);
  EXPECT_EQ(konverter.minDatumLaenge(c.internalPattern), c.minLength);
  EXPECT_EQ(konverter.maxDatumLaenge(c.internalPattern), c.maxLength);
  // Two dates and a separator of one character, whether the configured one or the "/" passed here.
  // German "ddMM" gives 2 * 5 + 1 = 11 up to 2 * 6 + 1 = 13.
  EXPECT_EQ(konverter.minDatumBereichLaenge(c.internalPattern, "/"), 2 * c.minLength + 1);
  EXPECT_EQ(konverter.maxDatumBereichLaenge(c.internalPattern, "/"), 2 * c.maxLength + 1);
}

// A closing point is expected where the separator is a point and the displayed pattern ends with
// the month after the day, as in "dd.MM"; "MM.dd" and patterns with a year at the end need none.
// Patterns with hours keep their internal form even under German settings. Quotes in a pattern are
// not part of the output, so "yyyy-MM-dd'T'HH:mm" has 18 characters but a length of 16.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayPatternTest,
    ::testing::Values(DisplayCase{"German", GERMAN, "yyyyMMdd", "dd.MM.yyyy", false, 10, 10},
                      DisplayCase{"GermanDayMonth", GERMAN, "ddMM", "dd.MM", true, 5, 6},
                      DisplayCase{"GermanMonthYear", GERMAN, "MM.yyyy", "MM.yyyy", false, 7, 7},
                      DisplayCase{"TrailingSeparatorNotCarried", GERMAN, "dd.MM.", "dd.MM", true, 5, 6},
                      DisplayCase{"WithHourUnchanged", GERMAN, "yyyyMMdd HH:mm", "yyyyMMdd HH:mm", false, 14, 14},
                      DisplayCase{"OptionalZeros",
                                  {{"DatumTrenner", "."},
                                   {"DatumBereichTrenner", "-"},
                                   {"DatumReihenfolge", "TMJ"},
                                   {"DatumNullenOptional", "j"}},
                                  "yyyyMMdd",
                                  "d.M.yyyy",
                                  false,
                                  8,
                                  10},
                      DisplayCase{"American",
                                  {{"DatumTrenner", "/"},
                                   {"DatumBereichTrenner", "-"},
                                   {"DatumReihenfolge", "MTJ"},
                                   {"DatumNullenOptional", "j"}},
                                  "yyyyMMdd",
                                  "M/d/yyyy",
                                  false,
                                  8,
                                  10},
                      DisplayCase{"MonthFirstNeedsNoPoint",
                                  {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "MTJ"}},
                                  "ddMM",
                                  "MM.dd",
                                  false,
                                  5,
                                  5},
                      DisplayCase{"EndsWithMonth",
                                  {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JTM"}},
                                  "ddMM",
                                  "dd.MM",
                                  true,
                                  5,
                                  6},
                      DisplayCase{"IsoLike",
                                  {{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}},
                                  "dd.MM.yyyy",
                                  "yyyy-MM-dd",
                                  false,
                                  10,
                                  10},
                      DisplayCase{"QuotesDoNotCount", {}, "yyyy-MM-dd'T'HH:mm", "yyyy-MM-dd'T'HH:mm", false, 16, 16}),
    [](const auto& test) { return std::string(test.param.name); });

// Both texts must be exact, because the row is checked in both directions.
struct ConversionCase {
  const char* name;
  const char* internalText;
  const char* internalPattern;
  // Set in the rows where the day, the month or the whole date is unknown and written with zeros.
  bool partial;
  const char* displayedText;
};

class DateConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(DateConversionTest, ConvertsBothWays) {
  const ConversionCase& c = GetParam();
  const DarstellungsKonverter konverter('.', settingsOf(GERMAN), 2026);
  EXPECT_EQ(konverter.datumToDisplay(c.internalText, c.internalPattern, c.partial), c.displayedText);
  // Feeds the displayed text back in, so a row belongs here just if the conversion can be undone
  // without loss. Inputs with several accepted spellings have their own tests below.
  EXPECT_EQ(konverter.datumFromDisplay(c.displayedText, c.internalPattern, c.partial), c.internalText);
}

// Unknown parts keep their zeros and their places: "20240200" becomes "00.02.2024". For a day and
// month the displayed text has no closing point, although one would be accepted on input.
INSTANTIATE_TEST_SUITE_P(Table, DateConversionTest,
                         ::testing::Values(ConversionCase{"Date", "20261224", "yyyyMMdd", false, "24.12.2026"},
                                           ConversionCase{"PartiallyKnown", "20260000", "yyyyMMdd", true, "00.00.2026"},
                                           ConversionCase{"NothingKnown", "00000000", "yyyyMMdd", true, "00.00.0000"},
                                           ConversionCase{"DayUnknown", "20240200", "yyyyMMdd", true, "00.02.2024"},
                                           ConversionCase{"DayMonth", "2412", "ddMM", false, "24.12"},
                                           ConversionCase{"MonthYear", "12.2026", "MM.yyyy", false, "12.2026"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Both spellings lead to the same internal text, which is why the maximum length of "dd.MM" is one
// more than the minimum.
TEST(DateConversionTest, ClosingPointMayBeTypedOrNot) {
  const DarstellungsKonverter konverter('.', settingsOf(GERMAN), 2026);
  EXPECT_EQ(konverter.datumFromDisplay("24.12.", "ddMM", false), "2412");
  EXPECT_EQ(konverter.datumFromDisplay("24.12", "ddMM", false), "2412");
}

TEST(DateConversionTest, OptionalZerosAreReadButAlwaysWrittenWithTwoDigits) {
  const DarstellungsKonverter konverter('.',
                                        settingsOf({{"DatumTrenner", "/"},
                                                    {"DatumBereichTrenner", "-"},
                                                    {"DatumReihenfolge", "MTJ"},
                                                    {"DatumNullenOptional", "j"}}),
                                        2026);
  // The order MTJ reads the month first, so "2/1/2026" is the first of February and not the second
  // of January.
  EXPECT_EQ(konverter.datumFromDisplay("2/1/2026", "yyyyMMdd", false), "20260201");
  // The displayed pattern for these settings is "M/d/yyyy", yet the written text has two digits
  // for day and month. Reading accepts the short form, writing does not produce it.
  EXPECT_EQ(konverter.datumToDisplay("20260201", "yyyyMMdd", false), "02/01/2026");
}

TEST(DateConversionTest, ImpossibleDatesPassTheDateLibrarysExceptions) {
  const DarstellungsKonverter konverter('.', settingsOf(GERMAN), 2026);
  // February 2026 has 28 days. The converter lets Boost's exception through unchanged, so callers
  // have to expect it besides the converter's own exception type.
  EXPECT_THROW(konverter.datumFromDisplay("31.02.2026", "yyyyMMdd", false), boost::gregorian::bad_day_of_month);
}

// The start in December lies after the end in January when both are put in the same year, so such
// a range makes sense only if the end belongs to the following year.
TEST(DateRangeConversionTest, YearWrapOfRangesWithoutYears) {
  const DarstellungsKonverter konverter('.', settingsOf(GERMAN), 2026);
  const int endFollows = 1;
  // Closing points before the range separator and at the end are dropped on reading, and the next
  // check shows that they are not written back.
  EXPECT_EQ(konverter.datumBereichFromDisplay("01.12.-31.01.", "ddMM", "-", &endFollows), "0112-3101");
  EXPECT_EQ(konverter.datumBereichToDisplay("0112-3101", "ddMM", "-", &endFollows), "01.12-31.01");
  // The mode is passed by pointer and may be null; this range still converts to the same text.
  EXPECT_EQ(konverter.datumBereichFromDisplay("01.12-31.01", "ddMM", "-", nullptr), "0112-3101");
}

TEST(DateRangeConversionTest, FullDatesAndOwnRangeSeparator) {
  const DarstellungsKonverter konverter(
      '.', settingsOf({{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}}), 2026);
  // Start and end carry their own years here, so nothing has to be moved to the next year.
  const int noWrap = 0;
  // The argument "-" separates the internal range, while the configured "/" separates the
  // displayed one. Mixing them up would split the text at the wrong character.
  EXPECT_EQ(konverter.datumBereichToDisplay("20260101-20261231", "yyyyMMdd", "-", &noWrap), "01.01.2026/31.12.2026");
  EXPECT_EQ(konverter.datumBereichFromDisplay("01.01.2026/31.12.2026", "yyyyMMdd", "-", &noWrap), "20260101-20261231");
  EXPECT_EQ(konverter.datumBereichTrenner("-"), "/");
}

}  // namespace
}  // namespace kelbonrules_54_0
