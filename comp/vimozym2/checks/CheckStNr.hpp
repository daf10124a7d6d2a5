// The block step that tests whether a tax number of the payload belongs to
// the tax office named as the block's recipient.
#pragma once

#include <string>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/steps/ProcessingStep.hpp"

namespace vimo::zym2 {

// The check message of a tax number that does not belong to the recipient.
inline constexpr int kStNrMessageNumber = 80;
inline constexpr const char* kStNrMessageText =
    "Die Steuernummer gehört nicht zum Empfaengerfinanzamt im Nutzdatenheader.";

// Only a recipient of id "F" (a tax office, named by its four-digit number)
// is compared; the tax number's first four characters must be that number.
// Keeps a copy of the field's identifier and no state between blocks.
class CheckStNr : public INutzdatenProcessingStep {
 public:
  explicit CheckStNr(const ZYMIdentifier& identifier) : identifier_(identifier) {}

  // 0 when the field holds no value (after trimming " \t\r\n"), when the
  // recipient id is not "F", or when the first four characters of the tax
  // number (all of a shorter one) equal the recipient. Otherwise a level-4
  // line, the check message above and VIMO_GLOBAL_PRUEF_FEHLER. Header
  // values are trimmed before they are compared.
  int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
              const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) override;

 private:
  ZYMIdentifier identifier_;
};

}  // namespace vimo::zym2
