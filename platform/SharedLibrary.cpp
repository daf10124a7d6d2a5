/*
 * Owns a dlopen handle: the constructor acquires it, moves hand it over, and the destructor closes
 * it unless it is null.
 */
#include "platform/SharedLibrary.hpp"

#include <stdexcept>
#include <utility>

#include <dlfcn.h>

namespace kamso::platform {

SharedLibrary::SharedLibrary(const std::string& path) : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ == nullptr) {
    // dlerror may answer null, which must not be appended to a string.
    const char* message = ::dlerror();
    throw std::runtime_error("cannot load " + path + ": " + (message == nullptr ? "" : message));
  }
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
  // Without this test a self-move would close the library and keep its dead handle.
  if (this != &other) {
    if (handle_ != nullptr) {
      ::dlclose(handle_);
    }
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

SharedLibrary::~SharedLibrary() {
  if (handle_ != nullptr) {
    ::dlclose(handle_);
  }
}

void* SharedLibrary::symbol(const std::string& name) const noexcept { return ::dlsym(handle_, name.c_str()); }

}  // namespace kamso::platform
