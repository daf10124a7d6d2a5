// The form's processing pipeline: the fixed sequence of request and block
// steps that the data-processing service runs over a read transfer document.
#pragma once

#include <string>

#include "comp/vimozym2/services/DataProcessingInfo.hpp"
#include "comp/vimozym2/steps/ProcessingStep.hpp"
#include "comp/vimozym2/steps/ProcessingSteps.hpp"
#include "rules-runtime/core/ITQValidator.hpp"

namespace vimo::kamso {

// Appended to the transfer header's Datenart to name the pipeline.
inline constexpr const char* kVerarbeitungSuffix = "-Verarbeitung";
inline constexpr const char* kSammeldatenVergleichName = "Kamso-Sammeldaten-Vergleich";

// The message numbers and texts of the Nutzdaten version and art checks.
inline constexpr int kNutzdatenVersionMessageNumber = 170;
inline constexpr int kNutzdatenArtMessageNumber = 150;
inline constexpr const char* kNutzdatenVersionMessage =
    "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy. Das Jahr yyyy muss der Jahresangabe im "
    "Steuerfallabschnitt entsprechen.";
inline constexpr const char* kNutzdatenVersionMessageBefore2021 =
    "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr yyyy muss der Jahresangabe im "
    "Steuerfallabschnitt entsprechen.";
inline constexpr const char* kNutzdatenArtMessage =
    "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene Anmeldesteuerart passt nicht zur Datenart im "
    "Transferheader.";
// From this assessment year on the version is the year alone and the art is
// not checked.
inline constexpr int kFirstYearWithoutArt = 2021;

// Owns every step. Built for one process call and run once: four request
// steps (block count, tickets, PDF write access, collective comparison), the
// loop of block steps over every block, then the recipient enrichment, under
// the merge and go-on rules of the step framework. The validator and the
// information are borrowed and must outlive the pipeline.
class KamsoProcessingSteps : public vimo::zym2::IProcessingStep {
 public:
  // Reads "VZ" and "Datenart" of the validator's model. Throws
  // boost::bad_any_cast when either is missing or no text,
  // std::invalid_argument when "VZ" holds no digit and std::out_of_range when
  // its digits exceed int.
  KamsoProcessingSteps(const kelbonrules_54_0::ITQValidator& validator, const std::string& datenart,
                       const vimo::zym2::DataProcessingInfo& information);

  // The steps' merged code; what a step throws passes.
  int execute(vimo::plugin2::iface::IProcessingRequest& request, const vimo::zym2::ProcessingContext& context,
              vimo::plugin2::iface::IHostErgebnis& sink) override;

  // countByClassName is the plain step's: 1 for this class only, the steps
  // inside are not counted.

  // The held sequence, for whoever wants to ask it about its steps.
  const vimo::zym2::ProcessingSteps& steps() const { return steps_; }

 private:
  vimo::zym2::ProcessingSteps steps_;
};

}  // namespace vimo::kamso
