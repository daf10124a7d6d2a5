// The texts of the host's schemas, written into the build tree from
// host/schemas/ when CMake runs (host/CMakeLists.txt).
#pragma once

#include <cstddef>

namespace kamso::host::detail {

struct HostSchemaText {
  const char* uri;
  const unsigned char* text;  // UTF-8, not terminated
  std::size_t size;
};

// One row per schema, in byte order of the URIs.
extern const HostSchemaText kHostSchemaTexts[];
extern const std::size_t kHostSchemaCount;

}  // namespace kamso::host::detail
