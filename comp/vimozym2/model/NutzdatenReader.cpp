#include "comp/vimozym2/model/NutzdatenReader.hpp"

#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/TraceScope.hpp"
#include "comp/vimozym2/model/ZYMEErklDaten.hpp"
#include "comp/vimozym2/model/ZYMNutzdatenListe.hpp"
#include "comp/vimozym2/model/ZYMRabeDaten.hpp"
#include "comp/vimozym2/model/ZymLoggerAdapter.hpp"
#include "comp/vimozym2/model/ZymSteuerungsInformation.hpp"
#include "host/HostFactories.hpp"
#include "host/IProgressReporter.hpp"
#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "util/ResultCodes.hpp"
#include "util/xml/NameTable.hpp"
#include "util/xml/XmlQueryReader.hpp"
#include "util/xml/XmlSubtreeReceiver.hpp"
#include "util/xml/XmlTranscoding.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using util::xml::XmlResultSet;
using util::xml::XPathQuery;

namespace {

// Rows of the query tree below, by parent.
constexpr std::size_t kRowBlock = 0;
constexpr std::size_t kRowDatenTeil = 1;
constexpr std::size_t kRowHeader = 0;
constexpr std::size_t kRowNutzdaten = 1;

const char* const kDatenTeilPath = "/Kelbon[1]/DatenTeil[1]";
const char* const kBlockPath = "/Kelbon[1]/DatenTeil[1]/Nutzdatenblock";
// The steps of a block's Nutzdaten path: Kelbon, DatenTeil, block, Nutzdaten.
constexpr std::size_t kNutzdatenSteps = 4;
constexpr std::size_t kStepBlock = 2;
constexpr std::size_t kStepNutzdaten = 3;
// The element names that the blocks' payload reads share at most; the form
// has a few hundred.
constexpr std::size_t kMaxSharedNames = 4096;

// The header values in the order of their rows, each with where it goes.
struct HeaderValue {
  const char* xpath;
  void (ZYMDaten::*store)(const std::string&);
};
const HeaderValue kHeaderValues[] = {
    {"@version", &ZYMDaten::setNutzdatenHeaderVersion},
    {"NutzdatenTicket[1]", &ZYMDaten::setTicket},
    {"Empfaenger[1]", &ZYMDaten::setEmpfaenger},
    {"Empfaenger[1]/@id", &ZYMDaten::setEmpfaengerId},
    {"Hersteller[1]/ProduktName[1]", &ZYMDaten::setProduktName},
    {"Hersteller[1]/ProduktVersion[1]", &ZYMDaten::setProduktVersion},
    {"DatenLieferant[1]", &ZYMDaten::setDatenLieferant},
};
// The header's row of the Zusatz/Info texts, after the header values.
constexpr std::size_t kRowZusatzInfo = std::size(kHeaderValues);
// The rows in the order in which the values are stored.
constexpr std::size_t kStoreOrder[] = {1, 0, 2, 3, 4, 5, 6};
static_assert(std::size(kStoreOrder) == std::size(kHeaderValues), "every header value is stored once");

const XPathQuery& transferQuery() {
  static const XPathQuery query = [] {
    constexpr std::size_t kAll = XPathQuery::kUnlimited;
    XPathQuery header("NutzdatenHeader", kAll);
    for (const HeaderValue& value : kHeaderValues) {
      header.addChild(XPathQuery(value.xpath, kAll));
    }
    header.addChild(XPathQuery("Zusatz/Info", kAll));
    XPathQuery block(kBlockPath, kAll);
    block.addChild(header);
    block.addChild(XPathQuery("Nutzdaten", kAll));
    XPathQuery root;
    root.addChild(block);
    root.addChild(XPathQuery(kDatenTeilPath, kAll));
    return root;
  }();
  return query;
}

int fail(int code, const std::string& text) {
  hostLog(kLogError, text);
  return code;
}

// Throws XmlResultSet::ParseException for a value that cannot be decoded.
void readHeader(const XmlResultSet& header, ZYMDaten& block) {
  for (const std::size_t row : kStoreOrder) {
    (block.*kHeaderValues[row].store)(header.getValue(row));
  }
  for (const std::string& info : header.getValues(kRowZusatzInfo)) {
    block.addZusatzInfo(info);
  }
}

std::unique_ptr<ZYMDaten> newBlock(std::size_t n, bool qxml) {
  if (qxml) {
    return std::make_unique<ZYMEErklDaten>();
  }
  return std::make_unique<ZYMDaten>(classicText(kBlockPath, "[", n, "]/Nutzdaten[1]"));
}

std::unique_ptr<iface::IProgressReporter> newProgressReporter(iface::IPluginContext* context) {
  const auto factory = iface::factoryById<iface::ProgressFactory>(iface::kFactoryProgress);
  return std::unique_ptr<iface::IProgressReporter>(factory != nullptr ? factory(context) : nullptr);
}

void reportProgress(iface::IProgressReporter* reporter, std::size_t current, std::size_t total) {
  if (reporter != nullptr) {
    reporter->report(kProgressPhaseLesen, static_cast<int>(current), static_cast<int>(total));
  }
}

// The sinks of one payload read and what it gave beside the block's values.
struct PayloadRead {
  explicit PayloadRead(ZYMDaten& block)
      : scratch(std::make_unique<ZYMDaten>("")),
        scratchRabe(std::make_unique<ZYMRabeDaten>()),
        targets{&steuerung, &block, &textMap, scratch.get(), scratchRabe.get()} {}
  PayloadRead(const PayloadRead&) = delete;
  PayloadRead& operator=(const PayloadRead&) = delete;

  // After the read: what only a qXML block takes from it goes.
  void dropDeclarationData() {
    targets.aliasDaten = nullptr;
    targets.rabeDaten = nullptr;
    scratch.reset();
    scratchRabe.reset();
  }

  ZymSteuerungsInformation steuerung;
  ZYMDaten::ReaderMap textMap;
  // The alias values and RABE data of the read.
  std::unique_ptr<ZYMDaten> scratch;
  std::unique_ptr<ZYMRabeDaten> scratchRabe;
  std::vector<kelbonrules_54_0::ReadError> errors;
  kelbonrules_54_0::XMLReaderTargets targets;
};

// Hands the RABE data and the private Kennnummern of a qXML read to the
// declaration block.
void takeDeclarationData(const ZYMDaten& scratch, const ZYMRabeDaten& rabeDaten, ZYMDaten& block) {
  block.setRabeDaten(rabeDaten);
  auto* declaration = dynamic_cast<ZYMEErklDaten*>(&block);
  if (declaration == nullptr) {
    hostLog(kLogError, "Nutzdaten liegen nicht im erwartetem Typ vor.");
    return;
  }
  const std::unique_ptr<kelbonrules_54_0::IDatenIterator> entries(scratch.createIterator());
  for (; entries->hasNext(); entries->next()) {
    declaration->addPrivateKennnummer(*entries->getIdentifier(), entries->getWert());
  }
}

int reportReadErrors(const std::vector<kelbonrules_54_0::ReadError>& errors) {
  hostLog(kLogError, classicText("Das Einlesen durch den ZYM-Reader hat ", errors.size(), " Fehler geliefert: "));
  for (const auto& [code, text] : errors) {
    hostLog(kLogError, classicText("Einlesefehler: Code ", code, "; Text \"", text, "\""));
  }
  return util::VIMO_IO_PARSE_FEHLER;
}

// Runs `read` (a payload read into `payload`'s sinks with a logger) as the
// read of block n and completes the block from what it gave; see readXml.
template <class Read>
int readPayload(iface::IPluginContext* context, std::size_t n, PayloadRead& payload, ZYMDaten& block, bool qxml,
                Read read) {
  const TraceScope trace = TraceScope::ifEnabled(kLogDetail, "vimo::zym2::readXml");
  hostLog(kLogDetail, classicText("nutzdatenIdx=", n));
  ZymLoggerAdapter logger(context);
  try {
    hostLog(kLogDetail, "Beginne einlesen XML...");
    read(logger);
    block.setReaderMap(std::move(payload.textMap));
    if (qxml) {
      takeDeclarationData(*payload.scratch, *payload.scratchRabe, block);
    }
    block.setAnhaengeVersion(payload.steuerung.getAnhaengeVersion());
    hostLog(kLogDetail, "Ende einlesen XML.");
  } catch (const kelbonrules_54_0::XMLException& e) {
    return fail(util::VIMO_IO_PARSE_FEHLER, classicText("XMLException aufgetreten, Nachricht: ", e.what()));
  } catch (const std::runtime_error& e) {
    return fail(util::VIMO_GLOBAL_UNKNOWN, classicText("Laufzeitfehler aufgetreten, Nachricht: ", e.what()));
  }
  block.setNutzdatenVersion(payload.steuerung.getVersion());
  block.setNutzdatenArt(payload.steuerung.getArt());
  return payload.errors.empty() ? util::VIMO_OK : reportReadErrors(payload.errors);
}

// A block whose payload was read from the events of the document's parse,
// and the text of the Nutzdaten content that this read is exact for (null
// data when it is not; see QXMLEventRead).
struct EventPayload {
  std::unique_ptr<ZYMDaten> block;
  std::unique_ptr<PayloadRead> read;
  std::string_view exactFor;
};

// Reads the first Nutzdaten element of every block from the events of the
// document's parse, so that its text is not parsed again; a block whose read
// is not exact (see QXMLEventRead) is read from its text after all.
class EventPayloads : public util::xml::XmlSubtreeReceiver {
 public:
  EventPayloads(const kelbonrules_54_0::QXMLReader& reader, iface::IPluginContext* context, bool qxml)
      : reader_(reader), logger_(context), qxml_(qxml), names_(util::xml::createUtf8Transcoder()) {}

  xercesc::ContentHandler* open(const util::xml::XPath& path) override {
    if (path.size() != kNutzdatenSteps || path[kStepNutzdaten].index != 1 || path[kStepBlock].index < 1) {
      return nullptr;
    }
    const auto n = static_cast<std::size_t>(path[kStepBlock].index);
    if (payloads_.size() < n) {
      payloads_.resize(n);
    }
    EventPayload& payload = payloads_[n - 1];
    payload.block = newBlock(n, qxml_);
    payload.read = std::make_unique<PayloadRead>(*payload.block);
    // The blocks' reads share their element names, as long as these stay
    // few: a document of ever new names must not pile them up.
    if (names_.size() > kMaxSharedNames) {
      names_ = util::xml::NameTable(util::xml::createUtf8Transcoder());
    }
    events_ = reader_.newEventRead(&payload.read->targets, &logger_, &payload.read->errors, &names_);
    open_ = &payload;
    return events_.get();
  }

  // Every block is held until the document's parse ends: only what it needs
  // stays, its values in as little room as they take, and of its read only
  // whether it was exact.
  void close(std::string_view content) override {
    if (events_->isExact(content)) {
      open_->exactFor = content;
    }
    events_.reset();
    if (!qxml_) {
      open_->read->dropDeclarationData();
    }
    open_->block->shrinkWerte();
  }

  // Block n's payload when it was read as from `content`, the text of the
  // Nutzdaten content, else null.
  std::unique_ptr<EventPayload> take(std::size_t n, std::string_view content) {
    if (n > payloads_.size()) {
      return nullptr;
    }
    EventPayload payload = std::move(payloads_[n - 1]);
    if (payload.exactFor.data() == nullptr || payload.exactFor.data() != content.data() ||
        payload.exactFor.size() != content.size()) {
      return nullptr;
    }
    return std::make_unique<EventPayload>(std::move(payload));
  }

 private:
  const kelbonrules_54_0::QXMLReader& reader_;
  ZymLoggerAdapter logger_;
  bool qxml_;
  std::vector<EventPayload> payloads_;
  EventPayload* open_ = nullptr;
  // The read of the element open now.
  std::unique_ptr<kelbonrules_54_0::QXMLEventRead> events_;
  util::xml::NameTable names_;
};

// Reads block i (n = i + 1 in texts and paths) of `total` into `block`; 0 or
// the failure's result code.
int readBlock(iface::IPluginContext* context, const XmlResultSet& blockResult, std::size_t i, std::size_t total,
              kelbonrules_54_0::IXMLReadSession* session, EventPayloads* events, bool qxml,
              iface::IProgressReporter* reporter, std::unique_ptr<ZYMDaten>& block) {
  const std::size_t n = i + 1;
  if (blockResult.getCount(kRowNutzdaten) >= 2) {
    return fail(util::VIMO_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE,
                classicText("Mehrere Nutzdaten-Elemente innerhalb des ", n, ". Nutzdatenblocks gefunden"));
  }
  const char* nutzdaten = nullptr;
  std::size_t length = 0;
  const bool found = blockResult.getRaw(kRowNutzdaten, nutzdaten, length);
  const std::unique_ptr<EventPayload> read =
      events != nullptr && found ? events->take(n, std::string_view(nutzdaten, length)) : nullptr;
  block = read != nullptr ? std::move(read->block) : newBlock(n, qxml);
  try {
    readHeader(blockResult.getSubResult(kRowHeader), *block);
  } catch (const XmlResultSet::ParseException& e) {
    return fail(util::VIMO_IO_PARSE_FEHLER, classicText("Fehler beim Einlesen des XML-Daten: ", e.what(), e.xpath));
  }
  if (!found) {
    return fail(util::VIMO_IO_PARSE_FEHLER,
                classicText("Kein Nutzdaten-Element innerhalb des ", n, ". Nutzdatenblock gefunden"));
  }
  reportProgress(reporter, i, total);
  if (session == nullptr) {
    return fail(util::VIMO_IO_FEHLER, "Kein ZYM-Reader vorhanden");
  }
  hostLog(kLogInfo, "Lese mit ZYM-XML Reader");
  if (read != nullptr) {
    return readPayload(context, n, *read->read, *block, qxml, [](kelbonrules_54_0::ILogger&) {});
  }
  return readXml(context, nutzdaten, length, n, *session, *block, qxml);
}

}  // namespace

int readNutzdaten(iface::IPluginContext* context, iface::IProcessingRequest& request,
                  const kelbonrules_54_0::IXMLReader* reader, bool qxml) {
  const TraceScope trace = TraceScope::ifEnabled(kLogInfo, "vimo::zym2::readNutzdaten");
  hostLog(kLogInfo, "Lese DatenTeil...");
  const std::string& xml = request.getXml();
  // The payload reader of the form reads every block's payload from the
  // document's own parse.
  std::optional<EventPayloads> events;
  if (const auto* eventReader = dynamic_cast<const kelbonrules_54_0::QXMLReader*>(reader); eventReader != nullptr) {
    try {
      events.emplace(*eventReader, context, qxml);
    } catch (const std::runtime_error&) {
      // No transcoder for the shared names: each payload is read from its
      // text, whose read reports the failure.
      events.reset();
    }
  }
  const util::xml::XmlSubtreeHandOver handOver{std::string(kBlockPath) + "/Nutzdaten", events ? &*events : nullptr};
  const XmlResultSet result = util::xml::queryXml(xml.data(), xml.size(), transferQuery(), /*stopXPath=*/"",
                                                  /*context=*/nullptr, /*expectedEncoding=*/"UTF-8", &handOver);
  if (result.hasError()) {
    return fail(util::VIMO_IO_PARSE_FEHLER, "Fehler beim Lesen der XML-Daten: " + result.getErrorText());
  }
  const char* datenTeil = nullptr;
  std::size_t datenTeilLength = 0;
  if (!result.getRaw(kRowDatenTeil, datenTeil, datenTeilLength)) {
    return fail(util::VIMO_IO_DATENTEILNOTFOUND, "Keinen DatenTeil in den XML-Daten gefunden");
  }
  request.setDatenTeil(static_cast<std::size_t>(datenTeil - xml.data()), datenTeilLength);
  const std::vector<XmlResultSet> blocks = result.getSubResults(kRowBlock);
  if (blocks.empty()) {
    return fail(util::VIMO_IO_PARSE_FEHLER, "Kein Nutzdatenblock in den XML-Daten gefunden");
  }
  const std::unique_ptr<iface::IProgressReporter> reporter = newProgressReporter(context);
  auto liste = std::make_unique<ZYMNutzdatenListe>();
  // One parser serves every block of the request.
  const std::unique_ptr<kelbonrules_54_0::IXMLReadSession> session = reader != nullptr ? reader->newSession() : nullptr;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::unique_ptr<ZYMDaten> block;
    const int code = readBlock(context, blocks[i], i, blocks.size(), session.get(), events ? &*events : nullptr, qxml,
                               reporter.get(), block);
    if (code != util::VIMO_OK) {
      return code;
    }
    liste->add(std::move(block));
  }
  request.setNutzdaten(liste.release());
  reportProgress(reporter.get(), blocks.size(), blocks.size());
  return util::VIMO_OK;
}

int readXml(iface::IPluginContext* context, const char* position, std::size_t length, std::size_t n,
            kelbonrules_54_0::IXMLReadSession& session, ZYMDaten& block, bool qxml) {
  PayloadRead payload(block);
  return readPayload(context, n, payload, block, qxml, [&](kelbonrules_54_0::ILogger& logger) {
    session.read(position, length, &payload.targets, &logger, &payload.errors);
  });
}

}  // namespace vimo::zym2
