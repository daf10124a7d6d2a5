// Mapping between the Windows form of paths used above the platform layer and
// the POSIX paths of this system (see FileSystem.hpp for the rules).
#pragma once

#include <string>

#include "platform/SystemResult.hpp"

namespace kamso::platform::detail {

// A Windows-form path in the ANSI code page as a POSIX path: the same bytes
// with "/" for separators. Does not fail.
SystemResult<std::string> toPosixPath(const std::string& ansiPath);

// A Windows-form path in UTF-16 as a POSIX path in UTF-8.
SystemResult<std::string> toPosixPath(const std::u16string& widePath);

// A POSIX path in the Windows form in the ANSI code page: the same bytes with
// backslashes for separators. Does not fail.
SystemResult<std::string> fromPosixPath(const std::string& posixPath);

}  // namespace kamso::platform::detail
