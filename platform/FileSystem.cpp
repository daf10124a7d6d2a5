/*
 * Answers questions about paths by turning them into POSIX form, asking the system and turning the
 * answer back into Windows form. fullPath does the most: it makes the path absolute, normalises it
 * as text, then resolves the links of the part that exists. Failures pass up as errno values,
 * except that the attribute queries fold them into a FileAttributes kind.
 */
#include "platform/FileSystem.hpp"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/detail/PosixPath.hpp"

namespace kamso::platform {

namespace {

using Kind = FileAttributes::Kind;

SystemResult<std::string> failure(int errorNumber) {
  return SystemResult<std::string>::failure(static_cast<std::uint32_t>(errorNumber));
}

// Serves both overloads of fileAttributes; a path that could not be converted counts as
// unreadable, with the error of the conversion.
FileAttributes attributesOf(const SystemResult<std::string>& posixPath) {
  if (!posixPath) {
    return {Kind::unreadable, posixPath.error};
  }
  struct stat info {};
  if (::stat(posixPath.value->c_str(), &info) == 0) {
    return {S_ISDIR(info.st_mode) ? Kind::directory : Kind::file, 0};
  }
  const int error = errno;
  // The counterparts of the Windows errors for a missing file, path or drive
  // and for an invalid name.
  const bool absent = error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG;
  return {absent ? Kind::absent : Kind::unreadable, static_cast<std::uint32_t>(error)};
}

SystemResult<std::string> posixWorkingDirectory() {
  std::vector<char> buffer(256);
  // ERANGE means that the buffer is too small, so it doubles (256, 512, 1024) until the name fits;
  // any other error ends the search.
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) {
      return failure(errno);
    }
    buffer.resize(buffer.size() * 2);
  }
  return SystemResult<std::string>::success(buffer.data());
}

// Splits at "/" and resolves "." and ".." by the text; ".." stops at the root.
std::vector<std::string> normalisedComponents(const std::string& absolutePath) {
  std::vector<std::string> components;
  std::size_t start = 0;
  // Empty components vanish, so doubled and trailing slashes do no harm: "/a//b/../c/" gives "a"
  // and "c". The last round sets `start` to one past the size, which ends the loop.
  while (start <= absolutePath.size()) {
    std::size_t end = absolutePath.find('/', start);
    if (end == std::string::npos) {
      end = absolutePath.size();
    }
    const std::string component = absolutePath.substr(start, end - start);
    if (component == "..") {
      if (!components.empty()) {
        components.pop_back();
      }
    } else if (!component.empty() && component != ".") {
      components.push_back(component);
    }
    start = end + 1;
  }
  return components;
}

// Builds a path from the first `count` components, without a trailing slash; a count of 0 gives
// the root "/".
std::string joined(const std::vector<std::string>& components, std::size_t count) {
  std::string path;
  for (std::size_t i = 0; i < count; ++i) {
    path += '/';
    path += components[i];
  }
  return path.empty() ? "/" : path;
}

// The existing leading part with its symbolic links resolved, then the rest.
std::string withLinksResolved(const std::vector<std::string>& components) {
  std::size_t existing = 0;
  struct stat info {};
  // Grows the prefix one component at a time until stat fails for whatever reason. For
  // "/a/b/new/x" with only "/a/b" present, `existing` ends at 2 and "new" and "x" are appended
  // unresolved below.
  while (existing < components.size() && ::stat(joined(components, existing + 1).c_str(), &info) == 0) {
    ++existing;
  }
  std::string path = joined(components, existing);
  // realpath allocates its answer with malloc, hence std::free as the deleter. If it fails, the
  // unresolved text stays in use.
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (resolved) {
    path = resolved.get();
  }
  for (std::size_t i = existing; i < components.size(); ++i) {
    // Only the root already ends in a slash; without this test "/" and "x" would become "//x".
    if (path.back() != '/') {
      path += '/';
    }
    path += components[i];
  }
  return path;
}

// Strictly less, which leaves a byte for the terminator: a `maxLength` of 260 admits at most 259
// bytes.
bool fits(const std::string& path, std::size_t maxLength) { return path.size() < maxLength; }

}  // namespace

FileAttributes fileAttributes(const std::string& path) { return attributesOf(detail::toPosixPath(path)); }

FileAttributes fileAttributes(const std::u16string& path) { return attributesOf(detail::toPosixPath(path)); }

SystemResult<std::string> fullPath(const std::string& path, std::size_t maxLength) {
  auto posix = detail::toPosixPath(path);
  if (!posix) {
    return posix;
  }
  std::string absolute = *posix.value;
  if (!absolute.starts_with('/')) {
    const auto directory = posixWorkingDirectory();
    if (!directory) {
      return directory;
    }
    absolute = *directory.value + "/" + absolute;
  }
  const auto components = normalisedComponents(absolute);
  // Remembered here because the components no longer show it. The root is left out, as its joined
  // form is itself a slash.
  const bool trailingSeparator = absolute.ends_with('/') && !components.empty();
  // Checked before the file system is asked, so that an absurdly long text
  // costs no system calls.
  std::string result = joined(components, components.size());
  if (!fits(result, maxLength)) {
    return failure(ERANGE);
  }
  result = withLinksResolved(components);
  if (trailingSeparator && !result.ends_with('/')) {
    result += '/';
  }
  auto windowsForm = detail::fromPosixPath(result);
  // Checked a second time because resolved links can make the path longer and the trailing
  // separator adds a byte.
  if (windowsForm && !fits(*windowsForm.value, maxLength)) {
    return failure(ERANGE);
  }
  return windowsForm;
}

SystemResult<std::string> currentDirectory() {
  const auto directory = posixWorkingDirectory();
  if (!directory) {
    return directory;
  }
  return detail::fromPosixPath(*directory.value);
}

SystemResult<std::string> temporaryDirectory() {
  const char* configured = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; a relative one is passed on as it stands.
  std::string directory = configured != nullptr && *configured != '\0' ? configured : "/tmp";
  if (!directory.ends_with('/')) {
    directory += '/';
  }
  return detail::fromPosixPath(directory);
}

}  // namespace kamso::platform
