#include "util/xml/XmlQueryReader.hpp"

#include <new>
#include <stdexcept>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/TextConversion.hpp"
#include "util/xml/XmlEncodingHandler.hpp"
#include "util/xml/detail/ParserState.hpp"
#include "util/xml/detail/XmlReaderHandler.hpp"

namespace vimo::util::xml {

namespace xc = xercesc;

namespace {

std::unique_ptr<xc::SAX2XMLReader> createReader() {
  std::unique_ptr<xc::SAX2XMLReader> reader(
      xc::XMLReaderFactory::createXMLReader(xc::XMLPlatformUtils::fgMemoryManager, nullptr));
  reader->setFeature(xc::XMLUni::fgXercesCalculateSrcOfs, true);
  reader->setFeature(xc::XMLUni::fgXercesSchema, false);
  reader->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
  reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
  reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  reader->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
  reader->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
  return reader;
}

// Registers the handlers of one call with the context's reader and removes
// them when the call ends, however it ends.
class HandlerRegistration {
 public:
  HandlerRegistration(xc::SAX2XMLReader& reader, detail::XmlReaderHandler& handler, XmlEncodingHandler& encodingHandler)
      : reader(reader), encodingHandler(encodingHandler) {
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    reader.setLexicalHandler(&handler);
    reader.installAdvDocHandler(&encodingHandler);
  }
  HandlerRegistration(const HandlerRegistration&) = delete;
  HandlerRegistration& operator=(const HandlerRegistration&) = delete;
  ~HandlerRegistration() {
    reader.removeAdvDocHandler(&encodingHandler);
    reader.setLexicalHandler(nullptr);
    reader.setErrorHandler(nullptr);
    reader.setContentHandler(nullptr);
  }

 private:
  xc::SAX2XMLReader& reader;
  XmlEncodingHandler& encodingHandler;
};

std::string parseErrorText(const xc::SAXParseException& e, const TranscoderHandle& transcoder) {
  return "Fehler beim Einlesen der XML-Daten in Zeile " + toString<unsigned long long>(e.getLineNumber()) + " Spalte " +
         toString<unsigned long long>(e.getColumnNumber()) + ". Nachricht: \"" +
         toUtf8(e.getMessage(), transcoder, TranscodeFailure::Lenient) + "\"";
}

std::string xmlErrorText(const xc::XMLException& e, const TranscoderHandle& transcoder) {
  return "Fehler beim Einlesen der XML-Daten. Code: " + toString<int>(static_cast<int>(e.getCode())) +
         " Nachricht: \"" + toUtf8(e.getMessage(), transcoder, TranscodeFailure::Lenient) + "\"";
}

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
  auto source = std::make_unique<xc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(input), length, "XML Document",
                                                        false, xc::XMLPlatformUtils::fgMemoryManager);
  // The parser reads the caller's buffer itself instead of a copy of it.
  source->setCopyBufToStream(false);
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
    more = state.reader->parseFirst(*state.source, state.scanToken);
    if (more) {
      handler.checkProlog();
    }
    state.encoding = encodingHandler.getEncoding();
  }
  while (more) {
    state.lastOffset = static_cast<std::size_t>(state.reader->getSrcOffset());
    handler.beginStep(state.lastOffset);
    more = state.reader->parseNext(state.scanToken);
    if (handler.isStopRequested()) {
      break;
    }
  }
  handler.finishOutput();
  state.moreInput = more;
  return XmlResultSet(handler.takeRows(), state.encoding, encodingHandler.isEncodingDeclared());
}

}  // namespace

XmlResultSet queryXml(const char* input, std::size_t length, const XPathQuery& query, const std::string& stopXPath,
                      std::unique_ptr<XmlParserContext>* context, const std::string& expectedEncoding) {
  TransformationSet noTransformations;
  return parseXml(input, length, query, noTransformations, nullptr, stopXPath, context, expectedEncoding);
}

XmlResultSet parseXml(const char* input, std::size_t length, const XPathQuery& query,
                      TransformationSet& transformations, std::string* output, const std::string& stopXPath,
                      std::unique_ptr<XmlParserContext>* context, const std::string& expectedEncoding) {
  std::unique_ptr<XmlParserContext> ownContext;
  detail::ParserState& state = contextFor(context, ownContext).state();
  // Everything that may throw comes before the context takes the reader, so
  // that a failed set-up leaves the context unused.
  detail::XmlReaderHandler handler(state, std::string_view(input, length), query, stopXPath, transformations, output);
  const bool firstCall = !state.reader;
  if (firstCall) {
    state.source = createSource(input, length, expectedEncoding, state.transcoder);
    state.reader = createReader();
  }
  if (output != nullptr) {
    output->reserve(output->size() + length);
  }
  XmlEncodingHandler encodingHandler(expectedEncoding, state.transcoder);
  HandlerRegistration registration(*state.reader, handler, encodingHandler);
  const auto declared = [&encodingHandler] { return encodingHandler.isEncodingDeclared(); };
  try {
    return runParse(state, firstCall, handler, encodingHandler);
  } catch (const xc::OutOfMemoryException&) {
    throw std::bad_alloc();
  } catch (const WrongEncodingException& e) {
    return XmlResultSet(XmlResultSet::kStatusEncoding, e.what(), declared());
  } catch (const xc::XMLException& e) {
    return XmlResultSet(XmlResultSet::kStatusXmlError, xmlErrorText(e, state.transcoder), declared());
  } catch (const xc::SAXParseException& e) {
    std::vector<XmlResultSet::Row> rows = handler.takeRows();
    if (rows.empty()) {
      return XmlResultSet(XmlResultSet::kStatusParseError, parseErrorText(e, state.transcoder), declared());
    }
    return XmlResultSet(XmlResultSet::kStatusParseError, parseErrorText(e, state.transcoder), std::move(rows),
                        state.encoding, declared());
  } catch (const detail::XmlReaderHandlerException& e) {
    return XmlResultSet(XmlResultSet::kStatusHandlerError, e.what(), declared());
  }
}

namespace {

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
  if (result.hasError() && !result.hasMatch(0)) {
    throw std::runtime_error(readError(xpath, result.getErrorText()));
  }
  try {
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
  const XmlResultSet result = parseXml(input, length, XPathQuery(), transformations, &output);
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
