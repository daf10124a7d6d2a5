#include "rules-runtime/core/TextKeyedCache.hpp"

#include <atomic>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

// A value that remembers which build made it.
struct Built {
  std::string key;
  int build;
};

// Builds Built values and counts the builds, per key text.
class CountingBuilder {
 public:
  Built operator()(const std::string& key) {
    if (key.rfind("fail", 0) == 0) {
      ++failures_;
      throw std::runtime_error("cannot build " + key);
    }
    return Built{key, ++builds_};
  }

  int builds() const { return builds_; }
  int failures() const { return failures_; }

 private:
  std::atomic<int> builds_{0};
  std::atomic<int> failures_{0};
};

TEST(TextKeyedCacheTest, BuildsEachTextOnceAndKeepsItInPlace) {
  TextKeyedCache<Built> cache;
  CountingBuilder builder;
  const Built& first = cache.get("a", builder);
  EXPECT_EQ(first.key, "a");
  // Enough texts to rehash the map many times over.
  for (int i = 0; i < 500; ++i) cache.get("grow-" + std::to_string(i), builder);
  EXPECT_EQ(&cache.get(std::string("a"), builder), &first);
  EXPECT_EQ(first.build, 1);
  EXPECT_EQ(builder.builds(), 501);
  EXPECT_NE(&cache.get("b", builder), &first);
}

TEST(TextKeyedCacheTest, FailedBuildKeepsNothingAndIsTriedAgain) {
  TextKeyedCache<Built> cache;
  CountingBuilder builder;
  const Built& kept = cache.get("kept", builder);
  for (int call = 0; call < 2; ++call) {
    try {
      cache.get("fail-1", builder);
      FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "cannot build fail-1");
    }
  }
  EXPECT_EQ(builder.failures(), 2);
  // The lock was released and the cache still serves.
  EXPECT_EQ(&cache.get("kept", builder), &kept);
  EXPECT_EQ(builder.builds(), 1);
}

TEST(TextKeyedCacheTest, CachesOfOneValueTypeKeepTheirOwnEntries) {
  TextKeyedCache<Built> first;
  TextKeyedCache<Built> second;
  const Built& fromFirst = first.get("key", [](const std::string& key) { return Built{key, 1}; });
  const Built& fromSecond = second.get("key", [](const std::string& key) { return Built{key, 2}; });
  EXPECT_EQ(fromFirst.build, 1);
  EXPECT_EQ(fromSecond.build, 2);
  EXPECT_EQ(&first.get("key", [](const std::string&) -> Built { throw std::logic_error("built again"); }), &fromFirst);
}

// A new cache may take the place of one that is gone; what this thread was
// given by the old one must not answer for the new one.
TEST(TextKeyedCacheTest, NewCacheAtAnOldAddressStartsEmpty) {
  auto old = std::make_unique<TextKeyedCache<Built>>();
  EXPECT_EQ(old->get("key", [](const std::string& key) { return Built{key, 1}; }).build, 1);
  old.reset();
  for (int round = 2; round < 6; ++round) {
    auto fresh = std::make_unique<TextKeyedCache<Built>>();
    EXPECT_EQ(fresh->get("key", [round](const std::string& key) { return Built{key, round}; }).build, round);
  }
}

TEST(TextKeyedCacheTest, ThreadsAskingTogetherShareOneBuildPerText) {
  constexpr std::size_t kThreads = 16;
  constexpr std::size_t kTexts = 40;
  TextKeyedCache<Built> cache;
  CountingBuilder builder;
  std::latch start(kThreads);
  std::vector<std::vector<const Built*>> seen(kThreads, std::vector<const Built*>(kTexts));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      // Each thread asks twice, the second time from its own front, and in
      // an order of its own.
      for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < kTexts; ++i) {
          const std::size_t text = (i + t) % kTexts;
          const Built& built = cache.get("text-" + std::to_string(text), builder);
          if (round == 0) {
            seen[t][text] = &built;
          } else if (seen[t][text] != &built) {
            seen[t][text] = nullptr;
          }
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(builder.builds(), kTexts);
  for (std::size_t text = 0; text < kTexts; ++text) {
    ASSERT_NE(seen[0][text], nullptr);
    EXPECT_EQ(seen[0][text]->key, "text-" + std::to_string(text));
    for (std::size_t t = 1; t < kThreads; ++t)
      EXPECT_EQ(seen[t][text], seen[0][text]) << "thread " << t << " text " << text;
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
