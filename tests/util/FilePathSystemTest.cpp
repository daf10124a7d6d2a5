/*
 * Runs the path class against real files, directories and a symbolic link in a temporary folder
 * whose name is turned into the Windows form. Paths go in with Windows or forward separators and
 * come out as a status, a canonical or wide form, or an exception whose code and message are both
 * compared. Tests that depend on the current directory or on TMPDIR set them through scoped
 * objects, so the expected results follow from the folder alone.
 */
#include "util/FilePath.hpp"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScopedProcessState.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "util/ResultCodes.hpp"
#include "util/VimoException.hpp"

namespace vimo::util {
namespace {

namespace fs = std::filesystem;
using exception::VimoException;
using kamso::testing::ScopedCurrentDirectory;
using kamso::testing::ScopedEnvironmentVariable;
using kamso::testing::TemporaryFolder;

// Fails when the call returns normally or when code or message differ. Another type of exception
// is not caught here and ends the test as a failure.
void expectVimoException(const std::function<void()>& call, int code, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "no exception, expected: " << message;
  } catch (const VimoException& error) {
    EXPECT_EQ(error.getErrorCode(), code);
    EXPECT_EQ(error.getMessage(), message);
  }
}

// Widens byte by byte without decoding, so it fits ASCII only; the two bytes of an umlaut would
// become two wrong characters.
std::u16string widened(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

class FilePathSystemTest : public ::testing::Test {
 protected:
  FilePathSystemTest() : base_(folder_.windowsPath()) {
    fs::create_directory(folder_.path() / "dir");
    std::ofstream(folder_.path() / "dir" / "f.txt") << "x";
    std::ofstream(folder_.path() / "\xC3\xA4.txt") << "x";  // "ä.txt" as this system names it
    // The link's target is its own name, so following it never ends and the system answers ELOOP.
    fs::create_symlink("loop", folder_.path() / "loop");
  }

  // Must stay declared before base_, because members are initialised in the order of declaration
  // and base_ is built from the folder.
  TemporaryFolder folder_;
  const std::string base_;  // the folder in the Windows form
};

TEST_F(FilePathSystemTest, StatusOfRealEntries) {
  const struct {
    std::string path;
    int status;
  } cases[] = {
      {base_ + "\\missing", FilePath::kNotFound},  {base_ + "\\dir\\f.txt\\below", FilePath::kNotFound},
      {base_ + "\\dir\\f.txt", FilePath::kFile},   {base_ + "/dir/f.txt", FilePath::kFile},
      {base_ + "\\\xC3\xA4.txt", FilePath::kFile},  // the ANSI code page is UTF-8: the same bytes
      {base_ + "\\\xE4.txt", FilePath::kNotFound},  // "ä" of a single-byte code page names no file
      {base_ + "\\dir", FilePath::kDirectory},     {base_ + "\\dir\\", FilePath::kDirectory},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePath(c.path).status(), c.status) << c.path;
    // Directories exist as well as files; only kNotFound means no. A path that goes on below a
    // file is simply not found and raises no error.
    EXPECT_EQ(FilePath(c.path).exists(), c.status != FilePath::kNotFound) << c.path;
  }
}

TEST_F(FilePathSystemTest, PathsLongerThan260BytesAreAskedForInTheirCanonicalForm) {
  // "<base>\nnn...\..\dir\f.txt": the system finds no "nnn..." on the way, while
  // the canonical form has resolved it away by the text.
  const std::string tail = "\\..\\dir\\f.txt";
  const auto pathOfLength = [&](std::size_t length) {
    return base_ + "\\" + std::string(length - base_.size() - 1 - tail.size(), 'n') + tail;
  };
  // At least one 'n' has to fit beside the base, the separator and the 13 bytes of the tail; with
  // a longer base the subtraction in pathOfLength would wrap around.
  if (base_.size() + 1 + tail.size() + 1 > 260) {
    GTEST_SKIP() << "temporary folder too long: " << base_;
  }
  ASSERT_EQ(pathOfLength(260).size(), 260U);
  // Both paths name the same file and differ by a single 'n'. At 260 bytes the system is asked
  // with the text as given, at 261 with the resolved form.
  EXPECT_EQ(FilePath(pathOfLength(260)).status(), FilePath::kNotFound);
  EXPECT_EQ(FilePath(pathOfLength(261)).status(), FilePath::kFile);
}

TEST_F(FilePathSystemTest, StatusThatTheSystemCannotTellThrows) {
  const std::string loop = base_ + "\\loop";
  expectVimoException(
      [&] { FilePath(loop).status(); }, VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
      "Die Dateiattribute von " + loop + " konnten nicht gelesen werden, Systemfehlercode " + std::to_string(ELOOP));
  // exists() passes the error on and does not answer false for an entry whose state is unknown.
  expectVimoException(
      [&] { FilePath(loop).exists(); }, VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
      "Die Dateiattribute von " + loop + " konnten nicht gelesen werden, Systemfehlercode " + std::to_string(ELOOP));
}

TEST_F(FilePathSystemTest, CanonicalAndWideFormsResolveAgainstTheCurrentDirectory) {
  ScopedCurrentDirectory inFolder(folder_.path());
  // Neither "a" nor "b" is in the folder: ".." is resolved by the text, without asking the system.
  EXPECT_EQ(FilePath("a/b/../c.txt").canonical(), base_ + "\\a\\c.txt");
  // A separator at the end is kept, while the empty path below gives the current directory without
  // one.
  EXPECT_EQ(FilePath(".\\dir\\").canonical(), base_ + "\\dir\\");
  EXPECT_EQ(FilePath().canonical(), base_);
  EXPECT_EQ(FilePath("a/b").canonical().kind(), FilePath::kOtherPath);  // no drive here

  EXPECT_EQ(FilePath("dir/../\xC3\xA4.txt").toWide(), u"\\\\?\\" + widened(base_) + u"\\\u00E4.txt");
  EXPECT_EQ(FilePath(base_).toWide(), u"\\\\?\\" + widened(base_));
}

TEST(FilePathSystem, CanonicalFailsForAPathTheSystemCannotHold) {
  const std::string tooLong = "\\" + std::string(40000, 'x');
  const std::string message = "Der Dateipfad von \"" + tooLong + "\" konnte nicht kanonisiert werden";
  expectVimoException([&] { FilePath(tooLong).canonical(); }, VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT, message);
  expectVimoException([&] { FilePath(tooLong).toWide(); }, VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT, message);
  // At 40001 bytes the path is over the limit of 260, so status() takes the canonical form first
  // and fails with the same message.
  expectVimoException([&] { FilePath(tooLong).status(); }, VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT, message);
}

TEST_F(FilePathSystemTest, CurrentAndTemporaryDirectory) {
  ScopedCurrentDirectory inDir(folder_.path() / "dir");
  ScopedEnvironmentVariable tmpdir("TMPDIR", folder_.path().string());
  EXPECT_EQ(FilePath::currentDirectory(), base_ + "\\dir");
  EXPECT_EQ(FilePath(FilePath::kCurrentDirectory), base_ + "\\dir");
  // The temporary directory ends with a separator, unlike the current directory, although both
  // come from the same folder.
  EXPECT_EQ(FilePath::temporaryDirectory(), base_ + "\\");
  EXPECT_EQ(FilePath(FilePath::kTemporaryDirectory), base_ + "\\");
  FilePath path("x");
  EXPECT_EQ(path.assign(FilePath::kTemporaryDirectory), base_ + "\\");
}

TEST_F(FilePathSystemTest, ARemovedCurrentDirectoryCannotBeDetermined) {
  const fs::path doomed = folder_.path() / "doomed";
  fs::create_directory(doomed);
  // The directory has to be entered before it is removed; the process then stands in a directory
  // without a name, and asking for it yields ENOENT.
  ScopedCurrentDirectory inDoomed(doomed);
  fs::remove(doomed);
  const std::string message =
      "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " + std::to_string(ENOENT);
  expectVimoException([] { FilePath::currentDirectory(); }, VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN, message);
  expectVimoException([] { FilePath(FilePath::kCurrentDirectory); }, VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN, message);
  // An empty path stands for the current directory, so its canonical form fails in the same way.
  expectVimoException([] { FilePath().canonical(); }, VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN, message);
}

TEST(FilePathSystem, ExecutableAndModulePaths) {
  const FilePath executable = FilePath::executablePath();
  EXPECT_EQ(executable, TemporaryFolder::windowsForm(fs::canonical("/proc/self/exe")));
  // The library is linked into this test program, so its module is the program.
  EXPECT_EQ(FilePath::modulePath(), executable);
  EXPECT_EQ(FilePath::moduleDirectory(), executable.parentPath());
  // An address on the stack belongs to no loaded module, and the answer is an empty path, not an
  // exception.
  int onTheStack = 0;
  EXPECT_EQ(FilePath::modulePath(&onTheStack), "");
  EXPECT_EQ(FilePath::moduleDirectory(&onTheStack), "");
}

TEST(FilePathSystem, NarrowPathConvertsIntoTheFileCodePage) {
  EXPECT_EQ(FilePath::narrowPath(nullptr), "");
  EXPECT_EQ(FilePath::narrowPath(u"C:\\M\u00FCller\\\u20AC\u4E2D.txt"),
            "C:\\M\xC3\xBCller\\\xE2\x82\xAC\xE4\xB8\xAD.txt");
  // UTF-8 lacks no character; only an unpaired surrogate has no counterpart.
  const std::u16string unpaired = u"C:\\" + std::u16string(1, char16_t(0xD800)) + u".txt";
  expectVimoException([&] { FilePath::narrowPath(unpaired.c_str()); }, VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN,
                      "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht "
                      "vorhanden sind");
}

}  // namespace
}  // namespace vimo::util
