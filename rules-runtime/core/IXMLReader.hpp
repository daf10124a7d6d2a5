// The interface of the payload reader, which reads the XML payload of one
// block into the runtime's data interfaces.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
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

// A series of reads on one thread, such as the blocks of one request, that
// keeps what a read sets up (the parser) for the next one. Each read is the
// reader's read of the text; the session is not for concurrent use.
class IXMLReadSession {
 public:
  virtual ~IXMLReadSession() = default;

  // IXMLReader::read of the `length` bytes at `text`, read in place.
  virtual void read(const char* text, std::size_t length, ReaderSinks* sinks, ILogger* logger,
                    std::vector<ReadError>* errors) = 0;
};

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

  // A new session of reads of this reader, which must outlive it. A reader
  // that keeps nothing between reads hands each text to read.
  virtual std::unique_ptr<IXMLReadSession> newSession() const {
    class CopyingSession : public IXMLReadSession {
     public:
      explicit CopyingSession(const IXMLReader& reader) : reader_(reader) {}
      void read(const char* text, std::size_t length, ReaderSinks* sinks, ILogger* logger,
                std::vector<ReadError>* errors) override {
        reader_.read(std::string(text, length), sinks, logger, errors);
      }

     private:
      const IXMLReader& reader_;
    };
    return std::make_unique<CopyingSession>(*this);
  }
};

}  // namespace kelbonrules_54_0
