/*
 * Finds the template text for a print and renders the payload blocks of a request with it.
 * getPageDescription asks the host setting first, which may hold the XML itself or a path, and
 * inflates the packed template only when that yields no text. createPdfs takes the finished text
 * and hands the same one to the renderer for each block, together with print data made anew for
 * that block. Problems go to the host log where they occur, while the caller gets only a bool or a
 * result code.
 */
#include "comp/vimozym2/print/PrintUtils.hpp"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/HostSettingKeys.hpp"
#include "comp/vimozym2/base/PdfIdentifier.hpp"
#include "comp/vimozym2/model/RequestNutzdaten.hpp"
#include "comp/vimozym2/print/PrintDaten.hpp"
#include "host/HostFactories.hpp"
#include "host/IEinstellungen.hpp"
#include "host/IFileSystemObject.hpp"
#include "host/IHeaderVersionInfo.hpp"
#include "platform/ZlibInflate.hpp"
#include "resources/BuiltInTemplate.hpp"
#include "util/FilePath.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2::PrintUtils {

namespace iface = vimo::plugin2::iface;

namespace {

constexpr const char* kTransferHeaderVersion11 = "11";

// A null answer does not end the work: getPageDescription logs it and goes on to the packed
// template.
const iface::IEinstellungen* hostSettings(iface::IPluginContext& context) {
  const auto factory = iface::factoryById<iface::SettingsFactory>(iface::kFactorySettings);
  if (factory == nullptr) {
    hostLog(kLogError, "Factory fuer ViMo-Einstellungen koennen nicht instanziiert werden");
    return nullptr;
  }
  return factory(&context);
}

// The path is handed to the host's file object as it is and only read from:
// it chooses which file is read, nothing else.
void readTemplateFile(iface::IPluginContext& context, std::string& out) {
  // `out` brings the path in and takes the content out. The early returns leave the path in it, so
  // getPageDescription still sees a non-empty text and does not fall back to the packed template.
  const auto factory = iface::factoryById<iface::FileSystemFactory>(iface::kFactoryFileSystem);
  // One null check covers both a missing factory and a factory that makes no object.
  const std::unique_ptr<iface::IFileSystemObject> file(factory != nullptr ? factory(&context) : nullptr);
  if (!file) {
    hostLog(kLogError, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
    return;
  }
  file->setPath(out);
  // A copy of its own, because readFile below writes into `out` while the error message still
  // needs the path.
  const std::string path = file->getPath();
  if (vimo::util::FilePath(path).status() != vimo::util::FilePath::kFile) {
    return;
  }
  hostLog(kLogInfo,
          "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
          "Dateipfad.");
  if (!file->readFile(out)) {
    hostLog(kLogError, classicText("Die Druckvorlage \"", path, "\" konnte nicht gelesen werden"));
  }
}

struct InflatedTemplate {
  // unpackedSize bytes, whatever zlib answered.
  std::string text;
  bool inflated = false;
};

InflatedTemplate inflate(const unsigned char* packed, std::size_t packedSize, std::size_t unpackedSize) {
  InflatedTemplate result;
  // The string gets its full size before the call, as inflateZlib is given no separate output
  // length.
  result.text.resize(unpackedSize);
  result.inflated = ::kamso::platform::inflateZlib(packed, packedSize, result.text).ok();
  return result;
}

void logFailedEnd() { hostLog(kLogInfo, "Beende PDF-Erstellung: Fehler sind aufgetreten"); }

}  // namespace

bool getPageDescription(iface::IPluginContext& context, const unsigned char* packed, std::size_t packedSize,
                        std::size_t unpackedSize, std::string& out) {
  out.clear();
  if (const iface::IEinstellungen* settings = hostSettings(context)) {
    // A failed read is only logged; from here on it matters solely whether `out` holds text.
    if (settings->getString(printTemplateSettingKey(), out) != iface::kEinstellungGefunden) {
      hostLog(kLogError, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    // An empty setting takes this branch too, since it contains no XML declaration.
    if (out.find("<?xml") == std::string::npos) {
      readTemplateFile(context, out);
    }
  } else {
    hostLog(kLogError, "Kann Objekt fuer ViMo-Einstellungen nicht instanziieren");
  }
  if (!out.empty()) {
    hostLog(kLogInfo, "vimo::zym2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
    return true;
  }
  // The cached text below fits just one input, so address and both sizes must match; any other
  // combination is inflated afresh.
  if (packed == vimo::kamso::resources::builtInTemplate() &&
      packedSize == vimo::kamso::resources::builtInTemplatePackedSize() &&
      unpackedSize == vimo::kamso::resources::builtInTemplateUnpackedSize()) {
    // The library's own template never changes: inflated once per process.
    static const InflatedTemplate builtIn = inflate(packed, packedSize, unpackedSize);
    // Copied, not moved, because later calls need the cached text again. A failed inflation is
    // cached as well, so each later call also answers false.
    out = builtIn.text;
    return builtIn.inflated;
  }
  InflatedTemplate inflated = inflate(packed, packedSize, unpackedSize);
  out = std::move(inflated.text);
  return inflated.inflated;
}

bool getPageDescription(iface::IPluginContext& context, const unsigned char* packed, std::size_t packedSize,
                        const PrintTemplateRecord& record, std::string& out) {
  return getPageDescription(context, packed, packedSize, record.unpackedSize, out);
}

int createPdfs(iface::IPluginContext& /*context*/, iface::IProcessingRequest& request,
               vimo::print2::IPdfRenderer& renderer, vimo::print2::ObjectFactory& factory,
               const iface::IDefdatenService* defdaten, const vimo::print2::ProcessingInfoList& processingInfo,
               const std::string& pageDescription, const kelbonrules_54_0::ITQValidator* validator,
               const PrintFactsTable* facts) {
  ZYMNutzdatenListe* blocks = ownNutzdaten(request);
  if (blocks == nullptr) {
    hostLog(kLogError, "Keine Nutzdaten vorhanden");
    return vimo::util::VIMO_GLOBAL_UNKNOWN;
  }
  // An empty list is no error: the loop does not run and the result is 0.
  const std::size_t count = blocks->size();
  hostLog(kLogInfo, classicText("Beginne PDF-Erstellung von ", count, " Nutzdatenbloecken"));

  iface::IProcessingParameters& parameters = request.getParameters();
  // The rule keeps the address of the name.
  const std::string fileName = parameters.getPdfFileName();
  // One rule names the PDFs of the whole run. Its third argument tells whether there are several
  // blocks: true for three, false for one.
  const std::unique_ptr<IPdfIdentifier> rule =
      createPdfIdentifier(fileName, parameters.getPdfTarget() != nullptr, count > 1,
                          parameters.getHeaderVersionInfo().getVersion() == kTransferHeaderVersion11);

  for (std::size_t i = 0; i < count; ++i) {
    ZYMDaten& block = blocks->at(i);
    const std::string pdfName = rule->getIdentifier(block.getTicket());
    // Positions count from 0, so the last of three blocks gets 2 and 3. The object lives for one
    // pass of the loop, and the renderer only borrows it.
    const auto printDaten = std::make_unique<PrintDaten>(block, static_cast<int>(i), static_cast<int>(count), validator,
                                                         &parameters, pdfName, defdaten, facts);
    hostLog(kLogDetail, classicText("Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks"));
    int code = 0;
    try {
      code = renderer.render(request, printDaten.get(), factory, processingInfo, pageDescription,
                             /*sammeldaten=*/count > 1, /*monitor=*/nullptr, /*appendToPrevious=*/false);
    } catch (const std::exception& error) {
      // Only exceptions derived from std::exception end here; others pass to the caller.
      hostLog(kLogError, classicText("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what()));
      logFailedEnd();
      return vimo::util::VIMO_GLOBAL_UNKNOWN;
    }
    if (code != 0) {
      std::ostringstream text;
      // The classic locale keeps digit grouping of a global locale out of the logged code.
      text.imbue(std::locale::classic());
      text << "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ";
      vimo::util::writeErrorCode(text, code);
      hostLog(kLogError, text.str());
      logFailedEnd();
      // Blocks already rendered are not taken back: a failure at the third of five leaves two
      // rendered and two untried.
      return code;
    }
    hostLog(kLogDetail, classicText("Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler"));
  }
  hostLog(kLogInfo, "Beende PDF-Erstellung: Keine Fehler");
  return 0;
}

std::string druckvorlageInformation(const std::string& fileName, const std::string& version) {
  // For example, "2026_kamso.xml" and "6.0" give "2026_kamso.xml*6.0".
  return fileName + "*" + version;
}

std::string druckvorlageInformation(const PrintTemplateRecord& record) {
  return druckvorlageInformation(record.fileName, record.version);
}

}  // namespace vimo::zym2::PrintUtils
