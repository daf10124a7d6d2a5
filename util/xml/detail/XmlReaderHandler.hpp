// The SAX handler of the XML query reader: keeps the current path, cuts
// matches out of the input by the parser's source offsets and copies the
// input with replaced contents.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/TransformationSet.hpp"
#include "util/xml/XPath.hpp"
#include "util/xml/XPathQuery.hpp"
#include "util/xml/XmlResultSet.hpp"
#include "util/xml/XmlSubtreeReceiver.hpp"
#include "util/xml/detail/ParserState.hpp"
#include "util/xml/detail/QueryMatcher.hpp"

namespace vimo::util::xml::detail {

// The handler's own failure; a query turns it into status 4.
class XmlReaderHandlerException : public std::runtime_error {
 public:
  explicit XmlReaderHandlerException(const std::string& message) : std::runtime_error(message) {}
};

// One per query call. Works on the context's state so that a later call can
// continue the document.
class XmlReaderHandler : public xercesc::DefaultHandler {
 public:
  // Parses every XPath of the query, the stop path and the transformation
  // paths; throws boost::bad_lexical_cast for an invalid position. output and
  // handOver may be null.
  XmlReaderHandler(ParserState& state, std::string_view input, const XPathQuery& query, const std::string& stopXPath,
                   TransformationSet& transformations, std::string* output,
                   const XmlSubtreeHandOver* handOver = nullptr);

  // Called with the source offset before each parse step.
  void beginStep(std::size_t offset) { stepStart_ = offset; }
  bool isStopRequested() const { return stopRequested_; }
  // Refuses a document type declaration that the parser reported to no
  // handler (one without internal or external subset); called once the
  // prolog has been read.
  void checkProlog() const;
  // Copies the input after the last copied byte to the output.
  void finishOutput();
  XmlResultSet::RecordedRows takeRows() { return matcher_.takeRows(); }

  void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                    const xercesc::Attributes& attributes) override;
  void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
  void characters(const XMLCh* const chars, const XMLSize_t length) override;
  void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length) override;
  void processingInstruction(const XMLCh* const target, const XMLCh* const data) override;
  void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
  void endPrefixMapping(const XMLCh* const prefix) override;
  void setDocumentLocator(const xercesc::Locator* const locator) override;
  // Raises a copy of the exception.
  void fatalError(const xercesc::SAXParseException& exception) override;
  // Refuses every document type declaration with a SAXParseException, before
  // its internal subset is read or anything external is opened.
  void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;

 private:
  // Raises the parse error that refuses the document for the reason.
  [[noreturn]] void refuse(const std::string& reason) const;
  // The name's entry in the context's table, a new one charged to the
  // document's memory budget (whose OutOfMemoryException passes).
  const NameTable::Name& intern(const XMLCh* text);
  std::size_t sourceOffset() const;
  XmlResultSet::Slice slice(std::size_t offset, std::size_t length) const;
  // The content of the open element that the current step closes.
  XmlResultSet::Slice contentOf(const OpenElement& element) const;
  // Records the attributes of the current start tag; true when the parse
  // should stop.
  bool recordAttributes(const xercesc::Attributes& attributes);
  bool shouldStopAfter(bool matched) const;
  void copyInputTo(std::size_t offset);
  void transformAtEndTag(const XMLCh* qName);
  std::string utf8(const XMLCh* text) const;

  TranscoderHandle transcoder_;
  ParserState& state_;
  std::size_t stepStart_;
  std::string_view input_;
  QueryMatcher matcher_;
  XPath stopPath_;
  bool stopRequested_ = false;
  TransformationSet& transformations_;
  std::string* output_;
  std::vector<XPath> transformPaths_;
  std::size_t outputPosition_ = 0;
  // The hand-over: its path and receiver (null for none), the handler of the
  // element handed on now (null outside one) and its open elements.
  XPath handOverPath_;
  XmlSubtreeReceiver* receiver_ = nullptr;
  xercesc::ContentHandler* handedTo_ = nullptr;
  std::size_t handedDepth_ = 0;
  // Subtrees where nothing can match are passed over; not with a stop path or
  // transformations, which look at every element.
  bool skipUnmatchable_;
};

}  // namespace vimo::util::xml::detail
