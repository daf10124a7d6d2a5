// Loading a shared library at run time and finding its exported functions by
// name.
#pragma once

#include <string>

namespace kamso::platform {

// A loaded shared library, unloaded when the object dies. Movable, not
// copyable.
class SharedLibrary {
 public:
  // Loads the library at the POSIX path, binding every symbol at once and
  // keeping its symbols out of the global scope. Throws std::runtime_error
  // "cannot load " + path + ": " + the loader's message when it fails.
  explicit SharedLibrary(const std::string& path);
  SharedLibrary(SharedLibrary&& other) noexcept;
  SharedLibrary& operator=(SharedLibrary&& other) noexcept;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();

  // The address of the exported symbol, or null when the library exports
  // none of that name. Never throws.
  void* symbol(const std::string& name) const noexcept;

 private:
  void* handle_ = nullptr;
};

}  // namespace kamso::platform
