// One file of the host's file system, addressed by its path.
#pragma once

#include <string>

namespace vimo::plugin2::iface {

// Modes of IFileSystemObject::test.
inline constexpr int kTestExists = 0;
inline constexpr int kTestWritable = 2;

// Created by the file-system factory; the plug-in deletes it. Failures are
// answers, never exceptions.
class IFileSystemObject {
 public:
  virtual ~IFileSystemObject() = default;

  virtual std::string getPath() const = 0;
  virtual void setPath(const std::string& path) = 0;
  // Creates the file (empty); false when that fails.
  virtual bool create() = 0;
  // Follow-up of a successful create; the plug-in passes 0.
  virtual void afterCreate(int flags) = 0;
  // The whole file into `content`; false when it cannot be read.
  virtual bool readFile(std::string& content) const = 0;
  // Whether the file passes the test of the mode (kTestExists, kTestWritable).
  virtual bool test(int mode) const = 0;
};

}  // namespace vimo::plugin2::iface
