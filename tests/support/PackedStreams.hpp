// Inflating the library's packed resources in tests, and reading the files
// they were packed from.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/ZlibInflate.hpp"
#include "tests/support/FileText.hpp"

namespace vimo::testsupport {

// The text of one complete zlib stream of exactly packedSize bytes. Throws
// std::runtime_error when the stream is damaged, ends early or has bytes
// after its end, and when it inflates to more than unpackedSize bytes.
inline std::string inflateExactly(const void* data, std::size_t packedSize, std::size_t unpackedSize) {
  std::string text(unpackedSize, '\0');
  const ::kamso::platform::Inflation inflation = ::kamso::platform::inflateZlib(data, packedSize, text);
  if (inflation.zlibCode == ::kamso::platform::kZlibBufferError && inflation.written == unpackedSize) {
    throw std::runtime_error("the stream inflates to more than its stated size");
  }
  if (!inflation.ok()) {
    throw std::runtime_error("the stream does not end within its bytes, zlib code " +
                             std::to_string(inflation.zlibCode));
  }
  if (inflation.consumed != packedSize) {
    throw std::runtime_error("bytes after the end of the stream");
  }
  text.resize(inflation.written);
  return text;
}

// The bytes of a file of the source tree, by its path from the root; the
// tests run with KAMSO_SOURCE_DIR set. Throws std::runtime_error when there
// is no such file.
inline std::string sourceFile(const std::string& relativePath) {
  const char* root = std::getenv("KAMSO_SOURCE_DIR");
  const std::filesystem::path path = std::filesystem::path(root == nullptr ? "." : root) / relativePath;
  if (!std::filesystem::is_regular_file(path)) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return ::kamso::testing::readFileText(path);
}

}  // namespace vimo::testsupport
