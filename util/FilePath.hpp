// Windows file paths as text: joining, splitting, extensions, roots and kinds, and
// the file-system queries on them (canonical form, status, process directories).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace vimo::util {

// A Windows file path held as one text, in the code page of the file functions
// (the ANSI code page). Invariant: the text holds no "/"; every text that enters
// through a constructor, an assignment or an append has each "/" replaced by a
// backslash. Nothing else is normalised (doubled separators, "." and ".." and
// case stay as given).
//
// Roots (rootEnd, the index of the root's last byte):
// - UNC, for a text longer than 4 bytes that begins with two backslashes: up to
//   and including the backslash after the share name ("\\server\share\"), the
//   whole text when none follows the share name, no root when no backslash
//   follows the server name;
// - drive: a second byte ":" and a third byte backslash ("D:\", root end 2);
// - a single leading backslash otherwise: root end 0;
// - no root for anything else ("X:" included) and the empty text.
// The file name starts after the last ":" or backslash; its extension starts at
// its last "." and includes it, except that "." and ".." have none.
//
// The text operations never throw. The file-system operations raise
// vimo::exception::VimoException with a result code and a German message, as
// each says; executablePath and modulePath answer the empty path instead.
class FilePath {
 public:
  // Directory kinds of the constructor and assign taking an int; any other
  // value gives the empty path.
  static constexpr int kTemporaryDirectory = 0;
  static constexpr int kCurrentDirectory = 1;

  // Kinds of a path (kind).
  static constexpr int kExtendedOrDevicePath = 0;  // "\\?\..." or "\\.\..."
  static constexpr int kUncPath = 1;               // "\\" followed by anything else
  static constexpr int kAbsoluteDrivePath = 2;     // an ASCII letter, ":" and a backslash
  static constexpr int kOtherPath = 3;             // the rest, and texts of at most 2 bytes

  // Status of a path in the file system (status).
  static constexpr int kNotFound = 0;
  static constexpr int kFile = 2;
  static constexpr int kDirectory = 3;

  FilePath() = default;
  FilePath(const FilePath&) = default;
  FilePath(FilePath&&) noexcept = default;
  FilePath& operator=(const FilePath&) = default;
  FilePath& operator=(FilePath&&) noexcept = default;

  FilePath(const std::string& text);  // NOLINT: paths convert from texts
  FilePath(const char* text);         // NOLINT: a null pointer is the empty text
  // The temporary or current directory (see the constants); throws as
  // temporaryDirectory and currentDirectory do.
  explicit FilePath(int directoryKind);

  FilePath& assign(const std::string& text);
  FilePath& assign(int directoryKind);
  FilePath& operator=(const std::string& text);
  FilePath& operator=(const char* text);

  const std::string& string() const { return text_; }
  const char* c_str() const { return text_.c_str(); }

  // Byte for byte, case-sensitive; a null text compares as "".
  bool operator==(const FilePath& other) const { return text_ == other.text_; }
  bool operator==(const std::string& other) const { return text_ == other; }
  bool operator==(const char* other) const;

  // Replaces every "/" by a backslash: the conversion of every entry point.
  static void toBackslashes(std::string& text);

  // Append without separator.
  FilePath& operator+=(const FilePath& other);
  FilePath& operator+=(const std::string& other);
  FilePath& operator+=(const char* other);
  FilePath& operator+=(char other);

  // Append as a component: a backslash goes between when both sides are
  // non-empty, this path does not end with one and the other does not begin
  // with one.
  FilePath& operator/=(const FilePath& other);
  FilePath& operator/=(const std::string& other);
  FilePath& operator/=(const char* other);

  // Directory, stem and extension: "D:\dir\f.txt" gives ("D:\dir", "f", ".txt"),
  // "D:\f.txt" ("D:\", "f", ".txt"), "D:\dir\" ("D:\dir", ".", "").
  void split(FilePath& directory, FilePath& stem, FilePath& extension) const;
  FilePath extension() const;
  FilePath stem() const;
  FilePath fileName() const;  // stem and extension
  // The path without its last component, keeping a root: "D:\dir\f.txt" gives
  // "D:\dir", "D:\f.txt" gives "D:\", "f.txt" gives "".
  FilePath parentPath() const;
  // Replaces the extension (or appends when there is none); a "." is put in
  // front of a non-empty extension that lacks it, "" removes the extension.
  FilePath& replaceExtension(const std::string& newExtension);
  // Index of the "." that starts the extension, or npos.
  std::size_t extensionPosition() const;
  // Index of the root's last byte, or npos.
  std::size_t rootEnd() const;

  // The absolute form ("." and ".." resolved, the current directory put in
  // front); the empty path gives currentDirectory. Throws with
  // VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT when the system cannot make it
  // absolute (for instance longer than 32767 bytes).
  FilePath canonical() const;
  // The canonical form with the extended-length prefix "\\?\" (none for a UNC
  // path) in UTF-16, for the wide file functions. Throws as canonical does, or
  // with VIMO_GLOBAL_UNKNOWN when the conversion fails.
  std::u16string toWide() const;

  int kind() const;
  bool isAbsolute() const { return kind() != kOtherPath; }
  // kNotFound, kFile or kDirectory. A text longer than 260 bytes is asked for
  // through toWide (and throws as it does). Throws with
  // VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT when the system cannot tell for another
  // reason than a missing entry or an invalid name.
  int status() const;
  bool exists() const { return status() != kNotFound; }

  // Throws with VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN when the system cannot tell.
  static FilePath currentDirectory();
  // With its trailing backslash. Throws with VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN
  // when the system cannot tell.
  static FilePath temporaryDirectory();
  // The executable file of the process; the empty path when unknown.
  static FilePath executablePath();
  // The file of the module that holds `address` (null: this library's own
  // module); the empty path when no module holds it.
  static FilePath modulePath(const void* address = nullptr);
  static FilePath moduleDirectory(const void* address = nullptr);
  // A UTF-16 path in the code page of the file functions; null gives "". Throws
  // with VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN when a character has no counterpart
  // there, with VIMO_GLOBAL_UNKNOWN when the conversion fails.
  static std::string narrowPath(const char16_t* widePath);
  // The name with the file name ending of shared libraries of the platform.
  static std::string libraryFileName(const std::string& name);

 private:
  std::string text_;
};

FilePath operator+(FilePath path, const FilePath& other);
FilePath operator+(FilePath path, const std::string& other);
FilePath operator+(FilePath path, const char* other);
FilePath operator+(FilePath path, char other);
FilePath operator/(FilePath path, const FilePath& other);
FilePath operator/(FilePath path, const std::string& other);
FilePath operator/(FilePath path, const char* other);

// Writes the text of the path.
std::ostream& operator<<(std::ostream& out, const FilePath& path);

}  // namespace vimo::util
