/*
 * Checks three operations that derive a new internal identifier from given ones: going up to the
 * parent group, replacing one index, and filling zeros from a second identifier. They differ in
 * how they report that there is no result. The parent and the filling return an empty optional,
 * while a replacement outside the indices throws. They also differ in what they carry over, so the
 * tests look at the semantic spec and the value column as well as at name, indices and Usb.
 */
#include "rules-runtime/core/IdentifierOperations.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Optional;

struct ParentCase {
  const char* label;
  std::string path;
  std::vector<int> indices;
  std::optional<RtInternalIdentifier> expected;
};

class ParentIdentifierTest : public ::testing::TestWithParam<ParentCase> {};

TEST_P(ParentIdentifierTest, DropsTheLastSegmentAndIndex) {
  // Spec and value column of the child do not pass to the parent.
  const RtInternalIdentifier child =
      internal("Kz09", std::vector<int>(GetParam().indices), 3, valueIndex("DE"), "Bezeichnung");
  // The parent's name comes from the path passed in, not from the child's own name, which is
  // "Kz09" in every case.
  const std::optional<RtInternalIdentifier> parent = parentIdentifier(child, GetParam().path);
  EXPECT_EQ(parent, GetParam().expected);
  if (parent) {
    EXPECT_TRUE(parent->getSemanticIndexSpec().isNone());
    EXPECT_EQ(parent->getValueColumn(), "");
  }
}

// A path with one segment has no parent, whatever the indices are. Otherwise the last index goes,
// so {1, 1, 2, 4} becomes {1, 1, 2}, but a single index stays because the parent needs one. A path
// without any slash is kept whole and still loses its last index.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParentIdentifierTest,
    ::testing::Values(
        ParentCase{"top_group", "/Anmeldungssteuern", {1}, std::nullopt},
        ParentCase{"top_group_without_index", "/Anmeldungssteuern", {}, std::nullopt},
        ParentCase{"two_levels", "/Anmeldungssteuern/Steuerfall", {1, 2}, internal("/Anmeldungssteuern", {1}, 3)},
        ParentCase{"one_index_stays", "/Anmeldungssteuern/Steuerfall", {1}, internal("/Anmeldungssteuern", {1}, 3)},
        ParentCase{"field",
                   "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09",
                   {1, 1, 2, 4},
                   internal("/Anmeldungssteuern/Steuerfall/Kamsobogen", {1, 1, 2}, 3)},
        ParentCase{"no_slash_keeps_the_text", "Kz09", {1, 2}, internal("Kz09", {1}, 3)}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(ParentIdentifierTest, AnOccurrenceWithoutIndexHasNoParentToBuild) {
  // The path has a parent, but there is no index to give it, so this throws instead of returning
  // an empty optional.
  EXPECT_THROW(parentIdentifier(internal("Kz09", {}), "/Anmeldungssteuern/Steuerfall"), std::invalid_argument);
}

TEST(WithIndexReplacedTest, SetsTheLevelAndDropsTheSpec) {
  const RtInternalIdentifier source =
      internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, INDEX_NONE, valueIndex("DE"), "Bezeichnung");
  const RtInternalIdentifier resolved = withIndexReplaced(source, 1, INDEX_UNRESOLVED);
  EXPECT_EQ(resolved, internal("Kz09_0", {1, INDEX_UNRESOLVED, 1}));
  // Needs its own check, since comparing identifiers does not take the value column into account.
  EXPECT_EQ(resolved.getValueColumn(), "Bezeichnung");
}

TEST(WithIndexReplacedTest, RefusesAPositionOutsideTheIndices) {
  const RtInternalIdentifier source = internal("Kz09_0", {1, INDEX_SEMANTIC});
  // The valid positions are 0 and 1, so these are the nearest ones outside on either side.
  for (const int position : {-1, 2}) {
    SCOPED_TRACE(position);
    try {
      withIndexReplaced(source, position, 7);
      // Unlike FAIL, this does not leave the test, so the second position is still tried.
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), AllOf(HasSubstr(std::to_string(position)), HasSubstr("Kz09_0")));
    }
  }
  // Without indices even position 0 lies outside.
  EXPECT_THROW(withIndexReplaced(internal("Kz09", {}), 0, 7), std::runtime_error);
}

struct FillCase {
  const char* label;
  RtInternalIdentifier a;
  RtInternalIdentifier b;
  std::optional<RtInternalIdentifier> expected;
};

class FillWildcardsTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillWildcardsTest, FillsZerosFromTheOther) {
  EXPECT_EQ(fillWildcards(GetParam().a, GetParam().b), GetParam().expected);
}

// A zero in the first identifier takes the other's value, and a zero in the other leaves the first
// one's value alone. Two different nonzero values give no result: {0, 2} against {1, 5} fails at
// the second level. Names are not compared, and surplus levels of the other are ignored, so {0} of
// Kz09 with {4, 7} of Kz10 gives {4}.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillWildcardsTest,
    ::testing::Values(
        FillCase{"usb_and_level", internal("Kz09", {0, 2}, 0), internal("Kz09", {1, 2}, 3),
                 internal("Kz09", {1, 2}, 3)},
        FillCase{"conflicting_level", internal("Kz09", {0, 2}, 0), internal("Kz09", {1, 5}, 3), std::nullopt},
        FillCase{"conflicting_usb", internal("Kz09", {1}, 3), internal("Kz09", {1}, 4), std::nullopt},
        FillCase{"other_has_fewer_levels", internal("Kz09", {1, 2}), internal("Kz09", {1}), std::nullopt},
        FillCase{"other_has_more_levels", internal("Kz09", {0}), internal("Kz10", {4, 7}), internal("Kz09", {4})},
        FillCase{"zeros_in_other_keep_mine", internal("Kz09", {3, 0}, 3), internal("Kz09", {0, 0}, 0),
                 internal("Kz09", {3, 0}, 3)}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(FillWildcardsTest, KeepsNameSpecAndValueColumnOfTheFirst) {
  // INDEX_SEMANTIC is no wildcard: it passes because both sides hold it. The differing specs are
  // no conflict, and the first one's is kept.
  const std::optional<RtInternalIdentifier> filled =
      fillWildcards(internal("Kz09_0", {0, INDEX_SEMANTIC}, INDEX_NONE, valueIndex("DE"), "Bezeichnung"),
                    internal("Kz99", {2, INDEX_SEMANTIC}, INDEX_NONE, valueIndex("AT"), "Schluessel"));
  EXPECT_THAT(filled, Optional(internal("Kz09_0", {2, INDEX_SEMANTIC}, INDEX_NONE, valueIndex("DE"))));
  // The check before it lets the test go on after a failure, so this guards the access to the
  // optional.
  ASSERT_TRUE(filled);
  EXPECT_EQ(filled->getValueColumn(), "Bezeichnung");
}

}  // namespace
}  // namespace kelbonrules_54_0
