// A payload read from the SAX events of its element inside a larger
// document, handed on by the document's parser, instead of a parse of the
// element's own text.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "rules-runtime/core/IXMLReader.hpp"
#include "util/xml/NameTable.hpp"

namespace kelbonrules_54_0 {

namespace detail {
class QXMLNutzdatenHandler;
struct HandlerSettings;
}  // namespace detail

// Receives the events of one element, the element's own included, and
// reads what lies inside the element as QXMLReader::read reads the text of
// that content (the parser's namespace declarations among the attributes
// are passed by). When isExact answers true for the content's text, the
// sinks and errors hold what that read would have put there, and the read
// logged nothing. It answers false instead of guessing wherever that read
// could differ: other than one element with only white space around it
// (the read of such a text fails or may see a reference or a comment), a
// prefixed element or attribute name (its namespace may be declared outside
// the content), a line the read would log (info logging on, a parser
// warning), a failure of the read (its text and what stays in the sinks
// come only from reading the text). Then the caller reads the text into
// fresh sinks. The handler calls never throw.
class QXMLEventRead : public xercesc::DefaultHandler {
 public:
  // Made by QXMLReader::newEventRead; the sinks, logger, errors and names
  // are borrowed as there.
  QXMLEventRead(const detail::HandlerSettings& settings, ReaderSinks* sinks, ILogger* logger,
                std::vector<ReadError>* errors, vimo::util::xml::NameTable* names);
  ~QXMLEventRead() override;

  // The element has ended, and the read is the same as a read of the text
  // of its content, `content`.
  bool isExact(std::string_view content) const;

  void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                    const xercesc::Attributes& attributes) override;
  void characters(const XMLCh* const chars, const XMLSize_t length) override;
  void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;

 private:
  class SilentLogger;
  void giveUp();

  std::unique_ptr<SilentLogger> logger_;
  // Goes when the element ends.
  std::unique_ptr<detail::QXMLNutzdatenHandler> handler_;
  bool failed_ = false;
  // Open elements, the element's own counted.
  std::size_t depth_ = 0;
  bool ended_ = false;
  // The elements directly inside, and the name of the first.
  std::size_t roots_ = 0;
  std::string rootName_;
};

}  // namespace kelbonrules_54_0
