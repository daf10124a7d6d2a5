// The small host's file-system object over the files of this machine.
#pragma once

#include <string>

#include "host/IFileSystemObject.hpp"

namespace kamso::host {

// Thread-compatible; the plug-in makes one per use. The path is in the
// Windows form of the platform layer (a backslash separates, as a "/" does;
// see platform/FileSystem.hpp), so a POSIX path works as well. Writable means
// the owner may write the file.
class HostFileSystemObject : public vimo::plugin2::iface::IFileSystemObject {
 public:
  std::string getPath() const override { return path_; }
  void setPath(const std::string& path) override { path_ = path; }
  // Creates the file empty, truncating one that exists; false when it cannot
  // be opened for writing.
  bool create() override;
  // Counts the calls.
  void afterCreate(int) override { ++afterCreateCalls_; }
  bool readFile(std::string& content) const override;
  // False for a file that does not exist and for a mode other than
  // kTestExists and kTestWritable.
  bool test(int mode) const override;

  int afterCreateCalls() const { return afterCreateCalls_; }

 private:
  std::string path_;
  int afterCreateCalls_ = 0;
};

}  // namespace kamso::host
