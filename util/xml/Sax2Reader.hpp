// The SAX2 reader that the library's readers of outside documents start
// from.
#pragma once

#include <memory>

#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace vimo::util::xml {

// A reader on the parser's default memory manager with namespaces on,
// without validation, default entity resolution or external DTD loading.
// Readers still refuse document types themselves (DocumentTypeRefusal.hpp).
// The host must have initialised the parser.
std::unique_ptr<xercesc::SAX2XMLReader> createSax2Reader();

}  // namespace vimo::util::xml
