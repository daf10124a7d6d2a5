/*
 * Answers the plug-in's file questions with standard streams and std::filesystem. The stored path
 * is converted afresh in each operation, and a failure to open or find the file comes back as
 * false.
 */
#include "host/HostFileSystemObject.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/FileAccess.hpp"

namespace kamso::host {

namespace fs = std::filesystem;

namespace {

// The host's paths are in the Windows form; one that cannot be converted
// names no file.
std::string posixPath(const std::string& path) {
  const auto converted = kamso::platform::systemPath(path);
  return converted ? *converted.value : std::string();
}

}  // namespace

bool HostFileSystemObject::create() {
  std::ofstream file(posixPath(path_), std::ios::binary | std::ios::trunc);
  return file.good();
}

bool HostFileSystemObject::readFile(std::string& content) const {
  std::ifstream file(posixPath(path_), std::ios::binary);
  // Leaves before the assignment, so `content` keeps its old value when the file cannot be opened.
  if (!file) {
    return false;
  }
  content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool HostFileSystemObject::test(int mode) const {
  // With an error code, status reports a file-system error here instead of throwing it.
  std::error_code error;
  const fs::file_status status = fs::status(posixPath(path_), error);
  if (error || !fs::exists(status)) {
    return false;
  }
  if (mode == vimo::plugin2::iface::kTestWritable) {
    // The owner's bit alone decides, whichever user runs the process: mode 0644 passes, 0444
    // fails.
    return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
  }
  return mode == vimo::plugin2::iface::kTestExists;
}

}  // namespace kamso::host
