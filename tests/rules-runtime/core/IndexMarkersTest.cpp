#include "rules-runtime/core/IndexMarkers.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/IdentifierMatching.hpp"
#include "rules-runtime/core/IdentifierOperations.hpp"
#include "rules-runtime/core/LayerSpec.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

// What each marker does where it has a meaning; everywhere else it is an
// ordinary value that must not be taken for one of the others.
struct MarkerCase {
  const char* label;
  int index;
  int expectedValue;  // the fixed number other layers and the selector text rely on
  bool wildcard;      // matches and is filled like any repetition
  bool fromState;     // a layer takes its index from the state
  bool omittedAsUsb;  // the identifier text leaves the Usb out
};

class IndexMarkersTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(IndexMarkersTest, HasItsMeaningAndNoOther) {
  const MarkerCase& c = GetParam();
  EXPECT_EQ(c.index, c.expectedValue);
  EXPECT_EQ(matchesIgnoringZeros(external("Kz09", {1, c.index}, c.index), internal("Kz09", {1, 7}, 7)), c.wildcard);
  EXPECT_EQ(fillWildcards(internal("Kz09", {c.index}, c.index), internal("Kz09", {7}, 7)).has_value(), c.wildcard);

  const std::vector<LayerSpec> resolved = resolveLayerSpecs({LayerSpec(c.index, c.index)}, {7});
  EXPECT_EQ(resolved.front(), c.fromState ? LayerSpec(7, 7) : LayerSpec(c.index, c.index));

  const RtExternalIdentifier occurrence = external("Kz09", {1}, c.index);
  const std::string usbText = c.omittedAsUsb ? "" : std::to_string(c.index);
  EXPECT_EQ(DatenImpl().getIdentifierText(&occurrence), "/[" + usbText + "]/Kz09[1]");
}

INSTANTIATE_TEST_SUITE_P(Values, IndexMarkersTest,
                         ::testing::Values(MarkerCase{"none", INDEX_NONE, -2, false, false, true},
                                           MarkerCase{"from_state", INDEX_FROM_STATE, -1, false, true, false},
                                           MarkerCase{"any", INDEX_ANY, 0, true, false, false},
                                           MarkerCase{"semantic", INDEX_SEMANTIC, -4, false, false, false},
                                           MarkerCase{"unresolved", INDEX_UNRESOLVED, -5, false, false, false},
                                           MarkerCase{"iterated", INDEX_ITERATED, -6, false, false, false}),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace kelbonrules_54_0
