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
#include "tests/support/FileText.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace kamso::platform {
namespace {

class FileAccessTest : public ::testing::Test {
 protected:
  // Writes through the native path and returns the Windows form that the probe takes. The
  // temporary stream closes at the end of its statement, so the bytes are written and no handle
  // stays open when the caller gets the path.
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
  // Reading the content back shows that the probe's open does not truncate.
  std::ifstream in(folder_.path() / "a.pdf");
  std::string content;
  in >> content;
  EXPECT_EQ(content, "%PDF");
}

TEST_F(FileAccessTest, NothingIsCreatedForAMissingFile) {
  const SystemResult<bool> opened = openExistingExclusively(folder_.windowsPath("fehlt.pdf"));
  EXPECT_FALSE(opened);
  // Errors are errno values, compared as the unsigned type of the result.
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
  // A second open in the same process is enough to conflict, as a flock lock belongs to the open
  // file description and not to the process.
  const int holder = ::open((folder_.path() / "offen.pdf").c_str(), O_RDWR);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  const SystemResult<bool> whileHeld = openExistingExclusively(path);
  EXPECT_FALSE(whileHeld);
  EXPECT_EQ(whileHeld.error, static_cast<std::uint32_t>(EWOULDBLOCK));
  ::close(holder);
  // Closing the holder's one descriptor released its lock.
  EXPECT_TRUE(openExistingExclusively(path));
}

// The file holds exactly the text afterwards, whatever it held before; an
// existing file is the same file (a second name of it sees the text).
TEST_F(FileAccessTest, OverwritingLeavesExactlyTheTextInTheSameFile) {
  struct Case {
    const char* before;  // null: no file yet
    std::string text;
  };
  // The texts are shorter, longer and empty against what was there: "kurz" over 23 bytes would
  // leave a tail if the old length stayed. The last text needs its length of 8, as the literal
  // would otherwise end at the NUL.
  for (const Case& c : {Case{nullptr, "neu"}, Case{"ein langer alter Inhalt", "kurz"}, Case{"alt", "viel laenger"},
                        Case{"alt", ""}, Case{"", std::string("mit\0Null", 8)}}) {
    const std::filesystem::path path = folder_.path() / "ausgabe.pdf";
    const std::filesystem::path link = folder_.path() / "zweitname.pdf";
    // Both names go, so that no file or link of the previous case is left over; remove accepts a
    // missing file.
    std::filesystem::remove(path);
    std::filesystem::remove(link);
    if (c.before != nullptr) {
      std::ofstream(path, std::ios::binary) << c.before;
      // The link shares the file's inode: had the file been replaced by a new one, this name would
      // still show the old text.
      std::filesystem::create_hard_link(path, link);
    }
    const SystemResult<bool> written = overwriteFile(path.string(), c.text);
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(testing::readFileText(path), c.text);
    if (c.before != nullptr) {
      EXPECT_EQ(testing::readFileText(link), c.text);
    }
  }
}

TEST_F(FileAccessTest, OverwritingADirectoryOrAFileInAMissingFolderFails) {
  const SystemResult<bool> directory = overwriteFile(folder_.path().string(), "x");
  EXPECT_FALSE(directory);
  EXPECT_EQ(directory.error, static_cast<std::uint32_t>(EISDIR));
  const SystemResult<bool> missing = overwriteFile((folder_.path() / "fehlt" / "a.pdf").string(), "x");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.error, static_cast<std::uint32_t>(ENOENT));
}

}  // namespace
}  // namespace kamso::platform
