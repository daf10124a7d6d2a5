// A temporary local file that hostile documents point at, watched for any
// opening, so that tests see that a reader never touched it.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vimo::testsupport {

// Created with the given content; removed with the object.
class WatchedFile {
 public:
  explicit WatchedFile(const std::string& content) {
    char name[] = "/tmp/kamso_watched_XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) {
      throw std::runtime_error("WatchedFile: no temporary file");
    }
    ::close(fd);
    path_ = name;
    std::ofstream(path_) << content;
    watch_ = ::inotify_init1(IN_NONBLOCK);
    if (watch_ < 0 || ::inotify_add_watch(watch_, path_.c_str(), IN_OPEN | IN_ACCESS) < 0) {
      std::remove(path_.c_str());
      throw std::runtime_error("WatchedFile: no watch");
    }
  }
  WatchedFile(const WatchedFile&) = delete;
  WatchedFile& operator=(const WatchedFile&) = delete;
  ~WatchedFile() {
    ::close(watch_);
    std::remove(path_.c_str());
  }

  const std::string& path() const { return path_; }
  std::string uri() const { return "file://" + path_; }

  // Whether the file was opened or read since the last call.
  bool wasOpened() const {
    char events[4096];
    const ssize_t read = ::read(watch_, events, sizeof events);
    return read > 0 || (read < 0 && errno != EAGAIN);
  }

 private:
  std::string path_;
  int watch_ = -1;
};

}  // namespace vimo::testsupport
