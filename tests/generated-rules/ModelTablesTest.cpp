/*
 * Checks that the form's constant tables keep the rules which lookups by pointer, index and path
 * lean on. Most tests walk the rows through fields() or containers(), which stop before the
 * terminator row. Fields are tied to containers by their path text and to format records by a
 * pointer, and a record is read according to the field's type code. The tests share only these
 * constant tables, so their order does not matter. Several totals are written out as numbers and
 * have to change together with the tables.
 */
#include "generated-rules/model/ModelTables.hpp"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace vimo_kamso_2026 {
namespace {

using kelbonrules_54_0::FormatDefinitionDaten;
using kelbonrules_54_0::MetaContainerDaten;
using kelbonrules_54_0::MetaFeldDaten;
namespace typ = kelbonrules_54_0::formatTypCode;

// The span leaves out the terminator: the row at index FELD_ANZAHL exists but has a null path,
// which a string_view must not be built from.
std::span<const MetaFeldDaten> fields() { return {FELD_TABELLE, FELD_ANZAHL}; }
std::span<const MetaContainerDaten> containers() { return {CONTAINER_TABELLE, CONTAINER_ANZAHL}; }

// For "/A/B/Kz09" this gives "Kz09". Without a slash, rfind gives npos, adding 1 wraps to 0, and
// the whole text comes back.
std::string_view leafOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The list must end with a null pointer, which is not counted. A null list would be read through,
// so callers assert that it is not null first.
std::size_t textListLength(kelbonrules_54_0::TextListe list) {
  std::size_t n = 0;
  while (list[n] != nullptr) ++n;
  return n;
}

std::set<std::string_view> containerPaths() {
  std::set<std::string_view> paths;
  for (const MetaContainerDaten& c : containers()) paths.insert(c.pfadName);
  return paths;
}

TEST(ModelTablesTest, TablesEndWithTheirTerminatorRows) {
  for (const MetaFeldDaten& f : fields()) EXPECT_NE(f.pfadName, nullptr) << f.validierung;
  EXPECT_EQ(FELD_TABELLE[FELD_ANZAHL].pfadName, nullptr);
  // The terminator's type code lies outside the factory's codes: it gives no format.
  EXPECT_TRUE(FELD_TABELLE[FELD_ANZAHL].typCode < 0 || FELD_TABELLE[FELD_ANZAHL].typCode > 9);
  // The list of field tables ends with a null pointer as well, and this form has just one table in
  // it.
  EXPECT_EQ(FELD_TABELLEN[0], FELD_TABELLE);
  EXPECT_EQ(FELD_TABELLEN[1], nullptr);

  for (const MetaContainerDaten& c : containers()) EXPECT_NE(c.pfadName, nullptr);
  EXPECT_EQ(CONTAINER_TABELLE[CONTAINER_ANZAHL].pfadName, nullptr);

  EXPECT_EQ(FELD_ANZAHL, 122u);
  EXPECT_EQ(CONTAINER_ANZAHL, 10u);
  EXPECT_EQ(FORMAT_ANZAHL, 30u);
}

TEST(ModelTablesTest, FieldsAreNumberedByTheirRowAndCarryEveryText) {
  for (std::size_t i = 0; i < fields().size(); ++i) {
    const MetaFeldDaten& f = fields()[i];
    // The number is the row's index from 0, so a row inserted in the middle means renumbering all
    // rows after it.
    EXPECT_EQ(f.validierung, static_cast<std::int32_t>(i));
    // These texts may be empty but not null, since building a std::string from a null pointer is
    // undefined.
    for (const char* text : {f.uniqueName, f.formatKennzeichen, f.sonderdruck, f.eingefuegtKennzeichen,
                             f.vordruckZeilennummer, f.customErrorMessageForRequired}) {
      EXPECT_NE(text, nullptr) << f.pfadName;
    }
    EXPECT_EQ(f.annotationen, nullptr) << f.pfadName;
  }
}

TEST(ModelTablesTest, PathsAndUniqueNamesAreUnique) {
  std::set<std::string_view> paths, names;
  for (const MetaFeldDaten& f : fields()) {
    // insert() reports false in second when the text is already there. string_view compares
    // characters, so equal texts at different addresses count as duplicates.
    EXPECT_TRUE(paths.insert(f.pfadName).second) << f.pfadName;
    EXPECT_TRUE(names.insert(f.uniqueName).second) << f.uniqueName;
  }
}

// A leaf that one field has is its unique name; the n fields of a shared leaf
// carry the suffixes "_0" to "_<n-1>", each once.
TEST(ModelTablesTest, NamesakesCarryConsecutiveSuffixes) {
  std::map<std::string_view, std::set<std::string>> suffixesByLeaf;
  for (const MetaFeldDaten& f : fields()) {
    const std::string_view leaf = leafOf(f.pfadName);
    const std::string_view name = f.uniqueName;
    // The assertion has to come before the suffix is cut off: with a name shorter than its leaf,
    // substr(leaf.size()) would throw. The call here is harmless then, because a start of 0 is
    // valid and the length is clamped.
    ASSERT_EQ(name.substr(0, leaf.size()), leaf) << name;
    suffixesByLeaf[leaf].insert(std::string(name.substr(leaf.size())));
  }
  for (const auto& [leaf, suffixes] : suffixesByLeaf) {
    std::set<std::string> expected;
    // A leaf with one field must have the bare name, so a lone "_0" fails. Three namesakes must
    // give exactly "_0", "_1" and "_2"; a gap such as "_0" and "_2" fails because two suffixes
    // make "_0" and "_1" expected.
    if (suffixes.size() == 1) {
      expected.insert("");
    } else {
      for (std::size_t i = 0; i < suffixes.size(); ++i) expected.insert("_" + std::to_string(i));
    }
    EXPECT_EQ(suffixes, expected) << leaf;
  }
}

// The model joins each field to the container of its path and reads the
// repetition limit of every enclosing container.
TEST(ModelTablesTest, EveryEnclosingPathOfAFieldIsAContainer) {
  const std::set<std::string_view> paths = containerPaths();
  for (const MetaFeldDaten& f : fields()) {
    const std::string_view path = f.pfadName;
    // The search starts at 1 to skip the leading slash. "/A/B/C" looks up "/A" and then "/A/B";
    // the full path is the field itself and is not looked up.
    for (std::size_t slash = path.find('/', 1); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
      EXPECT_TRUE(paths.count(path.substr(0, slash))) << path;
    }
  }
}

TEST(ModelTablesTest, ContainersFollowTheirParents) {
  std::set<std::string_view> seen;
  for (const MetaContainerDaten& c : containers()) {
    const std::string_view path = c.pfadName;
    const std::string_view parent = path.substr(0, path.rfind('/'));
    // The top container has an empty parent, as its only slash is at position 0. Any other parent
    // has to stand in an earlier row, so one forward pass over the table meets parents before
    // children.
    EXPECT_TRUE(parent.empty() || seen.count(parent)) << path;
    EXPECT_TRUE(seen.insert(path).second) << path;
  }
}

// Every container and every field occurs at most once: the rules name index 1
// on every level.
TEST(ModelTablesTest, NothingRepeats) {
  for (const MetaContainerDaten& c : containers()) EXPECT_EQ(c.maxIndex, 1) << c.pfadName;
  for (const MetaFeldDaten& f : fields()) EXPECT_EQ(f.maxZeile, 1) << f.pfadName;
}

TEST(ModelTablesTest, FieldsByTypeCodeAreCountedAsTheFormStates) {
  // The counts add up to the 122 fields. Comparing whole maps also catches a type code that is not
  // listed here.
  const std::map<std::int32_t, int> expected = {
      {typ::ZAHL, 45}, {typ::STRING, 55}, {typ::DATUM, 5}, {typ::JA, 7}, {typ::VORDEFINIERT, 6}, {typ::ENUMERATION, 4},
  };
  std::map<std::int32_t, int> counted;
  for (const MetaFeldDaten& f : fields()) ++counted[f.typCode];
  EXPECT_EQ(counted, expected);
}

// Each field points into the format table; a record shared by several fields
// is read under one type code; no record is left unused.
TEST(ModelTablesTest, EveryFormatPointerIsARecordOfTheFormatTable) {
  std::map<const FormatDefinitionDaten*, std::int32_t> typeOfRecord;
  for (const MetaFeldDaten& f : fields()) {
    ASSERT_NE(f.format, nullptr) << f.pfadName;
    ASSERT_GE(f.format, FORMAT_TABELLE) << f.pfadName;
    ASSERT_LT(f.format, FORMAT_TABELLE + FORMAT_ANZAHL) << f.pfadName;
    // emplace() keeps an existing entry, so first->second is the type code of the first field that
    // used the record, and a later field with another code fails.
    EXPECT_EQ(typeOfRecord.emplace(f.format, f.typCode).first->second, f.typCode) << f.pfadName;
  }
  // All pointers lie within the table, so as many distinct records as the table has rows means
  // that each row is used.
  EXPECT_EQ(typeOfRecord.size(), FORMAT_ANZAHL);
}

// What the format definitions rely on in the record of each field's type code.
TEST(ModelTablesTest, FormatRecordsAreWellFormedForTheirTypeCode) {
  for (const MetaFeldDaten& f : fields()) {
    SCOPED_TRACE(f.pfadName);
    const FormatDefinitionDaten& r = *f.format;
    // Only the part of the record that belongs to the type code is looked at. A new type code
    // needs its own case, or the default branch reports the field.
    switch (f.typCode) {
      case typ::ZAHL:
        EXPECT_NE(r.zahl.minWert, nullptr);
        EXPECT_NE(r.zahl.maxWert, nullptr);
        // The value -1 is exempt from the comparison; any other upper number of decimals must not
        // be below the lower one.
        EXPECT_TRUE(r.zahl.nachkommastellenBis == -1 || r.zahl.nachkommastellenBis >= r.zahl.nachkommastellen);
        EXPECT_LE(r.zahl.minLaenge, r.zahl.maxLaenge);
        break;
      case typ::STRING:
        ASSERT_NE(r.string.muster, nullptr);
        ASSERT_NE(r.string.fehlertext, nullptr);
        // A maximum of 0 or less is exempt, so a minimum may stand without an upper limit.
        EXPECT_TRUE(r.string.maxLaengePruefung <= 0 || r.string.minLaengePruefung <= r.string.maxLaengePruefung);
        EXPECT_GE(r.string.metaMinLaenge, 1);
        EXPECT_LE(r.string.metaMinLaenge, r.string.metaMaxLaenge);
        // A pattern's finding quotes the record's own text.
        if (*r.string.muster != '\0') {
          EXPECT_NE(*r.string.fehlertext, '\0');
        }
        break;
      case typ::DATUM:
        ASSERT_NE(r.datum.pattern, nullptr);
        EXPECT_NE(*r.datum.pattern, '\0');
        EXPECT_GE(r.datum.teilbekanntheit, 0);
        EXPECT_LE(r.datum.teilbekanntheit, 3);
        break;
      case typ::JA:
        ASSERT_NE(r.ja.wertWahr, nullptr);
        EXPECT_NE(*r.ja.wertWahr, '\0');
        break;
      case typ::VORDEFINIERT:
        ASSERT_NE(r.vordefiniert.typName, nullptr);
        EXPECT_NE(*r.vordefiniert.typName, '\0');
        EXPECT_LE(r.vordefiniert.minLaenge, r.vordefiniert.maxLaenge);
        break;
      case typ::ENUMERATION: {
        ASSERT_NE(r.enumeration.fehlertext, nullptr);
        ASSERT_NE(r.enumeration.sValue, nullptr);
        ASSERT_NE(r.enumeration.werte, nullptr);
        ASSERT_NE(r.enumeration.oberflaechenwerte, nullptr);
        const std::size_t n = textListLength(r.enumeration.werte);
        EXPECT_GT(n, 0u);
        // Both lists need the same length, so that each value has its counterpart for display.
        EXPECT_EQ(textListLength(r.enumeration.oberflaechenwerte), n);
        // The set compares the texts rather than the pointers, so a value listed twice makes it
        // smaller than n.
        const std::set<std::string_view> distinct(r.enumeration.werte, r.enumeration.werte + n);
        EXPECT_EQ(distinct.size(), n);
        EXPECT_EQ(r.enumeration.kategorien, nullptr);
        break;
      }
      default:
        ADD_FAILURE() << "type code " << f.typCode << " has no record in this form";
    }
  }
}

TEST(ModelTablesTest, FieldsCarryAtMostOneSbKzRecord) {
  std::size_t records = 0;
  for (const MetaFeldDaten& f : fields()) {
    SCOPED_TRACE(f.pfadName);
    EXPECT_LE(f.sbKzZuordnungAnzahl, 1u);
    // The pointer is null exactly when the count is 0, so either one tells whether there are
    // records.
    EXPECT_EQ(f.sbKzZuordnung == nullptr, f.sbKzZuordnungAnzahl == 0);
    EXPECT_EQ(f.sbKzRepetition1 == nullptr, f.sbKzRepetition1Anzahl == 0);
    for (std::size_t i = 0; i < f.sbKzZuordnungAnzahl; ++i) {
      const kelbonrules_54_0::SbKzZuordnung& z = f.sbKzZuordnung[i];
      for (std::int32_t index : z.indices) EXPECT_EQ(index, -1);
      ASSERT_NE(z.sachbereich, nullptr);
      ASSERT_NE(z.kennzahl, nullptr);
      EXPECT_NE(*z.sachbereich, '\0');
      EXPECT_NE(*z.kennzahl, '\0');
    }
    records += f.sbKzZuordnungAnzahl;
  }
  // With at most one record per field, 59 of the 122 fields have one.
  EXPECT_EQ(records, 59u);
}

TEST(ModelTablesTest, AllowedRangesAreAscendingDisjointPairs) {
  const std::uint32_t* begin = LEGAL_CHAR_RANGES.begin;
  const std::uint32_t* end = LEGAL_CHAR_RANGES.end;
  // The ranges are stored flat as low and high bounds, 16 pairs in 32 numbers. The even length
  // also lets the loop below, which steps by two, land exactly on end.
  ASSERT_EQ(end - begin, 2 * 16);
  // The signed 64-bit type lets -1 stand below every code point, so a first range starting at 0
  // would pass. In an unsigned comparison -1 would become the largest value.
  std::int64_t previousHigh = -1;
  for (const std::uint32_t* p = begin; p != end; p += 2) {
    // Strictly ascending bounds rule out overlap, while a range may begin directly after the
    // previous one ends.
    EXPECT_LT(previousHigh, static_cast<std::int64_t>(p[0])) << std::hex << p[0];
    EXPECT_LE(p[0], p[1]) << std::hex << p[0];
    // A range lies wholly below or wholly above the surrogates D800 to DFFF, which are not
    // characters; one that spans them fails too.
    EXPECT_TRUE(p[1] < 0xD800 || p[0] > 0xDFFF) << std::hex << p[0];
    previousHigh = p[1];
  }
}

TEST(ModelTablesTest, DataKindRecordCarriesEveryText) {
  // An empty text is allowed, as the model's empty "BranchUrsprung" shows; only null is refused.
  for (const char* text :
       {DATENART.runtimeVersion, DATENART.datenart, DATENART.appVersion, DATENART.anwendung, DATENART.version,
        DATENART.branchUrsprung, DATENART.qXMLRootElementName, DATENART.qXMLSchemaSpecificationVersion,
        DATENART.dvlNamespace, DATENART.anhaengeVersion, DATENART.anhaengeNamespace}) {
    EXPECT_NE(text, nullptr);
  }
  EXPECT_STRNE(DATENART.dvlNamespace, DATENART.anhaengeNamespace);
  // The payload root is the top container of the table.
  EXPECT_EQ(std::string("/") + DATENART.qXMLRootElementName, CONTAINER_TABELLE[0].pfadName);
}

}  // namespace
}  // namespace vimo_kamso_2026
