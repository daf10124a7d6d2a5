// The request step that makes sure, before anything is checked or printed,
// that the PDF file of every payload block can be written.
#pragma once

#include <string>
#include <vector>

#include "comp/vimozym2/steps/ProcessingStep.hpp"
#include "host/IPluginContext.hpp"
#include "host/IProcessingParameters.hpp"

namespace vimo::zym2 {

// Whether the parameters ask for a PDF file that the plug-in names: a PDF
// wanted and no PDF target given.
bool isPdfFileWanted(const vimo::plugin2::iface::IProcessingParameters& parameters);

// Probes the PDF file of each ticket in order, named by the rule that
// PrintUtils::createPdfIdentifier chooses from the parameters (more than one
// ticket standing for several blocks). An existing file must be writable and
// open exclusively (platform/FileAccess.hpp); a missing one is created empty
// through the host's file-system object. Answers 0, or with the first failure
// and its level-4 line: VIMO_GLOBAL_INTERNER_FEHLER without the host's
// file-system factory or object or for an empty file name,
// VIMO_PRINT_UNGUELTIGER_DATEI_PFAD for a file that cannot be written or
// created. Files created before a failure stay.
int checkPdfWriteAccess(vimo::plugin2::iface::IPluginContext& context,
                        const vimo::plugin2::iface::IProcessingParameters& parameters,
                        const std::vector<std::string>& tickets);

// checkPdfWriteAccess when isPdfFileWanted holds, else 0.
int checkPdfWriteAccessIfWanted(vimo::plugin2::iface::IPluginContext& context,
                                const vimo::plugin2::iface::IProcessingParameters& parameters,
                                const std::vector<std::string>& tickets);

// execute answers 0 at once unless isPdfFileWanted; then
// VIMO_GLOBAL_ILLEGAL_STATE (kNutzdatenNichtImFormat logged) for a foreign or
// missing list; else checkPdfWriteAccess over the tickets of all blocks.
class CheckPrintWriteAccess : public IProcessingStep {
 public:
  int execute(vimo::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
              vimo::plugin2::iface::IHostErgebnis& sink) override;
};

}  // namespace vimo::zym2
