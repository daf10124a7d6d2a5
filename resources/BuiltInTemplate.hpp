// The form's built-in print template as packed at build time: the page
// description the renderer gets when the host setting names no other.
#pragma once

#include <cstdint>

namespace vimo::kamso::resources {

// Tables of one row and an end row, as the packer writes them.
//
// The packed template, a complete zlib stream of UTF-8 XML; null ends the table.
extern const unsigned char* const kBuiltInTemplateData[];
// The template's file name; null at the end.
extern const char* const kBuiltInTemplateUris[];
// The length of the stream; 0 at the end.
extern const std::uint32_t kBuiltInTemplatePackedSizes[];
// The length of the inflated text; 0 at the end.
extern const std::uint32_t kBuiltInTemplateUnpackedSizes[];

// The packed bytes and both sizes of the template.
inline const unsigned char* builtInTemplate() { return kBuiltInTemplateData[0]; }
inline std::uint32_t builtInTemplatePackedSize() { return kBuiltInTemplatePackedSizes[0]; }
inline std::uint32_t builtInTemplateUnpackedSize() { return kBuiltInTemplateUnpackedSizes[0]; }

}  // namespace vimo::kamso::resources
