/*
 * Pins the accepted key tables of the metadata kinds Feld, Container and Datenart to lists written
 * out in full. A key that is added, removed, renamed or moved in a table has to be changed in the
 * matching list as well, or the parameterised test fails. Two further tests look at single
 * constants: a pair of spellings that differ only in the case of one letter, and a constant that
 * exists without being an accepted key. Both use a small lookup helper on the same tables.
 */
#include "rules-runtime/core/MetaKeys.hpp"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/MetaEntity.hpp"

namespace kelbonrules_54_0 {
namespace {

// One metadata kind with its table and a second, independent copy of the names. The copy is
// spelled out as literals on purpose: built from the KEY_ constants, it would follow a misspelt
// constant and hide the change.
struct KeyTableCase {
  const char* kind;
  // A view of the table, not a copy, so the table has to outlive the case. One span type serves
  // tables of different lengths, here 34, 10 and 23 entries.
  std::span<const std::string_view> accepted;
  std::vector<std::string_view> expectedOrder;
};

// Keeps failure output to the kind; otherwise GoogleTest would fall back to its own printing of
// the struct.
void PrintTo(const KeyTableCase& c, std::ostream* out) { *out << c.kind; }

class KeyTableTest : public ::testing::TestWithParam<KeyTableCase> {};

TEST_P(KeyTableTest, AcceptsExactlyTheListedKeysInListOrder) {
  const KeyTableCase& c = GetParam();
  // ElementsAreArray compares length, text and position. Two swapped keys therefore fail the test,
  // although a lookup by key would not notice the swap.
  EXPECT_THAT(std::vector<std::string_view>(c.accepted.begin(), c.accepted.end()),
              ::testing::ElementsAreArray(c.expectedOrder));
  // No name twice, so an entity built from the table accepts every entry.
  const MetaEntity entity(c.accepted);
  // The entity keeps its keys in a set, where a repeated name collapses. With one duplicate among
  // the 34 field keys the set would hold 33 and the sizes would differ.
  EXPECT_EQ(entity.getKeys().size(), c.accepted.size());
}

// Some keys are close twins and easy to confuse when editing. Feld has IndexField where the other
// two kinds have IndexFields, and Container has both MaxIndices and MaxIndex. Annotation is
// accepted by all three kinds. The kind also becomes part of the test name, so it must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(MetaKinds, KeyTableTest,
                         ::testing::Values(KeyTableCase{"Feld",
                                                        MetaFeldKeys::ACCEPTED,
                                                        {"Name",
                                                         "PfadName",
                                                         "MaxZeile",
                                                         "MaxLaenge",
                                                         "MinLaenge",
                                                         "Feldtyp",
                                                         "Fehlertext",
                                                         "Nachkommastellen",
                                                         "Format",
                                                         "WertWahr",
                                                         "WertFalsch",
                                                         "EnumerationWerte",
                                                         "DezimalTrenner",
                                                         "FormatKennzeichen",
                                                         "UniqueName",
                                                         "Sonderdruck",
                                                         "EingefuegtKennzeichen",
                                                         "EnumerationFreitextBezeichnung",
                                                         "VordruckZeilennummer",
                                                         "MaxIndices",
                                                         "EnumerationOberflaechenwerte",
                                                         "SValue",
                                                         "ExplicitlyMandatory",
                                                         "EnumerationCategoryValues",
                                                         "InterneNr",
                                                         "Validierung",
                                                         "TransientField",
                                                         "SbKzRepetition1",
                                                         "SbKz",
                                                         "IndexFieldRequired4SbKzQuery",
                                                         "IndexField",
                                                         "HierarchyLevel4UsbMapping",
                                                         "CustomErrorMessageForRequired",
                                                         "Annotation"}},
                                           KeyTableCase{
                                               "Container",
                                               MetaContainerKeys::ACCEPTED,
                                               {"Name", "PfadName", "ContainerListe", "FelderListe", "MaxIndices",
                                                "MaxIndex", "MaxUSB", "USBIndexFeld", "IndexFields", "Annotation"}},
                                           KeyTableCase{"Datenart",
                                                        MetaDatenartVZAppKeys::ACCEPTED,
                                                        {"Datenart",
                                                         "VZ",
                                                         "AppVersion",
                                                         "Anwendung",
                                                         "Version",
                                                         "BranchUrsprung",
                                                         "Dezimaltrenner",
                                                         "VZbasiert",
                                                         "MetaContainer",
                                                         "ContainerListe",
                                                         "MetaFeld",
                                                         "XMLReader",
                                                         "XMLWriter",
                                                         "IndexFields",
                                                         "qXMLRootGroupLevelAsRoot",
                                                         "qXMLRootElementName",
                                                         "qXMLSchemaSpecificationVersion",
                                                         "DVLNamespace",
                                                         "AnhaengeVersion",
                                                         "AnhaengeNamespace",
                                                         "Q77DV",
                                                         "Annotation",
                                                         "ALL_AnnotatedEntities"}}),
                         [](const auto& test) { return std::string(test.param.kind); });

// Linear search with an exact comparison of the text, so a difference in case alone means the key
// is not found. An empty span gives false.
bool contains(std::span<const std::string_view> keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

TEST(MetaKeysTest, DecimalSeparatorKeysOfFieldAndModelStayApart) {
  // The field key has a capital T in the middle, the model key a small one. The texts are pinned
  // first, so that a changed constant is reported apart from a changed table.
  EXPECT_EQ(MetaFeldKeys::KEY_DezimalTrenner, "DezimalTrenner");
  EXPECT_EQ(MetaDatenartVZAppKeys::KEY_Dezimaltrenner, "Dezimaltrenner");
  // Each table must hold its own spelling and lack the other. The negative checks matter because
  // an entity throws on a key it does not accept: asking a model for the field's spelling is an
  // error, not an empty answer.
  EXPECT_TRUE(contains(MetaFeldKeys::ACCEPTED, "DezimalTrenner"));
  EXPECT_FALSE(contains(MetaFeldKeys::ACCEPTED, "Dezimaltrenner"));
  EXPECT_TRUE(contains(MetaDatenartVZAppKeys::ACCEPTED, "Dezimaltrenner"));
  EXPECT_FALSE(contains(MetaDatenartVZAppKeys::ACCEPTED, "DezimalTrenner"));
}

TEST(MetaKeysTest, ConstantsWhoseNameIsNotTheirText) {
  // For these three constants the text is what follows KEY_ in the name. KEY_MetaFeldUnique
  // further down breaks that pattern, so its text cannot be derived from its name.
  EXPECT_EQ(MetaDatenartVZAppKeys::KEY_MetaFeld, "MetaFeld");
  EXPECT_EQ(MetaDatenartVZAppKeys::KEY_MetaContainer, "MetaContainer");
  EXPECT_EQ(MetaFeldKeys::KEY_Validierung, "Validierung");
  // Answered through getWertParams only, so not an accepted key of the model.
  EXPECT_EQ(MetaDatenartVZAppKeys::KEY_MetaFeldUnique, "MetaFeldEindeutig");
  // A constant among the model keys is thus no proof that an entity built from the model's table
  // accepts it.
  EXPECT_FALSE(contains(MetaDatenartVZAppKeys::ACCEPTED, MetaDatenartVZAppKeys::KEY_MetaFeldUnique));
}

}  // namespace
}  // namespace kelbonrules_54_0
