#include "util/xml/detail/XmlReaderHandler.hpp"

#include <algorithm>
#include <string>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "util/xml/DocumentTypeRefusal.hpp"
#include "util/xml/XmlQueryReader.hpp"
#include "util/TextConversion.hpp"
#include "util/xml/XmlTranscoding.hpp"
#include "util/xml/detail/RawAttributeScan.hpp"

namespace vimo::util::xml::detail {

namespace {

// What the reader's own structures take for a new name beyond its texts (a
// node of the name table with key and name, a bucket, the name's slot of
// sibling counters) and for a new sibling counter with its entry in its
// level's list, with room for their vectors' growth.
constexpr std::size_t kNameBytes = 160;
constexpr std::size_t kCounterBytes = 48;
// The counters of an element's children are charged by this many at a time,
// so that the usual few children of distinct names cost no charge.
constexpr std::size_t kCountersPerCharge = 64;

std::vector<XPath> parsePaths(const TransformationSet& transformations) {
  std::vector<XPath> paths;
  for (const auto& entry : transformations.getEntries()) {
    paths.push_back(parseXPath(entry.xpath));
  }
  return paths;
}

// White space of the XML declaration.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether the document has no XML declaration or one of version "1.0".
bool isVersion10(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) {
    input.remove_prefix(3);
  }
  if (!input.starts_with("<?xml")) {
    return true;
  }
  const std::string_view declaration = input.substr(0, input.find("?>"));
  const std::size_t name = declaration.find("version");
  if (declaration.size() < 6 || !isBlank(declaration[5]) || name == std::string_view::npos) {
    return false;
  }
  std::string_view rest = declaration.substr(name + 7);
  const auto skipBlanks = [&rest] {
    while (!rest.empty() && isBlank(rest.front())) {
      rest.remove_prefix(1);
    }
  };
  skipBlanks();
  if (!rest.starts_with('=')) {
    return false;
  }
  rest.remove_prefix(1);
  skipBlanks();
  return rest.starts_with("\"1.0\"") || rest.starts_with("'1.0'");
}

}  // namespace

XmlReaderHandler::XmlReaderHandler(ParserState& state, std::string_view input, const XPathQuery& query,
                                   const std::string& stopXPath, TransformationSet& transformations,
                                   std::string* output, const XmlSubtreeHandOver* handOver)
    : transcoder_(state.transcoder),
      state_(state),
      stepStart_(state.lastOffset),
      input_(input),
      matcher_(query, state.budget),
      stopPath_(parseXPath(stopXPath)),
      transformations_(transformations),
      output_(output),
      transformPaths_(parsePaths(transformations)),
      skipUnmatchable_(matcher_.isPlain() && stopPath_.empty() && output == nullptr) {
  if (handOver != nullptr && handOver->receiver != nullptr && isVersion10(input)) {
    handOverPath_ = parseXPath(handOver->xpath);
    receiver_ = handOver->receiver;
  }
  if (skipUnmatchable_) {
    // A continued call enters the elements that the earlier calls left open.
    for (std::size_t i = 0; i < state.path.steps.size(); ++i) {
      matcher_.enter(state.path.steps[i], i + 1);
    }
  }
}

void XmlReaderHandler::finishOutput() {
  if (output_ != nullptr) {
    copyInputTo(input_.size());
  }
}

void XmlReaderHandler::startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                                    const xercesc::Attributes& attributes) {
  // Nesting costs the parser more than linear time and every open element
  // costs memory; no document of this system comes near the limit.
  if (++state_.depth > kMaxElementDepth) {
    refuse("Die Elemente sind tiefer als " + toString<unsigned long long>(kMaxElementDepth) + " Ebenen verschachtelt");
  }
  if (handedTo_ != nullptr) {
    ++handedDepth_;
    handedTo_->startElement(uri, localName, qName, attributes);
  }
  if (state_.skippedDepth > 0) {
    ++state_.skippedDepth;
    return;
  }
  const NameTable::Name& name = intern(localName);
  const std::uint64_t parent = state_.path.ids.empty() ? 0 : state_.path.ids.back();
  const std::int64_t position = state_.siblings.count(name.id, parent);
  // A new counter lives until the parent closes.
  if (position == 1 && !state_.openElements.empty() &&
      ++state_.openElements.back().childCounters % kCountersPerCharge == 0) {
    state_.budget.charge(kCountersPerCharge * kCounterBytes);
  }
  state_.path.push(XPathStep{name.utf8, position, XPathStep::Element});
  state_.siblings.open();
  const std::size_t contentStart = sourceOffset();
  state_.openElements.push_back(OpenElement{contentStart, stepStart_});
  if (receiver_ != nullptr && handedTo_ == nullptr && isFullMatch(handOverPath_, state_.path.steps)) {
    handedTo_ = receiver_->open(state_.path.steps);
    if (handedTo_ != nullptr) {
      handedDepth_ = 1;
      handedTo_->startElement(uri, localName, qName, attributes);
    }
  }
  if (skipUnmatchable_ && !matcher_.enter(state_.path.steps.back(), state_.path.steps.size())) {
    state_.skippedDepth = 1;
    state_.prefixScopes.emplace_back();
    return;
  }
  const bool attributesMayMatch = !skipUnmatchable_ || matcher_.mayMatchAttribute();
  if ((!stopPath_.empty() && isFullMatch(stopPath_, state_.path.steps)) ||
      (attributesMayMatch && recordAttributes(attributes))) {
    stopRequested_ = true;
    state_.prefixScopes.emplace_back();
    return;
  }
  state_.prefixScopes.emplace_back();
  if (output_ != nullptr) {
    for (const XPath& path : transformPaths_) {
      if (isFullMatch(path, state_.path.steps)) {
        copyInputTo(contentStart);
      }
    }
  }
}

bool XmlReaderHandler::recordAttributes(const xercesc::Attributes& attributes) {
  const XMLSize_t count = attributes.getLength();
  if (count == 0) {
    return false;
  }
  RawAttributeScan scan(input_, stepStart_);
  for (XMLSize_t i = 0; i < count; ++i) {
    const auto value = scan.next();
    if (!value) {
      // The tag holds no further attribute where the parser reported one
      // (a defaulted attribute, say): nothing is cut for the rest.
      return false;
    }
    XPathStep step{intern(attributes.getLocalName(i)).utf8, -1, XPathStep::Attribute};
    bool matched = false;
    if (skipUnmatchable_) {
      matched = matcher_.recordEntered(state_.path.steps.size(), &step, *value, input_.substr(0, 0),
                                       state_.prefixScopes.back());
    } else {
      state_.path.push(std::move(step));
      matched = matcher_.record(state_.path, *value, input_.substr(0, 0), state_.prefixScopes.back());
      state_.path.pop();
    }
    if (shouldStopAfter(matched)) {
      return true;
    }
  }
  return false;
}

void XmlReaderHandler::endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) {
  --state_.depth;
  if (handedTo_ != nullptr) {
    handedTo_->endElement(uri, localName, qName);
    if (--handedDepth_ == 0) {
      handedTo_ = nullptr;
      receiver_->close(state_.openElements.empty() ? XmlResultSet::Slice() : contentOf(state_.openElements.back()));
    }
  }
  if (state_.skippedDepth > 1) {
    --state_.skippedDepth;
    return;
  }
  if (state_.openElements.empty()) {
    return;
  }
  const OpenElement open = state_.openElements.back();
  state_.openElements.pop_back();
  if (!state_.prefixScopes.back().empty()) {
    state_.budget.release(textMapBytes(state_.prefixScopes.back()));
  }
  state_.prefixScopes.pop_back();
  const auto content = [&] { return contentOf(open); };
  const auto whole = [&] { return slice(open.elementStart, sourceOffset() - open.elementStart); };
  bool matched = false;
  if (skipUnmatchable_) {
    if (state_.skippedDepth == 0 && matcher_.mayMatchElement()) {
      matched =
          matcher_.recordEntered(state_.path.steps.size(), nullptr, content(), whole(), state_.prefixScopes.back());
    }
    matcher_.leave();
    state_.skippedDepth = 0;
  } else {
    matched = matcher_.record(state_.path, content(), whole(), state_.prefixScopes.back());
  }
  if (shouldStopAfter(matched)) {
    stopRequested_ = true;
  }
  if (output_ != nullptr) {
    transformAtEndTag(qName);
  }
  state_.path.pop();
  state_.siblings.close();
  state_.budget.release(open.childCounters / kCountersPerCharge * kCountersPerCharge * kCounterBytes);
}

void XmlReaderHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
  if (handedTo_ != nullptr) {
    handedTo_->characters(chars, length);
  }
}

void XmlReaderHandler::ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length) {
  if (handedTo_ != nullptr) {
    handedTo_->ignorableWhitespace(chars, length);
  }
}

void XmlReaderHandler::processingInstruction(const XMLCh* const target, const XMLCh* const data) {
  if (handedTo_ != nullptr) {
    handedTo_->processingInstruction(target, data);
  }
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
  // Inside a skipped subtree the mappings belong to elements never matched.
  if (state_.skippedDepth > 0) {
    return;
  }
  auto& scope = state_.prefixScopes.back();
  std::string key = utf8(prefix);
  std::string value = utf8(uri);
  const auto old = scope.find(key);
  const std::size_t oldBytes = old == scope.end() ? 0 : textMapEntryBytes(old->first, old->second);
  state_.budget.charge(textMapEntryBytes(key, value));
  state_.budget.release(oldBytes);
  scope[std::move(key)] = std::move(value);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* const prefix) {
  if (state_.skippedDepth > 0) {
    return;
  }
  auto& scope = state_.prefixScopes.back();
  const auto found = scope.find(utf8(prefix));
  if (found != scope.end()) {
    state_.budget.release(textMapEntryBytes(found->first, found->second));
    scope.erase(found);
  }
}

void XmlReaderHandler::setDocumentLocator(const xercesc::Locator* const locator) { state_.locator = locator; }

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& exception) { throw exception; }

void XmlReaderHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
  xml::refuseDocumentType(state_.locator);
}

void XmlReaderHandler::checkProlog() const {
  if (declaresDocumentType(input_.substr(0, std::min(sourceOffset(), input_.size())))) {
    xml::refuseDocumentType(state_.locator);
  }
}

void XmlReaderHandler::refuse(const std::string& reason) const { xml::refuseDocument(reason, state_.locator); }

const NameTable::Name& XmlReaderHandler::intern(const XMLCh* text) {
  const std::size_t known = state_.names.size();
  const NameTable::Name& name = state_.names.intern(text);
  if (state_.names.size() > known) {
    // The key holds at most one UTF-16 unit per byte of the name's UTF-8.
    state_.budget.charge(kNameBytes + 3 * name.utf8.size());
  }
  return name;
}

std::size_t XmlReaderHandler::sourceOffset() const { return sourceOffsetOf(state_); }

XmlResultSet::Slice XmlReaderHandler::slice(std::size_t offset, std::size_t length) const {
  // Offsets come from the parser's reading of the first call's buffer; a
  // continued call is cut from its own buffer, so stay inside it.
  offset = std::min(offset, input_.size());
  return input_.substr(offset, std::min(length, input_.size() - offset));
}

XmlResultSet::Slice XmlReaderHandler::contentOf(const OpenElement& element) const {
  return slice(element.contentStart, stepStart_ > element.contentStart ? stepStart_ - element.contentStart : 0);
}

bool XmlReaderHandler::shouldStopAfter(bool matched) const {
  return matched && matcher_.earlyStop() && matcher_.allLimitsReached();
}

void XmlReaderHandler::copyInputTo(std::size_t offset) {
  offset = std::min(offset, input_.size());
  if (offset > outputPosition_) {
    output_->append(input_.substr(outputPosition_, offset - outputPosition_));
    outputPosition_ = offset;
  }
}

void XmlReaderHandler::transformAtEndTag(const XMLCh* qName) {
  const auto& entries = transformations_.getEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!isFullMatch(transformPaths_[i], state_.path.steps)) {
      continue;
    }
    const std::string content = outputPosition_ < stepStart_
                                    ? std::string(slice(outputPosition_, stepStart_ - outputPosition_))
                                    : std::string();
    const std::string result = entries[i].function->apply(content);
    if (outputPosition_ <= stepStart_) {
      // Start and end tag: the output ends with the start tag (or an earlier
      // replacement of this element); the end tag follows in the input.
      transformations_.recordResult(i, {output_->size(), result.size()});
      *output_ += result;
      outputPosition_ = stepStart_;
    } else if (result.empty()) {
      transformations_.recordResult(i, {output_->size(), 0});
    } else {
      // An empty-element tag, already copied whole: reopen it as start tag.
      const std::size_t close = output_->rfind('>');
      const std::size_t slash = close == std::string::npos ? close : output_->rfind('/', close);
      if (slash != std::string::npos) {
        output_->resize(slash);
      }
      *output_ += '>';
      transformations_.recordResult(i, {output_->size(), result.size()});
      *output_ += result + "</" + utf8(qName) + ">";
      outputPosition_ = sourceOffset();
    }
  }
}

std::string XmlReaderHandler::utf8(const XMLCh* text) const {
  return toUtf8(text, transcoder_, TranscodeFailure::Lenient);
}

}  // namespace vimo::util::xml::detail
