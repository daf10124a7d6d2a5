/*
 * Runs XPath queries and replacements over an XML buffer, in one call or in several on one
 * context. parseXml picks the context, answers a recorded failure, and on the first call has
 * startDocument set up source, memory budget and reader. parseRegistered then installs the
 * handlers, lets runParse advance the parser step by step and turns exceptions into result
 * statuses. ParserState carries the reader, scan token, position and failure from call to call.
 * The readXml and transformXml helpers wrap this for a single XPath and throw on errors.
 */
#include "util/xml/XmlQueryReader.hpp"

#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/TextConversion.hpp"
#include "util/xml/XmlEncodingHandler.hpp"
#include "util/xml/detail/DocumentStart.hpp"
#include "util/xml/detail/ParserState.hpp"
#include "util/xml/detail/XmlReaderHandler.hpp"

namespace vimo::util::xml {

namespace xc = xercesc;

namespace {

std::unique_ptr<xc::SAX2XMLReader> createReader(xc::MemoryManager& memory) {
  std::unique_ptr<xc::SAX2XMLReader> reader(xc::XMLReaderFactory::createXMLReader(&memory, nullptr));
  // The parser keeps count of its byte offsets in the source only with this feature on.
  reader->setFeature(xc::XMLUni::fgXercesCalculateSrcOfs, true);
  reader->setFeature(xc::XMLUni::fgXercesSchema, false);
  reader->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
  reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
  // Keeps the xmlns declarations among the attributes reported to the handlers.
  reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  reader->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
  // Effective only together with validation being off above, since a validating parser loads the
  // external DTD regardless.
  reader->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
  return reader;
}

// Registers the handlers of one call with the context's reader and removes
// them when the call ends, however it ends.
class HandlerRegistration {
 public:
  HandlerRegistration(xc::SAX2XMLReader& reader, detail::XmlReaderHandler& handler, XmlEncodingHandler& encodingHandler)
      : reader_(reader), encodingHandler_(encodingHandler) {
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    reader.setLexicalHandler(&handler);
    reader.installAdvDocHandler(&encodingHandler);
  }
  HandlerRegistration(const HandlerRegistration&) = delete;
  HandlerRegistration& operator=(const HandlerRegistration&) = delete;
  // The handlers live for one parseXml call, while the reader may stay in the caller's context.
  // Left registered, they would be dangling pointers in the next call.
  ~HandlerRegistration() {
    reader_.removeAdvDocHandler(&encodingHandler_);
    reader_.setLexicalHandler(nullptr);
    reader_.setErrorHandler(nullptr);
    reader_.setContentHandler(nullptr);
  }

 private:
  xc::SAX2XMLReader& reader_;
  XmlEncodingHandler& encodingHandler_;
};

std::string parseErrorText(unsigned long long line, unsigned long long column, const std::string& message) {
  return "Fehler beim Einlesen der XML-Daten in Zeile " + toString<unsigned long long>(line) + " Spalte " +
         toString<unsigned long long>(column) + ". Nachricht: \"" + message + "\"";
}

std::string parseErrorText(const xc::SAXParseException& e, const TranscoderHandle& transcoder) {
  return parseErrorText(e.getLineNumber(), e.getColumnNumber(),
                        toUtf8(e.getMessage(), transcoder, TranscodeFailure::Lenient));
}

// The refusal of a document that needs more memory than its budget, at the
// parser's position.
std::string memoryErrorText(const xc::Locator* locator) {
  const std::string message = "Das Einlesen braucht mehr Speicher als fuer ein Dokument dieser Groesse zulaessig";
  return locator != nullptr ? parseErrorText(locator->getLineNumber(), locator->getColumnNumber(), message)
                            : parseErrorText(0, 0, message);
}

// Base plus a share per input byte, capped at the largest size_t. Dividing the room first keeps
// the product from wrapping. For instance, a base of 100 and a factor of 10 would give 150 for 5
// bytes.
std::size_t memoryLimit(std::size_t length) {
  constexpr std::size_t kRoom = std::numeric_limits<std::size_t>::max() - kMemoryBaseBytes;
  return kMemoryBaseBytes + (length > kRoom / kMemoryPerInputByte ? kRoom : length * kMemoryPerInputByte);
}

std::string xmlErrorText(const xc::XMLException& e, const TranscoderHandle& transcoder) {
  return "Fehler beim Einlesen der XML-Daten. Code: " + toString<int>(static_cast<int>(e.getCode())) +
         " Nachricht: \"" + toUtf8(e.getMessage(), transcoder, TranscodeFailure::Lenient) + "\"";
}

// Without a holder the context goes into own and ends with the call. An empty holder is filled, so
// the caller keeps the context for later calls. The returned reference lives as long as the chosen
// pointer keeps its object.
XmlParserContext& contextFor(std::unique_ptr<XmlParserContext>* holder, std::unique_ptr<XmlParserContext>& own) {
  std::unique_ptr<XmlParserContext>& chosen = holder != nullptr ? *holder : own;
  if (!chosen) {
    chosen = XmlParserContext::create();
  }
  return *chosen;
}

std::unique_ptr<xc::MemBufInputSource> createSource(const char* input, std::size_t length,
                                                    const std::string& expectedEncoding,
                                                    const TranscoderHandle& transcoder) {
  // The false argument leaves the buffer with the caller: the source does not delete it, and it
  // must outlive the parsing.
  auto source = std::make_unique<xc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(input), length, "XML Document",
                                                        false, xc::XMLPlatformUtils::fgMemoryManager);
  // The parser reads the caller's buffer itself instead of a copy of it.
  source->setCopyBufToStream(false);
  // An encoding set on the source overrides the one in the XML declaration, so the parser itself
  // does not act on a differing declaration; XmlEncodingHandler does the comparing.
  if (!expectedEncoding.empty()) {
    source->setEncoding(fromUtf8(expectedEncoding, transcoder).get());
  }
  return source;
}

// Reads the document from the start or from where the context stopped.
XmlResultSet runParse(detail::ParserState& state, bool firstCall, detail::XmlReaderHandler& handler,
                      XmlEncodingHandler& encodingHandler) {
  bool more = state.moreInput;
  if (firstCall) {
    // parseFirst reads the prolog and fills the scan token that every later parseNext needs, also
    // those of later calls on the same context.
    more = state.reader->parseFirst(*state.source, state.scanToken);
    if (more) {
      handler.checkProlog();
    }
    // Read after parseFirst, which reports the XML declaration; before it the handler would still
    // give its default. Later calls reuse the stored name, because their own handler sees no
    // declaration.
    state.encoding = encodingHandler.getEncoding();
  }
  while (more) {
    // Taken before parseNext, so it is the position where the coming step starts. The handler must
    // know it by then, since its events arrive inside parseNext.
    state.lastOffset = detail::sourceOffsetOf(state);
    handler.beginStep(state.lastOffset);
    more = state.reader->parseNext(state.scanToken);
    // Tested after the step, which is thus fully read. The break leaves more as parseNext set it,
    // so the next call on the context continues with the following step.
    if (handler.isStopRequested()) {
      break;
    }
  }
  // Must come before the rows are taken. It is not reached when a step throws.
  handler.finishOutput();
  state.moreInput = more;
  return XmlResultSet(handler.takeRows(), state.encoding, encodingHandler.isEncodingDeclared());
}

}  // namespace

XmlResultSet queryXml(const char* input, std::size_t length, const XPathQuery& query, const std::string& stopXPath,
                      std::unique_ptr<XmlParserContext>* context, const std::string& expectedEncoding,
                      const XmlSubtreeHandOver* handOver) {
  // With no transformations and a null output, parseXml only collects matches.
  TransformationSet noTransformations;
  return parseXml(input, length, query, noTransformations, nullptr, stopXPath, context, expectedEncoding, handOver);
}

namespace {

// A parse error: status 3 with the rows read before it.
XmlResultSet parseError(detail::XmlReaderHandler& handler, const detail::ParserState& state, std::string text,
                        bool declared) {
  // Rescues the rows completed before the error, so a caller can still use matches from the intact
  // part of the document.
  XmlResultSet::RecordedRows rows = handler.takeRows();
  if (rows.count == 0) {
    return XmlResultSet(XmlResultSet::kStatusParseError, std::move(text), declared);
  }
  return XmlResultSet(XmlResultSet::kStatusParseError, std::move(text), std::move(rows), state.encoding, declared);
}

// Records the failure that the call answers with, for the later calls.
XmlResultSet finish(detail::ParserState& state, XmlResultSet result) {
  // Keeps status, text and the declared flag but not the rows: the failing call may return rows
  // read so far, while a repeated answer carries the error alone.
  state.failure = detail::ParseFailure{result.getStatus(), result.getErrorText(), result.isEncodingDeclared(), nullptr};
  return result;
}

// Gives the context the parser of a new document, which reads the input
// after a UTF-8 byte-order mark: the parser would pass over the mark without
// counting it in its offsets. A document in a wide encoding is refused
// instead, before the parser reads it: the slices of its bytes would hold no
// text.
std::optional<XmlResultSet> startDocument(detail::ParserState& state, const char* input, std::size_t length,
                                          const std::string& expectedEncoding) {
  const detail::DocumentStart start = detail::inspectDocumentStart(std::string_view(input, length));
  // Returns before a reader exists; the recorded failure is what keeps later calls from trying the
  // document again.
  if (!start.wideEncoding.empty()) {
    std::string text = expectedEncoding.empty()
                           ? "Nicht unterstuetztes Encoding der XML-Daten: \"" + start.wideEncoding + "\""
                           : wrongEncodingMessage(start.wideEncoding, expectedEncoding);
    return finish(state, XmlResultSet(XmlResultSet::kStatusEncoding, std::move(text), false));
  }
  // With a mark of 3 bytes and 103 bytes of input, sourceBase becomes 3 and the parser gets 100
  // bytes, its offset 0 being input byte 3. For another expected encoding the mark is not skipped.
  if (expectedEncoding.empty() || isSameEncodingName(expectedEncoding, "UTF-8")) {
    state.sourceBase = start.utf8MarkLength;
  }
  state.source = createSource(input + state.sourceBase, length - state.sourceBase, expectedEncoding, state.transcoder);
  // The budget must be started before the reader is created, because the reader allocates from it.
  // The limit follows the whole input length, mark included.
  state.budget.start(*xc::XMLPlatformUtils::fgMemoryManager, memoryLimit(length));
  // Assigned last: parseXml takes a set reader as the sign that the document has started, so an
  // exception in an earlier step leaves the next call a first call.
  state.reader = createReader(state.budget);
  return std::nullopt;
}

// A failure that left the first call as an exception is thrown again; the others are rebuilt as a
// result without rows.
XmlResultSet repeat(const detail::ParseFailure& failure) {
  if (failure.exception) {
    std::rethrow_exception(failure.exception);
  }
  return XmlResultSet(failure.status, failure.text, failure.encodingDeclared);
}

// Runs the parse with the handlers registered; every failure of the parser
// finishes the context.
XmlResultSet parseRegistered(detail::ParserState& state, bool firstCall, detail::XmlReaderHandler& handler,
                             XmlEncodingHandler& encodingHandler) {
  // Declared outside the try block, so it lasts through the catch clauses and ends with this
  // function. That is before parseXml releases a failed reader, which the destructor still uses.
  HandlerRegistration registration(*state.reader, handler, encodingHandler);
  const auto declared = [&encodingHandler] { return encodingHandler.isEncodingDeclared(); };
  try {
    return runParse(state, firstCall, handler, encodingHandler);
  } catch (const xc::OutOfMemoryException&) {
    // Tells two causes apart: a document over its budget is refused with a parse error at the
    // current position, while a real lack of memory goes on to the caller as std::bad_alloc and is
    // recorded for later calls.
    if (state.budget.exceeded()) {
      return finish(state, parseError(handler, state, memoryErrorText(state.locator), declared()));
    }
    state.failure = detail::ParseFailure{0, "", false, std::make_exception_ptr(std::bad_alloc())};
    throw std::bad_alloc();
  } catch (const WrongEncodingException& e) {
    // No rows are returned here, unlike for a parse error.
    return finish(state, XmlResultSet(XmlResultSet::kStatusEncoding, e.what(), declared()));
  } catch (const xc::XMLException& e) {
    return finish(state, XmlResultSet(XmlResultSet::kStatusXmlError, xmlErrorText(e, state.transcoder), declared()));
  } catch (const xc::SAXParseException& e) {
    return finish(state, parseError(handler, state, parseErrorText(e, state.transcoder), declared()));
  } catch (const detail::XmlReaderHandlerException& e) {
    return finish(state, XmlResultSet(XmlResultSet::kStatusHandlerError, e.what(), declared()));
  } catch (...) {
    // Anything else passes to the caller unchanged; the stored pointer lets repeat throw the same
    // exception again.
    state.failure = detail::ParseFailure{0, "", false, std::current_exception()};
    throw;
  }
}

}  // namespace

XmlResultSet parseXml(const char* input, std::size_t length, const XPathQuery& query,
                      TransformationSet& transformations, std::string* output, const std::string& stopXPath,
                      std::unique_ptr<XmlParserContext>* context, const std::string& expectedEncoding,
                      const XmlSubtreeHandOver* handOver) {
  // Declared before state, which may refer into it.
  std::unique_ptr<XmlParserContext> ownContext;
  detail::ParserState& state = contextFor(context, ownContext).state();
  // Must come before the test of state.reader: a failed context has lost its reader and would
  // otherwise look unused and start the document again.
  if (state.failure) {
    return repeat(*state.failure);
  }
  // Everything that may throw comes before the context takes the reader, so
  // that a failed set-up leaves the context unused.
  detail::XmlReaderHandler handler(state, std::string_view(input, length), query, stopXPath, transformations, output,
                                   handOver);
  const bool firstCall = !state.reader;
  if (firstCall) {
    if (std::optional<XmlResultSet> refused = startDocument(state, input, length, expectedEncoding)) {
      return std::move(*refused);
    }
  }
  if (output != nullptr) {
    // Makes room behind the present content of output. The input length is only an estimate, since
    // a replacement may be longer than what it replaces.
    output->reserve(output->size() + length);
  }
  XmlEncodingHandler encodingHandler(expectedEncoding, state.transcoder);
  // The parser goes as soon as it has failed: it is of no further use, and
  // its memory goes with it.
  const auto dropFailedParser = [&state] {
    // After a successful call everything stays in place for the next one on this context.
    if (state.failure) {
      // The order matters: the locator belongs to the parser, and the reader's memory comes from
      // the budget, so the reader has to be gone before the budget reclaims it.
      state.locator = nullptr;
      state.reader.reset();
      state.source.reset();
      state.budget.reclaim();
    }
  };
  try {
    XmlResultSet result = parseRegistered(state, firstCall, handler, encodingHandler);
    dropFailedParser();
    return result;
  } catch (...) {
    // Covers the failures that parseRegistered rethrows; they are recorded in the state as well,
    // so the parser is released here too.
    dropFailedParser();
    throw;
  }
}

namespace {

// The only child gets index 0, which is the row the callers read, and its limit of 1 keeps just
// the first match.
XPathQuery firstMatchQuery(const std::string& xpath) {
  XPathQuery query;
  query.addChild(XPathQuery(xpath, 1));
  return query;
}

std::string readError(const std::string& xpath, const std::string& message) {
  return "Fehler beim Lesen der XML-Daten (XPath: " + xpath + "): " + message;
}

}  // namespace

std::string readXmlValue(const char* input, std::size_t length, const std::string& xpath) {
  const XmlResultSet result = queryXml(input, length, firstMatchQuery(xpath));
  // An error counts only when nothing matched: a document that breaks off behind the match still
  // yields its value.
  if (result.hasError() && !result.hasMatch(0)) {
    throw std::runtime_error(readError(xpath, result.getErrorText()));
  }
  try {
    // A ParseException from reading the value is rethrown in the same form as a parser error, with
    // the XPath in the message.
    return result.getValue(0);
  } catch (const XmlResultSet::ParseException& e) {
    throw std::runtime_error(readError(xpath, e.what()));
  }
}

std::string readXmlValue(const std::string& input, const std::string& xpath) {
  return readXmlValue(input.data(), input.size(), xpath);
}

std::string readXmlRaw(const char* input, std::size_t length, const std::string& xpath) {
  const XmlResultSet result = queryXml(input, length, firstMatchQuery(xpath));
  if (result.hasError() && !result.hasMatch(0)) {
    throw std::runtime_error(readError(xpath, result.getErrorText()));
  }
  const char* data = nullptr;
  std::size_t size = 0;
  // No match gives "", the same as an empty slice. The bytes are copied into the string before
  // result goes out of scope.
  return result.getRaw(0, data, size) ? std::string(data, size) : std::string();
}

std::string readXmlRaw(const std::string& input, const std::string& xpath) {
  return readXmlRaw(input.data(), input.size(), xpath);
}

std::string transformXml(const char* input, std::size_t length, const std::string& xpath,
                         const std::string& replacement) {
  TransformationSet transformations;
  transformations.addStatic(xpath, replacement);
  std::string output;
  // The bare root asks for no matches; the call is made for the text that the handler writes to
  // output.
  const XmlResultSet result = parseXml(input, length, XPathQuery(), transformations, &output);
  // Every error throws here and the partial output is dropped, whereas the read functions accept
  // an error behind a match.
  if (result.hasError()) {
    throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + xpath +
                             "): " + result.getErrorText());
  }
  return output;
}

std::string transformXml(const std::string& input, const std::string& xpath, const std::string& replacement) {
  return transformXml(input.data(), input.size(), xpath, replacement);
}

}  // namespace vimo::util::xml
