#include "rules-runtime/core/InternedName.hpp"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/core/detail/Fnv1aHash.hpp"

namespace kelbonrules_54_0 {
namespace {

TEST(InternedNameTest, EqualTextsGiveOneObjectWithTheTextsHash) {
  const std::string path = "/InternedNameTest/Gruppe/Feld";
  const InternedName* first = internName(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, path);
  EXPECT_EQ(first->hash, detail::hashText(path));
  EXPECT_EQ(internName(std::string(path)), first);
  EXPECT_EQ(findInternedName(path), first);

  const InternedName* other = internName(path + "2");
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, first);
  EXPECT_NE(other->id, first->id);
}

TEST(InternedNameTest, FindingMakesNothing) {
  const std::string text = "/InternedNameTest/nur/gesucht";
  EXPECT_EQ(findInternedName(text), nullptr);
  EXPECT_EQ(findInternedName(text), nullptr);
  const InternedName* made = internName(text);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(findInternedName(text), made);
}

TEST(InternedNameTest, OnlyTextsUpToTheLongestAreInterned) {
  const std::string longest(LONGEST_INTERNED_NAME, 'a');
  ASSERT_NE(internName(longest), nullptr);
  EXPECT_EQ(internName(longest + "a"), nullptr);
  EXPECT_EQ(findInternedName(longest + "a"), nullptr);
  // The empty text is a name like any other.
  ASSERT_NE(internName(""), nullptr);
  EXPECT_EQ(internName("")->text, "");
}

// Outside input must not pin memory without bound: past the table's room
// nothing new is interned, and what is interned stays found. Run in a child
// process, whose full table the other tests do not see.
TEST(InternedNameTest, AFullTableInternsNothingNewAndKeepsWhatItHas) {
  const InternedName* kept = internName("/InternedNameTest/vorher");
  ASSERT_NE(kept, nullptr);
  EXPECT_EXIT(
      {
        std::size_t made = 0;
        for (std::size_t k = 0; k <= MOST_INTERNED_NAMES; ++k) {
          if (internName("/InternedNameTest/Fuelle/" + std::to_string(k)) != nullptr) ++made;
        }
        const bool full = made < MOST_INTERNED_NAMES && internName("/InternedNameTest/danach") == nullptr;
        std::exit(full && internName("/InternedNameTest/vorher") == kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Threads that intern the same new texts at once all get the same object
// for each, and distinct texts get distinct numbers.
TEST(InternedNameTest, ThreadsInterningTheSameTextsAgree) {
  constexpr std::size_t kThreads = 8;
  constexpr std::size_t kTexts = 200;
  std::array<std::vector<const InternedName*>, kThreads> seen;
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &seen] {
      for (std::size_t k = 0; k < kTexts; ++k) {
        seen[t].push_back(internName("/InternedNameTest/Faden/" + std::to_string(k)));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::set<std::uint32_t> ids;
  for (std::size_t k = 0; k < kTexts; ++k) {
    ASSERT_NE(seen[0][k], nullptr);
    EXPECT_EQ(seen[0][k]->text, "/InternedNameTest/Faden/" + std::to_string(k));
    for (std::size_t t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t][k], seen[0][k]) << k;
    ids.insert(seen[0][k]->id);
  }
  EXPECT_EQ(ids.size(), kTexts);
}

}  // namespace
}  // namespace kelbonrules_54_0
