// The output folder of print in process: made with its missing parents,
// proved writable, and taken away again when nothing was written into it.
#include "cli/OutputFolder.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.hpp"

namespace kamso::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Checks on the real file system what OutputFolder creates and what it takes back. A test names a
// path below a temporary root and calls prepare, which either succeeds or explains itself in
// reason_. Where it succeeded, removeCreatedIfEmpty follows, and the folders left on disk are the
// result.
class OutputFolderTest : public ::testing::Test {
 protected:
  ::kamso::testing::TemporaryFolder root_;
  std::string reason_;
};

TEST_F(OutputFolderTest, MadeWithItsParentsAndTakenAwayUnused) {
  OutputFolder folder((root_.path() / "a" / "b" / "c").string());
  ASSERT_TRUE(folder.prepare(reason_)) << reason_;
  EXPECT_TRUE(fs::is_directory(root_.path() / "a" / "b" / "c"));
  // Proving that the folder is writable must leave no file behind, or the later removal would find
  // it in use.
  EXPECT_TRUE(fs::is_empty(root_.path() / "a" / "b" / "c"));
  folder.removeCreatedIfEmpty();
  // The whole chain a/b/c goes, not just its last folder, while the root that was there before
  // stays.
  EXPECT_FALSE(fs::exists(root_.path() / "a"));
  EXPECT_TRUE(fs::exists(root_.path()));
}

TEST_F(OutputFolderTest, AFolderWithAFileStaysAndSoDoItsParents) {
  OutputFolder folder((root_.path() / "a" / "b").string());
  ASSERT_TRUE(folder.prepare(reason_)) << reason_;
  // The temporary stream closes at the end of the statement, so the file is on disk before removal
  // is tried.
  std::ofstream(root_.path() / "a" / "b" / "x.pdf") << "%PDF";
  folder.removeCreatedIfEmpty();
  EXPECT_TRUE(fs::exists(root_.path() / "a" / "b" / "x.pdf"));
}

TEST_F(OutputFolderTest, AnExistingFolderIsNeverTakenAway) {
  fs::create_directory(root_.path() / "da");
  OutputFolder folder((root_.path() / "da").string());
  ASSERT_TRUE(folder.prepare(reason_)) << reason_;
  folder.removeCreatedIfEmpty();
  EXPECT_TRUE(fs::is_directory(root_.path() / "da"));
}

TEST_F(OutputFolderTest, BelowAFileItCannotBeCreated) {
  std::ofstream(root_.path() / "datei") << "";
  OutputFolder folder((root_.path() / "datei" / "pdf").string());
  EXPECT_FALSE(folder.prepare(reason_));
  EXPECT_THAT(reason_, HasSubstr("cannot be created"));
  // One entry, the file itself: the failed attempt left nothing beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kamso::cli
