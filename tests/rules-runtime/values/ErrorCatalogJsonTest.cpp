/*
 * Checks the JSON catalogue of error texts against the constants that the runtime code uses. The
 * fixture builds the text before each test and parses it into a property tree, so a test can look
 * at the raw text as well as at the parsed entries. The tests pin the number of entries of each
 * kind, compare their error keys with the declared ones, sample a few texts, and look up the field
 * types of the runtime ids that have a named constant. Adding or removing a catalogue entry
 * therefore means adjusting the expected numbers here.
 */
#include "rules-runtime/values/ErrorCatalogJson.hpp"

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "rules-runtime/values/DatumFehlerIds.hpp"
#include "rules-runtime/values/FeldFehlerIds.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/ZahlFehlerIds.hpp"

namespace kelbonrules_54_0 {
namespace {

using boost::property_tree::ptree;

class ErrorCatalogJsonTest : public ::testing::Test {
 protected:
  // read_json throws on malformed text, which fails the test before its body runs.
  void SetUp() override {
    text_ = buildErrorCatalogJson();
    std::istringstream in(text_);
    boost::property_tree::read_json(in, catalogue_);
  }

  // Kept next to the tree because parsing loses details: the leading newline is gone, and a JSON
  // null reads back as the string "null".
  std::string text_;
  ptree catalogue_;
};

TEST_F(ErrorCatalogJsonTest, HoldsTheStatedCounts) {
  EXPECT_EQ(text_.front(), '\n');
  const ptree& entries = catalogue_.get_child("formalErrors");
  EXPECT_EQ(entries.size(), 164u);
  std::multiset<int> runtimeIds;
  int feldtypEntries = 0;
  int documentation = 0;
  // Elements of a JSON array have empty keys in a property tree, so the first half of the pair
  // carries nothing.
  for (const auto& [unused, entry] : entries) {
    // get_optional gives nothing both for an absent member and for a value that is not an integer,
    // so an entry with an unreadable id would count as documentation below.
    const auto runtimeId = entry.get_optional<int>("runtimeFormalError");
    const auto feldtypId = entry.get_optional<int>("feldTypVordefiniertFehlerId");
    // An entry has at most one kind of id, so the three kinds add up to the total: 97 + 35 + 32 =
    // 164.
    EXPECT_FALSE(runtimeId && feldtypId);
    if (runtimeId) runtimeIds.insert(*runtimeId);
    if (feldtypId) ++feldtypEntries;
    if (!runtimeId && !feldtypId) ++documentation;
    // Presence alone is tested; a member that is null or empty passes.
    for (const char* member : {"fieldtype", "errorKey", "description", "errorText"}) {
      EXPECT_TRUE(entry.get_child_optional(member)) << member;
    }
  }
  EXPECT_EQ(runtimeIds.size(), 97u);
  // With 97 ids in total, one hit for each of 1 to 97 leaves no room for a gap, a duplicate or an
  // id outside the range. The multiset matters here, since a set would hide duplicates.
  for (int id = 1; id <= 97; ++id) EXPECT_EQ(runtimeIds.count(id), 1u) << id;
  EXPECT_EQ(feldtypEntries, 35);
  EXPECT_EQ(documentation, 32);
  EXPECT_EQ(catalogue_.get_child("parameters").size(), 28u);
}

TEST_F(ErrorCatalogJsonTest, KeysAreTheRuntimeErrorKeys) {
  std::set<std::string> known;
// The list macro applies its argument to the declared keys, so a key added to that list enters the
// set without a change here.
#define KELBONRULES_KNOW_ERROR_KEY(key) known.insert(errorkeys::key);
  KELBONRULES_ERROR_KEYS(KELBONRULES_KNOW_ERROR_KEY)
#undef KELBONRULES_KNOW_ERROR_KEY
  // Keys of the engine's own findings, not formal-check keys.
  const std::set<std::string> engineKeys{"mandatoryField", "uniqueIndex", "solitaryIndex"};
  for (const auto& [unused, entry] : catalogue_.get_child("formalErrors")) {
    const auto key = entry.get<std::string>("errorKey");
    // Ruled out on its own, so that it fails even if the set of known keys holds it.
    EXPECT_NE(key, errorkeys::formalePruefung);
    if (key.empty() || engineKeys.count(key) != 0) continue;
    EXPECT_EQ(known.count(key), 1u) << key;
  }
}

TEST_F(ErrorCatalogJsonTest, EntriesKeepTheirTextsAndFieldTypes) {
  // Position counts here: id 1 has to stay the first entry, and the parameter below the last one.
  const ptree& first = catalogue_.get_child("formalErrors").front().second;
  EXPECT_EQ(first.get<int>("runtimeFormalError"), 1);
  EXPECT_EQ(first.get<std::string>("fieldtype"), "Zahl");
  EXPECT_EQ(first.get<std::string>("errorText"),
            "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten.");
  const ptree& last = catalogue_.get_child("parameters").back().second;
  EXPECT_EQ(last.get<std::string>("name"), "<DezimalTrennerFalsch>");
  EXPECT_EQ(last.get<std::string>("replacement"), "Zeichen, das den nicht verwendeten Dezimaltrenner bezeichnet.");
  // Entries of no particular field type carry null.
  EXPECT_NE(text_.find("\"fieldtype\": null"), std::string::npos);
}

// The named runtime ids of the number and date checks by the field type the
// catalogue keeps their texts under: a wrong number in a name's header lands
// in another type, or twice.
TEST_F(ErrorCatalogJsonTest, NamedRuntimeIdsAreEntriesOfTheirFieldType) {
  std::map<int, std::string> fieldtypes;
  for (const auto& [unused, entry] : catalogue_.get_child("formalErrors")) {
    const auto runtimeId = entry.get_optional<int>("runtimeFormalError");
    if (runtimeId) fieldtypes[*runtimeId] = entry.get<std::string>("fieldtype");
  }
  namespace z = zahlFehler;
  namespace d = datumFehler;
  namespace f = feldFehler;
  struct Named {
    std::string fieldtype;
    std::vector<std::int32_t> ids;
  };
  // A new constant has to be added here by hand under its field type, which also changes the total
  // at the end.
  const std::vector<Named> named = {
      {"Zahl",
       {z::NUR_GANZZAHL,
        z::FESTE_NACHKOMMASTELLEN,
        z::FESTE_NACHKOMMASTELLEN_MIT_MINUS,
        z::NACHKOMMASTELLEN_VON_BIS,
        z::KEINE_ZAHL,
        z::VORZEICHEN_UNZULAESSIG,
        z::PLUS_UNZULAESSIG,
        z::DEZIMALTRENNER_UNZULAESSIG,
        z::NULL_MIT_VORZEICHEN,
        z::ZUVIELE_VORKOMMASTELLEN,
        z::ZUVIELE_VORKOMMASTELLEN_MIT_MINUS,
        z::ZUVIELE_STELLEN,
        z::ZUVIELE_STELLEN_MIT_MINUS,
        z::FUEHRENDE_NULLEN,
        z::ZU_KURZ,
        z::ZU_LANG,
        z::ZU_KLEIN,
        z::ZU_GROSS,
        z::STELLIGKEIT_ZU_LANG,
        z::GROESSER_NULL,
        z::UNGLEICH_NULL}},
      {"Geldbetrag ohne Cent",
       {z::OHNE_CENT_FORMAT, z::OHNE_CENT_FORMAT_MIT_MINUS, z::OHNE_CENT_VORZEICHEN_UNZULAESSIG,
        z::OHNE_CENT_PLUS_UNZULAESSIG, z::OHNE_CENT_NULL_MIT_VORZEICHEN, z::OHNE_CENT_ZUVIELE_STELLEN,
        z::OHNE_CENT_ZUVIELE_STELLEN_MIT_MINUS, z::OHNE_CENT_FUEHRENDE_NULLEN, z::OHNE_CENT_ZU_KURZ,
        z::OHNE_CENT_ZU_LANG, z::OHNE_CENT_ZU_KLEIN, z::OHNE_CENT_ZU_GROSS}},
      {"Geldbetrag mit Cent",
       {z::MIT_CENT_FORMAT, z::MIT_CENT_FORMAT_MIT_MINUS, z::MIT_CENT_VORZEICHEN_UNZULAESSIG,
        z::MIT_CENT_PLUS_UNZULAESSIG, z::MIT_CENT_NULL_MIT_VORZEICHEN, z::MIT_CENT_ZUVIELE_VORKOMMASTELLEN,
        z::MIT_CENT_ZUVIELE_VORKOMMASTELLEN_MIT_MINUS, z::MIT_CENT_FUEHRENDE_NULLEN, z::MIT_CENT_ZU_KURZ,
        z::MIT_CENT_ZU_LANG, z::MIT_CENT_ZU_KLEIN, z::MIT_CENT_ZU_GROSS}},
      {"Datum",
       {d::FORMAT_FALSCH, d::VOR_1583, d::VOR_1900, d::TAG_FALSCH, d::MONAT_FALSCH, d::KEIN_SCHALTJAHR,
        d::MONAT_00_UNZULAESSIG, d::MONAT_0_UNZULAESSIG, d::JAHR_0000_UNZULAESSIG, d::MONAT_00_TAG_BEKANNT,
        d::MONAT_0_TAG_BEKANNT, d::JAHR_0000_TEIL_BEKANNT, d::MONAT_0_TAG_00, d::TAG_0, d::TAG_0_MONAT_UNBEKANNT,
        d::MONAT_0_JAHR_UNBEKANNT}},
      {"DatumBereich",
       {d::BEREICH_FORMAT_FALSCH, d::BEREICH_ENDE_VOR_START, d::BEREICH_VOR_1583, d::BEREICH_VOR_1900,
        d::START_TAG_FALSCH, d::START_MONAT_FALSCH, d::START_KEIN_SCHALTJAHR, d::ENDE_TAG_FALSCH, d::ENDE_MONAT_FALSCH,
        d::ENDE_KEIN_SCHALTJAHR}},
      {"String", {f::STRING_ZU_KURZ, f::STRING_ZU_LANG, f::STRING_MIT_NEWLINE}},
      {"JaNein", {f::JA_NEIN_FALSCH}},
      {"Ja", {f::JA_FALSCH}},
      {"Enumeration", {f::UNGUELTIGER_WERT}},
  };
  std::set<std::int32_t> seen;
  for (const Named& kind : named) {
    for (const std::int32_t id : kind.ids) {
      // operator[] yields an empty string for an id that the catalogue lacks, so a wrong constant
      // shows up as a mismatch with its number instead of as an exception.
      EXPECT_EQ(fieldtypes[id], kind.fieldtype) << id;
      // Catches two constants with the same number within one field type, where the comparison
      // above passes for both.
      EXPECT_TRUE(seen.insert(id).second) << id << " has two names";
    }
  }
  // The number ids are 1 to 45, the date ids 51 to 76, and six of the others
  // are named for the checks of texts, yes/no fields and enumerations.
  EXPECT_EQ(seen.size(), 45u + 26u + 6u);
}

}  // namespace
}  // namespace kelbonrules_54_0
