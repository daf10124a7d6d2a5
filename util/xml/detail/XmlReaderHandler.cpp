#include "util/xml/detail/XmlReaderHandler.hpp"

#include <algorithm>
#include <string>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "util/TextConversion.hpp"
#include "util/xml/XmlQueryReader.hpp"
#include "util/xml/XmlTranscoding.hpp"
#include "util/xml/detail/PrologScan.hpp"
#include "util/xml/detail/RawAttributeScan.hpp"

namespace vimo::util::xml::detail {

namespace {

std::vector<XPath> parsePaths(const TransformationSet& transformations) {
  std::vector<XPath> paths;
  for (const auto& entry : transformations.getEntries()) {
    paths.push_back(parseXPath(entry.xpath));
  }
  return paths;
}

}  // namespace

XmlReaderHandler::XmlReaderHandler(ParserState& state, std::string_view input, const XPathQuery& query,
                                   const std::string& stopXPath, TransformationSet& transformations,
                                   std::string* output)
    : transcoder(state.transcoder),
      state(state),
      stepStart(state.lastOffset),
      input(input),
      matcher(query, state.budget),
      stopPath(parseXPath(stopXPath)),
      transformations(transformations),
      output(output),
      transformPaths(parsePaths(transformations)),
      skipUnmatchable(matcher.isPlain() && stopPath.empty() && output == nullptr) {
  if (skipUnmatchable) {
    // A continued call enters the elements that the earlier calls left open.
    for (std::size_t i = 0; i < state.path.steps.size(); ++i) {
      matcher.enter(state.path.steps[i], i + 1);
    }
  }
}

void XmlReaderHandler::finishOutput() {
  if (output != nullptr) {
    copyInputTo(input.size());
  }
}

void XmlReaderHandler::startElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const,
                                    const xercesc::Attributes& attributes) {
  // Nesting costs the parser more than linear time and every open element
  // costs memory; no document of this system comes near the limit.
  if (++state.depth > kMaxElementDepth) {
    refuse("Die Elemente sind tiefer als " + toString<unsigned long long>(kMaxElementDepth) + " Ebenen verschachtelt");
  }
  if (state.skippedDepth > 0) {
    ++state.skippedDepth;
    return;
  }
  const NameTable::Name& name = state.names.intern(localName);
  const std::uint64_t parent = state.path.ids.empty() ? 0 : state.path.ids.back();
  state.path.push(XPathStep{name.utf8, state.siblings.count(name.id, parent), XPathStep::Element});
  state.siblings.open();
  const std::size_t contentStart = sourceOffset();
  state.openElements.push_back(OpenElement{contentStart, stepStart});
  if (skipUnmatchable && !matcher.enter(state.path.steps.back(), state.path.steps.size())) {
    state.skippedDepth = 1;
    state.prefixScopes.emplace_back();
    return;
  }
  const bool attributesMayMatch = !skipUnmatchable || matcher.mayMatchAttribute();
  if ((!stopPath.empty() && isFullMatch(stopPath, state.path.steps)) ||
      (attributesMayMatch && recordAttributes(attributes))) {
    stopRequested = true;
    state.prefixScopes.emplace_back();
    return;
  }
  state.prefixScopes.emplace_back();
  if (output != nullptr) {
    for (const XPath& path : transformPaths) {
      if (isFullMatch(path, state.path.steps)) {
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
  RawAttributeScan scan(input, stepStart);
  for (XMLSize_t i = 0; i < count; ++i) {
    const auto value = scan.next();
    if (!value) {
      // The tag holds no further attribute where the parser reported one
      // (a defaulted attribute, say): nothing is cut for the rest.
      return false;
    }
    XPathStep step{state.names.intern(attributes.getLocalName(i)).utf8, -1, XPathStep::Attribute};
    bool matched = false;
    if (skipUnmatchable) {
      matched =
          matcher.recordEntered(state.path.steps.size(), &step, *value, input.substr(0, 0), state.prefixScopes.back());
    } else {
      state.path.push(std::move(step));
      matched = matcher.record(state.path, *value, input.substr(0, 0), state.prefixScopes.back());
      state.path.pop();
    }
    if (shouldStopAfter(matched)) {
      return true;
    }
  }
  return false;
}

void XmlReaderHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qName) {
  --state.depth;
  if (state.skippedDepth > 1) {
    --state.skippedDepth;
    return;
  }
  if (state.openElements.empty()) {
    return;
  }
  const OpenElement open = state.openElements.back();
  state.openElements.pop_back();
  state.budget.release(textMapBytes(state.prefixScopes.back()));
  state.prefixScopes.pop_back();
  const std::size_t contentLength = stepStart > open.contentStart ? stepStart - open.contentStart : 0;
  const auto content = [&] { return slice(open.contentStart, contentLength); };
  const auto whole = [&] { return slice(open.elementStart, sourceOffset() - open.elementStart); };
  bool matched = false;
  if (skipUnmatchable) {
    if (state.skippedDepth == 0 && matcher.mayMatchElement()) {
      matched = matcher.recordEntered(state.path.steps.size(), nullptr, content(), whole(), state.prefixScopes.back());
    }
    matcher.leave();
    state.skippedDepth = 0;
  } else {
    matched = matcher.record(state.path, content(), whole(), state.prefixScopes.back());
  }
  if (shouldStopAfter(matched)) {
    stopRequested = true;
  }
  if (output != nullptr) {
    transformAtEndTag(qName);
  }
  state.path.pop();
  state.siblings.close();
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
  // Inside a skipped subtree the mappings belong to elements never matched.
  if (state.skippedDepth > 0) {
    return;
  }
  auto& scope = state.prefixScopes.back();
  std::string key = utf8(prefix);
  std::string value = utf8(uri);
  const auto old = scope.find(key);
  const std::size_t oldBytes = old == scope.end() ? 0 : textMapEntryBytes(old->first, old->second);
  state.budget.charge(textMapEntryBytes(key, value));
  state.budget.release(oldBytes);
  scope[std::move(key)] = std::move(value);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* const prefix) {
  if (state.skippedDepth > 0) {
    return;
  }
  auto& scope = state.prefixScopes.back();
  const auto found = scope.find(utf8(prefix));
  if (found != scope.end()) {
    state.budget.release(textMapEntryBytes(found->first, found->second));
    scope.erase(found);
  }
}

void XmlReaderHandler::setDocumentLocator(const xercesc::Locator* const locator) { state.locator = locator; }

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& exception) { throw exception; }

void XmlReaderHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) { refuseDocumentType(); }

void XmlReaderHandler::checkProlog() const {
  if (declaresDocumentType(input.substr(0, std::min(sourceOffset(), input.size())))) {
    refuseDocumentType();
  }
}

void XmlReaderHandler::refuseDocumentType() const {
  refuse("Eine Dokumenttypdeklaration (DOCTYPE) ist nicht zulaessig");
}

void XmlReaderHandler::refuse(const std::string& reason) const {
  const XmlChBuffer message = fromUtf8(reason, transcoder);
  if (state.locator != nullptr) {
    throw xercesc::SAXParseException(message.get(), *state.locator);
  }
  throw xercesc::SAXParseException(message.get(), nullptr, nullptr, 0, 0);
}

std::size_t XmlReaderHandler::sourceOffset() const { return static_cast<std::size_t>(state.reader->getSrcOffset()); }

XmlResultSet::Slice XmlReaderHandler::slice(std::size_t offset, std::size_t length) const {
  // Offsets come from the parser's reading of the first call's buffer; a
  // continued call is cut from its own buffer, so stay inside it.
  offset = std::min(offset, input.size());
  return input.substr(offset, std::min(length, input.size() - offset));
}

bool XmlReaderHandler::shouldStopAfter(bool matched) const {
  return matched && matcher.earlyStop() && matcher.allLimitsReached();
}

void XmlReaderHandler::copyInputTo(std::size_t offset) {
  offset = std::min(offset, input.size());
  if (offset > outputPosition) {
    output->append(input.substr(outputPosition, offset - outputPosition));
    outputPosition = offset;
  }
}

void XmlReaderHandler::transformAtEndTag(const XMLCh* qName) {
  const auto& entries = transformations.getEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!isFullMatch(transformPaths[i], state.path.steps)) {
      continue;
    }
    const std::string content =
        outputPosition < stepStart ? std::string(slice(outputPosition, stepStart - outputPosition)) : std::string();
    const std::string result = entries[i].function->apply(content);
    if (outputPosition <= stepStart) {
      // Start and end tag: the output ends with the start tag (or an earlier
      // replacement of this element); the end tag follows in the input.
      transformations.recordResult(i, {output->size(), result.size()});
      *output += result;
      outputPosition = stepStart;
    } else if (result.empty()) {
      transformations.recordResult(i, {output->size(), 0});
    } else {
      // An empty-element tag, already copied whole: reopen it as start tag.
      const std::size_t close = output->rfind('>');
      const std::size_t slash = close == std::string::npos ? close : output->rfind('/', close);
      if (slash != std::string::npos) {
        output->resize(slash);
      }
      *output += '>';
      transformations.recordResult(i, {output->size(), result.size()});
      *output += result + "</" + utf8(qName) + ">";
      outputPosition = sourceOffset();
    }
  }
}

std::string XmlReaderHandler::utf8(const XMLCh* text) const {
  return toUtf8(text, transcoder, TranscodeFailure::Lenient);
}

}  // namespace vimo::util::xml::detail
