// The receiver to which the XML query reader hands the SAX events of the
// elements at one path while it reads a document, so that whoever reads
// those elements needs no second parse of their text.
#pragma once

#include <string>
#include <string_view>
#include <xercesc/sax2/ContentHandler.hpp>

#include "util/xml/XPath.hpp"

namespace vimo::util::xml {

// Events come as the query reader's parser reports them: namespaces
// processed, the namespace declarations among the attributes. A document
// whose XML declaration names a version other than "1.0" hands nothing on:
// a text cut out of it would be read under other rules. Exceptions of the
// receiver end the parse and pass through like the parser's own.
class XmlSubtreeReceiver {
 public:
  virtual ~XmlSubtreeReceiver() = default;

  // An element at the hand-over path starts; `path` holds its steps with
  // their positions. Returns the handler of the element, which receives its
  // startElement, characters and endElement and those of everything inside
  // it in document order and must not throw; or null to pass it by.
  virtual xercesc::ContentHandler* open(const XPath& path) = 0;
  // The element of the handler that open returned last has ended; `content`
  // is the raw text between its tags, the slice of the input that a query
  // node matching the element records as its content.
  virtual void close(std::string_view content) = 0;
};

// The elements a query hands on: their path (steps without position match
// every position) and the receiver. Only elements that the query reader
// looks at are handed on: none inside an element where no query node can
// match, so a query names the path or one through it.
struct XmlSubtreeHandOver {
  std::string xpath;
  XmlSubtreeReceiver* receiver = nullptr;
};

}  // namespace vimo::util::xml
