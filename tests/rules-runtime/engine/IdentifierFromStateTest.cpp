/*
 * Checks how an iteration state is turned into the identifier of a field occurrence. The first
 * number of the state becomes the Usb and the rest become the indices. The first iterated level is
 * replaced by a semantic one, which takes its index from the state's value unless the caller
 * passes one.
 */
#include "rules-runtime/engine/IdentifierFromState.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/rules-runtime/engine/EngineTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

constexpr int S = INDEX_SEMANTIC;
constexpr int I = INDEX_ITERATED;
constexpr int N = INDEX_NONE;

struct FromStateCase {
  const char* label;
  IterationState state;
  SemanticIndexSpec semanticIndex;
  RtInternalIdentifier expected;
};

class IdentifierFromStateTest : public ::testing::TestWithParam<FromStateCase> {};

TEST_P(IdentifierFromStateTest, TakesUsbAndIndicesFromTheState) {
  const RtInternalIdentifier identifier =
      identifierFromState("Kz09_0", GetParam().state, "Text", GetParam().semanticIndex);
  EXPECT_EQ(identifier, GetParam().expected);
  // Compared separately, so the check does not depend on whether identifier equality takes the
  // semantic index into account.
  EXPECT_EQ(identifier.getSemanticIndexSpec(), GetParam().expected.getSemanticIndexSpec());
  EXPECT_EQ(identifier.getValueColumn(), "Text");
}

// From {N, 1, I, 1} with DE come no Usb and the indices {1, S, 1}, with DE as the semantic index.
// If an index on Land is passed, that one is used and DE is not. From {N, I, I} only the first
// level changes, giving {S, I}.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdentifierFromStateTest,
    ::testing::Values(FromStateCase{"plain", stateOf({N, 1, 1, 1, 1}), SemanticIndexSpec(),
                                    internal("Kz09_0", {1, 1, 1, 1})},
                      FromStateCase{"sheet", stateOf({4, 1, 2}), SemanticIndexSpec(), internal("Kz09_0", {1, 2}, 4)},
                      FromStateCase{"iterated_level_becomes_semantic", stateOf({N, 1, I, 1}, "DE"), SemanticIndexSpec(),
                                    internal("Kz09_0", {1, S, 1}, N, valueIndex("DE"))},
                      FromStateCase{"a_given_semantic_index_wins", stateOf({N, 1, I, 1}, "DE"),
                                    SemanticIndexSpec(internal("Land", {1, 1})),
                                    internal("Kz09_0", {1, S, 1}, N, SemanticIndexSpec(internal("Land", {1, 1})))},
                      FromStateCase{"only_the_first_iterated_level", stateOf({N, I, I}, "DE"), SemanticIndexSpec(),
                                    internal("Kz09_0", {S, I}, N, valueIndex("DE"))},
                      FromStateCase{"usb_alone", stateOf({N}), SemanticIndexSpec(), internal("Kz09_0", {})}),
    [](const auto& test) { return std::string(test.param.label); });

// An empty state lacks even the Usb entry and is refused, whereas {N} is accepted and gives an
// identifier with no indices.
TEST(IdentifierFromStateTest, AStateWithoutIndicesHasNoOccurrence) {
  EXPECT_THROW(identifierFromState("Kz09_0", IterationState()), std::invalid_argument);
}

TEST(IdentifierFromStateTest, TheShortFormHasNoColumnAndNoSpec) {
  const RtInternalIdentifier identifier = identifierFromState("Kz09_0", stateOf({N, 1, 2}));
  EXPECT_EQ(identifier, internal("Kz09_0", {1, 2}));
  EXPECT_TRUE(identifier.getSemanticIndexSpec().isNone());
  EXPECT_EQ(identifier.getValueColumn(), "");
}

}  // namespace
}  // namespace kelbonrules_54_0
