/*
 * Opens the file without emptying it, locks it, writes the bytes and, on failure, takes back what
 * was added. The lock comes before the first change, and closing the descriptor releases it.
 */
#include "host/print/OutputFile.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileAccess.hpp"

namespace vimo::print2 {

namespace {

std::string systemText(int errorNumber) { return std::strerror(errorNumber); }

// write may take fewer bytes than asked, so the rest is offered again; an interrupted call is
// repeated.
bool writeAll(int descriptor, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

bool writeOutputFile(const std::string& path, const std::string& bytes, bool append, std::string& error) {
  struct stat before {};
  // Asked before open, which creates a missing file; afterwards a new file could not be told from
  // an old one.
  const bool existed = ::stat(path.c_str(), &before) == 0;
  // O_TRUNC is left out because the lock is not yet held.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (descriptor < 0) {
    error = systemText(errno);
    return false;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may change errno.
    const int lockError = errno;
    ::close(descriptor);
    error = lockError == EWOULDBLOCK ? "locked by another process" : systemText(lockError);
    return false;
  }
  const off_t start = append ? ::lseek(descriptor, 0, SEEK_END) : 0;
  // A replaced file is written over, not emptied first: ext4 writes out a
  // file that held data and was emptied when it is closed.
  bool ok = false;
  int failure = 0;
  if (append) {
    ok = start >= 0 && writeAll(descriptor, bytes);
    failure = ok ? 0 : errno;
  } else {
    const kamso::platform::SystemResult<bool> written = kamso::platform::overwriteDescriptor(descriptor, bytes);
    ok = static_cast<bool>(written);
    failure = ok ? 0 : static_cast<int>(written.error);
  }
  if (!ok) {
    // Nothing half-written stays: what this call added goes again.
    if (::ftruncate(descriptor, append ? start : 0) != 0) failure = failure == 0 ? errno : failure;
  }
  // Some file systems report a failed write only on close, so its result counts as well.
  if (::close(descriptor) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    if (!existed) ::unlink(path.c_str());
    error = systemText(failure);
  }
  return ok;
}

}  // namespace vimo::print2
