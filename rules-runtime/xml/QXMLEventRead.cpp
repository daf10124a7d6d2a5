/*
 * Feeds SAX events of an embedded element to the ordinary payload handler and tracks whether the
 * result can stand for a separate read of the element's content. Depth 1 is the enclosing element,
 * which is not forwarded; depth 2 is a root of the content. Any doubt sets a lasting failure flag
 * and drops the handler, while depth counting goes on so that the end is still recognised. After
 * the end, isExact combines the flags, the root count and the log note with a look at the text
 * itself.
 */
#include "rules-runtime/xml/QXMLEventRead.hpp"

#include <string>
#include <utility>
#include <xercesc/util/XMLString.hpp>

#include "rules-runtime/core/ILogger.hpp"
#include "rules-runtime/xml/detail/QXMLNutzdatenHandler.hpp"

namespace kelbonrules_54_0 {

namespace {

constexpr const XMLCh* kXmlns = u"xmlns";

bool isPrefixed(const XMLCh* name) { return xercesc::XMLString::indexOf(name, u':') >= 0; }

bool isBlank(XMLCh c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The attributes of a start tag without the default namespace declaration,
// which a parser that does not report declarations as attributes leaves out.
class AttributesWithoutXmlns : public xercesc::Attributes {
 public:
  AttributesWithoutXmlns(const xercesc::Attributes& all, XMLSize_t skipped) : all_(all), skipped_(skipped) {}

  // The subtraction cannot wrap, because this view is made only when a default declaration was
  // found among the attributes.
  XMLSize_t getLength() const override { return all_.getLength() - 1; }
  const XMLCh* getURI(const XMLSize_t index) const override { return all_.getURI(at(index)); }
  const XMLCh* getLocalName(const XMLSize_t index) const override { return all_.getLocalName(at(index)); }
  const XMLCh* getQName(const XMLSize_t index) const override { return all_.getQName(at(index)); }
  const XMLCh* getType(const XMLSize_t index) const override { return all_.getType(at(index)); }
  const XMLCh* getValue(const XMLSize_t index) const override { return all_.getValue(at(index)); }
  bool getIndex(const XMLCh* const uri, const XMLCh* const localPart, XMLSize_t& index) const override {
    // The index is passed on by reference, so own sees the value that the lookup has just written.
    return own(all_.getIndex(uri, localPart, index), index);
  }
  int getIndex(const XMLCh* const uri, const XMLCh* const localPart) const override {
    XMLSize_t index = 0;
    return getIndex(uri, localPart, index) ? static_cast<int>(index) : -1;
  }
  bool getIndex(const XMLCh* const qName, XMLSize_t& index) const override {
    return own(all_.getIndex(qName, index), index);
  }
  int getIndex(const XMLCh* const qName) const override {
    XMLSize_t index = 0;
    return getIndex(qName, index) ? static_cast<int>(index) : -1;
  }
  const XMLCh* getType(const XMLCh* const uri, const XMLCh* const localPart) const override {
    return typeAt(getIndex(uri, localPart));
  }
  const XMLCh* getType(const XMLCh* const qName) const override { return typeAt(getIndex(qName)); }
  const XMLCh* getValue(const XMLCh* const uri, const XMLCh* const localPart) const override {
    return valueAt(getIndex(uri, localPart));
  }
  const XMLCh* getValue(const XMLCh* const qName) const override { return valueAt(getIndex(qName)); }

 private:
  // Steps over the hidden attribute: with skipped_ 1, index 0 stays 0 and index 1 becomes 2.
  XMLSize_t at(XMLSize_t index) const { return index < skipped_ ? index : index + 1; }
  const XMLCh* typeAt(int index) const { return index < 0 ? nullptr : getType(static_cast<XMLSize_t>(index)); }
  const XMLCh* valueAt(int index) const { return index < 0 ? nullptr : getValue(static_cast<XMLSize_t>(index)); }
  // Turns an index of all attributes into one of these.
  bool own(bool found, XMLSize_t& index) const {
    // The reverse of at: with skipped_ 1, a found index 2 becomes 1, and index 1 itself counts as
    // not found.
    if (!found || index == skipped_) {
      return false;
    }
    if (index > skipped_) {
      --index;
    }
    return true;
  }

  const xercesc::Attributes& all_;
  XMLSize_t skipped_;
};

}  // namespace

// Notes every line instead of writing it: a read that would log is read from
// its text instead. Info is off, as for the read's own logger.
class QXMLEventRead::SilentLogger : public ILogger {
 public:
  void info(const std::string&) override { used_ = true; }
  void debug(const std::string&) override { used_ = true; }
  void trace(const std::string&) override { used_ = true; }
  void warn(const std::string&) override { used_ = true; }
  void error(const std::string&) override { used_ = true; }
  void fatal(const std::string&) override { used_ = true; }
  bool isInfoEnabled() const override { return false; }
  // Levels answered with true keep callers that ask first from leaving out the call that has to be
  // noted.
  bool isDebugEnabled() const override { return true; }
  bool isTraceEnabled() const override { return false; }
  bool isWarnEnabled() const override { return true; }
  bool isErrorEnabled() const override { return true; }
  bool isFatalEnabled() const override { return true; }

  bool used() const { return used_; }

 private:
  bool used_ = false;
};

QXMLEventRead::QXMLEventRead(const detail::HandlerSettings& settings, ReaderSinks* sinks, ILogger* logger,
                             std::vector<ReadError>* errors, vimo::util::xml::NameTable* names)
    : logger_(std::make_unique<SilentLogger>()) {
  // With info on, the read logs every value and a trace line at its end.
  if (logger->isInfoEnabled() || logger->isTraceEnabled()) {
    failed_ = true;
    return;
  }
  // A handler that cannot be made counts as a failed read, so the constructor does not pass the
  // exception on.
  try {
    handler_ = std::make_unique<detail::QXMLNutzdatenHandler>(*sinks, settings, *logger_, *errors, names);
  } catch (...) {
    failed_ = true;
  }
}

QXMLEventRead::~QXMLEventRead() = default;

bool QXMLEventRead::isExact(std::string_view content) const {
  // More than one root, or none, rules the read out, as does asking before the element has ended.
  if (failed_ || !ended_ || logger_->used() || roots_ != 1) {
    return false;
  }
  // The text must begin with the start tag of the one element and end with
  // its end tag: no reference, section, comment or instruction around it,
  // whose events do not show.
  content = trimmed(content);
  if (content.size() < 2 || content[0] != '<' || content[1] == '!' || content[1] == '?') {
    return false;
  }
  // With a single root, a final "/>" can only be the root's own: in "<a><b/></a>" the inner one is
  // followed by the end tag.
  if (content.ends_with("/>")) {
    return true;
  }
  if (!content.ends_with('>')) {
    return false;
  }
  content.remove_suffix(1);
  // XML allows white space before the closing bracket, so "<a>1</a >" is trimmed again and still
  // ends with "</a". A trailing comment would leave "--" here and fail.
  return trimmed(content).ends_with("</" + rootName_);
}

// Call this only after the handler's own call has returned or thrown, since it destroys the
// handler.
void QXMLEventRead::giveUp() {
  failed_ = true;
  handler_.reset();
}

void QXMLEventRead::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                 const xercesc::Attributes& attributes) {
  // The element's own tag is not part of the content.
  if (++depth_ == 1 || failed_) {
    return;
  }
  if (depth_ == 2) {
    ++roots_;
  }
  // The attribute count, which is no valid index, stands for "no default declaration found".
  XMLSize_t xmlns = attributes.getLength();
  bool prefixed = isPrefixed(qName);
  for (XMLSize_t i = 0; i < attributes.getLength() && !prefixed; ++i) {
    const XMLCh* const name = attributes.getQName(i);
    if (xercesc::XMLString::equals(name, kXmlns)) {
      xmlns = i;
    }
    // A declaration such as "xmlns:p" has a colon too, so it also ends the event read.
    prefixed = isPrefixed(name);
  }
  if (prefixed) {
    giveUp();
    return;
  }
  try {
    // The name is taken from the first root only; a second root already makes isExact answer
    // false.
    if (depth_ == 2 && roots_ == 1) {
      rootName_ = handler_->transcoder().toUtf8(qName);
    }
    if (xmlns < attributes.getLength()) {
      handler_->startElement(uri, localName, qName, AttributesWithoutXmlns(attributes, xmlns));
    } else {
      handler_->startElement(uri, localName, qName, attributes);
    }
  } catch (...) {
    giveUp();
  }
}

void QXMLEventRead::characters(const XMLCh* const chars, const XMLSize_t length) {
  if (failed_) {
    return;
  }
  if (depth_ == 1) {
    // Text around the content's element: only white space reads alike.
    for (XMLSize_t i = 0; i < length; ++i) {
      if (!isBlank(chars[i])) {
        giveUp();
        return;
      }
    }
    return;
  }
  try {
    handler_->characters(chars, length);
  } catch (...) {
    giveUp();
  }
}

void QXMLEventRead::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
  // Counted down even after a failure. At zero the enclosing element itself has closed, and its
  // end is not forwarded, matching its start.
  if (--depth_ == 0) {
    ended_ = true;
    handler_.reset();
    return;
  }
  if (failed_) {
    return;
  }
  try {
    handler_->endElement(uri, localName, qName);
  } catch (...) {
    giveUp();
  }
}

}  // namespace kelbonrules_54_0
