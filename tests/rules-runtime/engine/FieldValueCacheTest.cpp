/*
 * Runs the field value cache over the small fixture form and checks its answers once values have
 * been recorded. Values go in through onValueAdded; the cache can then find the row holding an
 * index value, propose index fields to fill with a default, and tell which index fields were
 * marked invalid. In a three-part index list such as {1, 2, 1} the first number is the enclosing
 * prefix and the second the row, so lookups by prefix {1} cover the rows below it.
 */
#include "rules-runtime/engine/FieldValueCache.hpp"

#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/rules-runtime/engine/FixtureModel.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using testing::FixtureModel;
using ::testing::IsEmpty;

constexpr const char* kTabelle = "/Formular/Tabelle";

struct NormalizeCase {
  const char* field;
  const char* value;
  const char* expected;
};

class NormalizeIndexValueTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeIndexValueTest, NormalizesNumberFieldsOnly) {
  const FixtureModel model;
  const FieldValueCache cache(model.view);
  EXPECT_EQ(cache.normalizeIndexValue(GetParam().field, GetParam().value), GetParam().expected);
}

// For Schluessel, leading zeros go, and so do trailing zeros after the comma, with the comma
// itself when nothing is left behind it: 7,50 becomes 7,5 and 7,00 becomes 7. A plain zero keeps
// one digit and loses its sign, yet -0,5 becomes -,5. The point in 7.50 is not the decimal comma,
// so that text stays. Land has no number format and Unbekannt is not in the model, so 007 is left
// alone for both.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeIndexValueTest,
    ::testing::Values(NormalizeCase{"Schluessel", "007", "7"}, NormalizeCase{"Schluessel", "7,50", "7,5"},
                      NormalizeCase{"Schluessel", "7,00", "7"}, NormalizeCase{"Schluessel", "-0", "0"},
                      NormalizeCase{"Schluessel", "0,00", "0"}, NormalizeCase{"Schluessel", "-0,5", "-,5"},
                      NormalizeCase{"Schluessel", "-007", "-7"}, NormalizeCase{"Schluessel", "100", "100"},
                      NormalizeCase{"Schluessel", "7.50", "7.50"}, NormalizeCase{"Schluessel", "", ""},
                      NormalizeCase{"Land", "007", "007"}, NormalizeCase{"Unbekannt", "007", "007"}));

// Both 01 and 1 normalize to 1, so rows 2 and 4 carry the same value and the later one, row 4, is
// the answer. The value looked up is normalized as well, which is why 001 finds row 4 too.
TEST(FindRepetitionTest, FindsTheLaterOfTwoEqualNormalizedValues) {
  const FixtureModel model;
  FieldValueCache cache(model.view);
  cache.onValueAdded(internal("Schluessel", {1, 2, 1}), "01");
  cache.onValueAdded(internal("Schluessel", {1, 4, 1}), "1");
  EXPECT_EQ(cache.findRepetition(kTabelle, {1}, "1"), 4);
  EXPECT_EQ(cache.findRepetition(kTabelle, {1}, "001"), 4);
  EXPECT_EQ(cache.findRepetition(kTabelle, {1}, "2"), INDEX_UNRESOLVED);
  EXPECT_EQ(cache.findRepetition(kTabelle, {2}, "1"), INDEX_UNRESOLVED);
  EXPECT_EQ(cache.findRepetition("/Formular/Liste", {1}, "1"), INDEX_UNRESOLVED);
}

TEST(FindRepetitionTest, AContainerWithTwoIndexFieldsLooksTheValueUpAsItIs) {
  const FixtureModel model;
  FieldValueCache cache(model.view);
  // The number format of Von turns the stored 01 into 1. The lookup value is not converted, since
  // two index fields leave no single one whose format could apply, so 1 finds row 2 and 01 finds
  // nothing.
  cache.onValueAdded(internal("Von", {1, 2, 1}), "01");
  EXPECT_EQ(cache.findRepetition("/Formular/Paare", {1}, "1"), 2);
  EXPECT_EQ(cache.findRepetition("/Formular/Paare", {1}, "01"), INDEX_UNRESOLVED);
  EXPECT_EQ(cache.singleIndexFieldName("/Formular/Paare"), "");
  EXPECT_EQ(cache.singleIndexFieldName(kTabelle), "Schluessel");
}

TEST(FindRepetitionTest, OnlyIndexFieldsRecordValues) {
  const FixtureModel model;
  FieldValueCache cache(model.view);
  cache.onValueAdded(internal("Betrag_0", {1, 2, 1}), "5");
  EXPECT_TRUE(cache.hasNoIndexValue(kTabelle, {1}));
  EXPECT_EQ(cache.indexValuesFor(kTabelle, {1}), nullptr);
}

class DefaultCandidatesTest : public ::testing::Test {
 protected:
  // Each call starts with a fresh cache, so calls within one test do not see each other's rows.
  // The view is shared, so a change made to it applies to later calls.
  std::set<RtInternalIdentifier> candidatesAfter(std::initializer_list<RtInternalIdentifier> occurrences) {
    FieldValueCache cache(model_.view);
    for (const RtInternalIdentifier& occurrence : occurrences) cache.onValueAdded(occurrence, "x");
    return cache.takeDefaultCandidates();
  }

  FixtureModel model_;
};

// The same row recorded twice still counts as one row, so row 2 gets a proposal for Land.
TEST_F(DefaultCandidatesTest, TheOnlyRowWithDataButNoIndexValueGetsADefault) {
  EXPECT_THAT(candidatesAfter({internal("Name", {1, 2, 1}), internal("Name", {1, 2, 1})}),
              ElementsAre(internal("Land", {1, 2, 1})));
}

TEST_F(DefaultCandidatesTest, NoDefaultWhenTheRowHasAnIndexValueOrDataIsInTwoRows) {
  // The Land value sits in row 3, not beside the Name value in row 2, and still nothing is
  // proposed.
  EXPECT_THAT(candidatesAfter({internal("Name", {1, 2, 1}), internal("Land", {1, 3, 1})}), IsEmpty());
  EXPECT_THAT(candidatesAfter({internal("Name", {1, 2, 1}), internal("Name", {1, 3, 1})}), IsEmpty());
}

TEST_F(DefaultCandidatesTest, NoDefaultWithoutSValueOrForAnExplicitlyMandatoryField) {
  EXPECT_THAT(candidatesAfter({internal("Betrag_0", {1, 2, 1})}), IsEmpty());
  // The same occurrence yields Land in row 2 as long as this mark is not set.
  model_.view.setExplicitlyMandatory("Land");
  EXPECT_THAT(candidatesAfter({internal("Name", {1, 2, 1})}), IsEmpty());
}

TEST_F(DefaultCandidatesTest, TakingThemClearsTheRecordOfRowsWithData) {
  FieldValueCache cache(model_.view);
  cache.onValueAdded(internal("Name", {1, 2, 1}), "x");
  EXPECT_EQ(cache.takeDefaultCandidates().size(), 1u);
  EXPECT_THAT(cache.takeDefaultCandidates(), IsEmpty());
}

TEST(DefaultCandidatesWithoutIndexFieldsTest, AModelWithoutIndexFieldsNeverProposesOne) {
  // The same fields, but no container lists an index field.
  testing::FixtureModel model;
  testing::FakeValidierung view;
  view.addContainer("/Formular", {1});
  view.addContainer("/Formular/Liste", {1, 3});
  view.addField("/Formular/Liste/Land", "Land", {1, 3, 1});
  view.addField("/Formular/Liste/Name", "Name", {1, 3, 1});
  // The format still supplies the default DE, so the empty result comes from the container listing
  // no index field, not from a lack of a default.
  view.setFormat("Land", &model.land);
  FieldValueCache cache(view);
  cache.onValueAdded(internal("Name", {1, 2, 1}), "x");
  EXPECT_THAT(cache.takeDefaultCandidates(), IsEmpty());
}

TEST(IndexFieldPathsTest, CollectsTheIndexFieldsOfTheContainerAndAboveIt) {
  const FixtureModel model;
  FieldValueCache cache(model.view);
  EXPECT_THAT(cache.indexFieldPathsFor(kTabelle), ElementsAre("/Formular/Tabelle/Schluessel"));
  EXPECT_THAT(cache.indexFieldPathsFor("/Formular"), IsEmpty());
  EXPECT_THAT(cache.indexFieldPathsFor(""), IsEmpty());
}

// The mark set from row 2 holds for row 4 as well because only the name and the prefix {1} count.
// Prefix {2} and the field Land stay unaffected.
TEST(InvalidIndexFieldTest, ARejectedValueMakesTheFieldInvalidInEveryRowUnderItsPrefix) {
  const FixtureModel model;
  FieldValueCache cache(model.view);
  cache.markInvalidIndexField(internal("Schluessel", {1, 2, 1}));
  EXPECT_TRUE(cache.isInvalidIndexField(internal("Schluessel", {1, 4, 1})));
  EXPECT_FALSE(cache.isInvalidIndexField(internal("Schluessel", {2, 4, 1})));
  EXPECT_FALSE(cache.isInvalidIndexField(internal("Land", {1, 2, 1})));
}

// With the last two indices left out of the prefix, {1, 1} and {7} both come down to an empty one,
// so a mark set through the first is found through the second.
TEST(InvalidIndexFieldTest, FewerThanThreeIndicesHaveAnEmptyPrefix) {
  const FixtureModel model;
  FieldValueCache cache(model.view);
  cache.markInvalidIndexField(internal("Nummer", {1, 1}));
  EXPECT_TRUE(cache.isInvalidIndexField(internal("Nummer", {7})));
}

}  // namespace
}  // namespace kelbonrules_54_0
