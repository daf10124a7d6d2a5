/*
 * Makes an output folder and remembers in created_ what to undo. prepare collects the missing
 * folders, creates them from the outside in and tries a temporary file; removeCreatedIfEmpty walks
 * created_ backwards and then forgets it, so a second call does nothing.
 */
#include "cli/OutputFolder.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace kamso::cli {

namespace fs = std::filesystem;

bool OutputFolder::prepare(std::string& reason) {
  std::error_code error;
  std::vector<fs::path> missing;
  for (fs::path folder = fs::path(path_); !folder.empty() && !fs::exists(folder, error);
       folder = folder.parent_path()) {
    missing.insert(missing.begin(), folder);
    // A root folder is its own parent; without this stop the loop would never end.
    if (folder == folder.parent_path()) break;
  }
  for (const fs::path& folder : missing) {
    if (!fs::create_directory(folder, error) && error) {
      reason = "cannot be created: " + error.message();
      removeCreatedIfEmpty();
      return false;
    }
    created_.push_back(folder);
  }
  if (!fs::is_directory(path_, error)) {
    reason = "is not a directory";
    return false;
  }
  // mkstemp overwrites the X characters in place, so probe then holds the real name for unlink.
  std::string probe = path_ + "/.kamso-write-XXXXXX";
  const int descriptor = ::mkstemp(probe.data());
  if (descriptor < 0) {
    reason = std::string("is not writable: ") + std::strerror(errno);
    removeCreatedIfEmpty();
    return false;
  }
  ::close(descriptor);
  ::unlink(probe.c_str());
  return true;
}

void OutputFolder::removeCreatedIfEmpty() {
  while (!created_.empty()) {
    std::error_code error;
    if (!fs::is_empty(created_.back(), error) || error || !fs::remove(created_.back(), error)) break;
    created_.pop_back();
  }
  created_.clear();
}

}  // namespace kamso::cli
