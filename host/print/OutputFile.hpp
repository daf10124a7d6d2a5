// Output files of the print engine, written whole or not at all.
#pragma once

#include <string>

namespace vimo::print2 {

// Writes `bytes` to the file at `path` (POSIX), replacing its content or,
// with `append`, after it. The file is written only once an exclusive
// advisory lock (flock) on it is had, so a file another process holds locked
// stays as it is; a write that fails part-way leaves no file the call
// created, and no half-written one. False with the reason in `error`
// ("locked by another process", or the system's text of the failing call).
bool writeOutputFile(const std::string& path, const std::string& bytes, bool append, std::string& error);

}  // namespace vimo::print2
