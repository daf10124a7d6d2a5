// The payload reader's identifier: its order agrees with its equality, so
// identifiers can key ordered containers.
#include "rules-runtime/xml/QXMLIdentifierImpl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/PayloadFakes.hpp"

namespace kelbonrules_54_0 {
namespace {

enum class Relation { Less, Equal, Greater };

// The relation is stated from left to right; Less means that left comes first.
struct OrderCase {
  const char* name;
  QXMLIdentifierImpl left;
  QXMLIdentifierImpl right;
  Relation relation;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class IdentifierOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Each pair is compared in both directions, so an order that puts both before each other fails.
// For Equal, neither may come before the other, which is what an ordered container takes for the
// same key.
TEST_P(IdentifierOrderTest, OrderAndEqualityAgree) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(c.left < c.right, c.relation == Relation::Less);
  EXPECT_EQ(c.right < c.left, c.relation == Relation::Greater);
  EXPECT_EQ(c.left == c.right, c.relation == Relation::Equal);
  EXPECT_EQ(c.right == c.left, c.relation == Relation::Equal);
}

// The name decides first, then the first index that differs, then the length: {2} comes after {1,
// 5} because 2 > 1, although it is shorter. Names compare by bytes, so "Z" (0x5A) comes before "a"
// (0x61).
INSTANTIATE_TEST_SUITE_P(
    Pairs, IdentifierOrderTest,
    ::testing::Values(OrderCase{"Same", {"/R/L", {1, 2}}, {"/R/L", {1, 2}}, Relation::Equal},
                      // Equal on their common part, yet not equal: the shorter comes first.
                      OrderCase{"ShorterIndicesFirst", {"/R/L", {1}}, {"/R/L", {1, 1}}, Relation::Less},
                      OrderCase{"NoIndicesFirst", {"/R", {}}, {"/R", {1}}, Relation::Less},
                      OrderCase{"IndicesBeforeLength", {"/R/L", {2}}, {"/R/L", {1, 5}}, Relation::Greater},
                      OrderCase{"SignedIndices", {"/R/L", {-1}}, {"/R/L", {1}}, Relation::Less},
                      OrderCase{"NameBeforeIndices", {"/R/A", {9}}, {"/R/B", {1}}, Relation::Less},
                      OrderCase{"NameByBytes", {"/R/Z", {1}}, {"/R/a", {1}}, Relation::Less}),
    [](const ::testing::TestParamInfo<OrderCase>& test) { return std::string(test.param.name); });

TEST(QXMLIdentifierImplTest, KeysAnOrderedSetOfDistinctIdentifiers) {
  // Four entries with one repeated leave three. If {1} and {1, 1} compared as equivalent, the set
  // would drop one of them.
  const std::set<QXMLIdentifierImpl> keys{{"/R/L", {1}}, {"/R/L", {1, 1}}, {"/R/L", {1, 1}}, {"/R/L", {}}};
  EXPECT_EQ(keys.size(), 3u);
}

TEST(QXMLIdentifierImplTest, CopiesFromAnyIdentifierWithoutItsUsb) {
  // The 7 is the usb, which the copy must replace with kNoUsb while name and indices are taken
  // over.
  const testing::TestIdentifier other("/R/L", {1, 3}, 7);
  const QXMLIdentifierImpl copy(other);
  EXPECT_EQ(copy.getName(), "/R/L");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(copy.getIndices(), (std::vector<int>{1, 3}));
  EXPECT_EQ(copy.getUsb(), QXMLIdentifierImpl::kNoUsb);
  const std::unique_ptr<QXMLIdentifierImpl> clone(copy.clone());
  EXPECT_EQ(*clone, copy);
}

}  // namespace
}  // namespace kelbonrules_54_0
