// The exclusive-open probe over real files: what exists, what is locked by
// another open and what cannot be opened for writing.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/FileAccess.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace kamso::platform {
namespace {

class FileAccessTest : public ::testing::Test {
 protected:
  std::string file(const std::string& name) {
    std::ofstream(folder_.path() / name) << "%PDF";
    return folder_.windowsPath(name);
  }

  testing::TemporaryFolder folder_;
};

TEST_F(FileAccessTest, AnExistingFileOpensAndIsLeftAsItWas) {
  const std::string path = file("a.pdf");
  const SystemResult<bool> opened = openExistingExclusively(path);
  ASSERT_TRUE(opened) << opened.error;
  std::ifstream in(folder_.path() / "a.pdf");
  std::string content;
  in >> content;
  EXPECT_EQ(content, "%PDF");
}

TEST_F(FileAccessTest, NothingIsCreatedForAMissingFile) {
  const SystemResult<bool> opened = openExistingExclusively(folder_.windowsPath("fehlt.pdf"));
  EXPECT_FALSE(opened);
  EXPECT_EQ(opened.error, static_cast<std::uint32_t>(ENOENT));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "fehlt.pdf"));
}

TEST_F(FileAccessTest, ADirectoryDoesNotOpen) {
  const SystemResult<bool> opened = openExistingExclusively(folder_.windowsPath());
  EXPECT_FALSE(opened);
  EXPECT_EQ(opened.error, static_cast<std::uint32_t>(EISDIR));
}

TEST_F(FileAccessTest, AFileLockedByAnotherOpenDoesNotOpenUntilTheLockGoes) {
  const std::string path = file("offen.pdf");
  const int holder = ::open((folder_.path() / "offen.pdf").c_str(), O_RDWR);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  const SystemResult<bool> whileHeld = openExistingExclusively(path);
  EXPECT_FALSE(whileHeld);
  EXPECT_EQ(whileHeld.error, static_cast<std::uint32_t>(EWOULDBLOCK));
  ::close(holder);
  EXPECT_TRUE(openExistingExclusively(path));
}

}  // namespace
}  // namespace kamso::platform
