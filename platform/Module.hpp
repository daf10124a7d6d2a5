// Paths of the running executable and of loaded modules (shared objects), in
// the Windows form of FileSystem.hpp (backslashes, ANSI code page).
#pragma once

#include <string>
#include <string_view>

#include "platform/SystemResult.hpp"

namespace kamso::platform {

// The file name ending of shared libraries on this platform.
inline constexpr std::string_view sharedLibrarySuffix = ".so";

// The absolute path of the process's executable file (/proc/self/exe). Fails
// with the errno of readlink.
SystemResult<std::string> executablePath();

// The absolute path of the module whose code or data holds `address`: a shared
// object, or the executable when the address lies in the program itself. Fails
// with ENOENT when no loaded module holds the address (a stack or heap address,
// null), or with the errno of resolving the module's file name.
SystemResult<std::string> modulePath(const void* address);

}  // namespace kamso::platform
