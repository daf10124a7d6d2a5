/*
 * Decides from the processing parameters whether the release-date rules run, where true keeps them
 * active. Missing parameters and an unreadable vendor number both lean towards checking. The
 * evaluation depends on init having supplied the parameters of the current run.
 */
#include "comp/vimozym2/checks/ZymApplikationsbedingung.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "comp/vimozym2/base/HostLog.hpp"
#include "host/IHeaderVersionInfo.hpp"

namespace vimo::zym2 {

bool CheckFreigabedatumPruefen::evaluate(kelbonrules_54_0::IDaten*, const kelbonrules_54_0::IIdentifier*,
                                         std::set<const kelbonrules_54_0::IIdentifier*>&,
                                         const std::set<const kelbonrules_54_0::IIdentifier*>&,
                                         kelbonrules_54_0::ILogger*) {
  const vimo::plugin2::iface::IProcessingParameters* parameters = getParameters();
  if (parameters == nullptr) {
    hostLog(kLogError, "Kontrolldaten nicht verfuegbar");
    return true;
  }
  if (!parameters->isReleaseDateCheck()) {
    return true;
  }
  // The vendor number is read only for a vendor-dependent check, so a non-numeric one causes no
  // error line otherwise. In the vendor-dependent case it yields false here, and the rules stay
  // active.
  if (!parameters->isVendorDependent() ||
      isHerstellerOhneFreigabedatum(parameters->getHeaderVersionInfo().getHerstellerId())) {
    hostLog(kLogInfo, "Pruefungen zum Freigabedatum werden deaktiviert");
    return false;
  }
  hostLog(kLogWarning, "Pruefungen zum Freigabedatum werden nicht deaktiviert");
  return true;
}

bool isHerstellerOhneFreigabedatum(const std::string& herstellerId) {
  int number = 0;
  try {
    number = std::stoi(herstellerId);
  } catch (const std::logic_error&) {
    // std::invalid_argument without digits, std::out_of_range beyond int.
    hostLog(kLogError, "Die Hersteller-ID " + herstellerId + " ist nicht numerisch");
    return false;
  }
  return std::find(std::begin(kHerstellerOhneFreigabedatum), std::end(kHerstellerOhneFreigabedatum), number) !=
         std::end(kHerstellerOhneFreigabedatum);
}

}  // namespace vimo::zym2
