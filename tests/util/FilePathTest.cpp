/*
 * Checks how path text is normalised, compared, joined, split and classified by running small
 * tables of literal paths through FilePath and comparing the resulting text. Slashes become
 * backslashes when text enters an object, so the later tables are written with backslashes and use
 * "/" only where conversion is the point. Each table row builds fresh objects, so no state passes
 * from one row to the next. Separators, drive prefixes and UNC roots are read from the text alone;
 * no test touches a real directory.
 */
#include "util/FilePath.hpp"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace vimo::util {
namespace {

constexpr std::size_t npos = std::string::npos;

TEST(FilePathTest, EveryEntryPointTurnsSlashesIntoBackslashes) {
  // A typed variable makes construction and assignment pick the overload for const char*. Null
  // counts as empty text there, and assigning it clears what the path held before.
  const char* nullText = nullptr;
  EXPECT_EQ(FilePath("a/b/c.txt").string(), "a\\b\\c.txt");
  EXPECT_EQ(FilePath(std::string("/x/")).string(), "\\x\\");
  EXPECT_EQ(FilePath(nullText).string(), "");
  EXPECT_EQ(FilePath().assign("d/e").string(), "d\\e");

  FilePath path;
  path = "a/b";
  EXPECT_EQ(path.string(), "a\\b");
  path = std::string("c/d");
  EXPECT_EQ(path.string(), "c\\d");
  path = nullText;
  EXPECT_EQ(path.string(), "");

  path = "a/b/c.txt";
  // Appending adds the text as it is, apart from turning slashes, and puts no separator at the
  // seam: "c.txt" and "x/y" run together as "c.txtx\y". Joining components is the task of
  // operator/.
  path += "x/y";
  EXPECT_EQ(path.string(), "a\\b\\c.txtx\\y");
  path += '/';
  path += std::string("z/");
  EXPECT_EQ(path.string(), "a\\b\\c.txtx\\y\\z\\");
  EXPECT_EQ((FilePath("p") + "q/r" + '/' + std::string("s")).string(), "pq\\r\\s");

  std::string text = "m/n//o";
  // Works in place and maps characters one for one, so the doubled slash stays a doubled backslash
  // and the length does not change.
  FilePath::toBackslashes(text);
  EXPECT_EQ(text, "m\\n\\\\o");
  EXPECT_STREQ(FilePath("u/v").c_str(), "u\\v");
}

TEST(FilePathTest, ComparesTheTextByteForByte) {
  const FilePath path("D:\\Dir\\f.txt");
  EXPECT_TRUE(path == "D:\\Dir\\f.txt");
  EXPECT_TRUE(path == std::string("D:\\Dir\\f.txt"));
  EXPECT_TRUE(path == FilePath("D:/Dir/f.txt"));  // converted on construction
  EXPECT_TRUE(path != "D:/Dir/f.txt");            // but not when compared as text
  EXPECT_TRUE(path != "d:\\dir\\f.txt");
  // The cast gives the null pointer the type const char*, so the comparison with text is chosen;
  // null then equals the empty path.
  EXPECT_TRUE(FilePath() == static_cast<const char*>(nullptr));

  std::ostringstream out;
  out << path;
  EXPECT_EQ(out.str(), "D:\\Dir\\f.txt");
}

// A separator is inserted only when both sides have text and neither brings one to the seam. An
// empty side adds nothing, so "" / "f.txt" stays relative. When both sides bring one, both stay:
// "D:\dir\" / "\f" gives "D:\dir\\f".
TEST(FilePathTest, JoinsComponentsWithOneSeparator) {
  const struct {
    const char* path;
    const char* component;
    const char* joined;
  } cases[] = {
      {"D:\\dir", "f.txt", "D:\\dir\\f.txt"},
      {"D:\\dir\\", "f.txt", "D:\\dir\\f.txt"},
      {"D:\\dir", "\\f.txt", "D:\\dir\\f.txt"},
      {"D:\\dir", "/f.txt", "D:\\dir\\f.txt"},
      {"", "f.txt", "f.txt"},
      {"D:\\dir", "", "D:\\dir"},
      {"D:\\dir\\", "\\f", "D:\\dir\\\\f"},
      {"a", "b/c", "a\\b\\c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ((FilePath(c.path) / c.component).string(), c.joined) << c.path << " / " << c.component;
    // The three operand types must give the same text, so one table serves all overloads.
    EXPECT_EQ((FilePath(c.path) / std::string(c.component)).string(), c.joined);
    EXPECT_EQ((FilePath(c.path) / FilePath(c.component)).string(), c.joined);
  }
}

// The directory loses its trailing separator unless that separator belongs to a root such as
// "D:\". The extension starts at the last dot of the last component, so "f.tar.gz" splits into
// "f.tar" and ".gz", while the dot in "a.b\c" is part of the directory. "." and ".." are stems
// without extension, and ".profile" is all extension. A path ending in a single separator after a
// directory yields the stem ".", but a bare root yields an empty one.
TEST(FilePathTest, SplitsIntoDirectoryStemAndExtension) {
  const struct {
    const char* path;
    const char* directory;
    const char* stem;
    const char* extension;
  } cases[] = {
      {"D:\\dir\\f.txt", "D:\\dir", "f", ".txt"},
      {"D:\\f.txt", "D:\\", "f", ".txt"},
      {"\\f", "\\", "f", ""},
      {"dir\\f.tar.gz", "dir", "f.tar", ".gz"},
      {"D:\\dir\\", "D:\\dir", ".", ""},
      {"D:\\", "D:\\", "", ""},
      {"f", "", "f", ""},
      {"", "", "", ""},
      {"\\\\server\\share\\f.txt", "\\\\server\\share", "f", ".txt"},
      {"dir\\..", "dir", "..", ""},
      {"dir\\.", "dir", ".", ""},
      {"home\\.profile", "home", "", ".profile"},
      {"a.b\\c", "a.b", "c", ""},
      {"X:f.txt", "X:", "f", ".txt"},  // drive-relative: the ":" stays
      {"X:dir\\f", "X:dir", "f", ""},
      {"dir\\\\", "dir\\", "", ""},  // doubled separator: the directory keeps one
  };
  for (const auto& c : cases) {
    // Preset text shows that split overwrites all three outputs, including those that must come
    // back empty.
    FilePath directory("stale"), stem("stale"), extension("stale");
    FilePath(c.path).split(directory, stem, extension);
    EXPECT_EQ(directory, c.directory) << c.path;
    EXPECT_EQ(stem, c.stem) << c.path;
    EXPECT_EQ(extension, c.extension) << c.path;
    EXPECT_EQ(FilePath(c.path).stem(), c.stem) << c.path;
    EXPECT_EQ(FilePath(c.path).extension(), c.extension) << c.path;
    // The file name is the stem followed by the extension, so "D:\dir\" reports "." here too, not
    // an empty name.
    EXPECT_EQ(FilePath(c.path).fileName(), std::string(c.stem) + c.extension) << c.path;
  }
}

// The cut falls at the last separator, which is dropped unless it ends the root. So "D:\dir\"
// loses just its trailing separator, and "D:\" is its own parent, which means a loop climbing
// upwards has to stop when the text no longer changes. The results differ from the directory of
// split: "X:f" gives "X" here but "X:" there, and a file directly below a UNC share keeps the
// backslash after the share name.
TEST(FilePathTest, ParentPathRemovesTheLastComponentButKeepsTheRoot) {
  const struct {
    const char* path;
    const char* parent;
  } cases[] = {
      {"D:\\dir\\f.txt", "D:\\dir"},
      {"D:\\f.txt", "D:\\"},
      {"D:\\dir\\", "D:\\dir"},
      {"D:\\", "D:\\"},
      {"f.txt", ""},
      {"", ""},
      {"X:f", "X"},
      {"\\f", "\\"},
      {"\\\\server\\share\\f.txt", "\\\\server\\share\\"},
      {"\\\\server\\share", "\\\\server\\share"},  // the whole text is the root
      {"\\\\server", "\\"},                        // no root: cut at the last separator
      {"a\\b\\c", "a\\b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePath(c.path).parentPath(), c.parent) << c.path;
  }
}

// The new extension may come with or without its dot, and an empty one removes the old extension
// together with the dot. Only the last extension is replaced, so "b.tar.gz" becomes "b.tar.zip".
// Since ".." has no extension, ".pdf" is appended to it, giving three dots in a row. Slashes in
// the new extension are converted like other input.
TEST(FilePathTest, ReplacesOrAppendsTheExtension) {
  const struct {
    const char* path;
    const char* extension;
    const char* result;
  } cases[] = {
      {"a\\b.txt", "pdf", "a\\b.pdf"}, {"a\\b.txt", ".pdf", "a\\b.pdf"}, {"a\\b.txt", "", "a\\b"},
      {"a\\b", "pdf", "a\\b.pdf"},     {"a.b\\c", "pdf", "a.b\\c.pdf"},  {"a\\b.tar.gz", "zip", "a\\b.tar.zip"},
      {"a\\..", "pdf", "a\\...pdf"},   {"a\\b.txt", "x/y", "a\\b.x\\y"},
  };
  for (const auto& c : cases) {
    FilePath path(c.path);
    EXPECT_EQ(path.replaceExtension(c.extension), c.result) << c.path << " with " << c.extension;
  }
}

TEST(FilePathTest, PositionsOfExtensionAndRoot) {
  const struct {
    const char* path;
    // Index of the dot that starts the extension, or npos when the last component has none. In
    // "D:\dir\f.txt" the dot is at index 8.
    std::size_t extension;
    // Index of the last character of the root, not one past it: 2 for "D:\". In "\\server\share\f"
    // it is 14, the backslash after the share; without that backslash it is 13, the final letter
    // of the share name.
    std::size_t root;
  } cases[] = {
      {"D:\\dir\\f.txt", 8, 2},
      {"D:x", npos, npos},  // "X:" without backslash is no root
      {"\\x.y", 2, 0},
      {"\\\\server\\share\\f", npos, 14},
      {"\\\\server\\share", npos, 13},
      {"\\\\server", npos, npos},
      {"\\\\ab", npos, 0},        // too short for UNC: a single backslash
      {"\\\\?\\D:\\x", npos, 6},  // the UNC rule reads "?" as the server
      {".profile", 0, npos},
      {"..", npos, npos},
      {"", npos, npos},
      {"a.b\\c", npos, npos},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePath(c.path).extensionPosition(), c.extension) << c.path;
    EXPECT_EQ(FilePath(c.path).rootEnd(), c.root) << c.path;
  }
}

// A drive path needs a letter, a colon and a backslash, so "c:x" and "1:\x" both fall to
// kOtherPath. The prefixes "\\?\" and "\\.\" have a kind of their own, although rootEnd reads the
// first of them as UNC.
TEST(FilePathTest, KindOfAPath) {
  const struct {
    const char* path;
    int kind;
  } cases[] = {
      {"D:\\x", FilePath::kAbsoluteDrivePath},
      {"z:\\", FilePath::kAbsoluteDrivePath},
      {"c:x", FilePath::kOtherPath},
      {"1:\\x", FilePath::kOtherPath},
      {"\\\\srv\\s", FilePath::kUncPath},
      {"\\\\?\\D:\\x", FilePath::kExtendedOrDevicePath},
      {"\\\\.\\COM1", FilePath::kExtendedOrDevicePath},
      {"\\\\", FilePath::kOtherPath},
      {"ab", FilePath::kOtherPath},
      {"\\x\\y", FilePath::kOtherPath},
      {"", FilePath::kOtherPath},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePath(c.path).kind(), c.kind) << c.path;
    // Every kind except kOtherPath counts as absolute. A path such as "\x\y", which has a root but
    // no drive, is therefore not absolute.
    EXPECT_EQ(FilePath(c.path).isAbsolute(), c.kind != FilePath::kOtherPath) << c.path;
  }
}

TEST(FilePathTest, LibraryFileNameCarriesThePlatformsEnding) {
  // The expected ending is the one for shared libraries on Linux, so this test holds only on
  // platforms that use ".so".
  EXPECT_EQ(FilePath::libraryFileName("name"), "name.so");
}

// An int argument selects a directory by its kind instead of giving text. Numbers without a
// directory produce the empty path, and assign also discards the old text.
TEST(FilePathTest, OtherDirectoryKindsGiveTheEmptyPath) {
  EXPECT_EQ(FilePath(2), "");
  EXPECT_EQ(FilePath(-1), "");
  FilePath path("x");
  EXPECT_EQ(path.assign(7), "");
}

}  // namespace
}  // namespace vimo::util
