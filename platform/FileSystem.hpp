// File attributes, the current and temporary directory and full-path resolution,
// in the terms of the Windows file functions.
//
// Paths come and go in the Windows form: a backslash separates (a "/" is taken
// as one too), and the text is in the ANSI code page (CodePage.hpp). Towards the
// system every separator becomes "/", so a path that begins with a backslash is
// absolute; an extended-length prefix "\\?\" (and "\\?\UNC\", which stands for
// "\\") is dropped first. Drive letters have no meaning here: "D:\x" is the
// relative path "D:/x". Paths that the system returns come back with
// backslashes. The ANSI code page is the system's encoding of names (UTF-8),
// so a name keeps its bytes both ways.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SystemResult.hpp"

namespace kamso::platform {

// What the file system says about one path.
struct FileAttributes {
  enum class Kind {
    absent,      // no such entry: a component is missing or no directory, or the name is too long
    file,        // exists and is not a directory
    directory,   // exists and is a directory
    unreadable,  // the system could not tell (permissions, a symbolic link loop, ...)
  };
  Kind kind = Kind::absent;
  std::uint32_t error = 0;  // errno for absent and unreadable, else 0
};

// Attributes of a path in the ANSI code page. Symbolic links are followed.
FileAttributes fileAttributes(const std::string& path);

// Attributes of a path in UTF-16, typically with the extended-length prefix.
FileAttributes fileAttributes(const std::u16string& path);

// The absolute form of a path: a relative one is put behind the current
// directory, "." and ".." are resolved by the text (as the Windows run-time
// library does, also for entries that do not exist), then symbolic links in the
// leading part that exists are resolved. A trailing separator is kept. Fails
// with ERANGE when the result would not fit into `maxLength` bytes including a
// terminator, or with the errno of getcwd.
SystemResult<std::string> fullPath(const std::string& path, std::size_t maxLength);

// The current working directory, without trailing separator (except the root
// itself). Fails with the errno of getcwd, for instance when the directory has
// been removed.
SystemResult<std::string> currentDirectory();

// The directory for temporary files: $TMPDIR when it is set and not empty, else
// "/tmp", always with a trailing backslash. Not checked for existence. Does
// not fail.
SystemResult<std::string> temporaryDirectory();

}  // namespace kamso::platform
