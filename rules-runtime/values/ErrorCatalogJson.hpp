// The built-in formal error catalogue as a JSON text.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

// The catalogue: an object with "formalErrors" (164 entries, each with
// "runtimeFormalError" or "feldTypVordefiniertFehlerId" or neither, then
// "fieldtype", "errorKey", "description", "errorText") and "parameters" (the
// placeholders with their meaning). Texts carry the catalogue's own
// placeholder names. Built from fixed pieces, never read from disk.
std::string buildErrorCatalogJson();

}  // namespace kelbonrules_54_0
