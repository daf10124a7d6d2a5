/*
 * Runs the path queries against real folders: what kind of entry a path names, its full form, the
 * current directory and the temporary directory. Answers come back with backslashes, while the
 * fixture builds its entries through native paths and windowsPath gives the matching form.
 * Failures carry errno values. Several answers depend on process state, the current directory or
 * TMPDIR, so those tests set it through a scoped object before they ask.
 */
#include "platform/FileSystem.hpp"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScopedProcessState.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace kamso::platform {
namespace {

namespace fs = std::filesystem;
using Kind = FileAttributes::Kind;
using kamso::testing::ScopedCurrentDirectory;
using kamso::testing::ScopedEnvironmentVariable;
using kamso::testing::TemporaryFolder;

void writeFile(const fs::path& path) { std::ofstream(path) << "x"; }

class FileSystemTest : public ::testing::Test {
 protected:
  FileSystemTest() {
    fs::create_directory(folder_.path() / "dir");
    writeFile(folder_.path() / "dir" / "f.txt");
    writeFile(folder_.path() / "\xC3\xA4.txt");  // "ä.txt" as this system names it
    // The link names itself as its target, so following it never ends and the system answers
    // ELOOP.
    fs::create_symlink("loop", folder_.path() / "loop");
  }

  TemporaryFolder folder_;
};

// A missing name, a file used as a folder and a name that is too long all count as absent and
// differ in error alone; the link loop is unreadable. The 300 bytes exceed the 255 that Linux file
// systems commonly allow a name.
TEST_F(FileSystemTest, AttributesTellFilesDirectoriesAndAbsence) {
  struct {
    std::string path;
    Kind kind;
    std::uint32_t error;
  } const cases[] = {
      {folder_.windowsPath("dir"), Kind::directory, 0},
      {folder_.windowsPath("dir\\f.txt"), Kind::file, 0},
      {folder_.path().string() + "/dir/f.txt", Kind::file, 0},  // "/" is a separator too
      {folder_.windowsPath("\xC3\xA4.txt"), Kind::file, 0},     // the ANSI code page is UTF-8: the same bytes
      {folder_.windowsPath("\xE4.txt"), Kind::absent, ENOENT},  // "ä" of a single-byte code page names no file
      {folder_.windowsPath("missing"), Kind::absent, ENOENT},
      {folder_.windowsPath("dir\\f.txt\\below"), Kind::absent, ENOTDIR},
      {folder_.windowsPath(std::string(300, 'n')), Kind::absent, ENAMETOOLONG},
      {"", Kind::absent, ENOENT},
      {folder_.windowsPath("loop"), Kind::unreadable, ELOOP},
  };
  for (const auto& c : cases) {
    const FileAttributes attributes = fileAttributes(c.path);
    EXPECT_EQ(attributes.kind, c.kind) << c.path;
    EXPECT_EQ(attributes.error, c.error) << c.path;
  }
}

TEST_F(FileSystemTest, WideAttributesAcceptTheExtendedLengthPrefix) {
  const std::string base = folder_.path().string();
  const std::u16string prefixed = u"\\\\?\\" + fs::path(base).u16string() + u"\\\u00E4.txt";
  EXPECT_EQ(fileAttributes(prefixed).kind, Kind::file);
  EXPECT_EQ(fileAttributes(fs::path(base).u16string() + u"/dir").kind, Kind::directory);
  EXPECT_EQ(fileAttributes(prefixed + u"x").kind, Kind::absent);
}

// In a\b\..\c.txt the ".." takes b away though neither a nor b exists, which leaves a\c.txt under
// the current directory.
TEST_F(FileSystemTest, FullPathResolvesDotsByTheTextAgainstTheCurrentDirectory) {
  ScopedCurrentDirectory inFolder(folder_.path());
  // Needed by one case: new.pdf does not exist, yet its existing parent link is resolved to dir.
  fs::create_directory_symlink(folder_.path() / "dir", folder_.path() / "link");
  const std::string base = folder_.windowsPath();
  struct {
    std::string path;
    std::string expected;
  } const cases[] = {
      {"a\\b\\..\\c.txt", base + "\\a\\c.txt"},
      {".\\x\\.", base + "\\x"},
      {"dir\\", base + "\\dir\\"},                         // a trailing separator stays
      {"missing\\..\\dir\\f.txt", base + "\\dir\\f.txt"},  // ".." by the text, not the disk
      {"\\usr\\.\\lib\\..\\bin", "\\usr\\bin"},            // a leading backslash is absolute
      {"\\..\\..\\x", "\\x"},                              // ".." stops at the root
      {"link\\new.pdf", base + "\\dir\\new.pdf"},          // links resolved where entries exist
      {"D:x", base + "\\D:x"},                             // a drive is only text here
  };
  for (const auto& c : cases) {
    const auto full = fullPath(c.path, 32767);
    ASSERT_TRUE(full) << c.path;
    EXPECT_EQ(*full.value, c.expected) << c.path;
  }
}

TEST(FileSystem, FullPathFailsWhenTheResultDoesNotFit) {
  const std::string longPath = "\\" + std::string(40000, 'x');
  const auto tooLong = fullPath(longPath, 32767);
  EXPECT_FALSE(tooLong);
  EXPECT_EQ(tooLong.error, static_cast<std::uint32_t>(ERANGE));
  EXPECT_FALSE(fullPath("\\abc", 4));  // "\abc" and its terminator need five bytes
  EXPECT_TRUE(fullPath("\\abc", 5));
}

TEST_F(FileSystemTest, CurrentDirectoryIsInTheWindowsForm) {
  ScopedCurrentDirectory inFolder(folder_.path() / "dir");
  const auto current = currentDirectory();
  ASSERT_TRUE(current);
  EXPECT_EQ(*current.value, folder_.windowsPath("dir"));
}

// What the system answers is what the file functions take again: a name
// keeps its bytes, those that are no UTF-8 included.
TEST_F(FileSystemTest, NamesKeepTheirBytesBothWays) {
  // The second name ends in the single byte FC, which is not valid UTF-8; a detour through UTF-16
  // would turn it into U+FFFD and name no entry.
  for (const std::string name : {"J\xC3\xBCrgen", "pr\xFC"}) {
    fs::create_directory(folder_.path() / name);
    ScopedCurrentDirectory inFolder(folder_.path() / name);
    const auto current = currentDirectory();
    ASSERT_TRUE(current);
    EXPECT_EQ(*current.value, folder_.windowsPath(name));
    EXPECT_EQ(fileAttributes(*current.value).kind, Kind::directory);
    // Goes up and back down by name, so the bytes pass through both the current directory and the
    // given path.
    const auto full = fullPath("..\\" + name + "\\neu.pdf", 32767);
    ASSERT_TRUE(full);
    EXPECT_EQ(*full.value, folder_.windowsPath(name + "\\neu.pdf"));
  }
}

TEST_F(FileSystemTest, CurrentDirectoryFailsOnceItIsRemoved) {
  const fs::path doomed = folder_.path() / "doomed";
  fs::create_directory(doomed);
  // Entered before it is removed: Linux lets a process's current directory be deleted, and getcwd
  // then fails with ENOENT.
  ScopedCurrentDirectory inDoomed(doomed);
  fs::remove(doomed);
  const auto current = currentDirectory();
  EXPECT_FALSE(current);
  EXPECT_EQ(current.error, static_cast<std::uint32_t>(ENOENT));
  // A relative path has nothing to resolve against now.
  EXPECT_FALSE(fullPath("relative", 32767));
}

// A separator already at the end is not doubled, and an empty TMPDIR counts like an unset one:
// both give \tmp\.
TEST(FileSystem, TemporaryDirectoryFollowsTmpdirWithATrailingBackslash) {
  struct {
    std::optional<std::string> tmpdir;
    std::string expected;
  } const cases[] = {
      {"/var/spool/x", "\\var\\spool\\x\\"},
      {"/var/spool/x/", "\\var\\spool\\x\\"},
      {"", "\\tmp\\"},
      {std::nullopt, "\\tmp\\"},
  };
  for (const auto& c : cases) {
    ScopedEnvironmentVariable tmpdir("TMPDIR", c.tmpdir);
    const auto directory = temporaryDirectory();
    ASSERT_TRUE(directory);
    EXPECT_EQ(*directory.value, c.expected);
  }
}

}  // namespace
}  // namespace kamso::platform
