// The interface of the payload reader, which reads the XML payload of one
// block into the runtime's data interfaces.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kelbonrules_54_0 {

class IDaten;
class ILogger;
class IRabeDaten;
class ISteuerungsInformation;

// The sinks a read fills; none is owned by the reader.
struct ReaderSinks {
  // Required: receives art, version and attachments version.
  ISteuerungsInformation* steuerungsInformation = nullptr;
  // Required: receives one value per leaf element.
  IDaten* daten = nullptr;
  // Left untouched by the reader; the caller keeps it with the block.
  std::map<std::string, std::string>* textMap = nullptr;
  // May be null: receives the "alias" attribute values of leaf elements.
  IDaten* aliasDaten = nullptr;
  // May be null: receives RABE identifiers when the reader takes them.
  IRabeDaten* rabeDaten = nullptr;
};

// A read error: (code, text), such as ("versionNotSet", "The version
// information for the model is not set.").
using ReadError = std::pair<std::string, std::string>;

// A reader is immutable and may serve reads on several threads at once, each
// with its own sinks. Owned by whoever created it (the model once it is
// registered there); deleted through this interface.
class IXMLReader {
 public:
  virtual ~IXMLReader() = default;

  // Reads one payload into the sinks. The text must stay unchanged until the
  // call returns. Read errors are appended to errors (never cleared) and do
  // not stop the read. An empty text throws std::runtime_error; XML that
  // cannot be parsed throws kelbonrules_54_0::XMLException, leaving what was
  // read before in the sinks. logger and errors are required.
  virtual void read(const std::string& nutzdaten, ReaderSinks* sinks, ILogger* logger,
                    std::vector<ReadError>* errors) const = 0;
};

}  // namespace kelbonrules_54_0
