// The refusal of document type declarations that every XML reader of the
// library applies to documents from outside, and the parse error it raises.
#pragma once

#include <string>
#include <string_view>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class Locator;
XERCES_CPP_NAMESPACE_END

namespace vimo::util::xml {

// The parser message of a refused document type declaration.
inline constexpr const char* kDocumentTypeRefused = "Eine Dokumenttypdeklaration (DOCTYPE) ist nicht zulaessig";

// True when the prolog of the document (what precedes its first element)
// holds "<!DOCTYPE" outside comments and processing instructions. The scan
// stops at the first other markup, so it reads only the prolog of a whole
// document. It reads ASCII-compatible encodings only; in others it finds
// nothing, and a reader relies on refusing the declarations that the parser
// reports (those with an internal or external subset) in its handler.
bool declaresDocumentType(std::string_view document);

// Throws the parser's SAXParseException with the UTF-8 message, at the
// locator's position when one is given, so that a handler ends the parse
// with a fatal error. The parser must have been initialised.
[[noreturn]] void refuseDocument(const std::string& message, const XERCES_CPP_NAMESPACE::Locator* locator);

// refuseDocument with kDocumentTypeRefused. A reader's lexical handler calls
// it from startDTD, which the parser reports before it reads any subset, and
// the reader calls it when declaresDocumentType finds a declaration the
// parser did not report (one without subsets).
[[noreturn]] void refuseDocumentType(const XERCES_CPP_NAMESPACE::Locator* locator);

}  // namespace vimo::util::xml
