// Inflating the library's packed resources in tests, and reading the files
// they were packed from.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace vimo::testsupport {

// The text of one complete zlib stream of exactly packedSize bytes. Throws
// std::runtime_error when the stream is damaged, ends early or has bytes
// after its end, and when it inflates to more than unpackedSize bytes.
inline std::string inflateExactly(const void* data, std::size_t packedSize, std::size_t unpackedSize) {
  std::string text(unpackedSize + 1, '\0');
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) {
    throw std::runtime_error("inflateInit failed");
  }
  stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
  stream.avail_in = static_cast<uInt>(packedSize);
  stream.next_out = reinterpret_cast<Bytef*>(text.data());
  stream.avail_out = static_cast<uInt>(text.size());
  const int status = inflate(&stream, Z_FINISH);
  const std::size_t consumed = packedSize - stream.avail_in;
  text.resize(stream.total_out);
  inflateEnd(&stream);
  if (status != Z_STREAM_END) {
    throw std::runtime_error("the stream does not end within its bytes, status " + std::to_string(status));
  }
  if (consumed != packedSize) {
    throw std::runtime_error("bytes after the end of the stream");
  }
  if (text.size() > unpackedSize) {
    throw std::runtime_error("the stream inflates to more than its stated size");
  }
  return text;
}

// The bytes of a file of the source tree, by its path from the root; the
// tests run with KAMSO_SOURCE_DIR set.
inline std::string sourceFile(const std::string& relativePath) {
  const char* root = std::getenv("KAMSO_SOURCE_DIR");
  const std::string path = std::string(root == nullptr ? "." : root) + "/" + relativePath;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + path);
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vimo::testsupport
