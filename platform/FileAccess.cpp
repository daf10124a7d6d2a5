/*
 * Overwrites files through positioned writes and probes whether an existing file can be opened and
 * locked. overwriteFile opens and closes around overwriteDescriptor, which does the writing, while
 * openExistingExclusively first turns its path into the POSIX form. Every outcome is a
 * SystemResult carrying the errno of the failing call.
 */
#include "platform/FileAccess.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/detail/PosixPath.hpp"

namespace kamso::platform {

namespace {

SystemResult<bool> failure(int errorNumber) {
  return SystemResult<bool>::failure(static_cast<std::uint32_t>(errorNumber));
}

}  // namespace

SystemResult<bool> overwriteDescriptor(int descriptor, std::string_view text) {
  int error = 0;
  // pwrite may take fewer bytes than asked, so each round resumes at `written`; an interrupted
  // call leaves `error` at 0 and repeats the same range.
  for (std::size_t written = 0; written < text.size() && error == 0;) {
    const ssize_t count =
        ::pwrite(descriptor, text.data() + written, text.size() - written, static_cast<off_t>(written));
    if (count < 0) {
      if (errno != EINTR) error = errno;
    } else {
      written += static_cast<std::size_t>(count);
    }
  }
  struct stat status {};
  if (error == 0 && ::fstat(descriptor, &status) != 0) {
    error = errno;
  }
  // Text of 10 bytes over a file of 25 is cut to 10; a file that is no longer than the text needs
  // no cut.
  if (error == 0 && status.st_size > static_cast<off_t>(text.size()) &&
      ::ftruncate(descriptor, static_cast<off_t>(text.size())) != 0) {
    error = errno;
  }
  return error == 0 ? SystemResult<bool>::success(true) : failure(error);
}

SystemResult<bool> overwriteFile(const std::string& path, std::string_view text) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0) {
    return failure(errno);
  }
  SystemResult<bool> result = overwriteDescriptor(descriptor, text);
  // A failed write keeps its own error: the one from close counts only after a successful write.
  if (::close(descriptor) != 0 && result) {
    return failure(errno);
  }
  return result;
}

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
  // Kept in a variable because the close below may change errno; that close also gives up the
  // lock.
  int error = 0;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    error = errno;
  }
  ::close(descriptor);
  return error == 0 ? SystemResult<bool>::success(true) : failure(error);
}

}  // namespace kamso::platform
