#include "platform/detail/PosixPath.hpp"

#include <algorithm>
#include <string_view>

#include "platform/CodePage.hpp"

namespace kamso::platform::detail {

namespace {

std::string withSeparators(std::string path, char from, char to) {
  std::replace(path.begin(), path.end(), from, to);
  return path;
}

// Drops the extended-length prefix; "\\?\UNC\server" stands for "\\server".
std::string withoutExtendedPrefix(std::string path) {
  constexpr std::string_view uncPrefix = "\\\\?\\UNC\\";
  constexpr std::string_view prefix = "\\\\?\\";
  if (path.starts_with(uncPrefix)) {
    return "\\\\" + path.substr(uncPrefix.size());
  }
  if (path.starts_with(prefix)) {
    return path.substr(prefix.size());
  }
  return path;
}

std::string posixForm(std::string path) {
  return withSeparators(withoutExtendedPrefix(withSeparators(std::move(path), '/', '\\')), '\\', '/');
}

}  // namespace

// The ANSI code page is the system's own encoding of file names: a path in it
// keeps its bytes, only its separators change.
static_assert(std::string_view(ansiCodePageName) == "UTF-8");

SystemResult<std::string> toPosixPath(const std::string& ansiPath) {
  return SystemResult<std::string>::success(posixForm(ansiPath));
}

SystemResult<std::string> toPosixPath(const std::u16string& widePath) {
  auto utf8 = utf16ToUtf8(widePath);
  if (!utf8) {
    return utf8;
  }
  return SystemResult<std::string>::success(posixForm(std::move(*utf8.value)));
}

SystemResult<std::string> fromPosixPath(const std::string& posixPath) {
  return SystemResult<std::string>::success(withSeparators(posixPath, '/', '\\'));
}

}  // namespace kamso::platform::detail
