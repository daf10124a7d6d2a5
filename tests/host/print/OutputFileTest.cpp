// The print engine's output files: written whole, never over a file another
// process holds locked, and nothing left by a write that fails.
#include "host/print/OutputFile.hpp"

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/FileText.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace vimo::print2 {
namespace {

// gtest builds a new fixture for each test, so every test starts with its own folder and an empty
// error text.
class OutputFileTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (folder_.path() / name).string(); }

  kamso::testing::TemporaryFolder folder_;
  std::string error_;
};

TEST_F(OutputFileTest, ReplacesOrAppendsTheWholeContent) {
  ASSERT_TRUE(writeOutputFile(path("a.pdf"), "erster langer Inhalt", false, error_)) << error_;
  // The second text is shorter than the first, 7 characters against 20, so a rest of the old
  // content would show if the file were only written over.
  ASSERT_TRUE(writeOutputFile(path("a.pdf"), "zweiter", false, error_)) << error_;
  EXPECT_EQ(::kamso::testing::readFileText(path("a.pdf")), "zweiter");
  ASSERT_TRUE(writeOutputFile(path("a.pdf"), "+dritter", true, error_)) << error_;
  EXPECT_EQ(::kamso::testing::readFileText(path("a.pdf")), "zweiter+dritter");
}

TEST_F(OutputFileTest, AFileLockedByAnotherOpenStaysAsItIs) {
  ASSERT_TRUE(writeOutputFile(path("a.pdf"), "alt", false, error_));
  // flock ties a lock to the open file and not to the process, so this second open stands in for
  // another process.
  const int descriptor = ::open(path("a.pdf").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(::flock(descriptor, LOCK_EX), 0);
  // Only an EXPECT, so that the descriptor is closed even if this fails. The call has to come
  // before the close, which gives up the lock.
  EXPECT_FALSE(writeOutputFile(path("a.pdf"), "neu", false, error_));
  ::close(descriptor);
  EXPECT_EQ(error_, "locked by another process");
  EXPECT_EQ(::kamso::testing::readFileText(path("a.pdf")), "alt");
}

TEST_F(OutputFileTest, AFolderThatIsMissingOrAFileGetsNothing) {
  // Both failures pass on the system's own error text: a missing parent folder is not created, and
  // a folder cannot be the target itself.
  EXPECT_FALSE(writeOutputFile(path("fehlt/a.pdf"), "neu", false, error_));
  EXPECT_EQ(error_, "No such file or directory");
  EXPECT_FALSE(writeOutputFile(folder_.path().string(), "neu", false, error_));
  EXPECT_EQ(error_, "Is a directory");
  // Also catches an auxiliary file that a failed write might have left behind in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

}  // namespace
}  // namespace vimo::print2
