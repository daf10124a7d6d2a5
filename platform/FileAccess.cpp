#include "platform/FileAccess.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/detail/PosixPath.hpp"

namespace kamso::platform {

namespace {

SystemResult<bool> failure(int errorNumber) {
  return SystemResult<bool>::failure(static_cast<std::uint32_t>(errorNumber));
}

}  // namespace

SystemResult<std::string> systemPath(const std::string& path) { return detail::toPosixPath(path); }

SystemResult<bool> openExistingExclusively(const std::string& path) {
  const SystemResult<std::string> posixPath = detail::toPosixPath(path);
  if (!posixPath) {
    return failure(static_cast<int>(posixPath.error));
  }
  const int descriptor = ::open(posixPath.value->c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    return failure(errno);
  }
  int error = 0;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    error = errno;
  }
  ::close(descriptor);
  return error == 0 ? SystemResult<bool>::success(true) : failure(error);
}

}  // namespace kamso::platform
