// A fresh folder for tests that work on real files, removed with everything in
// it when the object goes.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kamso::testing {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kamso-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot create a temporary folder from " + pattern);
    }
    // The canonical form, so that results that resolve symbolic links compare equal.
    path_ = std::filesystem::canonical(pattern);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The folder, or an entry below it, in the Windows form used above the
  // platform layer.
  std::string windowsPath(const std::string& relative = "") const {
    return windowsForm(relative.empty() ? path_ : path_ / relative);
  }

  static std::string windowsForm(const std::filesystem::path& path) {
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace kamso::testing
