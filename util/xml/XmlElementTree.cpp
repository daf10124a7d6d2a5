/*
 * Reads a whole document into nested XmlElement values and answers lookups on them.
 * parseXmlElementTree resets the caller's root and lets the parser's events drive TreeBuilder,
 * which keeps the chain of open elements as a stack: a start tag appends a child to the innermost
 * element and pushes it, character data goes to the innermost element, an end tag pops it.
 * Refusals and parser errors leave the parse as exceptions and come back as false with an error
 * text.
 */
#include "util/xml/XmlElementTree.hpp"

#include <memory>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/xml/DocumentTypeRefusal.hpp"
#include "util/xml/Sax2Reader.hpp"
#include "util/xml/XmlTranscoding.hpp"

namespace vimo::util::xml {

std::string XmlElement::attribute(const std::string& attributeName) const {
  const auto found = attributes.find(attributeName);
  return found == attributes.end() ? std::string() : found->second;
}

const XmlElement* XmlElement::child(const std::string& childName) const {
  for (const XmlElement& element : children) {
    // The pointer leads into the children vector, so it holds only while that vector stays
    // unchanged and this element lives.
    if (element.name == childName) return &element;
  }
  return nullptr;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(const std::string& childName) const {
  std::vector<const XmlElement*> found;
  for (const XmlElement& element : children) {
    if (element.name == childName) found.push_back(&element);
  }
  return found;
}

std::map<std::string, std::string> XmlElement::variables() const {
  std::map<std::string, std::string> result;
  for (const XmlElement* variable : childrenNamed("variable")) {
    // emplace leaves an existing key alone, which is how the first of several equal names wins. A
    // missing attribute enters the map as "".
    result.emplace(variable->attribute("name"), variable->attribute("wert"));
  }
  return result;
}

namespace {

class TreeBuilder : public xercesc::DefaultHandler {
 public:
  TreeBuilder(XmlElement& root, std::size_t maxDepth)
      : root_(root), maxDepth_(maxDepth), transcoder_(createUtf8Transcoder()) {}

  void setDocumentLocator(const xercesc::Locator* const locator) override { locator_ = locator; }
  void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { refuseDocumentType(locator_); }

  void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                    const xercesc::Attributes& attributes) override {
    // Tested before the push, so the root counts as level 1: with maxDepth 2 the root and its
    // children pass, and a grandchild is refused because two elements are already open.
    if (open_.size() >= maxDepth_) {
      refuseDocument("Das Dokument ist tiefer als " + std::to_string(maxDepth_) + " Ebenen verschachtelt", locator_);
    }
    XmlElement* element = &root_;
    if (!open_.empty()) {
      open_.back()->children.emplace_back();
      element = &open_.back()->children.back();
    }
    element->name = text(localname);
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      // Prefixes are dropped, so "a:x" and "b:x" share the key "x" and the first one reported
      // stays.
      element->attributes.emplace(text(attributes.getLocalName(i)), text(attributes.getValue(i)));
    }
    open_.push_back(element);
  }
  void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { open_.pop_back(); }
  void characters(const XMLCh* const chars, const XMLSize_t length) override {
    // The parser may deliver one run of text in several pieces, hence appending instead of
    // assigning.
    if (!open_.empty()) open_.back()->text += toUtf8(chars, length, transcoder_, TranscodeFailure::Lenient);
  }

  std::string text(const XMLCh* value) const { return toUtf8(value, transcoder_, TranscodeFailure::Lenient); }

 private:
  XmlElement& root_;
  std::size_t maxDepth_;
  TranscoderHandle transcoder_;
  const xercesc::Locator* locator_ = nullptr;
  // Children are only appended to the innermost open element, so the
  // pointers to the open ones stay valid.
  std::vector<XmlElement*> open_;
};

}  // namespace

bool parseXmlElementTree(const std::string& text, XmlElement& root, std::string& error, std::size_t maxDepth) {
  // Drops what the caller's root held before. After a failure the root may hold the elements read
  // up to the error.
  root = XmlElement();
  const std::unique_ptr<xercesc::SAX2XMLReader> parser = createSax2Reader();
  TreeBuilder builder(root, maxDepth);
  parser->setContentHandler(&builder);
  // The fatalError inherited from DefaultHandler throws the SAXParseException that is caught
  // below; without this registration the builder would not see the parser's errors.
  parser->setErrorHandler(&builder);
  parser->setLexicalHandler(&builder);
  xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "dokument");
  try {
    // A declaration without subsets reaches no handler of the parser.
    if (declaresDocumentType(text)) refuseDocumentType(nullptr);
    parser->parse(source);
  } catch (const xercesc::SAXParseException& exception) {
    error = builder.text(exception.getMessage());
    return false;
  } catch (const xercesc::XMLException& exception) {
    error = builder.text(exception.getMessage());
    return false;
  }
  if (root.name.empty()) {
    error = "Das Dokument ist leer";
    return false;
  }
  return true;
}

}  // namespace vimo::util::xml
