/*
 * Checks random codes, random integers and the seeding of the engine. The functions draw from an
 * engine passed in by the caller, so the tests use fixed seeds and give the same sequence on every
 * run. Two engines with equal seeds serve as a pair where a result is compared with the raw output
 * or with codes drawn without a filter. Only the last test depends on the clock.
 */
#include "util/RandomCode.hpp"

#include <chrono>
#include <climits>
#include <map>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace vimo::util {
namespace {

// Looks for each word anywhere in the code, not just at its start. An empty word would match every
// code.
bool containsAny(const std::string& code, const std::set<std::string>& words) {
  for (const std::string& word : words) {
    if (code.find(word) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST(RandomCodeTest, CodesUseTheAlphabetOnly) {
  std::mt19937 engine(2026);
  std::set<char> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::string code = randomCode(engine, 8);
    ASSERT_EQ(code.size(), 8U);
    for (const char c : code) {
      ASSERT_NE(kRandomCodeAlphabet.find(c), std::string_view::npos) << code;
      seen.insert(c);
    }
  }
  // 16000 characters are enough for each of the 34 in the alphabet to turn up. The digit 0 and the
  // letter O are not among them.
  EXPECT_EQ(seen.size(), 34U);
  EXPECT_EQ(seen.count('0'), 0U);
  EXPECT_EQ(seen.count('O'), 0U);
  EXPECT_EQ(randomCode(engine, 0), "");
}

TEST(RandomCodeTest, ForbiddenWordsNeverAppear) {
  const std::set<std::string> forbiddenSets[] = {
      {"AB"},
      {"AB", "C"},  // erasing "C" from "ACB" brings an "AB" together
      {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
  };
  for (const auto& forbidden : forbiddenSets) {
    std::mt19937 filtered(7);
    // The second engine draws without forbidden words and proves that the filter has something to
    // do; without its hits the checks above would pass for nothing.
    std::mt19937 unfiltered(7);
    int unfilteredHits = 0;
    for (int i = 0; i < 8000; ++i) {
      const std::string code = randomCode(filtered, 3, forbidden);
      // The length must still be 3, so characters lost to a forbidden word have to be replaced,
      // and the replacement must not form a new one.
      ASSERT_EQ(code.size(), 3U);
      ASSERT_FALSE(containsAny(code, forbidden)) << code;
      unfilteredHits += containsAny(randomCode(unfiltered, 3), forbidden) ? 1 : 0;
    }
    EXPECT_GT(unfilteredHits, 0);  // the words do come up when nothing keeps them out
  }
}

TEST(RandomCodeTest, RandomIntStaysInItsHalfOpenInterval) {
  std::mt19937 engine(11);
  std::map<int, int> counts;
  for (int i = 0; i < 30000; ++i) {
    const int value = randomInt(engine, -3, 3);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 3);
    ++counts[value];
    // The upper bound is excluded, so the interval from 0 to 1 contains only 0.
    ASSERT_EQ(randomInt(engine, 0, 1), 0);
  }
  ASSERT_EQ(counts.size(), 6U);
  for (const auto& [value, count] : counts) {
    // 30000 draws over the six values from -3 to 2 give 5000 each on average.
    EXPECT_NEAR(count, 5000, 400) << value;  // fixed seed: a check of the spread, not of chance
  }
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    // The width of this interval, 4294967295, does not fit into an int. Values of both signs show
    // that it is not computed with a signed overflow.
    const int value = randomInt(engine, INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    (value < 0 ? negative : positive) = true;
  }
  EXPECT_TRUE(negative && positive);
}

// Equal bounds are as empty as reversed ones, because the upper bound is excluded. Both must throw
// instead of returning a value.
TEST(RandomCodeTest, RandomIntRejectsAnEmptyInterval) {
  std::mt19937 engine(1);
  for (const auto& [min, max] : {std::pair{5, 5}, std::pair{6, 5}}) {
    try {
      randomInt(engine, min, max);
      ADD_FAILURE() << "no exception for " << min << ", " << max;
    } catch (const std::range_error& error) {
      EXPECT_STREQ(error.what(), "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
  }
}

TEST(RandomCodeTest, RandomNonNegativeIsTheEngineOutputWithoutItsLowBit) {
  std::mt19937 engine(99);
  std::mt19937 reference(99);
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t value = randomNonNegative(engine);
    // Shifting the 32-bit output right by one leaves 31 bits, which fit a signed 32-bit integer
    // without touching its sign. Each call must use exactly one engine output, or the two engines
    // would fall out of step.
    ASSERT_EQ(static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(reference() >> 1));
    ASSERT_GE(value, 0);
  }
}

TEST(RandomCodeTest, SeedsFollowTheClock) {
  const std::uint64_t first = randomSeedValue();
  // The pause lets the clock advance between the two seeds, which might otherwise be equal.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_NE(randomSeedValue(), first);
  std::mt19937 engine = seedRandomEngine();
  EXPECT_EQ(randomCode(engine, 3).size(), 3U);
}

}  // namespace
}  // namespace vimo::util
