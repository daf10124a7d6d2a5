/*
 * Checks how a metadata field answers: values by key, values by key with parameters, conversion
 * between internal and displayed text, and the lookup of Sachbereich and Kennzahl from indices.
 * The tests fetch fields of the probe model by number through feld() and compare answers by type
 * and value with Holds, or failures by message text with messageOf. Expected values come from the
 * probe records, so a change to those records shows up here. Two tests build models of their own:
 * one because construction itself is under test, the other because lazily computed properties must
 * not have been asked before.
 */
#include "rules-runtime/meta/MetaFeld.hpp"

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/DarstellungsInformation.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/SchluesselNichtDefiniertException.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "tests/rules-runtime/meta/MetaTesting.hpp"
#include "tests/rules-runtime/meta/ProbeModel.hpp"
#include "tests/support/FakeDefdaten.hpp"
#include "tests/support/FieldRecords.hpp"
#include "tests/support/FormatsTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::HasSubstr;
using testing::Holds;
using testing::messageOf;
using testing::probeModel;
using ::testing::StartsWith;
using testing::textOf;
namespace probe = testing::probe;
using Annotations = std::map<std::string, std::string>;
using SbKzTable = std::map<std::vector<long>, std::pair<std::string, std::string>>;
using CategoryValues = std::map<std::string, std::map<std::string, std::string>>;

// The number must exist in the probe model, because the result of the search is dereferenced
// unchecked. Casting to a reference makes a field of another class fail with std::bad_cast instead
// of yielding a null pointer.
const MetaFeld& feld(int number) { return dynamic_cast<const MetaFeld&>(*probeModel().findFeldByNumber(number)); }

// Holds is given the stored type as well as the value, so callers can rely on it: MaxZeile is a
// long while Validierung is an int. A known key without a value answers an empty boost::any,
// whereas an unknown key throws.
TEST(MetaFeldTest, AnswersTheKeysOfItsRecord) {
  const MetaFeld& betrag = feld(probe::BETRAG_0);
  // The number of keys is fixed here, so adding or removing a key of this field needs this count
  // changed too.
  EXPECT_EQ(betrag.getKeys().size(), 34u);
  EXPECT_EQ(betrag.getName(), "Betrag");
  EXPECT_TRUE(Holds<std::string>(betrag.getWert("Name"), "Betrag"));
  EXPECT_TRUE(Holds<std::string>(betrag.getWert("PfadName"), "/Wurzel/Kopf/Betrag"));
  // The plain name is shared by several fields of the model, so the unique name carries a suffix:
  // Betrag becomes Betrag_0.
  EXPECT_TRUE(Holds<std::string>(betrag.getWert("UniqueName"), "Betrag_0"));
  EXPECT_TRUE(Holds<long>(betrag.getWert("MaxZeile"), 1L));
  // One entry per level, outermost container first and the field's own row last: Wurzel, Kopf and
  // the row make three.
  EXPECT_TRUE(Holds<std::vector<long>>(betrag.getWert("MaxIndices"), {1, 1, 1}));
  // Without parameters this key answers the field's number. With a value as parameter, the same
  // key checks that value.
  EXPECT_TRUE(Holds<int>(betrag.getWert("Validierung"), probe::BETRAG_0));
  EXPECT_TRUE(Holds<char>(betrag.getWert("DezimalTrenner"), ','));
  EXPECT_TRUE(Holds<std::string>(betrag.getWert("FormatKennzeichen"), "B"));
  EXPECT_TRUE(Holds<std::string>(betrag.getWert("Sonderdruck"), "S1"));
  EXPECT_TRUE(Holds<std::string>(betrag.getWert("EingefuegtKennzeichen"), "E"));
  EXPECT_TRUE(Holds<std::string>(betrag.getWert("VordruckZeilennummer"), "12"));
  EXPECT_TRUE(Holds<bool>(betrag.getWert("TransientField"), false));
  EXPECT_TRUE(Holds<bool>(betrag.getWert("ExplicitlyMandatory"), false));
  EXPECT_TRUE(betrag.getWert("CustomErrorMessageForRequired").empty());
  EXPECT_TRUE(Holds<bool>(betrag.getWert("IndexField"), false));
  // The answer is a pointer to another field of the same model and is compared by identity, so
  // both calls of probeModel() must refer to one model.
  EXPECT_TRUE(Holds<const IMetaFeld*>(betrag.getWert("IndexFieldRequired4SbKzQuery"),
                                      probeModel().findFeldByUniqueName("Code")));
  EXPECT_TRUE(Holds<int>(betrag.getWert("HierarchyLevel4UsbMapping"), -1));
  EXPECT_TRUE(betrag.getWert("SbKzRepetition1").empty());
  // The table is keyed by the full index tuple. A row for {1, 1, 1} exists here, yet
  // getSbKzKennzahl finds nothing for this field, since its reference field lies deeper than the
  // field's own levels.
  EXPECT_TRUE(Holds<SbKzTable>(betrag.getWert("SbKz"), {{{1, 1, 1}, {"11", "9"}}}));
  EXPECT_TRUE(betrag.getWert("Annotation").empty());
  EXPECT_TRUE(betrag.getWert("EnumerationFreitextBezeichnung").empty());
  EXPECT_TRUE(betrag.getWert("InterneNr").empty());
  EXPECT_EQ(messageOf<SchluesselNichtDefiniertException>([&] { betrag.getWert("Unbekannt"); }),
            "Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle.");
}

TEST(MetaFeldTest, AnswersTheKeysOfItsNumberFormat) {
  const MetaFeld& betrag = feld(probe::BETRAG_0);
  EXPECT_TRUE(Holds<std::string>(betrag.getWert("Feldtyp"), "GeldBetragMitCent"));
  EXPECT_TRUE(Holds<int>(betrag.getWert("MinLaenge"), 1));
  EXPECT_TRUE(Holds<int>(betrag.getWert("MaxLaenge"), 13));
  EXPECT_TRUE(Holds<int>(betrag.getWert("Nachkommastellen"), 2));
  // Keys that belong to other kinds of format are still known keys: they answer empty and do not
  // throw.
  for (const char* key : {"Fehlertext", "Format", "WertWahr", "WertFalsch", "EnumerationWerte",
                          "EnumerationOberflaechenwerte", "SValue"}) {
    EXPECT_TRUE(betrag.getWert(key).empty()) << key;
  }
  // Unlike the keys above, this one answers an empty map rather than an empty any, so a reader can
  // cast it without testing for a value first.
  EXPECT_TRUE(Holds<CategoryValues>(betrag.getWert("EnumerationCategoryValues"), {}));
  // A number field has no displayed length of its own: the key with
  // settings answers as without.
  EXPECT_TRUE(Holds<int>(betrag.getWertParams("MaxLaenge", {boost::any(DarstellungsInformation())}), 13));
}

struct FormatKeyCase {
  // Becomes part of the test name, so it must be unique within the suite and consist of letters,
  // digits and underscores.
  const char* label;
  int field;
  const char* key;
  std::string described;  // as testing::describe writes the value
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct. Without it, failures would print the raw bytes of the parameter.
void PrintTo(const FormatKeyCase& c, std::ostream* out) { *out << c.label; }

class MetaFeldFormatKeyTest : public ::testing::TestWithParam<FormatKeyCase> {};

// Describing the value as text lets one table cover ints, texts, lists and maps. The type is part
// of the description, so "int 3" does not match a text holding 3.
TEST_P(MetaFeldFormatKeyTest, AnswersTheFormatsKeys) {
  EXPECT_EQ(testing::describe(feld(GetParam().field).getWert(GetParam().key)), GetParam().described);
}

// Free text answers its meta lengths, an enumeration the lengths of its
// values in code points and catalogue text 97 for a missing error text;
// only a closed enumeration has category texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetaFeldFormatKeyTest,
    ::testing::Values(
        FormatKeyCase{"text_kind", probe::NAME, "Feldtyp", "text \"String\""},
        FormatKeyCase{"text_meta_minimum", probe::NAME, "MinLaenge", "int 3"},
        FormatKeyCase{"text_meta_maximum", probe::NAME, "MaxLaenge", "int 25"},
        FormatKeyCase{"text_error_text", probe::NAME, "Fehlertext",
                      "text \"Das Feld '$Feld$' darf nur Buchstaben enthalten.\""},
        FormatKeyCase{"text_no_values", probe::NAME, "EnumerationWerte", "-"},
        FormatKeyCase{"text_no_categories", probe::NAME, "EnumerationCategoryValues", "{}"},
        FormatKeyCase{"enumeration_kind", probe::ART, "Feldtyp", "text \"Enumeration\""},
        FormatKeyCase{"enumeration_values", probe::ART, "EnumerationWerte", "[A, BB, CCC]"},
        FormatKeyCase{"enumeration_display", probe::ART, "EnumerationOberflaechenwerte", "[Alpha, Bravo, Charlie]"},
        FormatKeyCase{"enumeration_shortest", probe::ART, "MinLaenge", "int 1"},
        FormatKeyCase{"enumeration_longest", probe::ART, "MaxLaenge", "int 3"},
        FormatKeyCase{"enumeration_catalogue_text", probe::ART, "Fehlertext",
                      "text \"Das Feld '$Feld$' enth\xC3\xA4lt einen ung\xC3\xBCltigen Wert.\""},
        FormatKeyCase{"enumeration_s_value", probe::ART, "SValue", "text \"BB\""},
        FormatKeyCase{"enumeration_categories", probe::ART, "EnumerationCategoryValues",
                      "{A: {Gruppe: g1;}BB: {Gruppe: g1;}CCC: {Gruppe: g2;}}"},
        FormatKeyCase{"open_enumeration_kind", probe::NR, "Feldtyp", "text \"NichtAbgeschlosseneEnumeration\""},
        FormatKeyCase{"open_enumeration_maximum", probe::NR, "MaxLaenge", "int 6"},
        FormatKeyCase{"open_enumeration_proposals", probe::NR, "EnumerationWerte", "[1, 2]"},
        FormatKeyCase{"open_enumeration_no_categories", probe::NR, "EnumerationCategoryValues", "{}"},
        FormatKeyCase{"table_values", probe::LAND, "EnumerationWerte", "[DE, FR]"},
        FormatKeyCase{"table_display", probe::LAND, "EnumerationOberflaechenwerte", "[Deutschland, Frankreich]"},
        FormatKeyCase{"table_lengths", probe::LAND, "MaxLaenge", "int 2"},
        FormatKeyCase{"table_error_text", probe::LAND, "Fehlertext", "text \"Unbekanntes Land\""},
        FormatKeyCase{"date_kind", probe::DATUM, "Feldtyp", "text \"Datum\""},
        FormatKeyCase{"date_pattern_in_german", probe::DATUM, "Format", "text \"JJJJMMTT\""},
        FormatKeyCase{"range_kind", probe::ZEITRAUM, "Feldtyp", "text \"DatumBereich\""},
        FormatKeyCase{"predefined_kind", probe::STNR, "Feldtyp", "text \"Steuernummer\""},
        FormatKeyCase{"predefined_maximum", probe::STNR, "MaxLaenge", "int 13"}),
    [](const auto& test) { return test.param.label; });

TEST(MetaFeldTest, ReadsFlagsMessagesAndAnnotationsOfItsRecord) {
  // Explicitly mandatory without own message: the catalogue's.
  EXPECT_TRUE(
      Holds<std::string>(feld(probe::NAME).getWert("CustomErrorMessageForRequired"), getRuntimeFormalErrorText(94)));
  // Guards the comparison above: if the catalogue had no text 94, two empty strings would match
  // and the check would prove nothing.
  EXPECT_FALSE(getRuntimeFormalErrorText(94).empty());
  EXPECT_TRUE(Holds<std::string>(feld(probe::NR).getWert("CustomErrorMessageForRequired"), "Die Nummer fehlt."));
  EXPECT_TRUE(Holds<bool>(feld(probe::NR).getWert("IndexField"), true));

  const MetaFeld& notiz = feld(probe::NOTIZ);
  EXPECT_TRUE(Holds<bool>(notiz.getWert("TransientField"), true));
  // Without a parameter the key answers the whole map; with an annotation's name it answers that
  // one text.
  EXPECT_TRUE(Holds<Annotations>(notiz.getWert("Annotation"), {{"Hinweis", ""}, {"Quelle", "feld"}}));
  // An annotation present with an empty text and an absent one differ: "Hinweis" answers an empty
  // string, "Fehlt" an empty any.
  EXPECT_TRUE(Holds<std::string>(notiz.getWertParams("Annotation", {boost::any(std::string("Hinweis"))}), ""));
  EXPECT_TRUE(notiz.getWertParams("Annotation", {boost::any(std::string("Fehlt"))}).empty());
  // A field without reference field answers a stored null pointer, not an empty any, so the cast
  // succeeds and the pointer itself has to be tested.
  EXPECT_TRUE(Holds<const IMetaFeld*>(notiz.getWert("IndexFieldRequired4SbKzQuery"), nullptr));

  const MetaFeld& betrag2 = feld(probe::BETRAG_2);
  // The entry 0 is the position of a level, here the outermost one. BETRAG_0, which has no such
  // setting, answers empty for this key and -1 for the hierarchy level.
  EXPECT_TRUE(Holds<std::vector<long>>(betrag2.getWert("SbKzRepetition1"), {0}));
  EXPECT_TRUE(Holds<int>(betrag2.getWert("HierarchyLevel4UsbMapping"), 0));
  EXPECT_TRUE(Holds<std::vector<long>>(betrag2.getWert("MaxIndices"), {3, 2, 4}));
  // Five levels against the three of BETRAG_0, which names this field as its reference field. That
  // difference is why the lookup for BETRAG_0 finds nothing.
  EXPECT_TRUE(Holds<std::vector<long>>(feld(probe::CODE).getWert("MaxIndices"), {1, 5, 1, 1, 1}));
}

// The top container is the one of the first path segment, however deep the field lies. Pointers
// are compared, so the field must answer the model's own container object.
TEST(MetaFeldTest, NamesItsTopLevelContainer) {
  EXPECT_EQ(feld(probe::BETRAG_2).getTopContainer(), probeModel().findContainer("/Blatt"));
  EXPECT_EQ(feld(probe::CODE).getTopContainer(), probeModel().findContainer("/Wurzel"));
}

struct SbKzCase {
  const char* label;
  int field;
  // One index per level in the order of MaxIndices, counted from 1.
  std::vector<long> indices;
  // Value of the reference field, or empty when none is given.
  std::string referenzWert;
  std::string sachbereich;
  std::string kennzahl;
};

void PrintTo(const SbKzCase& c, std::ostream* out) { *out << c.label; }

class MetaFeldSbKzTest : public ::testing::TestWithParam<SbKzCase> {};

// A lookup without a match answers empty texts and does not throw. Both queries run on the same
// input, so a case without a match must leave both empty.
TEST_P(MetaFeldSbKzTest, LooksUpSachbereichAndKennzahl) {
  const SbKzCase& c = GetParam();
  EXPECT_EQ(feld(c.field).getSbKzSachbereich(c.indices, c.referenzWert), c.sachbereich);
  EXPECT_EQ(feld(c.field).getSbKzKennzahl(c.indices, c.referenzWert), c.kennzahl);
}

// Art has the values A, BB and CCC, so BB is the second: {1, 4, 1} with BB gives 11 and 22, while
// the same indices with A give 11 and 21. For BETRAG_2 the first level is replaced by 1, so {3, 1,
// 3} is looked up as {1, 1, 3} and gives 86 and 500, while {3, 2, 3} becomes {1, 2, 3}, which has
// no row. A reference value given to a field without reference field also prevents a match.
INSTANTIATE_TEST_SUITE_P(Cases, MetaFeldSbKzTest,
                         ::testing::Values(
                             // The reference field Art selects the row by the position of its value.
                             SbKzCase{"reference_first_value", probe::BETRAG_1, {1, 4, 1}, "A", "11", "21"},
                             SbKzCase{"reference_second_value", probe::BETRAG_1, {1, 4, 1}, "BB", "11", "22"},
                             SbKzCase{"reference_third_value", probe::BETRAG_1, {1, 1, 1}, "CCC", "12", "23"},
                             SbKzCase{"reference_value_missing", probe::BETRAG_1, {1, 4, 1}, "", "", ""},
                             SbKzCase{"reference_value_unknown", probe::BETRAG_1, {1, 4, 1}, "D", "", ""},
                             SbKzCase{"index_above_maximum", probe::BETRAG_1, {1, 6, 1}, "A", "", ""},
                             SbKzCase{"index_below_one", probe::BETRAG_1, {1, 0, 1}, "A", "", ""},
                             SbKzCase{"too_few_indices", probe::BETRAG_1, {1, 4}, "A", "", ""},
                             // Every sheet counts as the first (SbKzRepetition1 {0}).
                             SbKzCase{"level_forced_to_one", probe::BETRAG_2, {3, 1, 3}, "", "86", "500"},
                             SbKzCase{"other_row", probe::BETRAG_2, {3, 2, 3}, "", "", ""},
                             SbKzCase{"value_without_reference_field", probe::BETRAG_2, {3, 1, 3}, "x", "", ""},
                             // The reference field Code lies deeper than the field's levels reach.
                             SbKzCase{"reference_level_outside_the_field", probe::BETRAG_0, {1, 1, 1}, "A", "", ""},
                             SbKzCase{"field_without_records", probe::NAME, {1, 1, 1}, "", "", ""}),
                         [](const auto& test) { return test.param.label; });

TEST(MetaFeldTest, RefusesMoreRepeatedLevelsThanARecordHolds) {
  // Each container may occur twice, so each counts as a repeated level. The row with the null path
  // ends the table.
  constexpr MetaContainerDaten tief[] = {
      {"/A", 2, "", -1, "", nullptr},         {"/A/B", 2, "", -1, "", nullptr},
      {"/A/B/C", 2, "", -1, "", nullptr},     {"/A/B/C/D", 2, "", -1, "", nullptr},
      {"/A/B/C/D/E", 2, "", -1, "", nullptr}, {nullptr, -1, nullptr, -1, nullptr, nullptr},
  };
  // A record has room for five indices, one fewer than the field below would need to address its
  // rows.
  constexpr SbKzZuordnung zuordnung[] = {{{1, 1, 1, 1, 1}, "11", "1"}};
  // Five repeated containers and a repeated row: six levels.
  MetaFeldDaten daten = testing::feld(0, "f", "/A/B/C/D/E/f", 42, nullptr);
  // Makes the row itself repeat, which adds the sixth level.
  daten.maxZeile = 2;
  daten.sbKzZuordnungAnzahl = 1;
  daten.sbKzZuordnung = zuordnung;
  // The record is copied into the array here, so the settings above must come first and later
  // changes to daten do not reach this table. The default record ends the list of fields, the null
  // pointer below the list of tables.
  const MetaFeldDaten felder[] = {daten, MetaFeldDaten{}};
  const MetaFeldDaten* const tabellen[] = {felder, nullptr};
  // The refusal comes from the constructor, not from a later lookup, and its message names the
  // path of the field concerned.
  EXPECT_THAT(
      messageOf<std::runtime_error>([&] { MetaDatenartVZApp(testing::PROBE_DATENART, tabellen, tief, nullptr); }),
      HasSubstr("'/A/B/C/D/E/f'"));

  // Without records nothing is read: the field is accepted.
  daten.sbKzZuordnungAnzahl = 0;
  // Count and pointer are cleared together so that the record stays consistent. The changed record
  // then needs an array of its own, because felder still holds the earlier copy.
  daten.sbKzZuordnung = nullptr;
  const MetaFeldDaten ohne[] = {daten, MetaFeldDaten{}};
  const MetaFeldDaten* const ohneTabellen[] = {ohne, nullptr};
  const MetaDatenartVZApp model(testing::PROBE_DATENART, ohneTabellen, tief, nullptr);
  // The six levels are still reported in full; the limit applies to the records, not to the depth
  // of a field.
  EXPECT_TRUE(Holds<std::vector<long>>(model.findFeldByUniqueName("f")->getWert("MaxIndices"), {2, 2, 2, 2, 2, 2}));
}

// A type code without format definition: no format, no conversion, every
// value valid.
TEST(MetaFeldTest, FieldWithoutFormatAnswersAsNoFormat) {
  const MetaFeld& notiz = feld(probe::NOTIZ);
  EXPECT_EQ(notiz.getFormatDefinition(), nullptr);
  for (const char* key : {"MinLaenge", "MaxLaenge", "Feldtyp", "Fehlertext", "Nachkommastellen", "Format", "WertWahr",
                          "WertFalsch", "EnumerationWerte", "EnumerationOberflaechenwerte", "SValue"}) {
    EXPECT_TRUE(notiz.getWert(key).empty()) << key;
  }
  // The empty map is answered even without any format, just as for a number field.
  EXPECT_TRUE(Holds<CategoryValues>(notiz.getWert("EnumerationCategoryValues"), {}));
  // Asking for a length with settings is no error here either; it answers as empty as the plain
  // key.
  EXPECT_TRUE(notiz.getWertParams("MinLaenge", {boost::any(DarstellungsInformation())}).empty());
  EXPECT_EQ(notiz.convert("beliebig", nullptr, true, nullptr), "beliebig");
  EXPECT_EQ(notiz.convert("beliebig", nullptr, false, nullptr), "beliebig");
  EXPECT_TRUE(Holds<bool>(notiz.getWertParams("Validierung", {boost::any(std::string("beliebig"))}), true));
}

TEST(MetaFeldTest, ValidatesOneValue) {
  const MetaFeld& betrag = feld(probe::BETRAG_0);
  EXPECT_TRUE(Holds<bool>(betrag.getWertParams("Validierung", {boost::any(std::string("12,50"))}), true));
  // An invalid value is reported by an exception naming value and path, not by the answer false.
  // Callers therefore have to catch it rather than test the result.
  EXPECT_EQ(
      messageOf<std::runtime_error>([&] { betrag.getWertParams("Validierung", {boost::any(std::string("12x"))}); }),
      "Der Wert '12x' ist fuer das Feld '/Wurzel/Kopf/Betrag' nicht gueltig.");
  // An empty parameter list is not the same as calling getWert: the latter answers the field's
  // number, while this call expects a value and fails.
  EXPECT_EQ(messageOf<std::runtime_error>([&] { betrag.getWertParams("Validierung", {}); }),
            "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
}

struct DisplayLengthCase {
  const char* label;
  int field;
  const char* key;
  const char* wertWahr;  // null: no setting
  const char* wertFalsch;
  int length;
};

void PrintTo(const DisplayLengthCase& c, std::ostream* out) { *out << c.label; }

class MetaFeldDisplayLengthTest : public ::testing::TestWithParam<DisplayLengthCase> {};

// Lengths count code points: "Jä" has two.
TEST_P(MetaFeldDisplayLengthTest, MeasuresTheDisplayedForm) {
  // Only texts that are given enter the settings. A null in the case leaves the setting out, so
  // the field's own text is measured instead.
  const DisplayLengthCase& c = GetParam();
  DarstellungsInformation settings;
  if (c.wertWahr != nullptr) settings.setWert("WertWahr", c.wertWahr);
  if (c.wertFalsch != nullptr) settings.setWert("WertFalsch", c.wertFalsch);
  EXPECT_TRUE(Holds<int>(feld(c.field).getWertParams(c.key, {boost::any(settings)}), c.length));
}

// ZUSTIMMUNG has "Nein" and a true text of length 1, giving minimum 1 and maximum 4. Showing
// "Wahr" for true replaces only that text, so both have four characters and the minimum rises to
// 4. With "Jawohl" and "N" the maximum is 6. BESTAETIGT has the single text "X", so its length is
// 1 until "Jä" replaces it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetaFeldDisplayLengthTest,
    ::testing::Values(DisplayLengthCase{"ja_own_text", probe::BESTAETIGT, "MinLaenge", nullptr, nullptr, 1},
                      DisplayLengthCase{"ja_displayed_text", probe::BESTAETIGT, "MaxLaenge", "J\xC3\xA4", nullptr, 2},
                      DisplayLengthCase{"ja_nein_own_texts_max", probe::ZUSTIMMUNG, "MaxLaenge", nullptr, nullptr, 4},
                      DisplayLengthCase{"ja_nein_own_texts_min", probe::ZUSTIMMUNG, "MinLaenge", nullptr, nullptr, 1},
                      DisplayLengthCase{"ja_nein_one_displayed", probe::ZUSTIMMUNG, "MinLaenge", "Wahr", nullptr, 4},
                      DisplayLengthCase{"ja_nein_both_displayed", probe::ZUSTIMMUNG, "MaxLaenge", "Jawohl", "N", 6}),
    [](const auto& test) { return test.param.label; });

// A date shows as dd.MM.yyyy, a range as two of them joined by "-".
TEST(MetaFeldTest, DateFieldsMeasureTheirDisplayedForm) {
  // The pattern dd.MM.yyyy gives 10 characters, and a range 10 + 1 + 10 = 21. Settings without a
  // date pattern leave the internal form JJJJMMTT with its 8 characters.
  const boost::any settings(testing::deutscheDatumsDarstellung());
  EXPECT_TRUE(Holds<int>(feld(probe::DATUM).getWertParams("MaxLaenge", {settings}), 10));
  EXPECT_TRUE(Holds<int>(feld(probe::ZEITRAUM).getWertParams("MaxLaenge", {settings}), 21));
  EXPECT_TRUE(Holds<int>(feld(probe::DATUM).getWertParams("MaxLaenge", {boost::any(DarstellungsInformation())}), 8));
  // The parameter must hold a DarstellungsInformation; another type is refused, not ignored.
  EXPECT_EQ(messageOf<std::runtime_error>(
                [&] { feld(probe::DATUM).getWertParams("MinLaenge", {boost::any(std::string("x"))}); }),
            "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

TEST(MetaFeldTest, ConvertsDatesAndEnumerations) {
  const DarstellungsInformation deutsch = testing::deutscheDatumsDarstellung();
  // The third argument gives the direction: true leads from internal to displayed form, false back
  // again.
  EXPECT_EQ(feld(probe::DATUM).convert("20250131", &deutsch, true, nullptr), "31.01.2025");
  EXPECT_EQ(feld(probe::DATUM).convert("31.01.2025", &deutsch, false, nullptr), "20250131");
  // The text has the right length but names month 13, so the check covers the calendar and not
  // just the pattern.
  EXPECT_THAT(
      messageOf<FormalUngueltigException>([&] { feld(probe::DATUM).convert("20251331", &deutsch, true, nullptr); }),
      StartsWith("Der Wert '20251331' ist mit der gegebenen Darstellungsinformation formal ungueltig: "));

  DarstellungsInformation anzeige;
  // With this setting, values and display texts are matched by position: BB is the second value
  // and Bravo the second text.
  anzeige.setWert("KonvertiereEnumerationen", "j");
  EXPECT_EQ(feld(probe::ART).convert("BB", &anzeige, true, nullptr), "Bravo");
  EXPECT_EQ(feld(probe::ART).convert("Bravo", &anzeige, false, nullptr), "BB");
  EXPECT_THROW(feld(probe::ART).convert("D", &anzeige, true, nullptr), FormalUngueltigException);

  // An unchecked free text is taken as it is, whatever its length.
  EXPECT_EQ(feld(probe::FREITEXT).convert("weit mehr als fuenf", nullptr, true, nullptr), "weit mehr als fuenf");
  // The check also applies without settings: the field allows only letters, and the digit 4 breaks
  // that rule.
  EXPECT_THROW(feld(probe::NAME).convert("N4me", nullptr, true, nullptr), FormalUngueltigException);
}

TEST(MetaFeldTest, YesFieldsAnswerTheirTexts) {
  const MetaFeld& bestaetigt = feld(probe::BESTAETIGT);
  EXPECT_TRUE(Holds<std::string>(bestaetigt.getWert("Feldtyp"), "Ja"));
  EXPECT_TRUE(Holds<std::string>(bestaetigt.getWert("WertWahr"), "X"));
  EXPECT_TRUE(Holds<int>(bestaetigt.getWert("MaxLaenge"), 1));
  const MetaFeld& zustimmung = feld(probe::ZUSTIMMUNG);
  EXPECT_TRUE(Holds<std::string>(zustimmung.getWert("Feldtyp"), "JaNein"));
  EXPECT_TRUE(Holds<std::string>(zustimmung.getWert("WertFalsch"), "Nein"));
  EXPECT_EQ(messageOf<std::runtime_error>([&] { bestaetigt.getWertParams("MinLaenge", {boost::any(1)}); }),
            "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

TEST(MetaFeldTest, TaxNumberKindsAreNotCheckedWithoutMasterData) {
  const MetaFeld& stnr = feld(probe::STNR);
  EXPECT_TRUE(Holds<std::string>(stnr.getWert("Feldtyp"), "Steuernummer"));
  // Without master data the answer is a ValidType and not a bool, so a caller can tell "not
  // checked" from "valid". Even a text that is plainly no tax number is not refused here.
  EXPECT_TRUE(Holds<ValidType>(stnr.getWertParams("Validierung", {boost::any(std::string("unsinn"))}),
                               ValidType::OHNE_STAMMDATEN_NICHT_GEPRUEFT));
  const testing::FakeDefdaten defdaten;
  // boost::any keeps the static type of what it is given. The address is therefore converted to
  // the interface pointer first; stored as a pointer to FakeDefdaten it could not be read back as
  // the interface.
  const IDefdatenSteuernummer* masterData = &defdaten;
  EXPECT_EQ(messageOf<std::runtime_error>([&] {
              stnr.getWertParams("Validierung", {boost::any(std::string("unsinn")), boost::any(masterData)});
            }),
            "Der Wert 'unsinn' ist fuer das Feld '/Wurzel/Kopf/StNr' nicht gueltig.");
}

// Both parameters have the right type, so the failure is due to their number alone.
TEST(MetaFeldTest, LengthRequestTakesAtMostOneParameter) {
  const DarstellungsInformation settings;
  EXPECT_EQ(messageOf<std::runtime_error>([&] {
              feld(probe::BETRAG_0).getWertParams("MinLaenge", {boost::any(settings), boost::any(settings)});
            }),
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
}

TEST(MetaFeldTest, ConvertsANumberBetweenItsForms) {
  const MetaFeld& betrag = feld(probe::BETRAG_0);
  DarstellungsInformation punkt;
  punkt.setWert("DezimalTrenner", ".");
  // The internal form uses the field's own separator, the comma; the setting changes only the
  // displayed form.
  EXPECT_EQ(betrag.convert("12,50", &punkt, true, nullptr), "12.50");
  EXPECT_EQ(betrag.convert("12.50", &punkt, false, nullptr), "12,50");
  EXPECT_EQ(betrag.convert("12,50", nullptr, true, nullptr), "12,50");
  // In display direction the value is checked in its internal form.
  EXPECT_THAT(messageOf<FormalUngueltigException>([&] { betrag.convert("12.50", &punkt, true, nullptr); }),
              StartsWith("Der Wert '12.50' ist mit der gegebenen Darstellungsinformation formal ungueltig: "));
  // Towards the internal form the input is checked as displayed text, so with a point as separator
  // the comma is refused.
  EXPECT_THROW(betrag.convert("12,50", &punkt, false, nullptr), FormalUngueltigException);
}

// A tax number towards its internal form is converted before it is checked
// in the displayed form; towards display it is checked in internal form.
TEST(MetaFeldTest, ConvertsATaxNumberWithItsMasterData) {
  const MetaFeld& stnr = feld(probe::STNR);
  const testing::FakeDefdaten defdaten = testing::oneStateDefdaten();
  DarstellungsInformation settings;
  settings.setWert("KonvertiereSteuernummer", "j");
  // The state number after the @ moves to the front and a 0 is inserted before the middle group:
  // 28, 12, 0, 345 and 67890 make the 13 digits of the internal form.
  EXPECT_EQ(stnr.convert("12/345/67890@28", &settings, false, &defdaten), "2812034567890");
  EXPECT_EQ(stnr.convert("2812034567890", &settings, true, &defdaten), "12/345/67890@28");
  // The hyphens do not fit the displayed form with slashes. The message quotes the value as it was
  // passed in.
  EXPECT_THAT(
      messageOf<FormalUngueltigException>([&] { stnr.convert("12-345-67890@28", &settings, false, &defdaten); }),
      StartsWith("Der Wert '12-345-67890@28' ist mit der gegebenen Darstellungsinformation formal ungueltig: "));
}

// Several runs ask the lazily computed properties at once; all see one value.
TEST(MetaFeldTest, ComputesLazyPropertiesOnceForConcurrentReaders) {
  // A fresh model is needed: in the shared one, earlier tests may already have triggered the
  // computation, and the threads would only read finished values.
  const MetaDatenartVZApp model(testing::PROBE_DATENART, testing::PROBE_FELD_TABELLEN, testing::PROBE_CONTAINER,
                                &testing::probeTableCache());
  const IMetaFeld& betrag0 = *model.findFeldByNumber(probe::BETRAG_0);
  const IMetaFeld& betrag2 = *model.findFeldByNumber(probe::BETRAG_2);
  constexpr std::size_t kThreads = 8;
  // The addresses of the answers are kept, not copies, so the checks below can show that all
  // threads got the same stored object and not merely equal ones.
  std::vector<const boost::any*> references(kThreads);
  const IMetaFeld& art = *model.findFeldByNumber(probe::ART);
  std::vector<std::string> kennzahlen(kThreads);
  std::vector<const boost::any*> lengths(kThreads);
  std::vector<const boost::any*> texts(kThreads);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < kThreads; ++i) {
    // The index is captured by value because the loop goes on changing it. Each thread writes only
    // its own slot of vectors sized beforehand, so no lock is needed.
    threads.emplace_back([&, i] {
      references[i] = &betrag0.getWert("IndexFieldRequired4SbKzQuery");
      kennzahlen[i] = betrag2.getSbKzKennzahl({3, 1, 3}, "");
      // Even threads ask for the maximum and odd ones for the minimum, so both lengths are
      // requested at the same time.
      lengths[i] = &art.getWert(i % 2 == 0 ? "MaxLaenge" : "MinLaenge");
      texts[i] = &art.getWert("Fehlertext");
    });
  }
  // The threads refer to local variables, and their results may be read only once they have
  // finished, so all are joined before the first check.
  for (auto& thread : threads) thread.join();
  for (std::size_t i = 0; i < kThreads; ++i) {
    EXPECT_EQ(references[i], references[0]);
    EXPECT_EQ(kennzahlen[i], "500");
    // Threads of equal parity asked for the same key, so slot 0 stands for the maximum and slot 1
    // for the minimum.
    EXPECT_EQ(lengths[i], lengths[i % 2]);
    EXPECT_EQ(texts[i], texts[0]);
  }
  // The values A, BB and CCC give a longest length of 3 and a shortest of 1.
  EXPECT_TRUE(Holds<int>(*lengths[0], 3));
  EXPECT_TRUE(Holds<int>(*lengths[1], 1));
  EXPECT_TRUE(Holds<const IMetaFeld*>(*references[0], model.findFeldByUniqueName("Code")));
}

}  // namespace
}  // namespace kelbonrules_54_0
