// The folder that print writes its PDFs into: made with its missing parents
// for the run, proved writable, and taken away again when the run wrote
// nothing into it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kamso::cli {

// One thread at a time.
class OutputFolder {
 public:
  explicit OutputFolder(std::string path) : path_(std::move(path)) {}

  // Creates the folder and its missing parents and proves it writable with a
  // probe file, which it removes. False with the reason ("cannot be created:
  // ...", "is not a directory", "is not writable: ...") when it cannot; what
  // it created is taken away again then.
  bool prepare(std::string& reason);

  // Removes the folders prepare created, the deepest first, each only while
  // it is empty: a folder with anything in it stays, and so do its parents.
  void removeCreatedIfEmpty();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  // The folders prepare created, the outermost first.
  std::vector<std::filesystem::path> created_;
};

}  // namespace kamso::cli
