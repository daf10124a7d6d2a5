/*
 * Pins down the contract of the pattern cache: equal texts yield one shared object whose address
 * stays valid while other entries are added, and texts that do not compile throw each time.
 * Identity is checked by comparing addresses. The last test repeats this from several threads at
 * once.
 */
#include "rules-runtime/values/PatternCache.hpp"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/values/PatternMatcher.hpp"

namespace kelbonrules_54_0 {
namespace {

TEST(PatternCacheTest, SameTextGivesTheSameObject) {
  const Pattern& first = compileCachedPattern("[0-9]{5}");
  const Pattern& second = compileCachedPattern(std::string("[0-9]{5}"));
  EXPECT_EQ(&first, &second);
  EXPECT_NE(&first, &compileCachedPattern("[0-9]{6}"));
  const std::string subject = "12345";
  EXPECT_TRUE(PatternMatcher(first, subject).matches());
}

TEST(PatternCacheTest, EntriesStayPutWhileTheCacheGrows) {
  const Pattern& kept = compileCachedPattern("kept-[a-z]+");
  // Two hundred further entries push the container to grow; a cache that moved its patterns would
  // leave the reference above dangling.
  for (int i = 0; i < 200; ++i) compileCachedPattern("growth-" + std::to_string(i));
  EXPECT_EQ(&kept, &compileCachedPattern("kept-[a-z]+"));
  const std::string subject = "kept-abc";
  EXPECT_TRUE(PatternMatcher(kept, subject).matches());
}

TEST(PatternCacheTest, FailingTextThrowsOnEveryCall) {
  for (int call = 0; call < 2; ++call) {
    try {
      compileCachedPattern("([0-9]");
      FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Pattern ([0-9] nicht valide");
    }
  }
  // The mutex was released: the cache still serves.
  EXPECT_EQ(&compileCachedPattern("[0-9]{5}"), &compileCachedPattern("[0-9]{5}"));
}

TEST(PatternCacheTest, ThreadsShareOneEntryPerText) {
  constexpr std::size_t kThreads = 8;
  std::vector<const Pattern*> seen(kThreads);
  // One int slot per thread needs no lock. A vector of bool would pack neighbouring slots into
  // shared words and race.
  std::vector<int> matched(kThreads, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &seen, &matched] {
      for (std::size_t i = 0; i < 100; ++i) {
        seen[t] = &compileCachedPattern("concurrent-[0-9]+");
        // The remainder yields 37 texts that all threads insert or look up, so insertions collide
        // with lookups of the shared entry.
        compileCachedPattern("concurrent-" + std::to_string((t * 100 + i) % 37));
        const std::string subject = "concurrent-" + std::to_string(i);
        matched[t] += PatternMatcher(*seen[t], subject).matches() ? 1 : 0;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (std::size_t t = 0; t < kThreads; ++t) {
    EXPECT_EQ(seen[t], seen[0]);
    EXPECT_EQ(matched[t], 100);
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
