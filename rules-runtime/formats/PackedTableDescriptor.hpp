// The record of the generated data that describes one zlib-packed table.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelbonrules_54_0 {

// One packed table of the generated code: its name, the lengths of its
// unpacked and packed text and the packed bytes (a zlib stream). An array of
// descriptors ends with one whose data is null; the other fields of that one
// are not read.
struct PackedTableDescriptor {
  const char* name;                 // zero-terminated table name
  std::int32_t unpackedLength;      // bytes of the ';'-separated text
  std::uint32_t packedLength;       // bytes of the zlib stream
  const unsigned char* packedData;  // the zlib stream; null ends the list
};

static_assert(sizeof(PackedTableDescriptor) == 24);
static_assert(offsetof(PackedTableDescriptor, name) == 0);
static_assert(offsetof(PackedTableDescriptor, unpackedLength) == 8);
static_assert(offsetof(PackedTableDescriptor, packedLength) == 12);
static_assert(offsetof(PackedTableDescriptor, packedData) == 16);

}  // namespace kelbonrules_54_0
