// The text rules of the field formatters over plain values.
#include "comp/vimozym2/print/detail/FieldTextRules.hpp"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/comp/vimozym2/print/PrintTesting.hpp"

namespace vimo::print2::businesslogic::formatter::detail {
namespace {

// Numbers of decimal places as formatZahl receives them. With 2, a value without a decimal point
// is read as cents; with 0 its digits are only grouped.
constexpr int kKeineNachkommastellen = 0;
constexpr int kCent = 2;

// One number: the raw value, the field's format, its decimal places and the text expected in
// print. The Kennzahl text needs no member of its own because it must equal the printed one.
struct ZahlCase {
  const char* name;
  std::string value;
  std::string format;
  int nachkommastellen;
  std::string printed;
};

class ZahlTest : public ::testing::TestWithParam<ZahlCase> {};

// For the formats in this table formatZahl writes the same text to its result and to the second
// output. The year format differs and has its own test below.
TEST_P(ZahlTest, PrintsAndCopiesToKennzahlText) {
  const ZahlCase& c = GetParam();
  std::string second;
  EXPECT_EQ(formatZahl(c.value, c.format, c.nachkommastellen, &second), c.printed);
  EXPECT_EQ(second, c.printed);
}

// Areas are cut into pairs from the right after padding: "123" becomes 0/01/23. With two decimal
// places "1234567" splits into 12345 and 67 and prints as 12.345,67, and "5" is padded to 0,05. A
// value with its own point is not split again: "1234.5" gives 1.234,5.
INSTANTIATE_TEST_SUITE_P(Cases, ZahlTest,
                         ::testing::Values(ZahlCase{"AreaPadded", "123", std::string(kFormatFlaeche), 0, "0/01/23"},
                                           ZahlCase{"AreaLong", "1234567", std::string(kFormatFlaeche), 0, "123/45/67"},
                                           ZahlCase{"AreaEmpty", "", std::string(kFormatFlaeche), 0, "0/00/00"},
                                           ZahlCase{"CentsInserted", "1234567", "", kCent, "12.345,67"},
                                           ZahlCase{"CentsOneDigit", "5", "", kCent, "0,05"},
                                           ZahlCase{"CentsTwoDigits", "42", "", kCent, "0,42"},
                                           ZahlCase{"CentsEmpty", "", "", kCent, "0,00"},
                                           ZahlCase{"OwnDecimalsKept", "1234.5", "", kCent, "1.234,5"},
                                           ZahlCase{"NoDecimalsGrouped", "1234567", "", kKeineNachkommastellen,
                                                    "1.234.567"},
                                           ZahlCase{"NegativeGrouped", "-1234", "", kKeineNachkommastellen, "-1.234"},
                                           ZahlCase{"PointBecomesComma", "1234.56", "", 3, "1.234,56"},
                                           // Values a formal check refuses print as the steps make them.
                                           ZahlCase{"GroupingStopsAtTheLastSign", "12-34", "", 0, "-34"},
                                           ZahlCase{"SignsBeforeTheLastAreDropped", "--12345", "", kCent, "-123,45"},
                                           ZahlCase{"SignTakesCentsAsADigit", "+5", "", kCent, "0,+5"},
                                           ZahlCase{"TrailingSignInTheCents", "99-", "", kCent, "9,9-"},
                                           ZahlCase{"LastCommaEndsTheIntegerPart", "1.234.567", "", 0, "1,.234,567"},
                                           ZahlCase{"LeadingZerosGrouped", "00012", "", 0, "00.012"},
                                           ZahlCase{"GroupsOfThreeExactly", "-1000", "", 0, "-1.000"},
                                           // Not only digits, signs, '.' and ',': the cents count code
                                           // points and the grouping trims blanks.
                                           ZahlCase{"BlanksAreTrimmedForTheGrouping", " 1234 ", "", 0, "1.234"},
                                           ZahlCase{"CentsCountCodePoints", "1\u00b2", "", kCent, "0,1\u00b2"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The year format passes the value through ungrouped, so 2026 doesn't become 2.026. It doesn't
// write the second output either: the earlier content stays, and a caller wanting an empty text
// must start with one.
TEST(ZahlYearTest, PrintsValueAndLeavesKennzahlTextAlone) {
  std::string second = "vorher";
  EXPECT_EQ(formatZahl("2026", std::string(kFormatJahr), 0, &second), "2026");
  EXPECT_EQ(second, "vorher");
}

// One date with its date format. The assessment year is not part of the case, since the test
// passes 2026 each time.
struct DatumCase {
  const char* name;
  std::string value;
  std::string datumsformat;
  std::string printed;
  std::string second;
};

class DatumTest : public ::testing::TestWithParam<DatumCase> {};

// Starting with "vorher" shows that each listed format really writes the Kennzahl text, including
// those that set it to empty.
TEST_P(DatumTest, PrintsByDateFormat) {
  const DatumCase& c = GetParam();
  std::string second = "vorher";
  EXPECT_EQ(formatDatum(c.value, c.datumsformat, "2026", &second), c.printed);
  EXPECT_EQ(second, c.second);
}

// A month gets the year appended in both texts. A dotted day and month gets the year in print, but
// its Kennzahl text is only the digits, 2403. Year-month-day is cut at fixed positions, so
// "2026032" has just one character left for the day and prints 2.03.2026. Other formats print
// unchanged, with the points removed for the Kennzahl.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatumTest,
    ::testing::Values(DatumCase{"Month", "03", std::string(kDatumMonat), "03.2026", "03.2026"},
                      DatumCase{"DayMonth", "2403", std::string(kDatumTagMonat), "24.03.", ""},
                      DatumCase{"DayMonthDotted", "24.03.", std::string(kDatumTagMonatPunkte), "24.03.2026", "2403"},
                      DatumCase{"YearMonthDay", "20260324", std::string(kDatumJahrMonatTag), "24.03.2026", ""},
                      DatumCase{"YearMonthDayShortDay", "2026032", std::string(kDatumJahrMonatTag), "2.03.2026", ""},
                      DatumCase{"Other", "24.03.2026", "TT.MM.JJJJ", "24.03.2026", "24032026"}),
    [](const auto& test) { return std::string(test.param.name); });

// Parts are taken by position, and a start beyond the end of the text throws. "2" has no position
// 2 for the month and "20260" no position 6 for the day. A part that is merely too short doesn't
// throw, as the seven-digit case above shows.
TEST(DatumTest, ValueEndingBeforeAPositionThrows) {
  EXPECT_THROW(formatDatum("2", std::string(kDatumTagMonat), "2026", nullptr), std::out_of_range);
  EXPECT_THROW(formatDatum("20260", std::string(kDatumJahrMonatTag), "2026", nullptr), std::out_of_range);
}

// One date range with the identifier of its field, which decides whether the Kennzahl text is cut
// to the year.
struct BereichCase {
  const char* name;
  std::string value;
  std::string feldkennung;
  std::string second;
};

class DatumBereichTest : public ::testing::TestWithParam<BereichCase> {};

// Checks the Kennzahl text alone, with 2026 as assessment year in each case.
TEST_P(DatumBereichTest, KennzahlTextCutToAssessmentYear) {
  const BereichCase& c = GetParam();
  EXPECT_EQ(datumBereichKennzahl(c.value, c.feldkennung, "2026"), c.second);
}

// For listed fields a start before the year becomes 0101 and an end after it 3112, so
// 01.03.2025-30.06.2027 gives 01013112. A range wholly outside gives "keinWert". The identifier
// must follow a slash to count as listed. Unlisted fields and ranges of another length keep all
// their digits, years included.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatumBereichTest,
    ::testing::Values(BereichCase{"WithinYear", "01.03.2026-30.06.2026", "/A/0500703", "01033006"},
                      BereichCase{"WhollyBefore", "01.03.2024-30.06.2025", "/A/0501903", "keinWert"},
                      BereichCase{"WhollyAfter", "01.03.2027-30.06.2028", "/A/0503903", "keinWert"},
                      BereichCase{"AcrossYear", "01.03.2025-30.06.2027", "/A/0500703", "01013112"},
                      BereichCase{"StartsEarlier", "01.03.2025-30.06.2026", "/0500703", "01013006"},
                      BereichCase{"UnlistedField", "01.03.2024-30.06.2025", "/A/0500704", "0103202430062025"},
                      BereichCase{"BareIdentifierNotListed", "01.03.2024-30.06.2025", "0500703", "0103202430062025"},
                      BereichCase{"OtherLength", "01.03.24-30.06.25", "/A/0500703", "010324300625"}),
    [](const auto& test) { return std::string(test.param.name); });

// The value has the length of a full range and its field is listed, so it is taken for cutting.
// With only eight digits the parts of the end date cannot be read, and the exception reaches the
// caller.
TEST(DatumBereichTest, ListedFieldWithTooFewDigitsThrows) {
  EXPECT_THROW(datumBereichKennzahl("01.03.2026-xx.xx.xxxx", "/A/0500703", "2026"), std::out_of_range);
}

// One yes/no value with the value that means yes, and the two texts expected.
struct JaNeinCase {
  const char* name;
  std::string value;
  std::string jaWert;
  std::string printed;
  std::string second;
};

class JaNeinTest : public ::testing::TestWithParam<JaNeinCase> {};

// The texts are given in the order yes print, no print, yes Kennzahl, no Kennzahl. Four different
// patterns make it visible which one was used, and the placeholder shows that the value was filled
// in.
TEST_P(JaNeinTest, PrintsYesOrNoText) {
  const JaNeinCase& c = GetParam();
  const JaNeinTexte texte{"[X ${wert}]", "[ ${wert}]", "K${wert}", "N${wert}"};
  std::string second;
  EXPECT_EQ(formatJaNein(c.value, texte, c.jaWert, &second), c.printed);
  EXPECT_EQ(second, c.second);
}

// Yes means that the value equals jaWert, nothing else: "true" with an empty jaWert counts as no,
// and an empty value with an empty jaWert as yes. For "true" the print is a fixed Ja or Nein
// instead of the configured pattern, while the Kennzahl text still uses its pattern, as in Ktrue
// and Ntrue.
INSTANTIATE_TEST_SUITE_P(Cases, JaNeinTest,
                         ::testing::Values(JaNeinCase{"Yes", "1", "1", "[X 1]", "K1"},
                                           JaNeinCase{"No", "2", "1", "[ 2]", "N2"},
                                           JaNeinCase{"TrueWithoutJaWertIsNo", "true", "", "Nein", "Ntrue"},
                                           JaNeinCase{"TrueMatchingJaWert", "true", "true", "Ja", "Ktrue"},
                                           JaNeinCase{"EmptyValueMatchesMissingJaWert", "", "", "[X ]", "K"}),
                         [](const auto& test) { return std::string(test.param.name); });

// With no patterns configured both outputs are the value itself, not an empty text.
TEST(JaNeinTest, EmptyTextsFallBackToValue) {
  std::string second;
  EXPECT_EQ(formatJaNein("X", JaNeinTexte{}, "X", &second), "X");
  EXPECT_EQ(second, "X");
}

// Covers the three kinds of pattern: each placeholder is replaced and not just the first, an empty
// pattern stands for the value, and a pattern without a placeholder is used as it is.
TEST(WithWertTest, ReplacesEveryPlaceholder) {
  EXPECT_EQ(withWert("${wert}-${wert}", "7"), "7-7");
  EXPECT_EQ(withWert("", "7"), "7");
  EXPECT_EQ(withWert("fest", "7"), "fest");
}

// Log levels expected below. The detail level is also set as threshold, so that even the least
// severe line would be recorded and "no line" really means silence.
constexpr int kLogDetail = 1;
constexpr int kLogWarning = 3;
constexpr int kLogError = 4;

// One predefined type. defdatenResult is the result code the master data stub returns: 0 for a
// successful conversion, another number for a failed one, and empty to pass no master data at all.
struct VordefiniertCase {
  const char* name;
  std::string typ;
  std::string value;
  std::optional<int> defdatenResult;  // no master data when empty
  std::string printed;
  std::string second;
  std::optional<int> logLevel;  // the level of the one line expected, or none
};

// Needs only the log, not the print state, because the rules work on plain values.
class VordefiniertTest : public vimo::zym2::testing::LoggingTest,
                         public ::testing::WithParamInterface<VordefiniertCase> {};

// The same identifier is passed every time, and a logged line must contain it so that the message
// can be traced to its field. The rest of the wording is left open.
TEST_P(VordefiniertTest, PrintsByPredefinedType) {
  const VordefiniertCase& c = GetParam();
  logWithThreshold(kLogDetail);
  // Filled only when the case has a result code. Otherwise the formatter receives a null pointer,
  // which it must accept for the types that would use master data.
  std::optional<vimo::print2::testing::PrefixDefdaten> defdaten;
  if (c.defdatenResult) {
    defdaten.emplace(*c.defdatenResult);
  }
  std::string second = "vorher";
  EXPECT_EQ(formatVordefiniert(c.value, c.typ, "/A/0100001", defdaten ? &*defdaten : nullptr, &second), c.printed);
  EXPECT_EQ(second, c.second);
  const auto logged = lines();
  // An assertion and not an expectation: it ends the test on a wrong count, before logged[0] could
  // be read from an empty list.
  ASSERT_EQ(logged.size(), c.logLevel ? 1u : 0u);
  if (c.logLevel) {
    EXPECT_EQ(logged[0].level, *c.logLevel);
    EXPECT_NE(logged[0].text.find("/A/0100001"), std::string::npos) << logged[0].text;
  }
}

// The stub marks its conversions with "L:" for tax numbers and "B:" for file numbers. If a
// conversion fails or has no master data, the value prints unchanged; only the file number logs an
// error then. Mail domains are decoded for print, while the Kennzahl text keeps the raw address. A
// decoded name outside the character set falls back with a warning, an undecodable one with an
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, VordefiniertTest,
    ::testing::Values(
        VordefiniertCase{"NoType", "", "abc", std::nullopt, "abc", "", kLogError},
        VordefiniertCase{"MonthYear", "DATUM_MMJJ", "03.26", std::nullopt, "03.26", "0326", std::nullopt},
        VordefiniertCase{"DayMonthYear", "DATUM_TTMMJJ", "24.03.26", std::nullopt, "24.03.26", "240326", std::nullopt},
        VordefiniertCase{"TaxNumberConverted", "Steuernummer", "123", 0, "L:123", "123", std::nullopt},
        VordefiniertCase{"TaxNumberFailed", "Steuernummer", "123", 7, "123", "123", std::nullopt},
        VordefiniertCase{"TaxNumberWithoutMasterData", "Steuernummer", "123", std::nullopt, "123", "123", std::nullopt},
        VordefiniertCase{"FileNumberConverted", "EinheitswertAktenzeichen", "9", 0, "B:9", "9", std::nullopt},
        VordefiniertCase{"FileNumberFailed", "EinheitswertAktenzeichen", "9", 7, "9", "9", kLogError},
        VordefiniertCase{"FileNumberWithoutMasterData", "EinheitswertAktenzeichen", "9", std::nullopt, "9", "9",
                         kLogError},
        VordefiniertCase{"MailDecoded", "EMail", "a@xn--mller-kva.example", std::nullopt, "a@müller.example",
                         "a@xn--mller-kva.example", std::nullopt},
        VordefiniertCase{"MailOutsideCharacterSet", "EMail", "a@xn--80ak6aa92e.example", std::nullopt,
                         "a@xn--80ak6aa92e.example", "a@xn--80ak6aa92e.example", kLogWarning},
        VordefiniertCase{"MailUndecodable", "EMail", "a@xn--abc!.example", std::nullopt, "a@xn--abc!.example",
                         "a@xn--abc!.example", kLogError},
        VordefiniertCase{"UmlautName", "Länderkürzel", "DE", std::nullopt, "DE", "DE", std::nullopt},
        VordefiniertCase{"AsciiName", "Laenderkuerzel", "DE", std::nullopt, "DE", "DE", std::nullopt},
        VordefiniertCase{"Unexpected", "Irgendwas", "x", std::nullopt, "x", "x", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vimo::print2::businesslogic::formatter::detail
