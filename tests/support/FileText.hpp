// Reading a whole file in tests: what the code under test wrote, the
// examples and the files of the source tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kamso::testing {

// The file's bytes as they are; "" when it cannot be opened, so that a file
// that was never written fails an expectation on its text as an empty one.
inline std::string readFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace kamso::testing
