// The SAX handler of the payload reader: turns the elements of one payload
// into values under paths and repetition numbers, and the attributes of the
// first element into control information.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IXMLReader.hpp"
#include "rules-runtime/xml/QXMLIdentifierImpl.hpp"
#include "rules-runtime/xml/ReadErrorDefinition.hpp"
#include "rules-runtime/xml/UniversalStringTranscoder.hpp"
#include "util/xml/NameTable.hpp"
#include "util/xml/SiblingCounters.hpp"

namespace kelbonrules_54_0 {

class ILogger;

namespace detail {

// The reader's settings that the handler works with.
struct HandlerSettings {
  std::string defaultArt;
  std::string rootElementName;
  bool rootInPath = false;
  std::string rootContainerName;
  bool readRabeDaten = false;
};

// The identifier of a leaf while its sinks are called: name and indices are
// the handler's own, and clone copies them into a QXMLIdentifierImpl.
class LeafIdentifier : public IIdentifier {
 public:
  LeafIdentifier(const std::string& name, const std::vector<int>& indices) : name_(name), indices_(indices) {}

  const std::string& getName() const override;
  const std::vector<int>& getIndices() const override;
  int getUsb() const override;
  QXMLIdentifierImpl* clone() const override;

 private:
  const std::string& name_;
  const std::vector<int>& indices_;
};

// One per read. "Nutzdaten" elements at any depth are transparent. The
// repetition number of a path level is the element's position among the
// same-named elements below the same parent; the counters of an element's
// children go when it ends, those of the first path level never.
//
// Exceptions of the sinks pass through the parser to the reader. A fatal
// parser error, a document type declaration and nesting deeper than
// QXMLReader::kMaxNestingDepth end the parse with a SAXParseException.
class QXMLNutzdatenHandler : public xercesc::DefaultHandler {
 public:
  // Sinks, logger and errors are borrowed for the read, and so is `names`:
  // null, or a table of element names that reads on one thread share (else
  // the handler keeps its own). Throws the transcoder's std::runtime_error
  // when no UTF-8 transcoder can be made.
  QXMLNutzdatenHandler(const ReaderSinks& sinks, HandlerSettings settings, ILogger& logger,
                       std::vector<ReadError>& errors, vimo::util::xml::NameTable* names = nullptr);

  // The converter of this read, also for the parser's messages.
  const UniversalStringTranscoder& transcoder() const { return transcoder_; }

  void setDocumentLocator(const xercesc::Locator* const locator) override;
  void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName,
                    const xercesc::Attributes& attributes) override;
  void characters(const XMLCh* const chars, const XMLSize_t length) override;
  void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qName) override;
  // Refuses every document type declaration before its subsets are read.
  void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;

  // Parser messages are logged; a fatal error then ends the parse.
  void warning(const xercesc::SAXParseException& exception) override;
  void error(const xercesc::SAXParseException& exception) override;
  void fatalError(const xercesc::SAXParseException& exception) override;

 private:
  using Name = vimo::util::xml::NameTable::Name;

  // An open element that is a path level.
  struct Level {
    const Name* name;
    std::size_t pathLength;  // of pathText_ before this level
    std::uint64_t key;       // unique per opened level, for the sibling counters
  };

  void readFirstElement(const xercesc::Attributes& attributes, const std::string& elementName);
  void readElementAttributes(const xercesc::Attributes& attributes);
  void readAnhaengeVersion(const xercesc::Attributes& attributes);
  void pushLevel(const Name& name);
  void popLevel();
  void addLeaf();
  void addLeaf(const LeafIdentifier& identifier);
  void addError(const ReadErrorDefinition& definition);
  std::string utf8(const XMLCh* text) const { return transcoder_.toUtf8(text); }

  UniversalStringTranscoder transcoder_;
  std::optional<vimo::util::xml::NameTable> ownNames_;
  vimo::util::xml::NameTable& names_;
  vimo::util::xml::SiblingCounters counters_;
  std::uint32_t nutzdatenId_;
  std::uint32_t anhaengeId_;
  // The entry of rootContainerName, or null when it is empty.
  const Name* rootContainer_ = nullptr;

  bool firstElementPending_ = true;
  bool leafCandidate_ = false;
  std::vector<Level> levels_;
  std::string pathText_;  // "/" and the level name, per level
  std::vector<int> indices_;
  std::uint64_t lastKey_ = 0;
  std::size_t openElements_ = 0;
  std::optional<std::string> pendingAlias_;
  std::optional<std::string> pendingReferenzId_;
  std::string characterBuffer_;
  // The parser may split a surrogate pair between two calls of characters:
  // the high half waits here for the low one.
  XMLCh pendingHighSurrogate_ = 0;

  IDaten* daten_;
  ISteuerungsInformation* steuerungsInformation_;
  IDaten* aliasDaten_;
  IRabeDaten* rabeDaten_;
  ILogger& logger_;
  std::vector<ReadError>& errors_;
  const HandlerSettings settings_;
  const xercesc::Locator* locator_ = nullptr;
};

}  // namespace detail
}  // namespace kelbonrules_54_0
