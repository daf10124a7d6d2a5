/*
 * Runs values through string formats and compares the result code, message key and finished text
 * with what is expected. Tables of CheckCase rows feed one parameterised test, which builds a new
 * CheckBench for its row and leaves the comparison to testing::expectCheck; one table holds free
 * text, the other enumerations. Together the rows fix the order of the steps: line break first,
 * then pattern, then length, with the first failure deciding the key. Two plain tests add what a
 * row cannot express, a suppressed finding and a pattern that does not compile.
 */
#include "rules-runtime/formats/FormatDefinitionString.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "tests/rules-runtime/formats/TextRecords.hpp"
#include "tests/support/FormatCheckFakes.hpp"
#include "tests/support/FormatsTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing::records;
using testing::CheckBench;
using testing::format;
using testing::FormatOf;
using ::testing::IsEmpty;

// With these settings the period accepts "Mai" and refuses "05"; with default settings it is the
// other way round.
DarstellungsInformation konvertierend() {
  DarstellungsInformation settings;
  settings.setWert("KonvertiereEnumerationen", "j");
  return settings;
}

// The format is held as a callable and is only invoked in the test body, so filling the table
// builds no format. A valid row has OK with key and text both empty. An empty text alone does not
// mean valid: EmptyErrorTextGivesAnEmptyMessage expects FEHLER and a key, but no message.
struct CheckCase {
  const char* name;
  FormatOf format;
  const char* field;
  std::string value;
  bool konvertiereEnumerationen;
  std::int32_t result;
  std::string key;  // "" for a valid value
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class StringCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(StringCheckTest, ReportsTheFirstFailingStep) {
  const CheckCase& c = GetParam();
  // A bench per row keeps the findings of one case out of the next. The field name passed here is
  // the one the expected texts carry between dollar signs, so a row that changes one must change
  // the other.
  CheckBench bench(c.konvertiereEnumerationen ? konvertierend() : DarstellungsInformation(), c.field);
  testing::expectCheck(c.format(), bench, c.value, c.result, c.key, c.text);
}

constexpr std::int32_t OK = formatCheckResult::VALID;
constexpr std::int32_t FEHLER = formatCheckResult::FORMAL_ERROR;
// The dollar signs belong to the expected text: the finished message still has them around the
// field name.
const std::string kZuKurz5 = "Das Feld '$PLZ_1$' muss mindestens 5 Zeichen enthalten.";
const std::string kKennzahl09Fehler = "Die Eingaben im Feld '$Kz09_0$' entsprechen nicht den Vorgaben.";

// The five leading digits count towards the length: asterisks(90) is 95 characters long and just
// fits Kz09_0, asterisks(91) has 96 and is one too many.
std::string asterisks(std::size_t count) { return "12345" + std::string(count, '*'); }
// Each round appends one code point of two bytes, so the result has count code points but 2 *
// count bytes. This is what lets the length rows tell the two ways of counting apart.
std::string umlauts(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += "\xC3\xA4";
  return text;
}

// Most limits are tested from both sides. For Kz09_0, asterisks(430) makes 435 characters, passes
// the pattern and fails on the length, while one more asterisk already fails on the pattern. 340
// asterisks and 90 letters also make 435 characters, yet the pattern refuses them, so the content
// matters and not just the size. The lambda at the end turns each row's name into part of the test
// name, so names must be unique in the table and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    FreeText, StringCheckTest,
    ::testing::Values(
        CheckCase{"Kz09FiveDigits", testing::kennzahl09, "Kz09_0", "12345", false, OK, "", ""},
        CheckCase{"Kz09FiveGroups", testing::kennzahl09, "Kz09_0", "12345*Muster*4.2*4711*Berlin*Test", false, OK, "",
                  ""},
        CheckCase{"Kz09FourDigits", testing::kennzahl09, "Kz09_0", "1234", false, FEHLER, "stringFalschesMuster",
                  kKennzahl09Fehler},
        CheckCase{"Kz09SixDigits", testing::kennzahl09, "Kz09_0", "123456", false, FEHLER, "stringFalschesMuster",
                  kKennzahl09Fehler},
        CheckCase{"Kz09FourGroups", testing::kennzahl09, "Kz09_0", "12345*a*b*c*d", false, FEHLER,
                  "stringFalschesMuster", kKennzahl09Fehler},
        // The pattern takes 96 code points; only the length refuses them.
        CheckCase{"Kz09Asterisks96", testing::kennzahl09, "Kz09_0", asterisks(91), false, FEHLER, "stringZuLang",
                  "Das Feld '$Kz09_0$' darf maximal 95 Zeichen enthalten."},
        CheckCase{"Kz09Asterisks95", testing::kennzahl09, "Kz09_0", asterisks(90), false, OK, "", ""},
        CheckCase{"Kz09Asterisks435", testing::kennzahl09, "Kz09_0", asterisks(430), false, FEHLER, "stringZuLang",
                  "Das Feld '$Kz09_0$' darf maximal 95 Zeichen enthalten."},
        CheckCase{"Kz09Asterisks436", testing::kennzahl09, "Kz09_0", asterisks(431), false, FEHLER,
                  "stringFalschesMuster", kKennzahl09Fehler},
        CheckCase{"Kz09AsterisksThenLetters", testing::kennzahl09, "Kz09_0", asterisks(340) + std::string(90, 'a'),
                  false, FEHLER, "stringFalschesMuster", kKennzahl09Fehler},
        CheckCase{"Kz09Asterisks99999", testing::kennzahl09, "Kz09_0", asterisks(99994), false, FEHLER,
                  "stringFalschesMuster", kKennzahl09Fehler},
        // The line break is found before the pattern is tried.
        CheckCase{"Kz09LineFeed", testing::kennzahl09, "Kz09_0", "1234\n", false, FEHLER, "stringMitNewline",
                  "Das Feld '$Kz09_0$' darf keine Zeilenumbr\xC3\xBC"
                  "che enthalten."},
        CheckCase{"CarriageReturn", testing::plzAusland, "PLZ_0", "A\rB", false, FEHLER, "stringMitNewline",
                  "Das Feld '$PLZ_0$' darf keine Zeilenumbr\xC3\xBC"
                  "che enthalten."},
        CheckCase{"HausnummerDigits", testing::hausnummer, "Hausnummer_0", "12", false, OK, "", ""},
        CheckCase{"HausnummerLetter", testing::hausnummer, "Hausnummer_0", "12a", false, FEHLER, "stringFalschesMuster",
                  "Das Feld '$Hausnummer_0$' darf nur Ziffern enthalten."},
        CheckCase{"PostleitzahlFive", testing::plzInland, "PLZ_1", "10115", false, OK, "", ""},
        CheckCase{"PostleitzahlFour", testing::plzInland, "PLZ_1", "1011", false, FEHLER, "stringZuKurz", kZuKurz5},
        CheckCase{"PostleitzahlSix", testing::plzInland, "PLZ_1", "101150", false, FEHLER, "stringZuLang",
                  "Das Feld '$PLZ_1$' darf maximal 5 Zeichen enthalten."},
        // The pattern comes before the length.
        CheckCase{"PostleitzahlFourAndLetter", testing::plzInland, "PLZ_1", "101a", false, FEHLER,
                  "stringFalschesMuster", "Das Feld '$PLZ_1$' darf nur Ziffern enthalten."},
        CheckCase{"EmptyErrorTextGivesAnEmptyMessage", format<kOhneFehlertext>, "Feld", "x", false, FEHLER,
                  "stringFalschesMuster", ""},
        CheckCase{"ValueInTheErrorText", format<kWertImFehlertext>, "Feld", "$Feld$", false, FEHLER,
                  "stringFalschesMuster", "Der Wert '$Feld$' im Feld '$Feld$' ist keine Zahl."},
        // Twelve umlauts are 24 bytes: lengths count code points.
        CheckCase{"TwelveUmlauts", testing::plzAusland, "PLZ_0", umlauts(12), false, OK, "", ""},
        CheckCase{"ThirteenUmlauts", testing::plzAusland, "PLZ_0", umlauts(13), false, FEHLER, "stringZuLang",
                  "Das Feld '$PLZ_0$' darf maximal 12 Zeichen enthalten."},
        // Not valid UTF-8: the bytes count, 5 umlauts and one stray byte are 11.
        CheckCase{"InvalidUtf8CountsBytes", testing::plzAusland, "PLZ_0", umlauts(5) + "\xFF", false, OK, "", ""},
        CheckCase{"InvalidUtf8TooManyBytes", testing::plzAusland, "PLZ_0", umlauts(6) + "\xFF", false, FEHLER,
                  "stringZuLang", "Das Feld '$PLZ_0$' darf maximal 12 Zeichen enthalten."},
        // "\r\n" counts as one line feed: a, CR LF, b are three code points.
        CheckCase{"MultiLineCrLfIsOne", format<kMehrzeilig>, "Text", "a\r\nb", false, OK, "", ""},
        CheckCase{"MultiLineLoneCarriageReturns", format<kMehrzeilig>, "Text", "a\r\rb", false, FEHLER, "stringZuLang",
                  "Das Feld '$Text$' darf maximal 3 Zeichen enthalten."}),
    [](const auto& test) { return std::string(test.param.name); });

// A hex escape takes in every hex digit that follows it. Here an "l" comes next, which is none, so
// the literal can run on; in "Zeilenumbr\xC3\xBC" "che" the "c" would be swallowed, which is why
// those literals are split.
const std::string kGrundFehler = "Das Feld '$Kz500_0$' enth\xC3\xA4lt einen ung\xC3\xBCltigen Wert.";
// The catalogue text has $Feld$ as its placeholder. Replacing it with the marked field name gives
// the finished message, so the expectation follows when the shared text is reworded.
const std::string kZeitraumText = replaceAll(testing::ZEITRAUM_FEHLERTEXT, "$Feld$", "$Zeitraum$");

// Two digits are not enough for a period: 05 and 44 pass, but 13, 40 and 45 are refused as a
// pattern failure, not under a key of their own. An open enumeration takes values outside its list
// but keeps its length limit: "vielleicht" has exactly 10 characters and passes, the added
// exclamation mark makes 11.
INSTANTIATE_TEST_SUITE_P(
    Enumerations, StringCheckTest,
    ::testing::Values(CheckCase{"PeriodMonth", testing::zeitraum, "Zeitraum", "05", false, OK, "", ""},
                      CheckCase{"PeriodQuarter", testing::zeitraum, "Zeitraum", "44", false, OK, "", ""},
                      CheckCase{"PeriodOneDigit", testing::zeitraum, "Zeitraum", "1", false, FEHLER,
                                "stringFalschesMuster", kZeitraumText},
                      CheckCase{"Period13", testing::zeitraum, "Zeitraum", "13", false, FEHLER, "stringFalschesMuster",
                                kZeitraumText},
                      CheckCase{"Period40", testing::zeitraum, "Zeitraum", "40", false, FEHLER, "stringFalschesMuster",
                                kZeitraumText},
                      CheckCase{"Period45", testing::zeitraum, "Zeitraum", "45", false, FEHLER, "stringFalschesMuster",
                                kZeitraumText},
                      // Converted enumerations are checked in their display form.
                      CheckCase{"PeriodDisplayText", testing::zeitraum, "Zeitraum", "Mai", true, OK, "", ""},
                      CheckCase{"PeriodValueWhereDisplayIsDue", testing::zeitraum, "Zeitraum", "05", true, FEHLER,
                                "stringFalschesMuster", kZeitraumText},
                      CheckCase{"PeriodDisplayTextUnconverted", testing::zeitraum, "Zeitraum", "Mai", false, FEHLER,
                                "stringFalschesMuster", kZeitraumText},
                      CheckCase{"ReasonKnown", testing::kz500, "Kz500_0", "4", false, OK, "", ""},
                      CheckCase{"ReasonUnknownUsesCatalogueText", testing::kz500, "Kz500_0", "5", false, FEHLER,
                                "stringFalschesMuster", kGrundFehler},
                      CheckCase{"ReasonLineFeedFirst", testing::kz500, "Kz500_0", "1\n", false, FEHLER,
                                "stringMitNewline",
                                "Das Feld '$Kz500_0$' darf keine Zeilenumbr\xC3\xBC"
                                "che enthalten."},
                      CheckCase{"OpenTakesAnyValue", format<kOffen>, "Auswahl", "vielleicht", false, OK, "", ""},
                      CheckCase{"OpenTooLong", format<kOffen>, "Auswahl", "vielleicht!", false, FEHLER, "stringZuLang",
                                "Das Feld '$Auswahl$' darf maximal 10 Zeichen enthalten."}),
    [](const auto& test) { return std::string(test.param.name); });

// Instantiated rows run under a prefix such as FreeText/StringCheckTest, so this plain TEST forms
// a separate suite without a parameter, and GetParam must not be used in it.
TEST(StringCheckTest, SuppressedFindingIsOnlyAnswered) {
  CheckBench bench({}, "PLZ_1");
  // The second argument suppresses reporting. The same value without it yields the finding
  // stringZuKurz, see PostleitzahlFour.
  FormatCheckContext context = bench.context("1011", true);
  // The caller still has to learn of the failure, so the return value must not depend on the
  // suppression.
  EXPECT_EQ(testing::plzInland().check(context, bench.view), FEHLER);
  EXPECT_THAT(bench.ergebnis.findings, IsEmpty());
}

TEST(StringCheckTest, PatternThatDoesNotCompileThrowsOnEveryCheck) {
  CheckBench bench({}, "Feld");
  // The second round proves that a failed first attempt leaves nothing behind that would let a
  // later check pass or fail differently.
  for (int i = 0; i < 2; ++i) {
    FormatCheckContext context = bench.context("1");
    try {
      format<kUngueltigesMuster>().check(context, bench.view);
      // FAIL records the failure and returns from the test, so a missing exception ends the loop
      // at once.
      FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
      // The message quotes the pattern itself, whose group is never closed, so the faulty
      // definition can be found from the text alone.
      EXPECT_STREQ(e.what(), "Pattern ([0-9] nicht valide");
    }
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
