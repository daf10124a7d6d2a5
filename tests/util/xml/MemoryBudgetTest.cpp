// The document's memory budget: what it lets through to the parser's memory
// manager and what it refuses.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "tests/support/CountingMemoryManager.hpp"
#include "util/xml/detail/MemoryBudget.hpp"

namespace vimo::util::xml::detail {
namespace {

class MemoryBudgetTest : public ::testing::Test {
 protected:
  void SetUp() override { budget.start(upstream, kLimit); }

  static constexpr std::size_t kLimit = 4096;
  vimo::testsupport::CountingMemoryManager upstream;
  MemoryBudget budget;
};

TEST_F(MemoryBudgetTest, CountsBlocksAndChargesAgainstOneLimit) {
  void* block = budget.allocate(1000);
  EXPECT_GT(budget.heldBytes(), 1000u);
  EXPECT_GE(upstream.heldBytes(), 1000u);
  budget.charge(2000);
  EXPECT_THROW(budget.allocate(1500), xercesc::OutOfMemoryException);
  EXPECT_TRUE(budget.exceeded());
  budget.release(2000);
  void* second = budget.allocate(1500);
  budget.deallocate(block);
  budget.deallocate(second);
  budget.deallocate(nullptr);
  EXPECT_EQ(budget.heldBytes(), 0u);
  EXPECT_EQ(upstream.heldBytes(), 0u);
}

// The parser leaves blocks behind when an allocation fails in the middle of
// one of its objects; they go back upstream with the budget.
TEST_F(MemoryBudgetTest, ReclaimsTheBlocksLeftBehind) {
  void* kept = budget.allocate(100);
  (void)budget.allocate(200);
  (void)budget.allocate(300);
  budget.deallocate(kept);
  budget.charge(50);
  budget.reclaim();
  EXPECT_EQ(upstream.heldBytes(), 0u);
  EXPECT_EQ(budget.heldBytes(), 50u);
  {
    MemoryBudget scoped;
    scoped.start(upstream, kLimit);
    (void)scoped.allocate(10);
  }
  EXPECT_EQ(upstream.heldBytes(), 0u);
}

// A request whose size with the block's header would wrap around is refused
// without reaching the upstream manager.
TEST_F(MemoryBudgetTest, RefusesWhatDoesNotFitBeforeAskingUpstream) {
  const std::size_t max = std::numeric_limits<std::size_t>::max();
  for (const std::size_t size : {kLimit, kLimit + 1, max - 8, max}) {
    EXPECT_THROW(budget.allocate(size), xercesc::OutOfMemoryException) << size;
  }
  EXPECT_THROW(budget.charge(kLimit + 1), xercesc::OutOfMemoryException);
  EXPECT_EQ(upstream.peakBytes(), 0u);
  EXPECT_EQ(budget.heldBytes(), 0u);
}

TEST(MemoryBudgetWithoutLimitTest, ASaturatedLimitStillRefusesWrappingSizes) {
  vimo::testsupport::CountingMemoryManager upstream;
  MemoryBudget budget;
  budget.start(upstream, std::numeric_limits<std::size_t>::max());
  EXPECT_THROW(budget.allocate(std::numeric_limits<std::size_t>::max() - 4), xercesc::OutOfMemoryException);
  EXPECT_EQ(upstream.peakBytes(), 0u);
}

}  // namespace
}  // namespace vimo::util::xml::detail
