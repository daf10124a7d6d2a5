// The form's built-in XML schemas as packed at build time: four parallel
// constant tables with one row per schema and an end row.
#pragma once

#include <cstdint>

namespace vimo::kamso::resources {

// The rows, in this order: the payload schema, its wrapper, and the envelopes
// of transfer headers 11 and 12.
inline constexpr int kBuiltInSchemaCount = 4;

// Each a complete zlib stream of UTF-8 schema text; null ends the table.
extern const unsigned char* const kBuiltInSchemaData[];
// The URI of each row; null at the end.
extern const char* const kBuiltInSchemaUris[];
// The length of each stream; 0 at the end.
extern const std::uint32_t kBuiltInSchemaPackedSizes[];
// The length of each inflated text; 0 at the end.
extern const std::uint32_t kBuiltInSchemaUnpackedSizes[];

}  // namespace vimo::kamso::resources
