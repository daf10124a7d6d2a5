// The block step that tests the recipient ("Empfaenger") of the payload
// header against the kind of recipient the form prescribes.
#pragma once

#include <string>

#include "comp/vimozym2/steps/ProcessingStep.hpp"
#include "host/IDefdatenService.hpp"

namespace vimo::zym2 {

class DataProcessingInfo;

// The kinds of recipient the processing information can prescribe
// ("validReceiver").
inline constexpr char kReceiverTaxOffice = 'F';  // id "F", a tax office by its number
inline constexpr char kReceiverLand = 'L';       // id "L", a federal state by its abbreviation
inline constexpr char kReceiverCS = 'C';         // id "L" and the recipient "CS"
inline constexpr char kReceiverOP = 'O';         // id "L" and the recipient "OP"
inline constexpr char kReceiverUnchecked = 'X';  // the check is switched off

// Keeps only the prescribed kind; no state between blocks. The sink is not
// used.
class CheckEmpfaenger : public INutzdatenProcessingStep {
 public:
  // The kind is DataProcessingInfo::getValidReceiver, 'F' without entry.
  explicit CheckEmpfaenger(const DataProcessingInfo& information);

  // check with the block's Empfaenger and Empfaenger id, both trimmed of
  // " \t\r\n", and the context's master data.
  int execute(vimo::plugin2::iface::IProcessingParameters& parameters, ZYMDaten& block,
              const ProcessingContext& context, vimo::plugin2::iface::IHostErgebnis& sink) override;

  // 0 when recipient and id fit the prescribed kind; otherwise a level-4
  // line and VIMO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT for an id
  // or recipient text that does not fit, VIMO_GLOBAL_BUFANR_UNBEKANNT
  // for a tax-office number that is no int or that the master data do not
  // know, VIMO_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT for a Land abbreviation
  // they do not know. Kind 'X' answers 0 with a level-1 line, an unknown kind
  // 0 with a level-3 line. The master data are asked only once the id fits
  // (and, for a tax office, the number reads as an int).
  virtual int check(const std::string& empfaenger, const std::string& empfaengerId,
                    const vimo::plugin2::iface::IDefdatenService& master) const;

 private:
  std::string receiverType_;
};

}  // namespace vimo::zym2
