// The payload reader: reads the XML payload ("Nutzdaten") of one data block
// into the runtime's data, RABE and control interfaces.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "rules-runtime/core/IXMLReader.hpp"
#include "rules-runtime/xml/QXMLEventRead.hpp"

namespace kelbonrules_54_0 {

// The plug-in frame's name for the record of sinks.
using XMLReaderTargets = ReaderSinks;

// Every leaf element becomes one value of the sinks' IDaten, under its
// element path ("/a/b/c", names without namespace prefix) and one repetition
// number per path level (an identifier that lives only during the addWert
// call; its clone is a QXMLIdentifierImpl). Values are the leaves' character data, untrimmed; elements
// with children give none. "Nutzdaten" elements, at any depth, are no path
// level. The first element's attributes give art, version and the RABE
// identifiers, an "Anhaenge" element the attachments version, and the
// "alias" and "referenzId" attributes of a leaf its alias value and RABE
// reference. The reader knows nothing of the field model.
//
// Documents come from outside: a document type declaration is refused
// before any of it is processed (no DTD is read, no external entity opened,
// no entity expanded), and so is nesting deeper than kMaxNestingDepth.
//
// Immutable after construction; serves reads on several threads at once,
// each with its own sinks. The host must have initialised the parser.
class QXMLReader : public IXMLReader {
 public:
  class Session;

  // defaultArt: the art when the first element has none, if rootInPath is
  // true or rootElementName is not empty (only its emptiness matters), and
  // defaultArt itself is not empty; otherwise the first element's name.
  // rootInPath: the first element is the first path level (else it is no
  // level). rootContainerName: when not empty and rootInPath is true, the name
  // of that first level, unless the element is named "Anhaenge".
  // wrapInNutzdaten: the text is read as "<Nutzdaten>" text "</Nutzdaten>".
  // readRabeDaten: RABE identifiers go to the RABE sink; else they are
  // accepted and dropped.
  QXMLReader(std::string defaultArt, std::string rootElementName, bool rootInPath, std::string rootContainerName,
             bool wrapInNutzdaten, bool readRabeDaten);
  // All texts empty, no wrapping.
  QXMLReader(bool rootInPath, bool readRabeDaten);
  // All texts empty, no wrapping, RABE identifiers dropped.
  explicit QXMLReader(bool rootInPath);
  ~QXMLReader() override;

  // Reads one payload; the parser takes its encoding from the XML
  // declaration, else UTF-8. sinks->steuerungsInformation and sinks->daten,
  // logger and errors are required; aliasDaten and rabeDaten may be null and
  // textMap is not touched.
  //
  // Read errors (readerrors in ReadErrorDefinition.hpp) are appended to
  // errors and do not stop the read. When the read succeeds and info logging
  // is on, one trace line lists what daten holds.
  //
  // Throws std::runtime_error "Die uebergebenen Nutzdaten duerfen nicht leer
  // sein" for an empty text, before any sink is called, and the transcoder's
  // std::runtime_error when none can be made. Every other failure is an
  // XMLException (three empty context texts) with "Fehler beim Parsen des
  // qXMLs: " followed by the parser's message (also for a refused document),
  // "Unexpected Exception\n" for an exception of another kind (one thrown by
  // a sink, say) or kNoMessage for a parser error without text. What reached
  // the sinks and errors before the failure stays there.
  void read(const std::string& nutzdaten, ReaderSinks* sinks, ILogger* logger,
            std::vector<ReadError>* errors) const override;

  // A session whose reads share one parser, made at its first read: the
  // parser resets itself at every document.
  std::unique_ptr<IXMLReadSession> newSession() const override;

  // A read of one payload from the events of its element in a larger
  // document (see QXMLEventRead) with the sinks, logger and errors of read;
  // null when this reader wraps its texts into a Nutzdaten element, which
  // the events lack. names: null, or a table of element names that the
  // reads of one thread share instead of each learning them anew (its
  // entries stay until the owner drops them).
  std::unique_ptr<QXMLEventRead> newEventRead(ReaderSinks* sinks, ILogger* logger, std::vector<ReadError>* errors,
                                              vimo::util::xml::NameTable* names = nullptr) const;

  // What follows the prefix when the parser failed without a message.
  static constexpr const char* kNoMessage = "Der Parser hat einen Fehler ohne Meldung gemeldet";

  // Open elements of any kind, "Nutzdaten" included, beyond which a document
  // is refused. Every identifier carries a name segment and an index per path
  // level, so without a bound a small document of deep leaves would make its
  // sinks hold a large multiple of its size.
  static constexpr std::size_t kMaxNestingDepth = 256;
  // The parser message of a document nested deeper.
  static std::string nestingRefusedMessage();

 private:
  detail::HandlerSettings handlerSettings() const;
  // One read through `parser`, its handlers set for the read.
  void parse(xercesc::SAX2XMLReader& parser, std::string_view nutzdaten, ReaderSinks* sinks, ILogger* logger,
             std::vector<ReadError>* errors) const;

  std::string defaultArt_;
  std::string rootElementName_;
  bool rootInPath_;
  std::string rootContainerName_;
  bool wrapInNutzdaten_;
  bool readRabeDaten_;
  std::string systemId_;
};

}  // namespace kelbonrules_54_0
