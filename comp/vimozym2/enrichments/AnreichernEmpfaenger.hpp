// The last request step: the recipient of payload block 0 goes into the
// host's transfer header, a tax office turned into its federal state.
#pragma once

#include <set>
#include <string>

#include "comp/vimozym2/steps/ProcessingStep.hpp"
#include "host/IDefdatenService.hpp"
#include "host/IProcessingRequest.hpp"

namespace vimo::zym2 {

inline constexpr const char* kEsLiegenKeineNutzdatenVor = "Es liegen keine Nutzdaten vor";

// execute: without a list of the plug-in's own or without a block, logs
// kEsLiegenKeineNutzdatenVor at level 4, leaves the transfer header alone and
// answers as the other request steps do: VIMO_GLOBAL_ILLEGAL_STATE for a
// foreign or missing list, VIMO_GLOBAL_INTERNER_FEHLER for an empty one.
// Otherwise sets as the transfer header's recipient that of block 0 (for the
// recipient id "F" the Land the master data gives for the tax office's first
// two characters, read as a number with default 0), then "L" as its recipient
// id, and answers 0. Only block 0 is looked at.
class AnreichernEmpfaenger : public IProcessingStep {
 public:
  int execute(vimo::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
              vimo::plugin2::iface::IHostErgebnis& sink) override;
};

// The same enrichment for a recipient and id given as texts, which are updated:
// a tax office ("F") becomes its Land; when that Land is empty, both are
// cleared and the answer is VIMO_GLOBAL_BUFANR_UNBEKANNT with the transfer
// header left alone. Otherwise the id becomes "L", the transfer header receives
// the recipient and then the id, and the answer is 0.
int enrichEmpfaenger(vimo::plugin2::iface::IProcessingRequest& request, std::string& empfaenger,
                     std::string& empfaengerId, const vimo::plugin2::iface::IDefdatenService& defdaten);

// A random code of three characters (vimo::util::randomCode) holding none of
// the forbidden texts, over a freshly seeded engine.
std::string createRandomCode(const std::set<std::string>& forbidden);

}  // namespace vimo::zym2
