/*
 * Holds a Windows path as text, takes it apart, joins it and asks the system about it.
 * Constructors, assignments and appends turn slashes into backslashes on the way in, so the
 * splitting code has to look for backslashes and colons only. Splitting and joining work on the
 * text alone; canonical, status and the functions for known directories go to the platform layer.
 * Failures there are thrown as VimoException, except that the paths of the executable and of a
 * module come back empty.
 */
#include "util/FilePath.hpp"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "platform/CodePage.hpp"
#include "platform/FileSystem.hpp"
#include "platform/Module.hpp"
#include "util/ResultCodes.hpp"
#include "util/VimoException.hpp"

namespace vimo::util {

namespace {

constexpr char kBackslash = '\\';
constexpr std::size_t kNone = std::string::npos;
// Longest text the multibyte file functions take; longer ones go the wide way.
constexpr std::size_t kMaxMultibytePath = 260;
constexpr std::size_t kMaxFullPath = 32767;

// Its address lies in this library's own module (modulePath without address).
const char kModuleAnchor = 0;

// Takes its text by value, so the caller's string stays unchanged.
std::string converted(std::string text) {
  FilePath::toBackslashes(text);
  return text;
}

std::string textOf(const char* text) { return text == nullptr ? std::string() : converted(text); }

std::string systemErrorText(std::uint32_t error) { return std::to_string(error); }

// Gives the index of the last character of the root, so the root is that many characters plus one.
// For \\srv\share\x it is 11, the backslash after the share; for \\srv\share it is 10, the last
// letter; for C:\x it is 2 and for \x it is 0. A relative path, C:x and a server without a share
// have no root.
std::size_t rootEndOf(std::string_view text) {
  if (text.size() > 4 && text[0] == kBackslash && text[1] == kBackslash) {
    const std::size_t serverEnd = text.find(kBackslash, 2);
    if (serverEnd == kNone) {
      return kNone;
    }
    const std::size_t shareEnd = text.find(kBackslash, serverEnd + 1);
    return shareEnd == kNone ? text.size() - 1 : shareEnd;
  }
  if (text.size() >= 3 && text[1] == ':' && text[2] == kBackslash) {
    return 2;
  }
  if (!text.empty() && text[0] == kBackslash) {
    return 0;
  }
  return kNone;
}

// A colon counts as a separator too: in C:f the name starts at 2. A text that ends in a separator
// gives its length, which means an empty name.
std::size_t fileNameStart(std::string_view text) {
  const std::size_t separator = text.find_last_of(":\\");
  return separator == kNone ? 0 : separator + 1;
}

// Compares ranges directly because isalpha depends on the locale and could accept other letters.
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

FilePath directoryFromKind(int directoryKind) {
  switch (directoryKind) {
    case FilePath::kTemporaryDirectory:
      return FilePath::temporaryDirectory();
    case FilePath::kCurrentDirectory:
      return FilePath::currentDirectory();
    // An unknown kind gives the empty path and no error.
    default:
      return FilePath();
  }
}

}  // namespace

FilePath::FilePath(const std::string& text) : text_(converted(text)) {}

FilePath::FilePath(const char* text) : text_(textOf(text)) {}

FilePath::FilePath(int directoryKind) : FilePath(directoryFromKind(directoryKind)) {}

FilePath& FilePath::assign(const std::string& text) {
  text_ = converted(text);
  return *this;
}

FilePath& FilePath::assign(int directoryKind) { return *this = directoryFromKind(directoryKind); }

FilePath& FilePath::operator=(const std::string& text) { return assign(text); }

FilePath& FilePath::operator=(const char* text) {
  text_ = textOf(text);
  return *this;
}

// The other text is compared as it stands, without conversion, so it has to be written with
// backslashes to match. Null equals the empty path.
bool FilePath::operator==(const char* other) const { return text_ == (other == nullptr ? "" : other); }

void FilePath::toBackslashes(std::string& text) { std::replace(text.begin(), text.end(), '/', kBackslash); }

// Appends the bare text; a separator is added only by the /= operators.
FilePath& FilePath::operator+=(const FilePath& other) {
  text_ += other.text_;
  return *this;
}

FilePath& FilePath::operator+=(const std::string& other) {
  text_ += converted(other);
  return *this;
}

FilePath& FilePath::operator+=(const char* other) {
  text_ += textOf(other);
  return *this;
}

FilePath& FilePath::operator+=(char other) {
  text_ += other == '/' ? kBackslash : other;
  return *this;
}

FilePath& FilePath::operator/=(const FilePath& other) {
  // A backslash goes in only when both sides have text and neither brings one. So a / b gives a\b,
  // an empty side adds nothing, and C: / f gives C:\f. A right side with its own root is appended
  // like any other and does not replace the left one.
  if (!text_.empty() && !other.text_.empty() && text_.back() != kBackslash && other.text_.front() != kBackslash) {
    text_ += kBackslash;
  }
  text_ += other.text_;
  return *this;
}

FilePath& FilePath::operator/=(const std::string& other) { return *this /= FilePath(other); }

FilePath& FilePath::operator/=(const char* other) { return *this /= FilePath(other); }

// Cuts the text into directory, stem and extension, where the extension keeps its dot:
// D:\a\f.tar.gz gives D:\a, f.tar and .gz. The three results must be separate objects and none may
// be this path itself, since they are cleared before the text is read.
void FilePath::split(FilePath& directory, FilePath& stem, FilePath& extension) const {
  directory = stem = extension = FilePath();
  if (text_.empty()) {
    return;
  }
  // The separator before the file name leaves the directory, unless it is the
  // backslash of a drive root ("D:\") or the ":" of a drive-relative "X:f".
  std::size_t driveEnd = text_.find(':');
  if (driveEnd == kNone) {
    driveEnd = 0;
  } else if (driveEnd + 1 < text_.size() && text_[driveEnd + 1] == kBackslash) {
    // From here driveEnd is the last index that belongs to the drive: 2 for D:\f, 1 for X:f, and 0
    // when there is no colon.
    ++driveEnd;
  }
  const std::size_t nameStart = fileNameStart(text_);
  const std::size_t dot = extensionPosition();
  if (dot == kNone) {
    stem.text_ = text_.substr(nameStart);
  } else {
    stem.text_ = text_.substr(nameStart, dot - nameStart);
    extension.text_ = text_.substr(dot);
  }
  if (nameStart != 0) {
    // For D:\a\f, nameStart is 5 and driveEnd 2, so four characters remain: D:\a. For D:\f,
    // nameStart is 3 and 2 < 2 fails, so the backslash stays: D:\. Without a drive, the 0 protects
    // the leading backslash of \f in the same way.
    directory.text_ = text_.substr(0, driveEnd < nameStart - 1 ? nameStart - 1 : nameStart);
  }
  if (text_.back() == kBackslash && !directory.text_.ends_with(kBackslash)) {
    stem.text_.assign(1, '.');
  }
}

FilePath FilePath::extension() const {
  FilePath directory, stem, extension;
  split(directory, stem, extension);
  return extension;
}

FilePath FilePath::stem() const {
  FilePath directory, stem, extension;
  split(directory, stem, extension);
  return stem;
}

FilePath FilePath::fileName() const {
  FilePath directory, stem, extension;
  split(directory, stem, extension);
  return stem += extension;
}

FilePath FilePath::parentPath() const {
  std::string text = text_;
  if (!text.empty() && text.back() == kBackslash) {
    text += '.';
  }
  const std::size_t separator = text.find_last_of(":\\");
  if (separator == kNone) {
    return FilePath();
  }
  const std::size_t root = rootEndOf(text);
  FilePath parent;
  parent.text_ = text.substr(0, root != kNone && root >= separator ? root + 1 : separator);
  return parent;
}

FilePath& FilePath::replaceExtension(const std::string& newExtension) {
  std::string extension = newExtension;
  // The dot is optional for the caller: a.txt becomes a.bak with "bak" and with ".bak". An empty
  // argument skips this and only removes the old extension.
  if (!extension.empty() && extension.front() != '.') {
    extension.insert(extension.begin(), '.');
  }
  const std::size_t dot = extensionPosition();
  if (dot != kNone) {
    text_.erase(dot);
  }
  text_ += converted(extension);
  return *this;
}

std::size_t FilePath::extensionPosition() const {
  const std::size_t nameStart = fileNameStart(text_);
  const std::string_view name = std::string_view(text_).substr(nameStart);
  // The dots of these two names mean directories and start no extension.
  if (name == "." || name == "..") {
    return kNone;
  }
  // Searches the name only, so the dot in a.b\c does not count. A name such as .profile has its
  // dot at the start and is all extension, with an empty stem.
  const std::size_t dot = name.rfind('.');
  return dot == kNone ? kNone : nameStart + dot;
}

std::size_t FilePath::rootEnd() const { return rootEndOf(text_); }

int FilePath::kind() const {
  // Guarantees that index 2 exists for the tests below. Paths such as C:x or \x pass this check
  // but match none of the forms and end up as kOtherPath as well.
  if (text_.size() <= 2) {
    return kOtherPath;
  }
  if (text_[0] == kBackslash && text_[1] == kBackslash) {
    return text_[2] == '?' || text_[2] == '.' ? kExtendedOrDevicePath : kUncPath;
  }
  if (isAsciiLetter(text_[0]) && text_[1] == ':' && text_[2] == kBackslash) {
    return kAbsoluteDrivePath;
  }
  return kOtherPath;
}

FilePath FilePath::canonical() const {
  // The empty path stands for the current directory here, so this call can throw that function's
  // exception too.
  if (text_.empty()) {
    return currentDirectory();
  }
  const auto full = kamso::platform::fullPath(text_, kMaxFullPath);
  if (!full) {
    throw exception::VimoException(VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
                                   "Der Dateipfad von \"" + text_ + "\" konnte nicht kanonisiert werden");
  }
  return FilePath(*full.value);
}

std::u16string FilePath::toWide() const {
  const FilePath full = canonical();
  // C:\a becomes \\?\C:\a. A text that already starts with two backslashes, be it a share or a
  // prefixed path, is passed on without the prefix.
  const std::string prefixed = full.text_.starts_with("\\\\") ? full.text_ : std::string("\\\\?\\") + full.text_;
  auto wide = kamso::platform::ansiToUtf16(prefixed);
  if (!wide) {
    throw exception::VimoException(VIMO_GLOBAL_UNKNOWN, "Fehler bei der Pfadkonvertierung von " + text_ +
                                                            " nach UTF-16, Systemfehlercode " +
                                                            systemErrorText(wide.error));
  }
  return std::move(*wide.value);
}

int FilePath::status() const {
  using Kind = kamso::platform::FileAttributes::Kind;
  // A short path is queried as it stands. A longer one goes through toWide, which makes it
  // absolute first and may throw its own exceptions.
  const auto attributes = text_.size() <= kMaxMultibytePath ? kamso::platform::fileAttributes(text_)
                                                            : kamso::platform::fileAttributes(toWide());
  switch (attributes.kind) {
    case Kind::directory:
      return kDirectory;
    case Kind::file:
      return kFile;
    case Kind::absent:
      return kNotFound;
    case Kind::unreadable:
      // Leaves the switch for the throw below, so an unreadable entry is reported as an error and
      // not as kNotFound.
      break;
  }
  throw exception::VimoException(VIMO_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
                                 "Die Dateiattribute von " + text_ +
                                     " konnten nicht gelesen werden, Systemfehlercode " +
                                     systemErrorText(attributes.error));
}

FilePath FilePath::currentDirectory() {
  const auto directory = kamso::platform::currentDirectory();
  if (!directory) {
    throw exception::VimoException(
        VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN,
        "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode " + systemErrorText(directory.error));
  }
  return FilePath(*directory.value);
}

FilePath FilePath::temporaryDirectory() {
  const auto directory = kamso::platform::temporaryDirectory();
  if (!directory) {
    throw exception::VimoException(VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN,
                                   "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln, "
                                   "Systemfehlercode " +
                                       systemErrorText(directory.error));
  }
  return FilePath(*directory.value);
}

FilePath FilePath::executablePath() {
  const auto path = kamso::platform::executablePath();
  // A failure gives the empty path, so callers have to test for it; nothing is thrown.
  return path ? FilePath(*path.value) : FilePath();
}

FilePath FilePath::modulePath(const void* address) {
  // Null selects this library itself, through the anchor object that lies in its module.
  const auto path = kamso::platform::modulePath(address != nullptr ? address : &kModuleAnchor);
  return path ? FilePath(*path.value) : FilePath();
}

// If the module cannot be determined, the empty path passes through parentPath and the result is
// empty as well.
FilePath FilePath::moduleDirectory(const void* address) { return modulePath(address).parentPath(); }

std::string FilePath::narrowPath(const char16_t* widePath) {
  if (widePath == nullptr) {
    return std::string();
  }
  auto narrow = kamso::platform::utf16ToAnsi(widePath);
  if (!narrow) {
    throw exception::VimoException(
        VIMO_GLOBAL_UNKNOWN,
        "Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding" + systemErrorText(narrow.error));
  }
  // The conversion itself succeeded, but with substitute characters the text would name a
  // different file, so it is refused.
  if (narrow.value->replaced) {
    throw exception::VimoException(VIMO_GLOBAL_DATEI_NICHT_GEFUNDEN,
                                   "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
  }
  return std::move(narrow.value->text);
}

std::string FilePath::libraryFileName(const std::string& name) {
  return name + std::string(kamso::platform::sharedLibrarySuffix);
}

// The left operand is taken by value, so each of these operators changes a copy and leaves the
// caller's path as it was.
FilePath operator+(FilePath path, const FilePath& other) { return path += other; }
FilePath operator+(FilePath path, const std::string& other) { return path += other; }
FilePath operator+(FilePath path, const char* other) { return path += other; }
FilePath operator+(FilePath path, char other) { return path += other; }
FilePath operator/(FilePath path, const FilePath& other) { return path /= other; }
FilePath operator/(FilePath path, const std::string& other) { return path /= other; }
FilePath operator/(FilePath path, const char* other) { return path /= other; }

std::ostream& operator<<(std::ostream& out, const FilePath& path) { return out << path.string(); }

}  // namespace vimo::util
