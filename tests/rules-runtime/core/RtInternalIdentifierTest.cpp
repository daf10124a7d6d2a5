/*
 * Checks the internal identifier as a key: order, equality and hash must agree however an
 * identifier was built, named or reset. A ranked table gives the expected order and is run again
 * with interned names, while fixed numbers pin the hash formula. Further tests cover reset, which
 * refills an identifier in place, the split of a full index vector into Usb and indices, and the
 * semantic index spec, which holds nothing, a value or a reference identifier of its own. The
 * value column travels with the identifier but counts in neither comparison nor hash.
 */
#include "rules-runtime/core/RtInternalIdentifier.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/InternedName.hpp"
#include "rules-runtime/core/SemanticIndexSpec.hpp"
#include "tests/support/CoreTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Ranked {
  int rank;  // equal ranks are equivalent, lower ranks sort first
  RtInternalIdentifier identifier;
};

// These two differ only in their index, so the rows that use them differ only inside the
// reference.
const RtInternalIdentifier kReferenced1 = internal("Kz01", {1});
const RtInternalIdentifier kReferenced2 = internal("Kz01", {2});

// Ascending in the key order. Each neighbouring pair differs in the first
// criterion the order looks at: name length, index count, Usb, indices, name
// bytes (unsigned), semantic index. The value column never counts.
std::vector<Ranked> orderedTable() {
  // Rank 3 precedes rank 4 because index 1 is below 2, although Kz99 is the larger name: indices
  // count before name bytes. Kzzz with three indices precedes Kaaa with four, as the index count
  // comes earlier still. Name length is in bytes, so the name with 0xc3 is as long as Kz00. Among
  // semantic indices, none sorts before a reference and a reference before a value. Values compare
  // by bytes and not by length, so ATX precedes B. Rank 16 comes last because INDEX_SEMANTIC sorts
  // below 1.
  return {
      {0, internal("A", {5}, 9)},
      {1, internal("Kz83", {}, 5)},
      {2, internal("Kz83", {1}, INDEX_NONE)},
      {3, internal("Kz99", {1}, INDEX_NONE)},
      {4, internal("Kz83", {2}, INDEX_NONE)},
      {5, internal("Kz09", {1}, INDEX_ANY)},
      {6, internal("Kz00", {2}, INDEX_ANY)},
      {7, internal("K\xc3\xa4z", {2}, INDEX_ANY)},  // 0xc3 above 'z' as an unsigned byte
      {8, internal("Kzzz", {9, 9, 9}, 7)},
      {9, internal("Kaaa", {1, 1, 1, 1}, INDEX_NONE)},
      {10, internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, INDEX_NONE)},
      {11, internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, INDEX_NONE, SemanticIndexSpec(kReferenced1))},
      {11, internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, INDEX_NONE, SemanticIndexSpec(kReferenced1), "Bezeichnung")},
      {12, internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, INDEX_NONE, SemanticIndexSpec(kReferenced2))},
      {13, internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, INDEX_NONE, valueIndex("AT"))},
      {14, internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, INDEX_NONE, valueIndex("ATX"))},
      {15, internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, INDEX_NONE, valueIndex("B"))},
      {16, internal("Kz09_0", {1, 1, 1}, INDEX_NONE)},
      {16, internal("Kz09_0", {1, 1, 1}, INDEX_NONE, SemanticIndexSpec(), "Schluessel")},
  };
}

TEST(RtInternalIdentifierOrderTest, IsAStrictWeakOrderMatchingTheRanks) {
  const std::vector<Ranked> table = orderedTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = 0; j < table.size(); ++j) {
      SCOPED_TRACE(::testing::Message() << "rows " << i << " and " << j);
      const RtInternalIdentifier& a = table[i].identifier;
      const RtInternalIdentifier& b = table[j].identifier;
      // The loops meet each pair in both directions and each row with itself, so a comparison that
      // holds both ways or for equal rows is caught.
      EXPECT_EQ(a < b, table[i].rank < table[j].rank);
      EXPECT_EQ(a == b, table[i].rank == table[j].rank);
      EXPECT_EQ(a != b, table[i].rank != table[j].rank);
      // Asks more than a hash has to promise: different rows must also differ in hash. That holds
      // for this fixed table, not for arbitrary identifiers, so a new row could collide without
      // the hash being wrong.
      EXPECT_EQ(a.hash() == b.hash(), table[i].rank == table[j].rank);
    }
  }
}

// The same identifier with its name interned.
RtInternalIdentifier withInternedName(const RtInternalIdentifier& identifier) {
  // The explicit copies of indices and value column leave the source identifier as it was, so the
  // caller can go on comparing against it.
  return RtInternalIdentifier(*internName(identifier.getName()), std::vector<int>(identifier.getIndices()),
                              identifier.getUsb(), std::string(identifier.getValueColumn()),
                              identifier.getSemanticIndexSpec());
}

// An identifier that carries its interned name is the same key as one that
// holds the text: equal, ordered and hashed alike, in either mix.
TEST(RtInternalIdentifierOrderTest, AnInternedNameKeysAsItsText) {
  const std::vector<Ranked> table = orderedTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const RtInternalIdentifier a = withInternedName(table[i].identifier);
    // Without this check the test could pass by comparing plain texts with each other.
    ASSERT_NE(a.internedName(), nullptr);
    EXPECT_EQ(a.getName(), table[i].identifier.getName());
    // The name hash must not depend on where the name is stored, or equal identifiers would land
    // in different buckets of a hashed set.
    EXPECT_EQ(a.nameHash(), table[i].identifier.nameHash());
    for (std::size_t j = 0; j < table.size(); ++j) {
      SCOPED_TRACE(::testing::Message() << "rows " << i << " and " << j);
      // Takes row j once with its own text and once interned. As a is interned, this covers the
      // mixed and the fully interned pairs; the test before covers text against text.
      for (const RtInternalIdentifier& b : {table[j].identifier, withInternedName(table[j].identifier)}) {
        EXPECT_EQ(a < b, table[i].rank < table[j].rank);
        EXPECT_EQ(b < a, table[j].rank < table[i].rank);
        EXPECT_EQ(a == b, table[i].rank == table[j].rank);
        EXPECT_EQ(a.hash() == b.hash(), table[i].rank == table[j].rank);
      }
    }
  }
}

TEST(RtInternalIdentifierOrderTest, ShorterNameSortsFirstAlthoughLargerByteWise) {
  // By bytes Kz83 would come second, since 8 is above 0 at the third character. Its 4 bytes
  // against 6 decide first.
  EXPECT_LT(internal("Kz83", {1, 1, 1, 1}), internal("Kz09_0", {1, 1, 1, 1}));
  EXPECT_FALSE(internal("Kz09_0", {1, 1, 1, 1}) < internal("Kz83", {1, 1, 1, 1}));
}

TEST(RtInternalIdentifierOrderTest, KeysOfOrderedAndHashedSetsIgnoreTheValueColumn) {
  const RtInternalIdentifier plain = internal("Kz09", {1, 1});
  const RtInternalIdentifier withColumn = internal("Kz09", {1, 1}, INDEX_NONE, SemanticIndexSpec(), "Text");
  std::set<RtInternalIdentifier> ordered{plain};
  std::unordered_set<RtInternalIdentifier> hashed{plain};
  // A refused insert leaves the element already present as it is. A set therefore keeps the value
  // column of whichever identifier came first.
  EXPECT_FALSE(ordered.insert(withColumn).second);
  EXPECT_FALSE(hashed.insert(withColumn).second);
}

TEST(RtInternalIdentifierResetTest, BecomesTheIdentifierBuiltAnew) {
  // Starts with each part filled, semantic index and value column included, so that anything a
  // reset leaves behind can show up.
  RtInternalIdentifier walked = internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, 3, valueIndex("AT"), "Bezeichnung");
  // The same object goes from three indices to two, up to three and down to one, so both growing
  // and shrinking are covered.
  const RtInternalIdentifier cases[] = {internal("Kz81", {2, 1}), internal("Kz81", {2, 1, 4}, 5),
                                        internal("Kz09_0", {1})};
  for (const RtInternalIdentifier& built : cases) {
    const std::vector<int> indices = built.getIndices();
    walked.reset(built.getName(), indices, built.getUsb());
    EXPECT_EQ(walked, built);
    EXPECT_EQ(walked.hash(), built.hash());
    EXPECT_TRUE(walked.getSemanticIndexSpec().isNone());
    // Equality and hash ignore the value column, so a leftover text would show only here.
    EXPECT_EQ(walked.getValueColumn(), "");
  }
}

// Resets between interned names and texts of their own leave no trace of
// the name before.
TEST(RtInternalIdentifierResetTest, SwitchesBetweenInternedAndOwnNames) {
  RtInternalIdentifier walked = internal("Kz09_0", {1, 1, 1});
  const InternedName& kz81 = *internName("Kz81");
  const std::vector<int> indices{2, 1};
  walked.reset(kz81, indices, 5);
  // Compares the address: the identifier must refer to the interned object itself, not to a copy
  // with the same text. That object has to outlive this use.
  EXPECT_EQ(walked.internedName(), &kz81);
  EXPECT_EQ(walked, internal("Kz81", {2, 1}, 5));
  EXPECT_EQ(walked.hash(), internal("Kz81", {2, 1}, 5).hash());
  // A view into the interned text becomes a text of the identifier's own.
  walked.reset(walked.getName(), walked.nameHash(), indices, 4);
  // Passing a name as text leaves the identifier without an interned name, even though Kz81 is
  // interned. The view handed in pointed at the name being replaced, so the text has to be taken
  // over before the old name is let go.
  EXPECT_EQ(walked.internedName(), nullptr);
  EXPECT_EQ(walked, internal("Kz81", {2, 1}, 4));
  // No name hash is passed this time. If the one for Kz81 survived, the hash comparison after this
  // reset would fail.
  walked.reset("Kz83", indices, 4);
  EXPECT_EQ(walked, internal("Kz83", {2, 1}, 4));
  EXPECT_EQ(walked.hash(), internal("Kz83", {2, 1}, 4).hash());
  // The identifier now holds Kz83 as its own text, which must no longer answer once an interned
  // name is set.
  walked.reset(kz81, indices, 4);
  EXPECT_EQ(walked.getName(), "Kz81");
  EXPECT_EQ(walked.hash(), internal("Kz81", {2, 1}, 4).hash());
}

struct HashCase {
  const char* label;
  RtInternalIdentifier identifier;
  std::uint64_t expected;  // worked out by hand from the FNV-1a and combine formulas
};

class RtInternalIdentifierHashTest : public ::testing::TestWithParam<HashCase> {};

TEST_P(RtInternalIdentifierHashTest, FollowsTheFixedFormula) {
  EXPECT_EQ(GetParam().identifier.hash(), GetParam().expected);
  // Hashed containers go through std::hash, which must pass the same number on. It returns
  // std::size_t, so this comparison presumes one of 64 bits.
  EXPECT_EQ(std::hash<RtInternalIdentifier>()(GetParam().identifier), GetParam().expected);
}

// Fixed numbers catch what the ranked table cannot: a formula that changes but stays consistent
// with equality. The rows cover a missing, a value and a reference spec, an identifier with
// nothing in it, and extreme numbers. The smallest int as an index and the largest as Usb also pin
// how negative and large values enter the hash.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtInternalIdentifierHashTest,
    ::testing::Values(HashCase{"plain", internal("Kz09", {1, 1}), 0x577b9e3d54d11908ULL},
                      HashCase{"value_spec", internal("Kz09_0", {1, INDEX_SEMANTIC, 1}, INDEX_NONE, valueIndex("DE")),
                               0x6be0a2d9246c6a10ULL},
                      HashCase{"reference_spec",
                               internal("Kz83", {1, INDEX_SEMANTIC, 1}, 3, SemanticIndexSpec(internal("Kz09", {1, 1}))),
                               0x58fc46e29c6aeefdULL},
                      HashCase{"empty", internal("", {}, 0), 0x0416b1b23da9960cULL},
                      HashCase{"large_and_negative_indices",
                               internal("Kz09", {-9, -8, 503, 504, 100000, std::numeric_limits<int>::min()},
                                        std::numeric_limits<int>::max()),
                               0x1aeee76e5b8beaf7ULL}),
    [](const auto& test) { return std::string(test.param.label); });

// A full vector and the parts it must split into. The first entry is the Usb and the rest are the
// indices: {INDEX_NONE, 1, 2} gives INDEX_NONE and {1, 2}.
struct FullIndicesCase {
  std::vector<int> full;
  int usb;
  std::vector<int> indices;
};

class RtInternalIdentifierFullIndicesTest : public ::testing::TestWithParam<FullIndicesCase> {};

TEST_P(RtInternalIdentifierFullIndicesTest, SplitsUsbFromIndicesAndBack) {
  const RtInternalIdentifier identifier("Kz09", GetParam().full, "Spalte", valueIndex("DE"));
  EXPECT_EQ(identifier.getUsb(), GetParam().usb);
  EXPECT_EQ(identifier.getIndices(), GetParam().indices);
  // The way back must restore the vector, including a leading INDEX_NONE, which is kept and not
  // dropped as missing.
  EXPECT_EQ(identifier.getFullIndices(), GetParam().full);
  EXPECT_EQ(identifier.getValueColumn(), "Spalte");
  EXPECT_EQ(identifier.getSemanticIndexSpec(), valueIndex("DE"));
}

// A vector of one entry is the shortest one accepted: it has a Usb and no indices.
INSTANTIATE_TEST_SUITE_P(Cases, RtInternalIdentifierFullIndicesTest,
                         ::testing::Values(FullIndicesCase{{INDEX_NONE, 1, 2}, INDEX_NONE, {1, 2}},
                                           FullIndicesCase{{3}, 3, {}}));

TEST(RtInternalIdentifierTest, AnEmptyFullIndexVectorIsRejected) {
  // The Usb is taken from the first entry, and an empty vector has none to give.
  EXPECT_THROW(RtInternalIdentifier("Kz09", std::vector<int>{}, "", SemanticIndexSpec()), std::invalid_argument);
}

TEST(RtInternalIdentifierTest, CloneAndCopyOwnTheirReference) {
  auto original = std::make_unique<RtInternalIdentifier>(
      internal("Kz09", {1, INDEX_SEMANTIC}, INDEX_NONE, SemanticIndexSpec(internal("Kz01", {1}))));
  const std::unique_ptr<RtInternalIdentifier> clone = original->clone();
  RtInternalIdentifier assigned = internal("Kz99", {});
  assigned = *original;
  // Copied while the original is still alive, as the comparisons run after it has been destroyed.
  const RtInternalIdentifier expected = *original;
  // Kept only for its address. The identifier behind it is gone after the reset, so it must not be
  // dereferenced.
  const RtInternalIdentifier* originalReference = original->getSemanticIndexSpec().getReference();
  original.reset();  // a shared reference would dangle now
  for (const RtInternalIdentifier* copy : {clone.get(), &assigned}) {
    ASSERT_NE(copy->getSemanticIndexSpec().getReference(), nullptr);
    // A different address shows a deep copy. The comparisons after it show that the content came
    // along.
    EXPECT_NE(copy->getSemanticIndexSpec().getReference(), originalReference);
    EXPECT_EQ(*copy->getSemanticIndexSpec().getReference(), internal("Kz01", {1}));
    EXPECT_EQ(*copy, expected);
  }
}

TEST(SemanticIndexSpecTest, AssignmentAndSwapExchangeWholeContents) {
  SemanticIndexSpec reference(internal("Kz01", {1}));
  SemanticIndexSpec value = valueIndex("DE");
  // The kind has to move together with the content: the former reference is now a value with a
  // null reference, and the other way round.
  reference.swap(value);
  EXPECT_TRUE(reference.isValue());
  EXPECT_EQ(reference.getValue(), "DE");
  EXPECT_EQ(reference.getReference(), nullptr);
  ASSERT_TRUE(value.isReference());
  EXPECT_EQ(*value.getReference(), internal("Kz01", {1}));

  value = value;  // self-assignment keeps the reference alive
  ASSERT_NE(value.getReference(), nullptr);
  EXPECT_EQ(*value.getReference(), internal("Kz01", {1}));
  // Assigning an empty spec must release the reference and clear the text, not merely change the
  // kind.
  value = SemanticIndexSpec();
  EXPECT_TRUE(value.isNone());
  EXPECT_EQ(value.getReference(), nullptr);
  EXPECT_THAT(value.getValue(), IsEmpty());
}

TEST(SemanticIndexSpecTest, KindsOrderBeforeTheirContents) {
  // References follow the identifier order, so Kz83 with index 9 precedes the longer Kz09_0 with
  // index 1. A value with an empty text is still a value: it differs from the empty spec and sorts
  // after the references.
  const std::vector<SemanticIndexSpec> ascending{SemanticIndexSpec(), SemanticIndexSpec(internal("Kz83", {9})),
                                                 SemanticIndexSpec(internal("Kz09_0", {1})), valueIndex(""),
                                                 valueIndex("A")};
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      SCOPED_TRACE(::testing::Message() << "specs " << i << " and " << j);
      EXPECT_EQ(ascending[i] < ascending[j], i < j);
      EXPECT_EQ(ascending[i] == ascending[j], i == j);
    }
  }
  EXPECT_EQ(SemanticIndexSpec().hash(), 0U);
}

}  // namespace
}  // namespace kelbonrules_54_0
