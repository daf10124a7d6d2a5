/*
 * Checks the order in which collected values are to be stored, and that of several values for one
 * identifier only the first collected is kept. Each case becomes a Collection, firstValuesInOrder
 * sorts it into positions, and byPosition turns that order back into a table indexed by position.
 * Every case runs with ranked and with unranked names and must give the same result.
 */
#include "rules-runtime/engine/detail/FormalCheckOrder.hpp"

#include <algorithm>
#include <deque>
#include <memory_resource>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"

namespace kelbonrules_54_0 {
namespace {

using detail::CollectedValue;
using detail::OrderedValue;
using detail::ValueOrder;
using detail::ValuesByPosition;

// One collected value: the occurrence's name, indices and Usb.
struct Value {
  std::string name;
  std::vector<int> indices;
  int usb = INDEX_NONE;
};

// Positions count from 0 in the order of collected, so an order of {1, 0} stores the second value
// before the first. A position absent from order is a value that is dropped.
struct OrderCase {
  const char* name;
  std::vector<Value> collected;
  // The positions of the values to store, in identifier order.
  std::vector<std::uint32_t> order;
};

// GoogleTest finds this function through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

// The collected values of a case over records of their names, ranked in
// byte order as a view ranks them, or left unranked.
class Collection {
 public:
  Collection(const std::vector<Value>& values, bool ranked) {
    std::vector<std::string> names;
    for (const Value& value : values) names.push_back(value.name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Names are sorted and unique by now, so a record's place in the deque is its rank and equal
    // names share one record.
    for (const std::string& name : names) {
      FieldRecord& record = records_.emplace_back();
      record.name = name;
      if (ranked) record.rank = static_cast<std::uint32_t>(records_.size() - 1);
    }
    for (const Value& value : values) {
      const FieldRecord& record =
          *std::find_if(records_.begin(), records_.end(), [&](const FieldRecord& r) { return r.name == value.name; });
      const IIdentifier& entry =
          entries_.emplace_back(std::string(value.name), std::vector<int>(value.indices), value.usb);
      values_.emplace_back(&record, &entry, "v", "v", &record.name, nullptr);
    }
  }

  const std::vector<CollectedValue>& values() const { return values_; }

 private:
  // The collected values point into both deques. A deque keeps references to its elements valid
  // while it grows at the end, whereas a vector could move them and leave those pointers dangling.
  std::deque<FieldRecord> records_;
  std::deque<RtExternalIdentifier> entries_;
  std::vector<CollectedValue> values_;
};

std::vector<std::uint32_t> positionsOf(const ValueOrder& order) {
  std::vector<std::uint32_t> positions;
  for (const OrderedValue& value : order) positions.push_back(value.position);
  return positions;
}

class FormalCheckOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Ranked names with small indices take the packed keys, unranked names the
// comparison; both must give the one order.
TEST_P(FormalCheckOrderTest, StoresEachIdentifiersFirstValueInIdentifierOrder) {
  for (const bool ranked : {true, false}) {
    const Collection collection(GetParam().collected, ranked);
    // Declared before the results that are built with it, so it is destroyed after them.
    std::pmr::monotonic_buffer_resource arena;
    const ValueOrder order = detail::firstValuesInOrder(collection.values(), arena);
    EXPECT_EQ(positionsOf(order), GetParam().order) << (ranked ? "ranked" : "unranked");

    // The table has one slot for each collected value, and a dropped value leaves a null one. In
    // FirstCollectedKept, positions 0 and 2 share an identifier, so slot 2 is null while slots 0
    // and 1 point to their values.
    const ValuesByPosition walked = detail::byPosition(order, collection.values().size(), arena);
    ASSERT_EQ(walked.size(), collection.values().size());
    for (std::uint32_t position = 0; position < walked.size(); ++position) {
      const bool kept = std::count(GetParam().order.begin(), GetParam().order.end(), position) == 1;
      EXPECT_EQ(walked[position] != nullptr, kept) << position;
      if (kept) {
        EXPECT_EQ(walked[position]->position, position);
      }
    }
  }
}

// Bytes decide between names of equal length, so the capital B comes before a and b. A value
// without a Usb comes before Usb 1 and 2, even though Usb 1 has the higher indices {2, 1}. Indices
// compare as numbers, so {1, 2} precedes {1, 10}.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormalCheckOrderTest,
    ::testing::Values(
        OrderCase{"ShorterNameFirst", {{"/g/bb", {1, 1}}, {"/g/b", {1, 1}}}, {1, 0}},
        OrderCase{"SameLengthNamesByBytes", {{"/g/b", {1, 1}}, {"/g/a", {1, 1}}, {"/g/B", {1, 1}}}, {2, 1, 0}},
        OrderCase{"FewerIndicesFirst", {{"/g/f", {1, 1}}, {"/g/f", {3}}}, {1, 0}},
        OrderCase{"UsbBeforeIndices", {{"/g/f", {1, 1}, 2}, {"/g/f", {2, 1}, 1}, {"/g/f", {1, 1}}}, {2, 1, 0}},
        OrderCase{"IndicesLevelByLevel", {{"/g/f", {2, 1}}, {"/g/f", {1, 10}}, {"/g/f", {1, 2}}}, {2, 1, 0}},
        OrderCase{"FirstCollectedKept", {{"/g/f", {1, 2}}, {"/g/f", {1, 1}}, {"/g/f", {1, 2}}}, {1, 0}},
        // Beyond what the packed keys hold: an index of 17 bits, five levels.
        OrderCase{"LargeIndex", {{"/g/f", {1, 70000}}, {"/g/f", {1, 2}}, {"/g/e", {1, 1}}}, {2, 1, 0}},
        OrderCase{"FiveLevels", {{"/a/b/c/d/f", {1, 1, 1, 1, 2}}, {"/a/b/c/d/f", {1, 1, 1, 1, 1}}}, {1, 0}},
        OrderCase{"Nothing", {}, {}}),
    [](const ::testing::TestParamInfo<OrderCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelbonrules_54_0
