/*
 * Writes a recipient into the transfer header of a request, always under the recipient id for a
 * Land. The step takes the recipient from the first block, the free function from its caller's
 * texts; both convert a tax office through landOfEmpfaenger and write through setEmpfaenger. Only
 * the free function treats an empty Land as an error.
 */
#include "comp/vimozym2/enrichments/AnreichernEmpfaenger.hpp"

#include <random>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/RequestNutzdaten.hpp"
#include "comp/vimozym2/model/detail/EmpfaengerLand.hpp"
#include "host/ITransferHeader.hpp"
#include "util/RandomCode.hpp"
#include "util/ResultCodes.hpp"
#include "util/TextConversion.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using namespace vimo::util;

namespace {

constexpr std::size_t kRandomCodeLength = 3;

// The recipient as a Land: a tax office's by its number, anything else as it
// is.
std::string landOfEmpfaenger(const std::string& empfaenger, const std::string& empfaengerId,
                             const iface::IDefdatenService& defdaten) {
  if (empfaengerId != detail::kEmpfaengerIdFinanzamt) {
    return empfaenger;
  }
  // A prefix that is not a number becomes 0, and the master data is still asked with it.
  const int nummer = fromStringOrDefault<int>(detail::finanzamtPraefix(empfaenger), 0);
  return defdaten.getLand(nummer, detail::kLandAbfrageFinanzamt);
}

void setEmpfaenger(iface::IProcessingRequest& request, const std::string& empfaenger) {
  iface::ITransferHeader& header = request.getParameters().getTransferHeader();
  header.setEmpfaenger(empfaenger);
  header.setEmpfaengerId(detail::kEmpfaengerIdLand);
}

}  // namespace

int AnreichernEmpfaenger::execute(iface::IProcessingRequest& request, const ProcessingContext& context,
                                  iface::IHostErgebnis&) {
  const ZYMNutzdatenListe* liste = ownNutzdaten(request);
  if (liste == nullptr || liste->size() == 0) {
    hostLog(kLogError, kEsLiegenKeineNutzdatenVor);
    return liste == nullptr ? VIMO_GLOBAL_ILLEGAL_STATE : VIMO_GLOBAL_INTERNER_FEHLER;
  }
  // The emptiness test above is what allows the access to index 0.
  const ZYMDaten& first = liste->at(0);
  setEmpfaenger(request,
                landOfEmpfaenger(first.getEmpfaenger(), first.getEmpfaengerId(), context.getDefdatenService()));
  return VIMO_OK;
}

int enrichEmpfaenger(iface::IProcessingRequest& request, std::string& empfaenger, std::string& empfaengerId,
                     const iface::IDefdatenService& defdaten) {
  // The id is tested here as well so that the empty result is refused only for a tax office; any
  // other recipient passes unchanged, even an empty one.
  if (empfaengerId == detail::kEmpfaengerIdFinanzamt) {
    empfaenger = landOfEmpfaenger(empfaenger, empfaengerId, defdaten);
    if (empfaenger.empty()) {
      empfaengerId.clear();
      return VIMO_GLOBAL_BUFANR_UNBEKANNT;
    }
  }
  // Built first, then moved: assigning the literal directly trips a false -Wrestrict of g++ 12.
  empfaengerId = std::string(detail::kEmpfaengerIdLand);
  setEmpfaenger(request, empfaenger);
  return VIMO_OK;
}

std::string createRandomCode(const std::set<std::string>& forbidden) {
  // The engine is local and seeded per call, so calls share no generator state and need no lock
  // for it.
  std::mt19937 engine = seedRandomEngine();
  return randomCode(engine, kRandomCodeLength, forbidden);
}

}  // namespace vimo::zym2
