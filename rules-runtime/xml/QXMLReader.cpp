/*
 * Parses a payload text with Xerces and lets the payload handler fill the caller's sinks. A single
 * read and a session take the same path: the session refuses empty text, creates its parser on
 * first use and calls parse, which registers a fresh handler, optionally wraps the text in an
 * extra element and turns whatever is thrown into one exception type. The alternative,
 * newEventRead, uses the same handler settings but takes events from a parse already running.
 */
#include "rules-runtime/xml/QXMLReader.hpp"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLException.hpp>

#include "rules-runtime/core/ILogger.hpp"
#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/xml/MemBufSequenceInputSource.hpp"
#include "rules-runtime/xml/detail/QXMLNutzdatenHandler.hpp"
#include "rules-runtime/xml/detail/ReadTrace.hpp"
#include "util/xml/DocumentTypeRefusal.hpp"
#include "util/xml/Sax2Reader.hpp"

namespace kelbonrules_54_0 {

namespace {

constexpr char kOpenWrapper[] = "<Nutzdaten>";
constexpr char kCloseWrapper[] = "</Nutzdaten>";

void addText(MemBufSequenceInputSource& source, const char* text, std::size_t length) {
  source.addBuffer(reinterpret_cast<const XMLByte*>(text), length);
}

}  // namespace

QXMLReader::QXMLReader(std::string defaultArt, std::string rootElementName, bool rootInPath,
                       std::string rootContainerName, bool wrapInNutzdaten, bool readRabeDaten)
    : defaultArt_(std::move(defaultArt)),
      rootElementName_(std::move(rootElementName)),
      rootInPath_(rootInPath),
      rootContainerName_(std::move(rootContainerName)),
      wrapInNutzdaten_(wrapInNutzdaten),
      readRabeDaten_(readRabeDaten) {}

QXMLReader::QXMLReader(bool rootInPath, bool readRabeDaten)
    : QXMLReader("", "", rootInPath, "", false, readRabeDaten) {}

QXMLReader::QXMLReader(bool rootInPath) : QXMLReader(rootInPath, false) {}

QXMLReader::~QXMLReader() = default;

std::string QXMLReader::nestingRefusedMessage() {
  return "Die Nutzdaten sind tiefer als " + std::to_string(kMaxNestingDepth) + " Ebenen verschachtelt";
}

// Keeps one parser across reads to save setting it up again. It refers to the reader without
// owning it, so the reader must outlive the session.
class QXMLReader::Session : public IXMLReadSession {
 public:
  explicit Session(const QXMLReader& reader) : reader_(reader) {}

  void read(const char* text, std::size_t length, ReaderSinks* sinks, ILogger* logger,
            std::vector<ReadError>* errors) override {
    if (length == 0) {
      throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    if (!parser_) {
      parser_ = vimo::util::xml::createSax2Reader();
    }
    reader_.parse(*parser_, std::string_view(text, length), sinks, logger, errors);
  }

 private:
  const QXMLReader& reader_;
  std::unique_ptr<xercesc::SAX2XMLReader> parser_;
};

std::unique_ptr<IXMLReadSession> QXMLReader::newSession() const { return std::make_unique<Session>(*this); }

void QXMLReader::read(const std::string& nutzdaten, ReaderSinks* sinks, ILogger* logger,
                      std::vector<ReadError>* errors) const {
  Session(*this).read(nutzdaten.data(), nutzdaten.size(), sinks, logger, errors);
}

detail::HandlerSettings QXMLReader::handlerSettings() const {
  return detail::HandlerSettings{defaultArt_, rootElementName_, rootInPath_, rootContainerName_, readRabeDaten_};
}

std::unique_ptr<QXMLEventRead> QXMLReader::newEventRead(ReaderSinks* sinks, ILogger* logger,
                                                        std::vector<ReadError>* errors,
                                                        vimo::util::xml::NameTable* names) const {
  // The event read has no counterpart to the wrapper element, so such a reader offers none;
  // callers must be ready for null.
  if (wrapInNutzdaten_) {
    return nullptr;
  }
  return std::make_unique<QXMLEventRead>(handlerSettings(), sinks, logger, errors, names);
}

void QXMLReader::parse(xercesc::SAX2XMLReader& parser, std::string_view nutzdaten, ReaderSinks* sinks, ILogger* logger,
                       std::vector<ReadError>* errors) const {
  // Declared before the registration below, and so destroyed after it: the parser has let go of
  // the handler before the handler dies, also when this method throws. A session's parser lives on
  // and would otherwise keep dangling pointers.
  detail::QXMLNutzdatenHandler handler(*sinks, handlerSettings(), *logger, *errors);
  // The handlers are the parser's for this read only.
  struct Registration {
    xercesc::SAX2XMLReader& parser;
    ~Registration() {
      parser.setLexicalHandler(nullptr);
      parser.setErrorHandler(nullptr);
      parser.setContentHandler(nullptr);
    }
  } registration{parser};
  parser.setContentHandler(&handler);
  parser.setErrorHandler(&handler);
  parser.setLexicalHandler(&handler);

  MemBufSequenceInputSource source(systemId_);
  if (wrapInNutzdaten_) {
    // The subtraction leaves out the terminating zero, which would otherwise land in the middle of
    // the document.
    addText(source, kOpenWrapper, sizeof kOpenWrapper - 1);
  }
  // The text is not copied, so it must stay unchanged until parse returns. With wrapping on,
  // "<a/><b/>" reaches the parser as "<Nutzdaten><a/><b/></Nutzdaten>", which has a single root.
  addText(source, nutzdaten.data(), nutzdaten.size());
  if (wrapInNutzdaten_) {
    addText(source, kCloseWrapper, sizeof kCloseWrapper - 1);
  }

  bool failed = false;
  std::string errorText;
  // The document type check stands inside the block so that an exception from it is reported in
  // the same way as a parse failure.
  try {
    // A declaration without subsets reaches no handler of the parser.
    if (vimo::util::xml::declaresDocumentType(nutzdaten)) {
      vimo::util::xml::refuseDocumentType(nullptr);
    }
    parser.parse(source);
  } catch (const xercesc::XMLException& e) {
    // The failure is only noted here and thrown at the end, which gives the three handlers one
    // common exit. The message is converted while the caught exception still exists.
    failed = true;
    errorText = handler.transcoder().toUtf8(e.getMessage());
  } catch (const xercesc::SAXParseException& e) {
    failed = true;
    errorText = handler.transcoder().toUtf8(e.getMessage());
  } catch (...) {
    failed = true;
    errorText = "Unexpected Exception\n";
  }
  // The trace line is built from the filled sinks, so it is written after a successful parse only,
  // and not built at all with info off.
  if (!failed && logger->isInfoEnabled()) {
    logger->info(detail::readTraceLine(*sinks->steuerungsInformation, *sinks->daten));
  }
  // The flag decides, not the text, since a message may be empty. The sinks are not cleared here,
  // so values delivered before the failure stay in them.
  if (failed) {
    // A caught failure without a text is a failure all the same.
    throw XMLException("", "", "", "Fehler beim Parsen des qXMLs: " + (errorText.empty() ? kNoMessage : errorText));
  }
}

}  // namespace kelbonrules_54_0
