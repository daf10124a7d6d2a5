/*
 * Checks layer specs in three respects: filling INDEX_FROM_STATE levels from an iteration state,
 * converting between parallel start and end vectors and specs, and sorting. The conversion runs in
 * both directions on the same data, so the vectors that go in must come back out. Unusable input
 * must end in std::invalid_argument with exactly the text given here.
 */
#include "rules-runtime/core/LayerSpec.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;

TEST(LayerRangeTest, ResolvesStateLevelsAndKeepsTheOthers) {
  const std::vector<LayerSpec> specs{LayerSpec(INDEX_NONE, INDEX_NONE), LayerSpec(INDEX_FROM_STATE, INDEX_FROM_STATE),
                                     LayerSpec(3, 5)};
  // The second spec takes the second state entry, 4, for both of its ends. The state may be
  // shorter than the list: the third spec has fixed levels and needs no entry.
  EXPECT_THAT(resolveLayerSpecs(specs, {INDEX_NONE, 4}),
              ElementsAre(LayerSpec(INDEX_NONE, INDEX_NONE), LayerSpec(4, 4), LayerSpec(3, 5)));
  try {
    // One entry does not reach the second spec, which is the one that asks for the state.
    resolveLayerSpecs(specs, {INDEX_NONE});
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "given iteration state is insufficient to resolve all iterations in given layer spec");
  }
}

TEST(LayerRangeTest, ConvertsToAndFromStartAndEndVectors) {
  const std::vector<LayerSpec> specs = startEndIndicesToLayerSpecs({INDEX_NONE, 1, 1}, {INDEX_NONE, 1, 4});
  EXPECT_THAT(specs, ElementsAre(LayerSpec(INDEX_NONE, INDEX_NONE), LayerSpec(1, 1), LayerSpec(1, 4)));
  const auto [starts, ends] = layerSpecsToStartEnd(specs);
  EXPECT_THAT(starts, ElementsAre(INDEX_NONE, 1, 1));
  EXPECT_THAT(ends, ElementsAre(INDEX_NONE, 1, 4));
  try {
    startEndIndicesToLayerSpecs({1, 2}, {1});
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with "
                 "different sizes!");
  }
}

TEST(LayerRangeTest, OrdersByFirstThenLast) {
  const std::vector<LayerSpec> ascending{LayerSpec(INDEX_ITERATED, INDEX_ITERATED), LayerSpec(1, 2), LayerSpec(1, 5),
                                         LayerSpec(2, 2)};
  // Each pair is compared both ways and each spec with itself, so i == j must give false. (1, 2)
  // before (1, 5) shows the last level deciding when the first is equal.
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << ", " << j;
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
