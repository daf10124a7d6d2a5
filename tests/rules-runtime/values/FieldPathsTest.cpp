/*
 * Pins the edge cases of the helpers for slash-separated field paths and of copyRange, which cuts
 * a range out of a vector. The path helpers work on plain text and accept paths that are not well
 * formed, so the expected values for empty paths, double slashes and a missing leading slash are
 * part of their behaviour. Out-of-range input ends in an exception for some helpers and in a
 * shortened or padded result for others.
 */
#include "rules-runtime/values/FieldPaths.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

// Depth is the number of slashes minus one, so a single step has depth 0 and the empty path -1.
TEST(FieldPathsTest, CountsAndDepth) {
  EXPECT_EQ(countSlashes("/a/b/c"), 3);
  EXPECT_EQ(countSlashes(""), 0);
  EXPECT_EQ(pathDepth("/a/b/c"), 2);
  EXPECT_EQ(pathDepth("/a"), 0);
  EXPECT_EQ(pathDepth(""), -1);
}

// The cut falls before the slash that would start the step after the given depth: depth 1 of
// "/a/b/c" gives "/a/b". A depth beyond the end returns the whole path.
TEST(FieldPathsTest, PathPrefixCutsBeforeTheNextStep) {
  EXPECT_EQ(pathPrefix("/a/b/c", 0), "/a");
  EXPECT_EQ(pathPrefix("/a/b/c", 1), "/a/b");
  EXPECT_EQ(pathPrefix("/a/b/c", 2), "/a/b/c");
  EXPECT_EQ(pathPrefix("/a/b/c", 99), "/a/b/c");
  EXPECT_EQ(pathPrefix("//b", 0), "/");  // the first byte never counts
  EXPECT_EQ(pathPrefix("", 0), "");
}

struct SegmentCase {
  std::string path;
  std::string expected;
};

class FirstPathSegmentTest : public ::testing::TestWithParam<SegmentCase> {};

// The first byte is dropped whatever it is, so "Kz09/Kz10" gives "z09".
TEST_P(FirstPathSegmentTest, TakesTheTextUpToTheSecondSlash) {
  EXPECT_EQ(firstPathSegment(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstPathSegmentTest,
                         ::testing::Values(SegmentCase{"/Anmeldungssteuern/Steuerfall", "Anmeldungssteuern"},
                                           SegmentCase{"/Anmeldungssteuern", "Anmeldungssteuern"},
                                           SegmentCase{"Kz09/Kz10", "z09"}, SegmentCase{"/", ""},
                                           SegmentCase{"//a", ""}));

TEST(FieldPathsTest, FirstPathSegmentOfNothingIsOutOfRange) {
  try {
    firstPathSegment("");
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid string position");
  }
}

TEST(FieldPathsTest, PrependSlash) {
  EXPECT_EQ(prependSlash("a/b"), "/a/b");
  EXPECT_EQ(prependSlash(""), "/");
}

// A path is not below itself, and "/ab" merely shares characters with "/a". The parent may end in
// a slash of its own.
TEST(FieldPathsTest, IsBelowPathNeedsAStepBoundary) {
  EXPECT_TRUE(isBelowPath("/a", "/a/b"));
  EXPECT_TRUE(isBelowPath("/a/", "/a/b"));
  EXPECT_FALSE(isBelowPath("/a", "/ab"));
  EXPECT_FALSE(isBelowPath("/a", "/a"));
  EXPECT_TRUE(isBelowPath("", "/x"));
  EXPECT_FALSE(isBelowPath("", "x"));
}

struct CopyRangeCase {
  std::uint64_t from;
  std::uint64_t to;
  std::vector<int> expected;
};

class CopyRangeTest : public ::testing::TestWithParam<CopyRangeCase> {};

// The target starts longer than the results, so leftovers would show if it were not replaced.
TEST_P(CopyRangeTest, ReplacesTheTarget) {
  std::vector<int> target{9, 9, 9, 9, 9, 9};
  copyRange({5, 6, 7}, GetParam().from, GetParam().to, target);
  EXPECT_EQ(target, GetParam().expected);
}

// The range is half-open. Past the end of the source it is filled with zeros, so 1 to 5 of three
// values gives 6, 7, 0, 0; a start right at the end gives nothing, even for 3 to 5.
INSTANTIATE_TEST_SUITE_P(Cases, CopyRangeTest,
                         ::testing::Values(CopyRangeCase{1, 2, {6}}, CopyRangeCase{0, 3, {5, 6, 7}},
                                           CopyRangeCase{1, 5, {6, 7, 0, 0}}, CopyRangeCase{3, 5, {}},
                                           CopyRangeCase{2, 2, {}}));

// Source and target are the same vector, so the source must not be cleared before it is read.
TEST(FieldPathsTest, CopyRangeMayWriteIntoItsSource) {
  std::vector<int> v{5, 6, 7};
  copyRange(v, 1, 4, v);
  EXPECT_EQ(v, (std::vector<int>{6, 7, 0}));
}

TEST(FieldPathsTest, CopyRangeRejectsIncompatibleBounds) {
  std::vector<int> target{1};
  try {
    copyRange({5, 6, 7}, 4, 6, target);
    FAIL() << "expected std::invalid_argument";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "Value for params i_from (4), i_to (6) and the size of input vector i_source (3) "
                 "are incompatible.");
  }
  EXPECT_THROW(copyRange({5, 6, 7}, 2, 1, target), std::invalid_argument);
  // Both rejected calls leave the target as it was.
  EXPECT_EQ(target, std::vector<int>{1});
}

}  // namespace
}  // namespace kelbonrules_54_0
