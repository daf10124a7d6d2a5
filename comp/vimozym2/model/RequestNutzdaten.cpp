/*
 * Resolves a request's payload list to the plug-in's own type and logs before handing back a null
 * result.
 */
#include "comp/vimozym2/model/RequestNutzdaten.hpp"

#include "comp/vimozym2/base/HostLog.hpp"

namespace vimo::zym2 {

ZYMNutzdatenListe* requireOwnNutzdaten(vimo::plugin2::iface::IProcessingRequest& request) {
  ZYMNutzdatenListe* liste = ownNutzdaten(request);
  if (liste == nullptr) {
    hostLog(kLogError, kNutzdatenNichtImFormat);
  }
  return liste;
}

}  // namespace vimo::zym2
