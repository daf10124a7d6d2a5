/*
 * Tests the text format in its four forms: free text, closed enumeration, open enumeration and
 * enumeration backed by a table. Constant records and a fixture with small tables supply the data,
 * and accessor functions hand out one shared format each, so that rows can refer to a format by
 * function pointer. Tables of cases cover properties, conversion and ordering, with the forms
 * mixed in each. The remaining tests look at category texts, membership and constructions that
 * must fail. Repeated values run through all of it, because it matters whether their first or last
 * occurrence counts.
 */
#include "rules-runtime/formats/FormatDefinitionString.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "tests/rules-runtime/formats/TextRecords.hpp"
#include "tests/support/FormatCheckFakes.hpp"
#include "tests/support/FormatsTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing::records;
using testing::CheckBench;
using testing::describe;
using ::testing::ElementsAre;
using testing::format;
using testing::FormatOf;
using ::testing::IsEmpty;
using testing::PackedTables;

// An enumeration with two categories per value; the value 02 repeats.
constexpr const char* kStufenWerte[] = {"01", "02", "02", nullptr};
// The number of names sets how many texts belong to each value.
constexpr const char* kStufenNamen[] = {"Art", "Stufe", nullptr};
// A flat list that runs value by value: with two categories, the texts of value i start at index 2
// * i. Three values therefore need six texts, and the third value, the repeated 02, takes "Jahr"
// and "drei".
constexpr const char* kStufenTexte[] = {"Monat", "eins", "Quartal", "zwei", "Jahr", "drei", nullptr};
// The null in third place means that there are no display texts.
constexpr FormatDefinitionDatenEnumeration kStufen{"", kStufenWerte, nullptr, kStufenNamen, kStufenTexte, "S"};
// Three texts where six are needed: the list ends before the second category of the value 02.
constexpr const char* kZuWenigTexte[] = {"Monat", "eins", "Quartal", nullptr};
constexpr FormatDefinitionDatenEnumeration kZuWenig{"", kStufenWerte, nullptr, kStufenNamen, kZuWenigTexte, ""};

// A table with display texts, a text column and a category; A repeats in
// another category with other texts.
const std::string kFarbTabelle =
    "Code;Code_Display;Code.Farbe;Gruppe\n"
    "A;Alpha;rot;G1\n"
    "B;Beta;blau;G1\n"
    "A;Alpha2;gruen;G2\n"
    "C;Gamma;gelb;G2\n";
constexpr const char* kGruppe[] = {"Gruppe", nullptr};
// Given in the order message, table, value column and category columns.
constexpr FormatDefinitionDatenTabellenEnumeration kFarben{"Farbe falsch", "Farben", "Code", kGruppe};

// Keeps the table data and the cache built from it together, so that a test can hold both through
// one object.
class TableFixture {
 public:
  TableFixture() {
    // The header of the last two tables names Code twice, so the row "A;B;..." puts two values
    // into that column while the third column gets just one. This is how a column shorter than its
    // neighbour comes about.
    tables_.add("Farben", kFarbTabelle)
        .add("Ohne Anzeige", "Code;Gruppe\nX;G\nY;G\n")
        .add("Anzeige zu kurz", "Code;Code;Code_Display\nA;B;Alpha\n")
        .add("Spalte zu kurz", "Code;Code;Code.Farbe\nA;B;rot\n");
    // Possible only after the last table has been added, which is why the cache sits behind a
    // pointer and is not built in the initialiser list.
    cache_ = std::make_unique<ITableCache>(tables_.descriptors());
  }
  const ITableCache& cache() const { return *cache_; }

 private:
  // Declared before the cache and therefore destroyed after it.
  PackedTables tables_;
  std::unique_ptr<ITableCache> cache_;
};

// The fixture is static as well and comes first, so its cache exists when the format is built and
// is destroyed only after the format.
const FormatDefinitionString& farben() {
  static const TableFixture fixture;
  static const FormatDefinitionString instance(kFarben, fixture.cache());
  return instance;
}

// The table has no column Code_Display and the record no categories. It shows that display texts
// are optional for a table.
const FormatDefinitionString& tabelleOhneAnzeige() {
  static const TableFixture fixture;
  static const FormatDefinitionDatenTabellenEnumeration record{"", "Ohne Anzeige", "Code", nullptr};
  static const FormatDefinitionString instance(record, fixture.cache());
  return instance;
}

struct WertCase {
  const char* name;
  // A function and not a format, so the format is built only when the test calls it.
  FormatOf format;
  std::string key;
  std::string expected;
};

void PrintTo(const WertCase& c, std::ostream* out) { *out << c.name; }

class StringGetWertTest : public ::testing::TestWithParam<WertCase> {};

// The helper describe writes type and value into one text, which lets a single comparison cover
// numbers, lists and maps.
TEST_P(StringGetWertTest, AnswersTheKindsProperties) {
  EXPECT_EQ(describe(GetParam().format().getWert(GetParam().key)), GetParam().expected);
}

// Three answers look alike but differ: "-" is a property that is not set, "[]" an empty list and
// "{}" an empty map. The empty error text shows this: free text leaves the property unset, a
// closed enumeration answers an empty text. A missing minimum length is reported as 1. For the
// table, the value A appears once and brings "Alpha", the display text of its first row.
INSTANTIATE_TEST_SUITE_P(
    Keys, StringGetWertTest,
    ::testing::Values(
        WertCase{"TextFeldtyp", testing::kennzahl09, "Feldtyp", "text \"String\""},
        WertCase{"TextMinLaenge", testing::kennzahl09, "MinLaenge", "int 5"},
        WertCase{"TextMinLaengeNoneIsOne", testing::hausnummer, "MinLaenge", "int 1"},
        WertCase{"TextMaxLaenge", testing::kennzahl09, "MaxLaenge", "int 95"},
        WertCase{"TextFehlertext", testing::hausnummer, "Fehlertext",
                 "text \"Das Feld '$Feld$' darf nur Ziffern enthalten.\""},
        WertCase{"TextEmptyFehlertextUnset", testing::plzAusland, "Fehlertext", "-"},
        WertCase{"TextHasNoValues", testing::kennzahl09, "EnumerationWerte", "-"},
        WertCase{"TextHasNoSValue", testing::kennzahl09, "SValue", "-"},
        WertCase{"TextUnknownKey", testing::kennzahl09, "Format", "-"},
        WertCase{"EnumFeldtyp", testing::zeitraum, "Feldtyp", "text \"Enumeration\""},
        WertCase{"EnumMinLaenge", testing::zeitraum, "MinLaenge", "int 1"},
        WertCase{"EnumMaxLaenge", testing::zeitraum, "MaxLaenge", "int -1"},
        WertCase{"EnumEmptyFehlertextSet", testing::kz500, "Fehlertext", "text \"\""},
        WertCase{"EnumWerte", testing::kz500, "EnumerationWerte", "[1, 2, 3, 4]"},
        WertCase{"EnumOberflaechenwerte", testing::zeitraum, "EnumerationOberflaechenwerte",
                 "[Januar, Februar, M\xC3\xA4rz, April, Mai, Juni, Juli, August, September, Oktober, November, "
                 "Dezember, I. Kalendervierteljahr, II. Kalendervierteljahr, III. Kalendervierteljahr, IV. "
                 "Kalendervierteljahr]"},
        WertCase{"EnumWithoutCategories", testing::zeitraum, "EnumerationCategoryValues", "{}"},
        WertCase{"EnumEmptySValueUnset", testing::zeitraum, "SValue", "-"},
        WertCase{"EnumSValue", format<kStufen>, "SValue", "text \"S\""},
        WertCase{"EnumWithoutDisplayTexts", format<kStufen>, "EnumerationOberflaechenwerte", "[]"},
        // The repeated value 02 keeps the texts of its last occurrence.
        WertCase{"EnumCategories", format<kStufen>, "EnumerationCategoryValues",
                 "{01: {Art: Monat;Stufe: eins;}02: {Art: Jahr;Stufe: drei;}}"},
        WertCase{"OpenFeldtyp", format<kOffen>, "Feldtyp", "text \"NichtAbgeschlosseneEnumeration\""},
        WertCase{"OpenMaxLaenge", format<kOffen>, "MaxLaenge", "int 10"},
        WertCase{"OpenProposals", format<kOffen>, "EnumerationWerte", "[Ja, Nein]"},
        WertCase{"OpenFehlertextUnset", format<kOffen>, "Fehlertext", "-"},
        WertCase{"TableFeldtyp", farben, "Feldtyp", "text \"Enumeration\""},
        WertCase{"TableDistinctValues", farben, "EnumerationWerte", "[A, B, C]"},
        WertCase{"TableDisplayOfFirstOccurrences", farben, "EnumerationOberflaechenwerte", "[Alpha, Beta, Gamma]"},
        WertCase{"TableWithoutDisplayColumn", tabelleOhneAnzeige, "EnumerationOberflaechenwerte", "-"},
        WertCase{"TableNoCategoryValues", farben, "EnumerationCategoryValues", "-"},
        WertCase{"TableFehlertext", farben, "Fehlertext", "text \"Farbe falsch\""}),
    [](const auto& test) { return std::string(test.param.name); });

// The setting is written in either case, so "off" is tested as an explicit "n" and not as a
// missing entry.
DarstellungsInformation konvertierend(bool an) {
  DarstellungsInformation settings;
  settings.setWert("KonvertiereEnumerationen", an ? "j" : "n");
  return settings;
}

struct ConvertCase {
  const char* name;
  FormatOf format;
  // Whether the settings ask for enumerations to be converted at all. When it is off, "05" stays
  // "05".
  bool konvertiere;
  bool toDisplay;
  std::string value;
  std::string expected;
};

void PrintTo(const ConvertCase& c, std::ostream* out) { *out << c.name; }

class StringConvertTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(StringConvertTest, MapsValuesAndDisplayTexts) {
  const ConvertCase& c = GetParam();
  const DarstellungsKonverter konverter('.', konvertierend(c.konvertiere), 2026);
  EXPECT_EQ(c.format().convert(c.value, &konverter, c.toDisplay, nullptr), c.expected);
}

// A value without a partner stays as it is, in both directions: "13" has no display text, and "05"
// is itself none. The table is not symmetric: "A" gives "Alpha", while both "Alpha" and "Alpha2"
// belong to rows of "A", so the later text also leads back to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringConvertTest,
    ::testing::Values(ConvertCase{"ValueToDisplay", testing::zeitraum, true, true, "05", "Mai"},
                      ConvertCase{"DisplayToValue", testing::zeitraum, true, false, "M\xC3\xA4rz", "03"},
                      ConvertCase{"UnknownValueStays", testing::zeitraum, true, true, "13", "13"},
                      ConvertCase{"ValueIsNoDisplayText", testing::zeitraum, true, false, "05", "05"},
                      ConvertCase{"SettingOff", testing::zeitraum, false, true, "05", "05"},
                      ConvertCase{"NoDisplayTexts", format<kStufen>, true, true, "01", "01"},
                      ConvertCase{"FreeText", testing::hausnummer, true, true, "05", "05"},
                      ConvertCase{"TableToDisplay", farben, true, true, "A", "Alpha"},
                      // Every row pairs its texts; the first pair of a value wins.
                      ConvertCase{"TableLaterDisplayText", farben, true, false, "Alpha2", "A"}),
    [](const auto& test) { return std::string(test.param.name); });

// A plain test next to the parameterised class of the same name; the table's tests carry the
// prefix "Cases/" and stay separate.
TEST(StringConvertTest, WithoutConverterTheValueStays) {
  EXPECT_EQ(testing::zeitraum().convert("05", nullptr, true, nullptr), "05");
}

struct CompareCase {
  const char* name;
  FormatOf format;
  std::string a;
  std::string b;
  std::int32_t expected;
};

void PrintTo(const CompareCase& c, std::ostream* out) { *out << c.name; }

class StringCompareTest : public ::testing::TestWithParam<CompareCase> {};

// The second comparison swaps the operands and expects the negated result, so each row also covers
// the opposite order.
TEST_P(StringCompareTest, OrdersByPositionOrText) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(c.format().compare(c.a, c.b), c.expected);
  EXPECT_EQ(c.format().compare(c.b, c.a), -c.expected);
}

// In a closed enumeration the position in the list decides. "00" comes after "44" because it is
// not listed, although its text would sort first, and two unlisted values are equal. Free text is
// compared in upper case: "a" becomes "A", which lies before the underscore, while the lower-case
// letter would lie after it. Bytes above ASCII count as larger, so the two bytes of "ä" come after
// "z"; a comparison of signed characters would turn this around.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringCompareTest,
    ::testing::Values(CompareCase{"MonthBeforeQuarterByPosition", testing::zeitraum, "12", "41", -1},
                      CompareCase{"SameValue", testing::zeitraum, "05", "05", 0},
                      CompareCase{"UnknownAfterTheList", testing::zeitraum, "00", "44", 1},
                      CompareCase{"TwoUnknownAreEqual", testing::zeitraum, "00", "99", 0},
                      // The first position of a repeated value counts.
                      CompareCase{"TableByFirstPosition", farben, "C", "A", 1},
                      CompareCase{"TextIgnoresCase", testing::hausnummer, "abc", "ABC", 0},
                      CompareCase{"TextPrefixFirst", testing::hausnummer, "ab", "ABC", -1},
                      CompareCase{"TextUpperCased", testing::hausnummer, "b", "A", 1},
                      // Underscore sorts after upper-case letters.
                      CompareCase{"TextUpperCasedBeforeComparing", testing::hausnummer, "a", "_", -1},
                      CompareCase{"TextBytesAboveAscii", testing::hausnummer, "\xC3\xA4", "z", 1},
                      CompareCase{"OpenEnumerationByText", format<kOffen>, "nein", "Ja", 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(StringEnumerationTest, FehlertextFallsBackToTheCatalogue) {
  // The bytes of the umlauts are written as hex escapes. Such an escape takes in every hex digit
  // that follows, and the letter l after each of them ends it.
  EXPECT_EQ(testing::kz500().getFehlertext(), "Das Feld '$Feld$' enth\xC3\xA4lt einen ung\xC3\xBCltigen Wert.");
  // A text in the record takes precedence; the general one is used only when the record's is
  // empty.
  EXPECT_EQ(testing::zeitraum().getFehlertext(), testing::ZEITRAUM_FEHLERTEXT);
}

TEST(StringEnumerationTest, CategoryTextsWithoutTable) {
  const FormatDefinitionString& stufen = format<kStufen>();
  // The value 02 is listed twice, first with "Quartal" and then with "Jahr". For categories given
  // in the record the last occurrence wins.
  EXPECT_EQ(stufen.getTabellenText("02", "Art"), "Jahr");
  // An unknown category and an unknown value both give an empty text and no exception.
  EXPECT_EQ(stufen.getTabellenText("02", "Farbe"), "");
  EXPECT_EQ(stufen.getTabellenText("03", "Art"), "");
  EXPECT_THAT(stufen.getKategorieSpalten(), ElementsAre("Art", "Stufe"));
  // The value 01 has exactly these two texts, yet the answer is empty: values are looked up by
  // category only where a table stands behind the format.
  EXPECT_THAT(stufen.getKategorieWerte({"Monat", "eins"}), IsEmpty());
}

// The missing texts are noticed while the format is built, so an incomplete record never yields a
// usable object.
TEST(StringEnumerationTest, TooFewCategoryTextsFailTheConstruction) {
  try {
    const FormatDefinitionString zuWenig(kZuWenig);
    FAIL() << "expected std::out_of_range";
  } catch (const std::out_of_range& e) {
    // The wording is compared as well, so another out_of_range raised elsewhere with its own text
    // would not pass.
    EXPECT_STREQ(e.what(), "invalid vector subscript");
  }
}

TEST(StringTableTest, AnswersRowsByCategoryAndTextsByFirstOccurrence) {
  const FormatDefinitionString& f = farben();
  EXPECT_EQ(f.getSpalte(), "Code");
  EXPECT_THAT(f.getKategorieSpalten(), ElementsAre("Gruppe"));
  // The lookup works on rows and not on distinct values, so A is found under G1 and under G2.
  EXPECT_THAT(f.getKategorieWerte({"G1"}), ElementsAre("A", "B"));
  EXPECT_THAT(f.getKategorieWerte({"G2"}), ElementsAre("A", "C"));
  EXPECT_THAT(f.getKategorieWerte({"G3"}), IsEmpty());
  // An empty selection matches no row; it does not mean that all values are wanted.
  EXPECT_THAT(f.getKategorieWerte({}), IsEmpty());
  // The table also has the row "A;Alpha2;gruen;G2", but the first row of A decides. This is the
  // reverse of categories given in the record, where the last occurrence wins.
  EXPECT_EQ(f.getTabellenText("A", "Farbe"), "rot");
  EXPECT_EQ(f.getTabellenText("C", "Farbe"), "gelb");
  EXPECT_EQ(f.getTabellenText("X", "Farbe"), "");
  EXPECT_EQ(f.getTabellenText("A", "Groesse"), "");
}

TEST(StringTableTest, ChecksMembershipInValueOrDisplayForm) {
  // Without settings the internal values are expected, so "B" passes.
  CheckBench plain({}, "Farbe");
  FormatCheckContext c = plain.context("B");
  EXPECT_EQ(farben().check(c, plain.view), formatCheckResult::VALID);
  FormatCheckContext d = plain.context("D");
  EXPECT_EQ(farben().check(d, plain.view), formatCheckResult::FORMAL_ERROR);
  // The count also shows that the valid check of "B" left no finding. It has to stop the test on
  // failure, because the next line reads the first element.
  ASSERT_EQ(plain.ergebnis.findings.size(), 1u);
  EXPECT_EQ(plain.ergebnis.findings[0].text, "Farbe falsch");

  // Only the display texts of first occurrences are allowed.
  CheckBench converting(konvertierend(true), "Farbe");
  // With conversion switched on, the internal "A" is refused and its display text would be needed.
  // "Alpha2" fails as well, although convert maps it back to "A".
  for (const auto& [value, result] :
       std::vector<std::pair<std::string, std::int32_t>>{{"Gamma", formatCheckResult::VALID},
                                                         {"Alpha2", formatCheckResult::FORMAL_ERROR},
                                                         {"A", formatCheckResult::FORMAL_ERROR}}) {
    FormatCheckContext e = converting.context(value);
    EXPECT_EQ(farben().check(e, converting.view), result) << value;
  }
}

// The record is held by value in the row; the names in it refer to the tables of the fixture.
struct TableErrorCase {
  const char* name;
  FormatDefinitionDatenTabellenEnumeration record;
  std::string message;
};

void PrintTo(const TableErrorCase& c, std::ostream* out) { *out << c.name; }

class StringTableErrorTest : public ::testing::TestWithParam<TableErrorCase> {};

TEST_P(StringTableErrorTest, ConstructionFails) {
  // The fixture itself has to build without an error, which is why it stands outside the try
  // block. Only the format's construction is expected to fail.
  const TableFixture fixture;
  try {
    const FormatDefinitionString f(GetParam().record, fixture.cache());
    FAIL() << "expected an exception";
  } catch (const std::logic_error& e) {  // out_of_range and invalid_argument
    // Catching the common base class covers both exception types, so the message is what tells the
    // cases apart.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// None of the fixture's tables has a column with this name.
constexpr const char* kUnbekannteGruppe[] = {"Sorte", nullptr};

// A missing table, value column or category column all end in the same message about a map key.
// For the short display column the value column holds A and B but only "Alpha" stands beside them,
// and the message names both columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringTableErrorTest,
    ::testing::Values(
        TableErrorCase{"MissingTable", {"", "Sorten", "Code", nullptr}, "invalid map<K, T> key"},
        TableErrorCase{"MissingValueColumn", {"", "Farben", "Kode", nullptr}, "invalid map<K, T> key"},
        TableErrorCase{"MissingCategoryColumn", {"", "Farben", "Code", kUnbekannteGruppe}, "invalid map<K, T> key"},
        TableErrorCase{"DisplayColumnShorter",
                       {"", "Anzeige zu kurz", "Code", nullptr},
                       "Inconsistent table for columns Code and Code_Display"},
        // The repeated header cell doubles the value column; the text
        // column of the same prefix is read with checked access.
        TableErrorCase{"PrefixColumnShorter", {"", "Spalte zu kurz", "Code", nullptr}, "invalid vector subscript"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelbonrules_54_0
