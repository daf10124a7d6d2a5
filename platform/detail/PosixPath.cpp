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

std::string posixForm(std::string utf8Path) {
  return withSeparators(withoutExtendedPrefix(withSeparators(std::move(utf8Path), '/', '\\')), '\\', '/');
}

}  // namespace

SystemResult<std::string> toPosixPath(const std::string& ansiPath) {
  const auto wide = ansiToUtf16(ansiPath);
  if (!wide) {
    return SystemResult<std::string>::failure(wide.error);
  }
  return toPosixPath(*wide.value);
}

SystemResult<std::string> toPosixPath(const std::u16string& widePath) {
  auto utf8 = utf16ToUtf8(widePath);
  if (!utf8) {
    return utf8;
  }
  return SystemResult<std::string>::success(posixForm(std::move(*utf8.value)));
}

SystemResult<std::string> fromPosixPath(const std::string& posixPath) {
  const auto wide = utf8ToUtf16(posixPath);
  if (!wide) {
    return SystemResult<std::string>::failure(wide.error);
  }
  const auto ansi = utf16ToAnsi(*wide.value);
  if (!ansi) {
    return SystemResult<std::string>::failure(ansi.error);
  }
  return SystemResult<std::string>::success(withSeparators(ansi.value->text, '/', '\\'));
}

}  // namespace kamso::platform::detail
