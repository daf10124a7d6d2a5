/*
 * Finds out early whether the PDF files of a print job can be written, by touching them. The step
 * collects the tickets of the blocks and hands them to checkPdfWriteAccess, which can also be
 * called with tickets from elsewhere. That function gets one file-system object from the host and
 * one naming rule, then sends the name of each ticket through probePdfFile until one fails. The
 * probe changes the disk: a file that was missing exists afterwards.
 */
#include "comp/vimozym2/checks/CheckPrintWriteAccess.hpp"

#include <memory>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/PdfIdentifier.hpp"
#include "comp/vimozym2/model/RequestNutzdaten.hpp"
#include "host/HostFactories.hpp"
#include "host/IFileSystemObject.hpp"
#include "host/IHeaderVersionInfo.hpp"
#include "platform/FileAccess.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using namespace vimo::util;

namespace {

constexpr const char* kTransferHeaderVersion11 = "11";

// The outcome for one PDF file; the file object's path is set to it.
int probePdfFile(iface::IFileSystemObject& file, const std::string& name) {
  // The caller reuses one file object for all tickets, so the path must be set before test and
  // create, which would otherwise act on the previous ticket's file.
  file.setPath(name);
  if (file.test(iface::kTestExists)) {
    // The exclusive open is tried just for a file the host calls writable; it catches a file that
    // has the right permissions but is held open elsewhere.
    if (!file.test(iface::kTestWritable) || !kamso::platform::openExistingExclusively(name)) {
      hostLog(kLogError, classicText("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name));
      return VIMO_PRINT_UNGUELTIGER_DATEI_PFAD;
    }
    return VIMO_OK;
  }
  if (!file.create()) {
    hostLog(kLogError, classicText("PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name));
    return VIMO_PRINT_UNGUELTIGER_DATEI_PFAD;
  }
  // Reached after a successful create alone; an existing file has returned above without this
  // call.
  file.afterCreate(0);
  return VIMO_OK;
}

}  // namespace

bool isPdfFileWanted(const iface::IProcessingParameters& parameters) {
  return parameters.isPdfWanted() && parameters.getPdfTarget() == nullptr;
}

int checkPdfWriteAccess(iface::IPluginContext& context, const iface::IProcessingParameters& parameters,
                        const std::vector<std::string>& tickets) {
  const auto factory = iface::factoryById<iface::FileSystemFactory>(iface::kFactoryFileSystem);
  if (factory == nullptr) {
    hostLog(kLogError, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
    return VIMO_GLOBAL_INTERNER_FEHLER;
  }
  const std::unique_ptr<iface::IFileSystemObject> file(factory(&context));
  if (!file) {
    hostLog(kLogError, "Dateisystemobjekt kann nicht instanziiert werden");
    return VIMO_GLOBAL_INTERNER_FEHLER;
  }
  // The rule keeps the address of the name.
  const std::string fileName = parameters.getPdfFileName();
  // The second argument is false whenever the call came through isPdfFileWanted, which requires a
  // null target; it can be true just for direct callers of this function. One ticket gives false
  // for the third argument, two or more give true.
  const std::unique_ptr<IPdfIdentifier> rule =
      PrintUtils::createPdfIdentifier(fileName, parameters.getPdfTarget() != nullptr, tickets.size() > 1,
                                      parameters.getHeaderVersionInfo().getVersion() == kTransferHeaderVersion11);
  // With no tickets the loop does nothing and the answer is VIMO_OK, so an empty block list is no
  // error for this check.
  for (const std::string& ticket : tickets) {
    const std::string name = rule->getIdentifier(ticket);
    if (name.empty()) {
      hostLog(kLogError, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
      return VIMO_GLOBAL_INTERNER_FEHLER;
    }
    const int code = probePdfFile(*file, name);
    if (code != VIMO_OK) {
      return code;
    }
  }
  return VIMO_OK;
}

int checkPdfWriteAccessIfWanted(iface::IPluginContext& context, const iface::IProcessingParameters& parameters,
                                const std::vector<std::string>& tickets) {
  return isPdfFileWanted(parameters) ? checkPdfWriteAccess(context, parameters, tickets) : VIMO_OK;
}

int CheckPrintWriteAccess::execute(iface::IProcessingRequest& request, const ProcessingContext& context,
                                   iface::IHostErgebnis&) {
  iface::IProcessingParameters& parameters = request.getParameters();
  // Tested before the list is fetched, so that a request without a PDF file of its own does not
  // fail here because of a foreign or missing list.
  if (!isPdfFileWanted(parameters)) {
    return VIMO_OK;
  }
  const ZYMNutzdatenListe* liste = requireOwnNutzdaten(request);
  if (liste == nullptr) {
    return VIMO_GLOBAL_ILLEGAL_STATE;
  }
  std::vector<std::string> tickets;
  tickets.reserve(liste->size());
  for (std::size_t i = 0; i < liste->size(); ++i) {
    tickets.push_back(liste->at(i).getTicket());
  }
  return checkPdfWriteAccess(context.getContext(), parameters, tickets);
}

}  // namespace vimo::zym2
