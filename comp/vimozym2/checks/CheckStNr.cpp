/*
 * Reads a block's tax number and recipient, trims them, and turns a mismatch into a log line, a
 * check message under the block's ticket and an error code.
 */
#include "comp/vimozym2/checks/CheckStNr.hpp"

#include "comp/vimozym2/base/HostLog.hpp"
#include "util/ResultCodes.hpp"
#include "util/Utf8String.hpp"

namespace vimo::zym2 {

namespace {

constexpr const char* kTaxOfficeRecipient = "F";
constexpr std::size_t kTaxOfficeDigits = 4;

}  // namespace

int CheckStNr::execute(vimo::plugin2::iface::IProcessingParameters&, ZYMDaten& block, const ProcessingContext&,
                       vimo::plugin2::iface::IHostErgebnis& sink) {
  const std::string steuernummer = vimo::util::trim(block.getWert(&identifier_));
  if (steuernummer.empty()) {
    return 0;
  }
  const std::string empfaenger = vimo::util::trim(block.getEmpfaenger());
  const std::string empfaengerId = vimo::util::trim(block.getEmpfaengerId());
  // The recipient is compared as a whole, not cut to four characters: "9198011310010" passes for
  // "9198", but a longer recipient such as "91980" cannot match.
  if (empfaengerId != kTaxOfficeRecipient || vimo::util::utf8str::left(steuernummer, kTaxOfficeDigits) == empfaenger) {
    return 0;
  }
  hostLog(kLogError, "Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
  sink.addCheckMessage(block.getTicket(), kStNrMessageNumber, kStNrMessageText);
  return vimo::util::VIMO_GLOBAL_PRUEF_FEHLER;
}

}  // namespace vimo::zym2
