/*
 * Detects a document type declaration by scanning the raw text before any parsing, and turns a
 * refusal into the parser's own exception.
 */
#include "util/xml/DocumentTypeRefusal.hpp"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include "util/xml/XmlTranscoding.hpp"

namespace vimo::util::xml {

bool declaresDocumentType(std::string_view document) {
  for (std::size_t at = document.find('<'); at != std::string_view::npos; at = document.find('<', at)) {
    const std::string_view rest = document.substr(at);
    if (rest.starts_with("<!DOCTYPE")) {
      return true;
    }
    // An empty end stands for any other markup, such as the first element's tag, and ends the
    // scan.
    const std::string_view end = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : "";
    if (end.empty()) {
      return false;
    }
    const std::size_t close = document.find(end, at + 2);
    if (close == std::string_view::npos) {
      return false;
    }
    // Resumes behind the terminator: in "<?xml?><!DOCTYPE a>" close is 5, at becomes 7 and the
    // next search finds the declaration there.
    at = close + end.size();
  }
  return false;
}

void refuseDocument(const std::string& message, const xercesc::Locator* locator) {
  const XmlChBuffer text = fromUtf8(message, createUtf8Transcoder());
  if (locator != nullptr) {
    throw xercesc::SAXParseException(text.get(), *locator);
  }
  // Without a locator the exception carries no ids and line and column 0.
  throw xercesc::SAXParseException(text.get(), nullptr, nullptr, 0, 0);
}

void refuseDocumentType(const xercesc::Locator* locator) { refuseDocument(kDocumentTypeRefused, locator); }

}  // namespace vimo::util::xml
