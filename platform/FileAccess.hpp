// Opening files in the terms of the Windows file functions: the system form
// of a path and the probe whether an existing file can be had for writing
// without anyone sharing it.
#pragma once

#include <string>
#include <string_view>

#include "platform/SystemResult.hpp"

namespace kamso::platform {

// The POSIX path of a Windows-form path in the ANSI code page, by the rules
// of FileSystem.hpp (backslashes separate, the extended-length prefix is
// dropped, the bytes of the names kept). Does not fail.
SystemResult<std::string> systemPath(const std::string& path);

// Opens the existing file for reading and writing, creating nothing, and
// closes it again at once. No sharing is asked for: where Windows refuses
// while another handle is open without sharing, this refuses while another
// open holds an advisory lock (flock) on the file. Fails with the errno of
// the open (ENOENT for a missing file, EISDIR for a directory, EACCES) or
// EWOULDBLOCK for a locked file. Symbolic links are followed.
SystemResult<bool> openExistingExclusively(const std::string& path);

// Writes `text` as the whole content of the file at the POSIX path, creating
// it (mode 0666 less the umask) when it is missing. An existing file is
// written over in place and then cut to the text's length, never emptied
// first: a file that held data and is emptied is written out by ext4 when it
// is closed, and its writer waits for that. Fails with the errno of the
// failing call; the file may then hold part of the text.
SystemResult<bool> overwriteFile(const std::string& path, std::string_view text);

// The same over an open descriptor, from offset 0: the text is written over
// what the file holds and the file is then cut to the text's length.
SystemResult<bool> overwriteDescriptor(int descriptor, std::string_view text);

}  // namespace kamso::platform
