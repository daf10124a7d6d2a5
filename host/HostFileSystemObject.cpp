#include "host/HostFileSystemObject.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kamso::host {

namespace fs = std::filesystem;

bool HostFileSystemObject::create() {
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  return file.good();
}

bool HostFileSystemObject::readFile(std::string& content) const {
  std::ifstream file(path_, std::ios::binary);
  if (!file) {
    return false;
  }
  content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool HostFileSystemObject::test(int mode) const {
  std::error_code error;
  const fs::file_status status = fs::status(path_, error);
  if (error || !fs::exists(status)) {
    return false;
  }
  if (mode == vimo::plugin2::iface::kTestWritable) {
    return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
  }
  return mode == vimo::plugin2::iface::kTestExists;
}

}  // namespace kamso::host
