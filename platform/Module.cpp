#include "platform/Module.hpp"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include "platform/detail/PosixPath.hpp"

namespace kamso::platform {

namespace {

SystemResult<std::string> failure(int errorNumber) {
  return SystemResult<std::string>::failure(static_cast<std::uint32_t>(errorNumber));
}

SystemResult<std::string> posixExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) {
      return failure(errno);
    }
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return SystemResult<std::string>::success(std::string(buffer.data(), static_cast<std::size_t>(length)));
    }
    buffer.resize(buffer.size() * 2);
  }
}

// The loader records a shared object under the name it was opened with, which
// may be relative.
SystemResult<std::string> absoluteFileName(const char* name) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(name, nullptr), &std::free);
  if (!resolved) {
    return failure(errno);
  }
  return SystemResult<std::string>::success(resolved.get());
}

}  // namespace

SystemResult<std::string> executablePath() {
  const auto path = posixExecutablePath();
  if (!path) {
    return path;
  }
  return detail::fromPosixPath(*path.value);
}

SystemResult<std::string> modulePath(const void* address) {
  Dl_info info{};
  link_map* module = nullptr;
  if (address == nullptr || ::dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 ||
      module == nullptr) {
    return failure(ENOENT);
  }
  // The program itself has an empty name in the loader's list; dladdr would
  // report it by the text of argv[0].
  const auto path =
      module->l_name == nullptr || module->l_name[0] == '\0' ? posixExecutablePath() : absoluteFileName(module->l_name);
  if (!path) {
    return path;
  }
  return detail::fromPosixPath(*path.value);
}

}  // namespace kamso::platform
