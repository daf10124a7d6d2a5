#include "rules-runtime/meta/FieldRecordLookup.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/InternedName.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "tests/rules-runtime/meta/MetaTesting.hpp"
#include "tests/rules-runtime/meta/ProbeModel.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::messageOf;
using testing::probeModel;

const IMetaDataValidierung& view() { return probeModel().getValidierung(); }

struct RecordCase {
  const char* label;
  std::string text;
  // What the record gathers beyond the plain queries.
  std::string storeName;
  std::string pfadName;
  std::string group;
  bool ungeprueft;
  bool enumeration;
};

class ViewRecordTest : public ::testing::TestWithParam<RecordCase> {};

// The model's record of a text answers what the view's queries answer, and
// links to the record of the name the store keeps the value under.
TEST_P(ViewRecordTest, AgreesWithTheQueries) {
  const RecordCase& c = GetParam();
  const FieldRecord* record = view().findFieldRecord(c.text);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->name, c.text);
  EXPECT_EQ(record->feld, view().isFeld(c.text));
  EXPECT_EQ(record->container, view().isContainer(c.text));
  EXPECT_EQ(record->uniqueName, view().isUniqueName(c.text));
  EXPECT_EQ(record->indexField, view().isIndexField(c.text));
  EXPECT_EQ(record->maxUsb, view().getMaxUSBByName(c.text));
  EXPECT_EQ(record->format, view().getFormatDefinition(c.text));
  EXPECT_EQ(record->ungeprueft, c.ungeprueft);
  EXPECT_EQ(record->enumeration, c.enumeration);
  EXPECT_EQ(record->storeName, c.storeName);
  EXPECT_EQ(record->pfadName, c.pfadName);
  EXPECT_EQ(record->group, c.group);
  if (record->uniqueName) {
    ASSERT_NE(record->maxIndices, nullptr);
    EXPECT_THAT(*record->maxIndices, ElementsAreArray(view().getMaxIndicesByUniqueName(c.text)));
  } else {
    EXPECT_EQ(record->maxIndices, nullptr);
  }
  if (record->container) {
    ASSERT_NE(record->containerMaxIndices, nullptr);
    EXPECT_THAT(*record->containerMaxIndices, ElementsAreArray(view().getContainerMaxIndices(c.text)));
  }
  ASSERT_NE(record->stored, nullptr);
  EXPECT_EQ(record->stored->name, c.storeName);
  EXPECT_EQ(record->stored, view().findFieldRecord(c.storeName));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewRecordTest,
    ::testing::Values(
        // The view gives formats by unique name only: a path's record has none.
        RecordCase{"field_path", "/Wurzel/Posten/Art", "Art", "", "", false, false},
        RecordCase{"index_field", "Art", "Art", "/Wurzel/Posten/Art", "Wurzel", false, true},
        RecordCase{"sheet_field", "Betrag_2", "Betrag_2", "/Blatt/Zeile/Betrag", "Blatt", false, false},
        RecordCase{"unchecked_text", "Freitext", "Freitext", "/Wurzel/Kopf/Freitext", "Wurzel", true, false},
        RecordCase{"without_format", "/Wurzel/Kopf/Notiz", "Notiz", "", "", false, false},
        RecordCase{"sheet_container", "/Blatt/Zeile", "/Blatt/Zeile", "/Blatt/Zeile", "Blatt", false, false},
        RecordCase{"nested_container", "/Wurzel/Posten/Unter/Grund", "/Wurzel/Posten/Unter/Grund",
                   "/Wurzel/Posten/Unter/Grund", "Wurzel", false, false}),
    [](const auto& test) { return std::string(test.param.label); });

// What the formal check's walk reads instead of the texts: the record of the
// container around the record's path (the pfadName of a unique name, else
// the text), none above a top-level group; the name's hash; ranks in the
// byte order of the names.
TEST(ViewRecordTest, KnowsParentsHashesAndRanks) {
  struct ParentCase {
    const char* text;
    const char* parent;  // "" for a top-level group
  };
  for (const auto& [text, parent] :
       {ParentCase{"/Wurzel/Posten/Art", "/Wurzel/Posten"}, ParentCase{"Art", "/Wurzel/Posten"},
        ParentCase{"Betrag_2", "/Blatt/Zeile"}, ParentCase{"Code", "/Wurzel/Posten/Unter/Grund"},
        ParentCase{"/Wurzel/Posten/Unter", "/Wurzel/Posten"}, ParentCase{"/Blatt", ""}}) {
    const FieldRecord* record = view().findFieldRecord(text);
    ASSERT_NE(record, nullptr) << text;
    EXPECT_TRUE(record->kept) << text;
    EXPECT_TRUE(record->parentKnown) << text;
    EXPECT_EQ(record->parent, *parent == '\0' ? nullptr : view().findFieldRecord(parent)) << text;
    // An identifier reset with the record's hash hashes as one built anew.
    RtInternalIdentifier walked(std::string("Vorher"), std::vector<int>{2}, INDEX_NONE);
    const std::vector<int> indices{1};
    walked.reset(record->name, record->nameHash, indices, INDEX_NONE);
    EXPECT_EQ(walked.hash(), RtInternalIdentifier(std::string(text), std::vector<int>{1}, INDEX_NONE).hash()) << text;
  }
  const char* const inByteOrder[] = {"/Blatt", "/Blatt/Zeile", "/Wurzel/Posten/Art", "Art", "Betrag_2", "Code"};
  for (std::size_t i = 1; i < std::size(inByteOrder); ++i) {
    EXPECT_LT(view().findFieldRecord(inByteOrder[i - 1])->rank, view().findFieldRecord(inByteOrder[i])->rank)
        << inByteOrder[i];
  }
  // A record built from the queries has none of them.
  FieldRecordLookup records(view());
  const FieldRecord& built = records.of("/Blatt/Fehlt");
  EXPECT_FALSE(built.kept || built.parentKnown);
  EXPECT_EQ(built.rank, FieldRecord::NO_RANK);
}

// The index finds every record by the interned text it answers for, with a
// slot of its own among as many slots as records, and finds nothing for an
// interned text the model lacks.
TEST(ViewRecordTest, TheIndexFindsEveryRecordByItsInternedText) {
  const FieldRecordIndex* index = view().fieldRecordIndex();
  ASSERT_NE(index, nullptr);
  const std::set<std::string> texts = probeModel().getLookupTexts();
  EXPECT_EQ(index->size(), texts.size());
  std::set<std::uint32_t> slots;
  for (const std::string& text : texts) {
    const FieldRecord* record = view().findFieldRecord(text);
    ASSERT_NE(record, nullptr) << text;
    ASSERT_NE(record->interned, nullptr) << text;
    EXPECT_EQ(record->interned, findInternedName(text)) << text;
    EXPECT_EQ(record->interned->hash, record->nameHash) << text;
    EXPECT_EQ(index->find(*record->interned), record) << text;
    EXPECT_LT(record->slot, index->size()) << text;
    slots.insert(record->slot);
  }
  EXPECT_EQ(slots.size(), texts.size());
  for (const char* text : {"Fehlt", "/Wurzel/Fehlt", "Wurzel/Posten"}) {
    EXPECT_EQ(index->find(*internName(text)), nullptr) << text;
  }
}

TEST(ViewRecordTest, TextsOutsideTheModelHaveNoRecord) {
  for (const char* text : {"Fehlt", "/Wurzel/Fehlt", "", "Betrag", "Wurzel/Posten"}) {
    EXPECT_EQ(view().findFieldRecord(text), nullptr) << text;
  }
}

// A text the view keeps no record of gets one from the queries; what a query
// answers only by throwing is left to the query, and its exception passes.
TEST(FieldRecordLookupTest, BuildsUnknownTextsFromTheQueries) {
  FieldRecordLookup records(view());
  const FieldRecord& unknown = records.of("/Blatt/Fehlt");
  EXPECT_FALSE(unknown.feld || unknown.container || unknown.uniqueName || unknown.indexField);
  EXPECT_EQ(unknown.maxUsb, view().getMaxUSBByName("/Blatt/Fehlt"));
  EXPECT_EQ(unknown.format, nullptr);
  EXPECT_EQ(unknown.stored, nullptr);
  EXPECT_EQ(&records.of("/Blatt/Fehlt"), &unknown);
  EXPECT_EQ(messageOf<std::invalid_argument>([&] { requirePfadName(unknown, view()); }),
            "Container </Blatt/Fehlt> in Regelmenge nicht definiert");
  EXPECT_EQ(messageOf<std::invalid_argument>([&] { requireMaxIndices(unknown, view()); }),
            "Feld </Blatt/Fehlt> in Regelmenge nicht definiert");

  // A known text comes from the view, the same record for every lookup.
  EXPECT_EQ(&records.of("Betrag_2"), view().findFieldRecord("Betrag_2"));
  EXPECT_EQ(&records.storedOf(records.of("/Blatt/Zeile/Betrag")), view().findFieldRecord("Betrag_2"));
  EXPECT_THAT(requireMaxIndices(records.of("Betrag_2"), view()), ElementsAre(3, 2, 4));
  EXPECT_EQ(requirePfadName(records.of("/Blatt"), view()), "/Blatt");
}

// Read from the records, the path answers and fails as the view's query.
TEST(FieldRecordLookupTest, PathNamesAnswerAsTheView) {
  EXPECT_EQ(pfadNameOf(view(), "Betrag_1"), "/Wurzel/Posten/Betrag");
  EXPECT_EQ(pfadNameOf(view(), "/Wurzel/Posten"), "/Wurzel/Posten");
  for (const char* text : {"/Wurzel/Posten/Betrag", "Fehlt"}) {
    EXPECT_EQ(messageOf<std::invalid_argument>([&] { pfadNameOf(view(), text); }),
              messageOf<std::invalid_argument>([&] { view().getPfadName(text); }))
        << text;
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
