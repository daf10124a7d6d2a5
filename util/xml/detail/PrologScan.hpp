// Looks for a document type declaration in the prolog bytes of a document.
#pragma once

#include <string_view>

namespace vimo::util::xml::detail {

// True when the prolog (the bytes before the root element, already accepted
// by the parser) holds "<!DOCTYPE" outside comments and processing
// instructions. Reads ASCII-compatible encodings only.
bool declaresDocumentType(std::string_view prolog);

}  // namespace vimo::util::xml::detail
