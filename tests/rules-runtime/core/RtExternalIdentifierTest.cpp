/*
 * Checks the external identifier, a value made of a name, a Usb and indices. One test compares a
 * ranked table in all pairings, so order and equality have to agree; the other copies and clones
 * through the interface and makes sure that copies are independent.
 */
#include "rules-runtime/core/RtExternalIdentifier.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;

// Rows of equal rank must be equal, even when built by different constructors.
struct Ranked {
  int rank;
  RtExternalIdentifier identifier;
};

TEST(RtExternalIdentifierOrderTest, NameThenUsbThenIndicesAsAStrictWeakOrder) {
  const std::vector<Ranked> table{
      {0, external("/A", {9}, 9)},  // a proper prefix of the name first
      {1, external("/A/Kz09", {2})},
      {2, external("/A/Kz09", {1, 1}, 1)},
      {2, RtExternalIdentifier("/A/Kz09", 1, 1, 1)},
      {3, external("/A/Kz09", {1, 1, 1}, 1)},
      {4, external("/A/Kz09", {1, 2}, 1)},
      {5, external("/A/Kz09", {1, 1}, 2)},
      {6, external("/A/Kz09_0", {1})},
      {7, external("/A/K\xc3\xa4", {1})},  // unsigned bytes: 0xc3 after 'z'
  };
  // The Usb decides before the indices: {1, 1} with Usb 2 follows {1, 2} with Usb 1. Among the
  // indices the first difference decides, not the count, so {1, 1, 1} precedes {1, 2}.
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = 0; j < table.size(); ++j) {
      SCOPED_TRACE(::testing::Message() << "rows " << i << " and " << j);
      EXPECT_EQ(table[i].identifier < table[j].identifier, table[i].rank < table[j].rank);
      EXPECT_EQ(table[i].identifier == table[j].identifier, table[i].rank == table[j].rank);
    }
  }
}

TEST(RtExternalIdentifierTest, CopiesAnyIdentifierAndClonesThroughTheInterface) {
  const RtExternalIdentifier original = external("/A/Kz09", {1, 2}, 3);
  const IIdentifier& asInterface = original;
  const RtExternalIdentifier copy(asInterface);
  EXPECT_EQ(copy, original);

  const std::unique_ptr<IIdentifier> clone(asInterface.clone());
  EXPECT_EQ(clone->getName(), "/A/Kz09");
  EXPECT_THAT(clone->getIndices(), ElementsAre(1, 2));
  EXPECT_EQ(clone->getUsb(), 3);

  RtExternalIdentifier changed = original;
  changed.setUsb(INDEX_NONE);
  changed.setIndices({4});
  EXPECT_EQ(changed, external("/A/Kz09", {4}));
  // Guards against a copy that shares its indices with the original.
  EXPECT_EQ(original, external("/A/Kz09", {1, 2}, 3));
}

}  // namespace
}  // namespace kelbonrules_54_0
