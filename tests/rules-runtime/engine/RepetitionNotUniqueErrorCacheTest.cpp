// The collisions the uniqueness test records once and then only looks up.
#include "rules-runtime/engine/RepetitionNotUniqueErrorCache.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

using Path = RepetitionNotUniqueErrorCache::Path;
using PathSet = RepetitionNotUniqueErrorCache::PathSet;

// The three paths differ in their last component alone, so a lookup that ignored it would mix them
// up.
const Path ROW_1{-2, 1, 1};
const Path ROW_2{-2, 1, 2};
const Path ROW_3{-2, 1, 3};

TEST(RepetitionNotUniqueErrorCache, ANewCacheKnowsNoPathAndIsNotFilled) {
  const RepetitionNotUniqueErrorCache cache;
  EXPECT_FALSE(cache.isFilled());
  EXPECT_FALSE(cache.containsPath(ROW_1));
  EXPECT_FALSE(cache.containsPath({}));
  // An unknown path gives a null pointer, not an empty set, so callers must check before
  // dereferencing.
  EXPECT_EQ(cache.collisionsOf(ROW_1), nullptr);
}

// Row 1 collides with rows 2 and 3; rows 2 and 3 were never compared equal
// with each other, so each knows only row 1 besides itself.
TEST(RepetitionNotUniqueErrorCache, EachPathCollectsEveryPathItCollidedWith) {
  RepetitionNotUniqueErrorCache cache;
  cache.addPair(ROW_1, ROW_2);
  cache.addPair(ROW_1, ROW_3);
  for (const Path& row : {ROW_1, ROW_2, ROW_3}) EXPECT_TRUE(cache.containsPath(row));
  EXPECT_FALSE(cache.containsPath({-2, 1, 4}));
  EXPECT_FALSE(cache.containsPath({-2, 1})) << "a prefix is no recorded path";
  // A pair is entered under both of its paths, and each set also holds its own key. Collisions are
  // not carried on through a shared partner: row 2 does not learn of row 3 through row 1.
  EXPECT_EQ(*cache.collisionsOf(ROW_1), (PathSet{ROW_1, ROW_2, ROW_3}));
  EXPECT_EQ(*cache.collisionsOf(ROW_2), (PathSet{ROW_1, ROW_2}));
  EXPECT_EQ(*cache.collisionsOf(ROW_3), (PathSet{ROW_1, ROW_3}));
}

// Both halves of the pair are the same path, and recording it twice still leaves a set of one.
TEST(RepetitionNotUniqueErrorCache, APathPairedWithItselfIsOneKeyHoldingItOnce) {
  RepetitionNotUniqueErrorCache cache;
  cache.addPair(ROW_2, ROW_2);
  cache.addPair(ROW_2, ROW_2);
  EXPECT_EQ(*cache.collisionsOf(ROW_2), PathSet{ROW_2});
  EXPECT_FALSE(cache.containsPath(ROW_1));
}

// The filled flag is set separately from the pairs, so clearing has to reset both; a flag left at
// true would present an empty cache as complete.
TEST(RepetitionNotUniqueErrorCache, ClearReturnsToTheNewState) {
  RepetitionNotUniqueErrorCache cache;
  cache.addPair(ROW_1, ROW_2);
  cache.setFilled(true);
  cache.clear();
  EXPECT_FALSE(cache.isFilled());
  EXPECT_FALSE(cache.containsPath(ROW_1));
  EXPECT_FALSE(cache.containsPath(ROW_2));
}

}  // namespace
}  // namespace kelbonrules_54_0
